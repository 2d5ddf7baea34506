/*
 * Checks the item rules that can be answered from a kind, level and id, then the loaders, clones,
 * flags and icons that need a running engine. Plain TEST cases call static functions directly,
 * while TEST_F cases run on a fixture that registers a text parser before the body starts. Results
 * come back as return values, as changed item fields, or as entries in the fixture's log. A case
 * that provokes an error checks its text or count and then clears the log, so later checks in the
 * same body see only their own entries.
 */
#include "game/items/item_base.hpp"

#include <gtest/gtest.h>

#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/items/mat.hpp"
#include "platform/base/error.hpp"
#include "platform/engine/texture.hpp"
#include "support/engine_fixture.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so every body starts with a freshly
// registered parser. The item-list case depends on it to turn "type^level^id^count" texts into
// items.
class ItemBaseTest : public EngineFixture {
 protected:
  ItemBaseTest() { ItemTextParser::Install(); }
};

// Takes channels on the 0 to 255 scale and compares them with the 0 to 1 floats a Color holds: 186
// becomes 186 / 255, about 0.729. The float comparison tolerates a few units in the last place, so
// the fraction need not be computed in the same way. Alpha must be fully opaque.
void ExpectColor(const Color& color, int red, int green, int blue) {
  EXPECT_FLOAT_EQ(color.r, static_cast<float>(red) / 255.0f);
  EXPECT_FLOAT_EQ(color.g, static_cast<float>(green) / 255.0f);
  EXPECT_FLOAT_EQ(color.b, static_cast<float>(blue) / 255.0f);
  EXPECT_FLOAT_EQ(color.a, 1.0f);
}

TEST(ItemKinds, PredicatesDrawTheirBordersWhereTheRulesSay) {
  // A raw kind number followed by the four expected answers. The numbers sit on both sides of a
  // border: 10 is still a currency and 11 already a material, 105 is still a magic tool and 106 is
  // none of the four. 201 shows equipment that is not a magic tool.
  struct Case {
    int type;
    bool huobi, faqi, equip, mat;
  };
  const Case cases[] = {
      {0, false, false, false, false},   {1, true, false, false, false},    {10, true, false, false, false},
      {11, false, false, false, true},   {19, false, false, false, true},   {20, false, false, false, false},
      {100, false, true, true, false},   {105, false, true, true, false},   {106, false, false, false, false},
      {201, false, false, true, false},  {250, false, true, true, false},   {303, false, true, true, false},
      {304, false, false, false, false}, {399, false, false, false, false}, {400, false, false, false, true},
      {1002, false, false, false, true},
  };
  for (const Case& c : cases) {
    auto type = static_cast<eItemType>(c.type);
    EXPECT_EQ(ItemBase::IsHuoBi(type), c.huobi) << c.type;
    EXPECT_EQ(ItemBase::IsFaQi(type), c.faqi) << c.type;
    EXPECT_EQ(ItemBase::IsEquip(type), c.equip) << c.type;
    EXPECT_EQ(ItemBase::IsMat(type), c.mat) << c.type;
  }
  EXPECT_TRUE(ItemBase::IsBook(eItemType::JueJi));
  EXPECT_FALSE(ItemBase::IsBook(eItemType::JueJiCanJuan));
  EXPECT_TRUE(ItemBase::IsCanJuan(eItemType::XinFaCanJuan));
  // The id alone does not decide: 1311 counts under one kind and not under the other.
  EXPECT_TRUE(ItemBase::IsGaoJieLingShi(eItemType::ConsumeItem, 1311));
  EXPECT_FALSE(ItemBase::IsGaoJieLingShi(eItemType::LianQiMat, 1311));
}

TEST(ItemKinds, PrimaryRefiningMaterialsAreSixThenFiveIdsAHundred) {
  for (int id : {100, 105, 201, 205, 301, 405, 505})
    EXPECT_TRUE(ItemBase::IsPrimaryLianQiMat(eItemType::LianQiMat, id));
  // The near misses show where each run ends. The first run takes in 100 itself, whereas 200, 300
  // and 500 are refused because the later runs start at 01; 601 lies past the last run.
  for (int id : {99, 106, 200, 206, 300, 500, 506, 601}) {
    EXPECT_FALSE(ItemBase::IsPrimaryLianQiMat(eItemType::LianQiMat, id)) << id;
  }
  // 101 lies inside the first run, so only the kind can turn it down.
  EXPECT_FALSE(ItemBase::IsPrimaryLianQiMat(eItemType::LianDanMat, 101));
}

