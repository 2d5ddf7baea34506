/*
 * Checks icon and colour look-ups, a timed value, day ordinals and the reading of a date from a
 * web page. One fixture writes a template whose entries carry their own position, so the name or
 * red channel that comes back tells which index a look-up worked out. The other points the time
 * page host at a loopback server and steps the engine until the reading routine ends. Template and
 * server reply must be in place before the call that reads them.
 */
#include "game/core/global_things.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/core/global_utils.hpp"
#include "platform/engine/resources.hpp"
#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// Textures named by their position, so that a look-up shows which entry it took.
std::string Textures(const std::string& prefix, int count) {
  std::string list = "[";
  for (int index = 0; index < count; ++index) {
    list +=
        (index ? ", " : "") + std::string(R"({"type": "Texture", "_name": ")") + prefix + std::to_string(index) + "\"}";
  }
  return list + "]";
}

/// Colours whose red channel is their position divided by 10.
std::string Colours(int count) {
  std::string list = "[";
  for (int index = 0; index < count; ++index) {
    list += (index ? ", " : "") + std::string("[") + std::to_string(index / 10.0) + ", 0, 0]";
  }
  return list + "]";
}

class GlobalThingsTest : public EngineFixture {
 protected:
  // Writes the template before a test asks for the first instance. The sizes matter: five shield
  // icons against six shield colours make index 5 absent in one table and present in the other,
  // and both cases are tested below.
  GlobalThingsTest() {
    engine.Service<Resources>().SetRoot(folder.Path());
    folder.Write("GlobalThings.json", R"({"name": "GlobalThings", "components": [{"type": "GlobalThings",
        "_item_empty_icons": )" + Textures("slot", 4) +
                                          R"(, "_equip_type_texes": )" + Textures("type", 10) +
                                          R"(, "_hudun_icons": )" + Textures("shield", 5) + R"(, "_hudun_colors": )" +
                                          Colours(6) + R"(, "_lingshou_grow_attr_colors": )" + Colours(5) +
                                          R"(, "_lingshou_qihe_colors": )" + Colours(5) + "}]}");
  }
  static std::string NameOf(const Ref<Texture>& texture) { return texture ? texture->Name() : "none"; }

  TempFolder folder;
};

TEST_F(GlobalThingsTest, TheFirstInstanceIsMadeFromTheTemplateOnce) {
  auto things = GlobalThings::Instance();
  ASSERT_TRUE(things);
  EXPECT_EQ(GlobalThings::Instance(), things);
  EXPECT_EQ(engine.FindObjectsOfType<GlobalThings>().size(), 1u);
  EXPECT_EQ(things->_cur_depth, 10);
  log.Clear();  // the parent it waits for is not written yet

  DestroyImmediate(things->Object());
  auto again = GlobalThings::Instance();
  EXPECT_TRUE(again);
  EXPECT_NE(again, things);
  log.Clear();
}

TEST_F(GlobalThingsTest, IconsByItemTypeAndElement) {
  auto things = GlobalThings::Instance();
  log.Clear();
  struct Case {
    eItemType type;
    const char* slot;
    const char* tex;
  };
  // The two tables are indexed independently: Qi takes slot entry 0 but type entry 3, XieZi and
  // LingBao share slot 3 with types 5 and 6, and WeaponAll has a slot icon but no type texture.
  for (const Case& test : {Case{eItemType::WeaponAll, "slot0", "none"}, Case{eItemType::Qi, "slot0", "type3"},
                           Case{eItemType::FeiXing, "slot1", "type7"}, Case{eItemType::LingShou, "slot2", "none"},
                           Case{eItemType::XieZi, "slot3", "type5"}, Case{eItemType::LingBao, "slot3", "type6"},
                           Case{eItemType::LianQiMat, "none", "type9"}, Case{eItemType::None, "none", "none"}}) {
    EXPECT_EQ(NameOf(things->GetEquipTypeSlotIcon(test.type)), test.slot) << static_cast<int>(test.type);
    EXPECT_EQ(NameOf(things->GetEquipTypeTex(test.type)), test.tex) << static_cast<int>(test.type);
  }

  EXPECT_EQ(NameOf(things->GetHuDunIcon(eUnitWuXingType::Jin)), "shield0");
  EXPECT_EQ(NameOf(things->GetHuDunIcon(eUnitWuXingType::Tu)), "shield4");
  EXPECT_EQ(NameOf(things->GetHuDunIcon(eUnitWuXingType::HunYuan)), "none");  // index 5 of five entries
  EXPECT_EQ(NameOf(things->GetHuDunIcon(static_cast<eUnitWuXingType>(7))), "none");
}

