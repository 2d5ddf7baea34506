/*
 * Pins down the rules of the FaQi item and its properties: decoding the base-62 codes, working out
 * and formatting values, cloning, costs and level limits. Property rows are passed in by hand
 * where a calculation needs one, since the fixture loads no property table. Code that looks a row
 * up therefore logs an error, and several tests clear the log after checking what they expect.
 * Text lookups likewise give back their keys, such as "ui_star2".
 */
#include "game/items/faqi.hpp"

#include <gtest/gtest.h>

#include "game/items/item_text_parser.hpp"
#include "game/items/mat.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class FaQiTest : public EngineFixture {
 protected:
  FaQiTest() { ItemTextParser::Install(); }

  /// A property set up field by field, without a table row.
  static Ref<FaQiProperty> Property(eFaQiPropertyType type, int32_t score, int32_t value) {
    auto property = MakeRef<FaQiProperty>();
    property->_id = type;
    property->_score = score;
    property->_value = value;
    return property;
  }
};

// Builds a row with just the columns the calculations read. The {0} in desc is where the formatted
// value goes.
item_links::FaQiPropertyRow Row(int32_t base_value, bool is_percent = false, int32_t is_fixed = 0) {
  item_links::FaQiPropertyRow row;
  row.base_value = base_value;
  row.is_percent = is_percent;
  row.is_fixed = is_fixed;
  row.desc = "Attack +{0}";
  return row;
}

// The first two digits hold the kind and its step, the last two the score. Three digits, five
// digits or a null text give no property; the cast picks the overload that takes a pointer.
TEST_F(FaQiTest, PropertyCodesAreFourBase62Digits) {
  EXPECT_FALSE(FaQiProperty::Load("010", eItemQuality::Star1, 3, 0, true, false));
  EXPECT_FALSE(FaQiProperty::Load("01000", eItemQuality::Star1, 3, 0, true, false));
  EXPECT_FALSE(FaQiProperty::Load(static_cast<const std::string*>(nullptr), eItemQuality::Star1, 3, 0, true, false));

  // "01" is kind 1, Mp, in the first step, and "00" is score 0. Quality, grade, plus and the
  // xilian flag come from the arguments and not from the code.
  Ref<FaQiProperty> mp = FaQiProperty::Load("0100", eItemQuality::Star2, 3, 1, false, true);
  ASSERT_TRUE(mp);
  EXPECT_EQ(mp->_id, eFaQiPropertyType::Mp);
  EXPECT_EQ(mp->_score, 0);
  EXPECT_EQ(mp->_score_times, 1);
  EXPECT_EQ(mp->_grade, 3);
  EXPECT_EQ(mp->_plus, 1);
  EXPECT_EQ(mp->_quality, eItemQuality::Star2);
  EXPECT_TRUE(mp->_is_xilian);

  // "6T" is 6 × 62 + 29 = 401: kind 1 of the second step; "0K" is a score of 20.
  Ref<FaQiProperty> second = FaQiProperty::Load("6T0K", eItemQuality::Star1, 1, 0, true, false);
  EXPECT_EQ(second->_id, eFaQiPropertyType::Mp);
  // Taking 400 from 401 leaves kind 1, so the step shows up as _score_times 2 while the kind stays
  // Mp.
  EXPECT_EQ(second->_score_times, 2);
  EXPECT_EQ(second->_score, 20);
  log.Clear();  // no property rows here: the values are logged as missing
}

// "01" still decodes to Mp. In "-5" the bad digit voids the whole pair: the score is 0, not 5.
TEST_F(FaQiTest, ABadDigitReadsAsZeroAndStillGivesAProperty) {
  Ref<FaQiProperty> property = FaQiProperty::Load("01-5", eItemQuality::Star1, 1, 0, true, false);
  ASSERT_TRUE(property);
  EXPECT_EQ(property->_id, eFaQiPropertyType::Mp);
  EXPECT_EQ(property->_score, 0);
  EXPECT_GT(log.Count(eLogLevel::Error), 0);
  log.Clear();
}