TEST(ItemKinds, SlotsLevelsAndEssenceElements) {
  EXPECT_EQ(ItemBase::GetTypeBySlotId(1), eItemType::LingBao);
  EXPECT_EQ(ItemBase::GetTypeBySlotId(2), eItemType::YuBao);
  EXPECT_EQ(ItemBase::GetTypeBySlotId(5), eItemType::LingShou);
  // A slot number without a kind of its own falls back to WeaponAll instead of raising an error.
  for (int slot : {0, 6, -1}) EXPECT_EQ(ItemBase::GetTypeBySlotId(slot), eItemType::WeaponAll);

  // Pairs of level and expected step. The step rises at 4, 9 and 14, so 4 to 8 gives 2 and 9 to 13
  // gives 3, while the lowest step ends already at 3.
  const int jie[][2] = {{0, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {13, 3}, {14, 4}};
  for (auto [level, expected] : jie) EXPECT_EQ(ItemBase::GetJie(level), expected) << level;

  // A round hundred still belongs to the band below it: 200 is Jin and 201 is Mu, 600 is Tu and
  // 601 falls through to HunYuan.
  EXPECT_EQ(ItemBase::GetZhenYuanWuXing(200), eUnitWuXingType::Jin);
  EXPECT_EQ(ItemBase::GetZhenYuanWuXing(201), eUnitWuXingType::Mu);
  EXPECT_EQ(ItemBase::GetZhenYuanWuXing(500), eUnitWuXingType::Huo);
  EXPECT_EQ(ItemBase::GetZhenYuanWuXing(600), eUnitWuXingType::Tu);
  EXPECT_EQ(ItemBase::GetZhenYuanWuXing(601), eUnitWuXingType::HunYuan);
}

TEST_F(ItemBaseTest, KindWordsAndCurrencyTextsUseTheirKeys) {
  // Without a localisation table a key stands for itself.
  EXPECT_EQ(ItemBase::GetEquipTypeName(eItemType::Qi), "ui_faqi");
  EXPECT_EQ(ItemBase::GetEquipTypeName(eItemType::LianQiMat), "ui_cailiao");
  // A kind without a word gives an empty string, not a key, and the two name functions differ in
  // which kinds they know: FaZhu is empty here but "zhu" below.
  EXPECT_EQ(ItemBase::GetEquipTypeName(eItemType::FaZhu), "");
  EXPECT_EQ(ItemBase::GetEquipTypeName(eItemType::GongFaCanJuan), "");
  EXPECT_EQ(ItemBase::GetTypeName(eItemType::FaZhu), "zhu");
  EXPECT_EQ(ItemBase::GetTypeName(eItemType::LingShou), "");
  // Level 3 and count 9 leave no trace in a currency's name.
  EXPECT_EQ(ItemBase::GetName(eItemType::LingShi, 3, 0, 9, false), "ui_lingshi");
  EXPECT_EQ(ItemBase::GetName(eItemType::XinFaXiuWei, 0, 0, 0, true), "ui_xinfa_xiuwei");
  EXPECT_EQ(ItemBase::GetDescription(eItemType::LingQi_Huo, 0, 0), "ui_lingqi_huo_desc");
  EXPECT_TRUE(ItemBase::GetSource(eItemType::TiLi, 0, 0).empty());
  // Two keys are joined without a separator, "ui_3" and "ui_jie", each standing for itself here.
  EXPECT_EQ(ItemBase::GetPinJie(3), "ui_3ui_jie");
  EXPECT_EQ(ItemBase::GetQuality(5), "");
}

TEST(ItemSources, KeepNonEmptyPartsInOrder) {
  // The doubled and the trailing separator would each produce an empty part; both are dropped.
  EXPECT_EQ(ItemBase::LoadSource("shop||quest|"), (std::vector<std::string>{"shop", "quest"}));
  EXPECT_TRUE(ItemBase::LoadSource("").empty());
}

TEST_F(ItemBaseTest, ItemListsSkipEmptyAndUnreadableParts) {
  // Of the four parts, the empty one is skipped and "bad" has one field instead of four, so the
  // parser returns null and the list leaves it out. Two items remain, with no null among them.
  auto items = ItemBase::LoadItemList(std::string_view("19^1^1^1||11^1^8^26|bad"), '|');
  // Stops the test on a wrong size, since the next lines index the list.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0]->IsSame(eItemType::QiangHuaShi, 1, 1));
  EXPECT_EQ(items[1]->_count, 26);
  EXPECT_TRUE(ItemBase::LoadItems("", '|').empty());
  EXPECT_EQ(ItemBase::LoadItemList(std::string_view("1^0^0^5,2^0^0^6"), ',').size(), 2u);
  // Null text throws, while empty text above simply gives an empty list. The cast selects the
  // pointer overload.
  EXPECT_THROW(ItemBase::LoadItemList(static_cast<const std::string*>(nullptr), '|'), NullReferenceError);
}

TEST_F(ItemBaseTest, CloneOfABaggedMaterialIsAFreshItemOfTheSameFourFields) {
  auto mat = MakeRef<Mat>(eItemType::QiangHuaShi, 1, 2, 7);
  // These three fields get values other than a fresh item's -1, 0 and Old, so a clone that carried
  // them over would fail below.
  mat->_bag_pos = 12;
  mat->_dock_id = 3;
  mat->_is_new = eItemNewGetFlag::New;

  Ref<ItemBase> copy = mat->Clone();
  ASSERT_TRUE(copy.Is<Mat>());
  EXPECT_NE(copy.Get(), mat.Get());
  EXPECT_TRUE(ItemBase::IsSame(copy, mat));
  // IsSame is asked about kind, level and id, so the count needs its own check.
  EXPECT_EQ(copy->_count, 7);
  EXPECT_EQ(copy->_bag_pos, -1);
  EXPECT_EQ(copy->_dock_id, 0);
  EXPECT_EQ(copy->_is_new, eItemNewGetFlag::Old);
}

TEST_F(ItemBaseTest, OnlyANewItemBecomesShown) {
  Mat item(eItemType::LingShi, 0, 0, 1);
  for (eItemNewGetFlag state : {eItemNewGetFlag::Old, eItemNewGetFlag::Showed}) {
    item._is_new = state;
    item.ClearNewFlag();
    EXPECT_EQ(item._is_new, state);
  }
  // The recorders go in after the loop, so the list compared at the end holds only what the New
  // item triggers.
  InstallAllRecordingDialogs();
  item._is_new = eItemNewGetFlag::New;
  item.ClearNewFlag();
  EXPECT_EQ(item._is_new, eItemNewGetFlag::Showed);
  // The bag sorts its equipment again, so that the item leaves the new ones.
  EXPECT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{"EquipBag.SetSortFlag(Equip)"});
}

