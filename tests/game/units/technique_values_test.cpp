/*
 * Reads the short texts that describe techniques, roots, traits and heart methods, and checks the
 * numbers and descriptions made from them. `Load` gives null for a text with the wrong number of
 * parts, so the tests check the result before using its fields. Plain tests cover what the text
 * alone decides; those on a table fixture first write and load small CSV tables, because growth
 * amounts and display texts come from rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/tables/table_fixture.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/gongfa_jingtong.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/tezhi_values.hpp"
#include "game/units/xinfa_attr.hpp"

namespace brevink {
namespace {

// When `parses` is false, `Load` must return null and the three numbers are not looked at.
struct AttrCase {
  const char* text;
  bool parses;
  int32_t base, add, unlock;
};

// A text needs exactly two parts around the colon; beyond that, a bad value does not reject it but
// reads as 0. A step and an unlock level exclude each other: "1:10+2-3" keeps just the unlock
// level 3 and loses base and step, while a second plus loses everything.
TEST(GongFaAttrTest, ValuePartsGiveBaseStepOrUnlockLevelButNeverBoth) {
  const AttrCase cases[] = {
      {"1:10", true, 10, 0, 0}, {"1:10+2", true, 10, 2, 0}, {"1:10-3", true, 10, 0, 3},  {"1:10+2-3", true, 0, 0, 3},
      {"1:-5", true, 0, 0, 5},  {"1:x", true, 0, 0, 0},     {"1:10+2+3", true, 0, 0, 0}, {"1:2:3", false, 0, 0, 0},
      {"", false, 0, 0, 0},     {"7", false, 0, 0, 0},
  };
  for (const AttrCase& c : cases) {
    Ref<GongFaAttr> attr = GongFaAttr::Load(c.text, eGongFaUnlockType::LingLiLevel);
    ASSERT_EQ(static_cast<bool>(attr), c.parses) << c.text;
    if (!attr) continue;
    EXPECT_EQ(attr->_type, eGongFaAttr::DamagePercent) << c.text;
    EXPECT_EQ(attr->_base_v, c.base) << c.text;
    EXPECT_EQ(attr->_add_v, c.add) << c.text;
    EXPECT_EQ(attr->_unlock_lv, c.unlock) << c.text;
    EXPECT_EQ(attr->_unlock_type, eGongFaUnlockType::LingLiLevel) << c.text;
  }
  // Level 1 gives the bare base, so level 5 adds four steps: 10 + 2 × 4 = 18.
  EXPECT_EQ(GongFaAttr::Load("1:10+2", eGongFaUnlockType::None)->GetValue(5), 18);
}

TEST(GongFaAttrTest, PowerAndHiddenKindsAreTheListedRuns) {
  for (int32_t kind : {1, 37, 45, 101, 637, 646}) EXPECT_TRUE(GongFaAttr::IsPowerAttr(static_cast<eGongFaAttr>(kind)));
  // 36, 46, 636 and 647 lie just outside the runs 37 to 45 and 637 to 646, so a bound off by one
  // fails here.
  for (int32_t kind : {0, 36, 46, 636, 647}) EXPECT_FALSE(GongFaAttr::IsPowerAttr(static_cast<eGongFaAttr>(kind)));
  for (int32_t kind : {2, 3, 4, 98, 99}) {
    EXPECT_TRUE(GongFaAttr::IsHideFromGongFaAttrShow(static_cast<eGongFaAttr>(kind)));
  }
  EXPECT_FALSE(GongFaAttr::IsHideFromGongFaAttrShow(eGongFaAttr::DamagePercent));
}

// The texts differ in what they demand. A tag and a trait need a value, a requirement without one
// gets 0, and a trait ignores a third part. In a list, empty and unreadable entries are dropped,
// so two of the four remain.
TEST(SmallValuesTest, TagsTraitsAndRequirementsReadTheirTexts) {
  EXPECT_FALSE(GongFaTag::Load("9"));
  Ref<GongFaTag> tag = GongFaTag::Load("9:3");
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->_tag, eGongFaTag::Qi);
  EXPECT_EQ(tag->_value, 3);

  Ref<TeZhiUnlockRequirement> requirement = TeZhiUnlockRequirement::Load("6");
  ASSERT_TRUE(requirement);
  EXPECT_EQ(requirement->_type, eTeZhiUnlockType::TiXiLevel);
  EXPECT_EQ(requirement->_value, 0);
  EXPECT_FALSE(TeZhiProperty::Load("3"));
  EXPECT_EQ(TeZhiProperty::Load("3^40^9")->_value, 40);
  EXPECT_EQ(TeZhiProperty::LoadMulti("3^40||x|4^1", '|').size(), 2u);
}

class RecordsTest : public EngineFixture {};

TEST_F(RecordsTest, RootCollectionsNeedFivePartsAndLeaveOutBadOnes) {
  Ref<LingGenCollect> roots = LingGenCollect::Load("1-2-x-4-5");
  ASSERT_TRUE(roots);
  ASSERT_EQ(roots->_lg.size(), 4u);
  // A root's type is its place in the text, not in the list. With the third part left out, the
  // fourth moves to index 2 but keeps type 4.
  EXPECT_EQ(roots->_lg[2]->_type, 4);
  EXPECT_EQ(roots->_lg[2]->_value, 4);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Load linggen value Error: 1-2-x-4-5"));
  EXPECT_FALSE(LingGenCollect::Load("1-2-3-4"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "parse LingGenCollect error:1-2-3-4"));
  log.Clear();

  Ref<LingGenCollect> copy = LingGenCollect::Load("1-1-1-1-1")->Clone();
  EXPECT_EQ(copy->_lg.size(), 5u);
}

// The part after the first # holds main type, level and id, and all three are required.
// `_lv_lingli` starts equal to the level, and a further # part, such as the 7 below, does not
// change it.
TEST_F(RecordsTest, TechniqueTextsReadMainTypeLevelAndId) {
  Ref<GongFaData> technique = GongFaData::Load("3#801^5^12");
  ASSERT_TRUE(technique);
  EXPECT_EQ(technique->_main_type, eItemType::XinFa);
  EXPECT_EQ(technique->_lv, 5);
  EXPECT_EQ(technique->_type, 12);
  EXPECT_EQ(technique->_lv_lingli, 5);
  Ref<GongFaData> with_third = GongFaData::Load("3#801^5^12#7");
  ASSERT_TRUE(with_third);
  EXPECT_EQ(with_third->_lv_lingli, 5);
  EXPECT_FALSE(GongFaData::Load("801^5^12"));
  EXPECT_FALSE(GongFaData::Load("3#801^5"));
  EXPECT_FALSE(GongFaData::Load(""));

  technique->_lv_lingli = 0;
  technique->ClampLingLiLevel();
  EXPECT_EQ(technique->_lv_lingli, GongFaData::MinLingLiLevel);
  technique->_lv_lingli = 9;
  technique->ClampLingLiLevel();
  EXPECT_EQ(technique->_lv_lingli, 6);  // at most one above the level
  technique->_shenshi_cost_raw = 3;
  technique->CalculateShenShiCostActual(5);
  EXPECT_EQ(technique->_shenshi_cost_actual, 1);
}

// The score weighs later levels more: for level 25, ten levels count 1, ten count 2 and five count
// 3, which makes 45. With two breakthroughs the mastery is 38 + 84 + 135 = 257.
TEST(GongFaJingTongTest, MasteryGrowsByBreakthroughsAndLevelScore) {
  GongFaJingTong mastery;
  mastery._base_value = 38;
  mastery._tupo_add = 42;
  mastery._lvup_add = 3;
  EXPECT_EQ(mastery.GetLvValue(1), 38 + 0 + 1 * 3);
  EXPECT_EQ(mastery.GetLvValue(25), 38 + 2 * 42 + 45 * 3);  // score(25) = 10 + 20 + 15
  EXPECT_EQ(mastery.GetLvValue(0), 38);                     // no score below level 1
}

class HeartAttrTest : public TableFixture {};

TEST_F(HeartAttrTest, QualityScalesGrowthAndLevelAmounts) {
  WriteTable("XinFaAttr.csv",
             "id,key,value,is_percent,base_value,plus_value\n1,Hp {0},,0,7,200\n3,Hp% {0},,1,1250,0\n");
  ASSERT_TRUE(LoadTable<GlobalXinFaAttrTable>("XinFaAttr.csv"));
  // Level amounts come from the row's `plus_value` of 200, times 1, 1.5 and 2 for qualities 3, 4
  // and 5. Growth amounts use `base_value` instead, 7 for each level at quality 1.
  auto level_attr = [](int32_t quality) { return XinFaAttr::Load("1", eXinFaAttrUnlockType::Level, quality); };
  EXPECT_EQ(level_attr(3)->GetValue(1), 200);
  EXPECT_EQ(level_attr(4)->GetValue(1), 300);
  EXPECT_EQ(level_attr(5)->GetValue(1), 400);
  EXPECT_EQ(XinFaAttr::Load("1", eXinFaAttrUnlockType::Growth, 1)->GetValue(10), 70);
  EXPECT_EQ(XinFaAttr::Load("1", eXinFaAttrUnlockType::Growth, 5)->GetValue(10), 210);  // 3 × 7 a level
  Ref<XinFaAttr> percent = XinFaAttr::Load("3", eXinFaAttrUnlockType::Growth, 1);
  EXPECT_EQ(percent->GetValueStr(1), "12.5");  // 1250 is 12.5 %
  // With two parts the first is the unlock level and the second the row id; a lone number is the
  // id.
  EXPECT_EQ(XinFaAttr::Load("5:3", eXinFaAttrUnlockType::Level, 1)->_unlock_level, 5);
  EXPECT_EQ(XinFaAttr::Load("9", eXinFaAttrUnlockType::Growth, 1)->GetValue(3), 0);  // no row
  EXPECT_EQ(XinFaAttr::Load("9", eXinFaAttrUnlockType::Growth, 1)->GetValueStr(3), "");
  // Too many parts give null, but an id that is not a number throws, so callers have two failures
  // to handle.
  EXPECT_FALSE(XinFaAttr::Load("1:2:3", eXinFaAttrUnlockType::Growth, 1));
  EXPECT_THROW(XinFaAttr::Load("x", eXinFaAttrUnlockType::Growth, 1), ParseError);
}

}  // namespace
}  // namespace brevink

namespace brevink {
namespace {

class ValueTextsTest : public TableFixture {};

TEST_F(ValueTextsTest, TraitAndAttributeTextsComeFromTheirRows) {
  WriteTable("TeZhiProperty.csv", "id,desc,is_percent\n2,damage +{0}%,1\n11,base +{0},0\n");
  WriteTable("TeZhiUnlockRequirement.csv", "id,desc\n1,{0} metal hearts\n6,system stage {0}\n7,all five\n0,none\n");
  WriteTable("GongFaAttr.csv", "id,key,value,is_percent\n1,Damage,{0},1\n6,HP,+{0},0\n");
  ASSERT_TRUE(LoadTable<GlobalTeZhiPropertyTable>("TeZhiProperty.csv"));
  ASSERT_TRUE(LoadTable<GlobalTeZhiUnlockRequirementTable>("TeZhiUnlockRequirement.csv"));
  ASSERT_TRUE(LoadTable<GlobalGongFaAttrTable>("GongFaAttr.csv"));

  // The percent sign is part of this row's text, and the value, in hundredths of a percent, is
  // rounded to a whole number. Attribute values below keep their decimal and get the sign added,
  // as their row holds just {0}.
  EXPECT_EQ(TeZhiProperty::Load("2^1260")->GetDescription(), "damage +13%");  // 12.6 rounded
  EXPECT_EQ(TeZhiProperty::Load("11^7")->GetDescription(), "base +7");
  EXPECT_EQ(TeZhiProperty::Load("5^7")->GetDescription(), "");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Can not find TeZhiPropertyStatic for type: BaseDamagePerJinLingGen"));
  log.Clear();
  EXPECT_EQ(TeZhiUnlockRequirement::Load("1^2")->GetDescription(), "2 metal hearts");
  // For this type the stage is not written as a digit: 3 is turned into the text "ui_3" before it
  // fills the row.
  EXPECT_EQ(TeZhiUnlockRequirement::Load("6^3")->GetDescription(), "system stage ui_3");
  EXPECT_EQ(TeZhiUnlockRequirement::Load("7")->GetDescription(), "all five");
  // Type 0 gives an empty text even though the table has a row for it. Type 3 is empty for another
  // reason, having no row, and that is logged as an error.
  EXPECT_EQ(TeZhiUnlockRequirement::Load("0")->GetDescription(), "");
  EXPECT_EQ(TeZhiUnlockRequirement::Load("3^1")->GetDescription(), "");
  EXPECT_TRUE(
      log.Contains(eLogLevel::Error, "Can not find TeZhiUnlockRequirementStatic for type: EquipShuiXinFaCount"));
  log.Clear();

  EXPECT_EQ(GongFaAttr::GetAttrValueStr(eGongFaAttr::DamagePercent, 1250), "12.5%");
  EXPECT_EQ(GongFaAttr::GetAttrValueStr(eGongFaAttr::AddHPMax, 1250), "+1250");
  // Without a row the number is shown bare, the key is empty and the attribute does not count as a
  // percentage.
  EXPECT_EQ(GongFaAttr::GetAttrValueStr(eGongFaAttr::AddMpMax, 30), "30");
  // At level 3 two steps are added: 100 + 10 × 2 = 120.
  EXPECT_EQ(GongFaAttr::Load("6:100+10", eGongFaUnlockType::None)->GetValueStr(3, 10), "+120");
  EXPECT_EQ(GongFaAttr::GetAttrKey(eGongFaAttr::AddHPMax), "HP");
  EXPECT_EQ(GongFaAttr::GetAttrKey(eGongFaAttr::AddMpMax), "");
  EXPECT_TRUE(GongFaAttr::IsPercent(eGongFaAttr::DamagePercent));
  EXPECT_FALSE(GongFaAttr::IsPercent(eGongFaAttr::AddMpMax));
}

}  // namespace
}  // namespace brevink