// The arguments after the row are score, grade and score times. The base is rounded down before
// the score is applied, and the result is rounded down again; in the second case, rounding just
// once would give 19.25 → 19 instead of 18.
TEST_F(FaQiTest, RealValueScalesTheBaseByGradeThenByScore) {
  // base = 1.2 × 100 = 120; (20 + 40 + 40) × 120 / 100 = 120.
  EXPECT_EQ(FaQiProperty::GetRealValue(Row(100), 20, 6, 1), 120);
  // base = 0.2 × 77 = 15.4 → 15; (5 + 80 + 40) × 15 / 100 = 18.75 → 18.
  EXPECT_EQ(FaQiProperty::GetRealValue(Row(77), 5, 1, 2), 18);
  // A fixed kind is its base at any score and grade.
  EXPECT_EQ(FaQiProperty::GetRealValue(Row(333, false, 1), 20, 6, 3), 333);
  // Grade 9 is out of range, yet a fixed kind logs nothing, as the next check shows, because its
  // grade is not used.
  EXPECT_EQ(FaQiProperty::GetRealValue(Row(333, false, 1), 0, 9, 1), 333);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

// An invalid grade falls back to 3 and is not clamped to the nearest valid one: grade 6 would give
// 120 here.
TEST_F(FaQiTest, AGradeOutOfRangeIsLoggedAndCountsAsThree) {
  // 0.6 × 100 = 60; (20 + 40 + 40) × 60 / 100 = 60.
  EXPECT_EQ(FaQiProperty::GetRealValue(Row(100), 20, 7, 1), 60);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "grade out of range:7"));
  log.Clear();
}

TEST_F(FaQiTest, ValuesAreWrittenAsIntegersOrOneDecimalPercents) {
  EXPECT_EQ(FaQiProperty::FormatValueByTypeValue(Row(0, true), eFaQiPropertyType::CritRate, 1234, false, true),
            "12.3%");
  EXPECT_EQ(FaQiProperty::FormatValueByTypeValue(Row(0, true), eFaQiPropertyType::CritRate, 1200, false, false), "12");
  EXPECT_EQ(FaQiProperty::FormatValueByTypeValue(Row(0, true), eFaQiPropertyType::CritRate, 5, true, true), "???");
  EXPECT_EQ(FaQiProperty::FormatValueByTypeValue(Row(0), eFaQiPropertyType::Hp, 57, false, true), "57");
  EXPECT_EQ(FaQiProperty::FormatDescByTypeValue(Row(0), eFaQiPropertyType::Hp, 57, false), "Attack +57");
  EXPECT_EQ(FaQiProperty::FormatDescByTypeValue(Row(0), eFaQiPropertyType::Hp, 57, true), "Attack +???");
}

// Hiding takes both conditions: the kind AddFeiXingEnergy and a value of 0. The same kind with
// value 1, or Hp with value 0, is shown.
TEST_F(FaQiTest, AHiddenZeroPropertyIsLeftOutUnlessTheValuesAreUnknown) {
  auto energy = Property(eFaQiPropertyType::AddFeiXingEnergy, 3, 0);
  EXPECT_TRUE(energy->IsHide());
  EXPECT_FALSE(Property(eFaQiPropertyType::AddFeiXingEnergy, 3, 1)->IsHide());
  EXPECT_FALSE(Property(eFaQiPropertyType::Hp, 3, 0)->IsHide());

  EXPECT_EQ(FaQiProperty::GetDescription({energy}, 0, false, false), "");
  // An empty log shows that the hidden property was skipped before its row was looked up, since
  // that lookup would have failed here.
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
  // With unknown values it is described, which needs its row (none here).
  FaQiProperty::GetDescription({energy}, 0, true, false);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "No FaQiPropertyStatic data for type: AddFeiXingEnergy"));
  log.Clear();
}

// A given list is kept by reference, so the tool and the caller share it. A null list is replaced
// by an empty one, which lets later code walk both lists without a null check.
TEST_F(FaQiTest, ConstructorKeepsGivenListsAndReplacesMissingOnes) {
  FaQiPropertyList given = MakeRef<std::vector<Ref<FaQiProperty>>>();
  given->push_back(Property(eFaQiPropertyType::Hp, 1, 10));
  FaQi tool(eItemType::Jian, 3, 7, 1, eItemQuality::Star3, given, 2, true, -1, nullptr, 0);
  EXPECT_EQ(tool._properties.Get(), given.Get());
  ASSERT_TRUE(tool._xilian_properties);
  EXPECT_TRUE(tool._xilian_properties->empty());
  EXPECT_EQ(tool._bag_pos, -1);

  FaQi bare(eItemType::Jian, 3, 7, 1, eItemQuality::Star3, MakeRef<std::vector<Ref<FaQiProperty>>>(), 0, false, -1,
            given, 0);
  EXPECT_NE(bare._properties.Get(), nullptr);
  EXPECT_TRUE(bare._properties->empty());
  EXPECT_EQ(bare._xilian_properties.Get(), given.Get());
}