TEST_F(ItemBaseTest, CurrenciesAndReputationAreMadeAsMaterials) {
  Ref<Mat> stones = ItemBase::CreateHuoBi(eItemType::TianJing, 30);
  ASSERT_TRUE(stones);
  EXPECT_TRUE(stones->IsSame(eItemType::TianJing, 0, 0));
  EXPECT_EQ(stones->_count, 30);
  EXPECT_EQ(stones->_bag_pos, -1);

  // A kind that is not a currency yields a null reference plus a logged error, so callers must
  // test the result.
  EXPECT_FALSE(ItemBase::CreateHuoBi(eItemType::FaQiUp, 1));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "item type error. expect HuoBi type, but get FaQiUp"));
  log.Clear();

  // The first argument ends up as the item's id, not as its level.
  Ref<Mat> fame = ItemBase::CreateShengWang(4, 100);
  EXPECT_TRUE(fame->IsSame(eItemType::ShengWang, 0, 4));
}

TEST(ItemColours, NineGradesThenGrey) {
  ExpectColor(ItemBase::GetGradeColor(1), 186, 220, 186);
  ExpectColor(ItemBase::GetGradeColor(9), 222, 111, 111);
  ExpectColor(ItemBase::GetColor(5), 241, 223, 181);
  // Grades outside 1 to 9, negative ones included, all get the grey fallback.
  for (int grade : {0, 10, -1}) EXPECT_FLOAT_EQ(ItemBase::GetGradeColor(grade).g, 0.5f);
  EXPECT_FLOAT_EQ(ItemBase(eItemType::QuestItem, 0, 0, 1).GetBgColor().b, 0.5f);
}