TEST_F(GlobalThingsTest, ColourTables) {
  auto things = GlobalThings::Instance();
  log.Clear();
  EXPECT_FLOAT_EQ(things->GetHuDunColor(eUnitWuXingType::Jin).r, 0.0f);
  EXPECT_FLOAT_EQ(things->GetHuDunColor(eUnitWuXingType::Tu).r, 0.4f);
  EXPECT_FLOAT_EQ(things->GetHuDunColor(eUnitWuXingType::HunYuan).r, 0.5f);
  EXPECT_FLOAT_EQ(things->GetHuDunColor(static_cast<eUnitWuXingType>(0)).r, 0.5f);

  const float grey = 149.0f / 255.0f;
  // Scores on either side of 6 to 20 get a fixed opaque grey. 149 / 255 is about 0.58, a red that
  // no table entry has, so a wrong look-up would show.
  for (int score : {5, 21, -1}) {
    const Color colour = things->GetLingShouGrowAttrColor(score);
    EXPECT_FLOAT_EQ(colour.r, grey) << score;
    EXPECT_FLOAT_EQ(colour.b, grey) << score;
    EXPECT_FLOAT_EQ(colour.a, 1) << score;
  }
  struct Band {
    int score;
    float red;
  };
  // The samples fit bands three points wide from 6 up, (score - 6) / 3 in whole numbers: 8 gives
  // 0, 9 gives 1, 14 gives 2 and 20 gives 4, the last of five entries.
  for (const Band& band : {Band{6, 0}, Band{8, 0}, Band{9, 0.1f}, Band{14, 0.2f}, Band{17, 0.3f}, Band{20, 0.4f}}) {
    EXPECT_FLOAT_EQ(things->GetLingShouGrowAttrColor(band.score).r, band.red) << band.score;
  }

  EXPECT_FLOAT_EQ(things->GetLingShouQiHeColor(eLingShouAttrQiHeGrade::Grade100).r, 0.2f);
  // Grades outside the table are clamped to its ends: -3 takes entry 0 and 9 takes entry 4.
  EXPECT_FLOAT_EQ(things->GetLingShouQiHeColor(static_cast<eLingShouAttrQiHeGrade>(-3)).r, 0.0f);
  EXPECT_FLOAT_EQ(things->GetLingShouQiHeColor(static_cast<eLingShouAttrQiHeGrade>(9)).r, 0.4f);

  things->_hudun_colors.resize(5);  // a short table is a configuration error
  // Five colours leave no index 5 for HunYuan. The colour look-up raises here, whereas the icon
  // look-up returns nothing for the same gap.
  EXPECT_THROW(things->GetHuDunColor(eUnitWuXingType::HunYuan), IndexError);
}

TEST_F(GlobalThingsTest, TheDamageDepthReturnsToItsBaseOnceItsHoldRunsOut) {
  auto things = GlobalThings::Instance();
  log.Clear();
  things->_cur_depth = 11;
  things->_cur_depth_cd = 0.3f;
  StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(things->_cur_depth, 11);
  // The hold of 0.3 s has about 0.1 s left after the first 0.2 s, so the depth stands; this second
  // stretch uses it up.
  StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(things->_cur_depth, 10);
}

TEST(GlobalUtilsTest, DayOrdinalsOrderDates) {
  EXPECT_LT(GlobalUtils::GetDay(2023, 1, 31), GlobalUtils::GetDay(2023, 2, 1));
  EXPECT_LT(GlobalUtils::GetDay(2023, 12, 31), GlobalUtils::GetDay(2024, 1, 1));
  // The ordinal fits year * 372 + month * 31 + day, 437 here. Giving each month 31 places keeps
  // dates in order, but differences are not day counts: 28 February to 1 March 2023 is a step of
  // 4.
  EXPECT_EQ(GlobalUtils::GetDay(1, 2, 3), 372 + 62 + 3);
}

class TimePageTest : public EngineFixture {
 protected:
  TimePageTest() { engine.Service<TimePageSetting>()._host = server.Url("http", ""); }

  Ref<SelfDate> Read() {
    auto date = MakeRef<SelfDate>();
    date->year = 1999;
    auto runner = engine.CreateObject("runner")->AddComponent<GlobalThings>();
    auto routine = runner->StartRoutine(GlobalUtils::GetTime(date));
    EXPECT_EQ(date->year, 0);  // reset before the request goes out
    EXPECT_TRUE(StepUntil([&] { return !routine; }, 100000));
    EXPECT_TRUE(log.Contains(eLogLevel::Info, "开始请求服务器"));
    return date;
  }

  // Runs on the engine's own IoContext. The base class part is built first and destroyed last, so
  // the engine outlives the server.
  net_test::LoopbackServer server{engine.Service<NetService>().IoContext()};
};

TEST_F(TimePageTest, TheDateComesFromThePagesThreeFields) {
  server.Reply("/rb", 200, R"({"year": 2024, "month": 2, "day": 29, "hour": 3})");
  auto date = Read();
  EXPECT_EQ(date->year, 2024);
  EXPECT_EQ(date->month, 2);
  EXPECT_EQ(date->day, 29);
  EXPECT_EQ(server.Requests().back().target, "/rb");
}

TEST_F(TimePageTest, AnyFailedReadLeavesTheResetDate) {
  struct Case {
    int status;
    const char* body;
  };
  // A failure anywhere discards the whole page: the first body has a valid year and month but
  // lacks the day, and the year still ends as 0. The others fail by syntax, a text in place of a
  // number, a year beyond 32 bits and the status alone.
  for (const Case& test : {Case{200, R"({"year": 2024, "month": 2})"}, Case{200, "not json"},
                           Case{200, R"({"year": "2024", "month": 2, "day": 1})"},
                           Case{200, R"({"year": 9999999999, "month": 2, "day": 1})"},
                           Case{500, R"({"year": 2024, "month": 2, "day": 1})"}}) {
    server.Reply("/rb", test.status, test.body);
    auto date = Read();
    EXPECT_EQ(date->year, 0) << test.body;
    EXPECT_EQ(date->month, 1) << test.body;
    EXPECT_EQ(date->day, 1) << test.body;
  }
}

}  // namespace
}  // namespace brevink