TEST_F(FaQiTest, CloneCopiesEveryFieldWithNewPropertyLists) {
  FaQiPropertyList given = MakeRef<std::vector<Ref<FaQiProperty>>>();
  given->push_back(Property(eFaQiPropertyType::CritRate, 12, 300));
  // The same list goes in for both kinds of property, so the last check can tell whether the clone
  // gives each its own copies.
  auto tool = MakeRef<FaQi>(eItemType::XieZi, 5, 9, 1, eItemQuality::Star4, given, 1, true, 0, given, 2);
  // These three are set after construction, so a clone that merely passed the constructor
  // arguments on would lose them.
  tool->_bag_pos = 4;
  tool->_unit_id_cache = 1000;
  tool->_slot_index_of_suit_1_cache = 3;

  Ref<FaQi> copy = tool->Clone().As<FaQi>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->_bag_pos, 4);
  EXPECT_EQ(copy->_unit_id_cache, 1000);
  EXPECT_EQ(copy->_slot_index_of_suit_1_cache, 3);
  EXPECT_EQ(copy->_forge_lv, 1);
  EXPECT_EQ(copy->_xilian_count, 2);
  ASSERT_EQ(copy->_properties->size(), 1u);
  EXPECT_NE(copy->_properties.Get(), given.Get());
  EXPECT_NE(copy->_xilian_properties.Get(), given.Get());
  // The properties themselves are copied too; with a new list of shared properties, changing the
  // clone would change the original.
  EXPECT_NE((*copy->_properties)[0].Get(), (*given)[0].Get());
  EXPECT_EQ((*copy->_properties)[0]->_value, 300);
  EXPECT_NE((*copy->_properties)[0].Get(), (*copy->_xilian_properties)[0].Get());
}

// One or two digits give the level alone, four give level and quality, and an empty text is valid
// with both 0. In "1005", "10" is 1 × 62 + 0 = 62 and "05" is 5.
TEST_F(FaQiTest, LevelAndQualityCodes) {
  struct Case {
    const char* text;
    bool ok;
    int level, quality;
  };
  const Case cases[] = {{"", true, 0, 0},      {"6", true, 6, 0},    {"0A", true, 10, 0},   {"0601", true, 6, 1},
                        {"1005", true, 62, 5}, {"123", false, 0, 0}, {"12345", false, 0, 0}};
  for (const Case& c : cases) {
    // Starting at -1 shows that both outputs are written in every case, as 0 when the text is
    // refused.
    int32_t level = -1;
    int32_t quality = -1;
    EXPECT_EQ(FaQi::ParseLevelAndQuality(c.text, level, quality), c.ok) << c.text;
    EXPECT_EQ(level, c.level) << c.text;
    EXPECT_EQ(quality, c.quality) << c.text;
  }
}

TEST_F(FaQiTest, CostAndReturnItems) {
  EXPECT_EQ(FaQi::GetLevelUpCostItemCount(eItemType::Jian, 6, 3), 0);
  EXPECT_EQ(FaQi::GetLevelUpCostItemCount(eItemType::Jian, 6, 2), 1);
  EXPECT_EQ(FaQi::GetLevelUpCostItemCount(eItemType::Jian, 5, 3), 1);

  FaQi tool(eItemType::Jian, 6, 1, 1, eItemQuality::Star3, nullptr, 0, false, -1, nullptr, 0);
  // Pairs of forge level and expected count: the count is 2 to the power of the level, so 3 gives
  // 8, and a negative level counts as 0 and gives 1.
  const int plus[][2] = {{0, 1}, {1, 2}, {3, 8}, {-2, 1}};
  for (auto [forge_lv, count] : plus) {
    tool._forge_lv = forge_lv;
    Ref<Mat> cost = tool.GetPlusCostItem();
    EXPECT_TRUE(cost->IsSame(eItemType::QiangHuaShi, 1, 2));
    EXPECT_EQ(cost->_count, count) << forge_lv;
  }

  tool._forge_lv = 3;
  Ref<Mat> back = tool.GetFenJieReturnItem();
  EXPECT_TRUE(back->IsSame(eItemType::FaQiUp, 1, 8));
  EXPECT_EQ(back->_count, 26);  // 2^3 + 3 × 6

  FaQi flyer(eItemType::FeiXing, 2, 1, 1, eItemQuality::Star1, nullptr, 0, false, -1, nullptr, 0);
  back = flyer.GetFenJieReturnItem();
  // A FeiXing tool returns the material with uni id 9, where the sword above returned uni id 8.
  // The sum above fits here as well: 2^0 + 0 × 2 = 1.
  EXPECT_TRUE(back->IsSame(eItemType::FaQiUp, 1, 9));
  EXPECT_EQ(back->_count, 1);

  // A server-given forge level far beyond the range saturates instead of overflowing.
  flyer._forge_lv = 40;
  // 2^40 does not fit into an int32_t, whose largest value is 2^31 - 1.
  EXPECT_EQ(flyer.GetPlusCostItem()->_count, INT32_MAX);

  Ref<Mat> stone = tool.GetLevelUpCostItem();
  ASSERT_TRUE(stone);
  // Levelling up takes the stone with uni id 1, while raising the forge level takes uni id 2.
  EXPECT_TRUE(stone->IsSame(eItemType::QiangHuaShi, 1, 1));
  EXPECT_EQ(stone->_count, 1);
}