TEST(ItemColours, IconTintsByKind) {
  auto essence = MakeRef<ItemBase>(eItemType::ZhenYuan, 2, 101, 1);
  // An essence icon is drawn translucent, at 168 / 255 or about 0.66 alpha.
  EXPECT_FLOAT_EQ(ItemBase::GetIconColor(essence).a, 168.0f / 255.0f);
  // A whole book is darkened to half, whereas its fragment keeps full brightness.
  EXPECT_FLOAT_EQ(ItemBase::GetIconColor(MakeRef<ItemBase>(eItemType::XinFa, 0, 1, 1)).r, 0.5f);
  EXPECT_FLOAT_EQ(ItemBase::GetIconColor(MakeRef<ItemBase>(eItemType::XinFaCanJuan, 0, 1, 1)).r, 1.0f);
  // Only pills are tinted by their row.
  EXPECT_FLOAT_EQ(ItemBase::GetMatTypeColor(eItemType::LianDanMat, 0, 1).g, 1.0f);
}

TEST_F(ItemBaseTest, IconsOfNothingAreNull) {
  EXPECT_FALSE(ItemBase::GetIcon(eItemType::None, 0, 0));
  // A null item gives a null icon and a log entry rather than an exception.
  EXPECT_FALSE(ItemBase::GetIcon(Ref<ItemBase>()));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "item is null"));
  log.Clear();
  EXPECT_FALSE(ItemBase::GetIconTop(eItemType::LingShi, 1, 1));
}

TEST_F(ItemBaseTest, EssenceArtIsPickedByGradeAndALevelOutsideItGivesNull) {
  Handle<GameObject> holder = engine.CreateObject("GlobalThings");
  Handle<GlobalThings> art = holder->AddComponent<GlobalThings>();
  // The icon functions take their art from this cached instance, so it must be in place before the
  // first lookup.
  engine.Service<SingleInstances>().Cache(art);
  // Two entries per list make 1 and 2 the valid levels. Every entry is a separate texture, so the
  // comparisons tell which one was picked.
  for (int i = 0; i < 2; ++i) {
    art->_zhenyuan_bgs.push_back(MakeRef<Texture>(1, 1));
    art->_zhenyuan_tops.push_back(MakeRef<Texture>(1, 1));
  }
  art->_common_item_bg = MakeRef<Texture>(1, 1);

  // Levels count from 1 and the lists from 0: level 2 takes entry 1, and level 1 takes entry 0.
  EXPECT_EQ(ItemBase::GetIconBG(eItemType::ZhenYuan, 2, 101), art->_zhenyuan_bgs[1]);
  EXPECT_EQ(ItemBase::GetIconTop(eItemType::ZhenYuan, 1, 101), art->_zhenyuan_tops[0]);
  // Other kinds share one background, so level 7 is harmless here although the essence lists hold
  // two entries.
  EXPECT_EQ(ItemBase::GetIconBG(eItemType::LingShi, 7, 0), art->_common_item_bg);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
  // The shared art holds no entry for these levels: each is refused with an error, never read.
  for (int level : {0, -3, 3}) {
    EXPECT_FALSE(ItemBase::GetIconBG(eItemType::ZhenYuan, level, 101));
    EXPECT_FALSE(ItemBase::GetIconTop(eItemType::ZhenYuan, level, 101));
  }
  // Three levels times two calls make six errors; the zero count above shows that none came from
  // the valid lookups.
  EXPECT_EQ(log.Count(eLogLevel::Error), 6);
  log.Clear();
}

}  // namespace
}  // namespace brevink