// The tool starts at level 6 and forge level 3, where neither can be raised but CanMingKe holds.
// Lowering one number at a time then opens the matching upgrade again.
TEST_F(FaQiTest, LevelRulesAndTexts) {
  FaQi tool(eItemType::LingBao, 6, 1, 1, eItemQuality::Star2, nullptr, 3, false, -1, nullptr, 0);
  EXPECT_FALSE(tool.CanLevelUp());
  EXPECT_FALSE(tool.CanPlusQuality());
  EXPECT_TRUE(tool.CanMingKe());
  tool._forge_lv = 2;
  EXPECT_TRUE(tool.CanPlusQuality());
  tool._level = 5;
  EXPECT_TRUE(tool.CanLevelUp());
  // Level and forge level have both dropped by now, so this covers the two changes together.
  EXPECT_FALSE(tool.CanMingKe());

  EXPECT_EQ(FaQi::GetMaxLevel(2), 0);
  EXPECT_EQ(FaQi::GetMaxLevel(4), 4);
  EXPECT_EQ(tool.GetQualityStr(false), "ui_star2");
  EXPECT_EQ(tool.GetQualityStr(true), "ui_star2_short");
  EXPECT_FLOAT_EQ(tool.GetBgColor().r, 187.0f / 255.0f);
  EXPECT_FLOAT_EQ(FaQi::GetForgeLvColor(3).g, 154.0f / 255.0f);
  // Forge level 4 lies past the 3 at which CanPlusQuality refuses, and it still gets a color.
  EXPECT_FLOAT_EQ(FaQi::GetForgeLvColor(4).g, 1.0f);

  // Suit indexes start at 0 and are shown from 1, so 0 and 2 become ui_1 and ui_3. The -1 is
  // skipped without leaving a separator behind.
  const std::vector<int32_t> suits = {0, -1, 2};
  EXPECT_EQ(FaQi::GetSuitNumbersStr(&suits), "ui_1ui_item_name_list_separatorui_3");
  EXPECT_EQ(FaQi::GetSuitNumbersStr(nullptr), "");
  // A null tool is allowed and gives the default model path.
  EXPECT_EQ(FaQi::GetModelPath(Ref<FaQi>()), "FeiXingModel/fx_default");
}

// Kind, score, score times and the xilian flag carry over unchanged. The grade passed in is the
// current one, so 4 yields 5, while plus is taken as given.
TEST_F(FaQiTest, NextLevelPropertyKeepsItsRollAtTheNextGrade) {
  auto property = Property(eFaQiPropertyType::Jin, 17, 5);
  property->_score_times = 3;
  property->_is_xilian = true;
  log.Clear();
  Ref<FaQiProperty> next = property->CreateNextLevel(4, 2, eItemQuality::Star5);
  EXPECT_EQ(next->_id, eFaQiPropertyType::Jin);
  EXPECT_EQ(next->_score, 17);
  EXPECT_EQ(next->_score_times, 3);
  EXPECT_EQ(next->_grade, 5);
  EXPECT_EQ(next->_plus, 2);
  EXPECT_TRUE(next->_is_xilian);
  log.Clear();

  // The comparison puts Mp ahead of Jin, although its score is lower.
  EXPECT_TRUE(FaQiProperty::Comparison(Property(eFaQiPropertyType::Mp, 0, 0), property));
  // This is the factor used in GetRealValue: 20 + 2 × 40 + 40 = 140.
  EXPECT_EQ(FaQiProperty::ConvertToFinalScore(20, 2), 140);
}

}  // namespace
}  // namespace brevink
