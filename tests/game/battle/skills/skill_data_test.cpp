/*
 * Checks how a skill turns its attribute lists, level and upgrades into the numbers a battle uses:
 * range, cool-downs, mana cost and effect chances. The tests build attributes with two small
 * helpers, feed them to a bare SkillData and compare the results, with no engine or tables
 * involved. Level and source are set before upgrades are applied, because they decide which
 * attributes are unlocked and which kinds count. Rates are whole numbers in ten-thousandths, so
 * 10000 means all of something.
 */
#include "game/battle/skills/skill_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/tables/units/benming_table.hpp"

namespace brevink {
namespace {

// An attribute's value at a skill level is base_v + add_v × (level − 1), so level 1 gives the
// plain base. By default it has no unlock condition and counts at every level.
Ref<GongFaAttr> Attr(eGongFaAttr type, int32_t base_v, int32_t add_v = 0,
                     eGongFaUnlockType unlock_type = eGongFaUnlockType::None, int32_t unlock_lv = 0) {
  auto attr = MakeRef<GongFaAttr>();
  attr->_type = type;
  attr->_base_v = base_v;
  attr->_add_v = add_v;
  attr->_unlock_type = unlock_type;
  attr->_unlock_lv = unlock_lv;
  return attr;
}

Ref<BenMingAttr> BenMing(eBenMingAttrType type, int32_t value) {
  auto attr = MakeRef<BenMingAttr>();
  attr->_type = type;
  attr->_value = value;
  return attr;
}

TEST(SkillDataTest, AttributesSetRangeCoolDownsAndManaCostAtTheSkillLevel) {
  SkillData skill;
  skill.SetLevel(3, 0);
  std::vector<Ref<GongFaAttr>> attrs = {Attr(eGongFaAttr::DamageRange, 100, 50), Attr(eGongFaAttr::CastCd, 400),
                                        Attr(eGongFaAttr::ManaCost, 1000), Attr(eGongFaAttr::ManaCost, 2000, 100)};
  skill.ApplyGongFaAttrs(&attrs);
  EXPECT_FLOAT_EQ(skill._range, 2.0f);  // (100 + 50 × 2) / 100
  // Range and cool-down are stored in hundredths, so 400 becomes 4 seconds.
  EXPECT_FLOAT_EQ(skill._cast_cd, 4.0f);
  EXPECT_EQ(skill._mana_cost, 2200);  // the last cost wins
  EXPECT_EQ(skill._attrs.size(), 4u);
}

// An empty list leaves the skill untouched. A list with any entry is taken as complete, so a cost
// it does not mention becomes 0 instead of staying at 3000.
TEST(SkillDataTest, AListWithoutCostClearsTheTemplateCostButAnEmptyListKeepsIt) {
  SkillData skill;
  skill._mana_cost = 3000;
  std::vector<Ref<GongFaAttr>> empty;
  skill.ApplyGongFaAttrs(&empty);
  EXPECT_EQ(skill._mana_cost, 3000);
  std::vector<Ref<GongFaAttr>> attrs = {Attr(eGongFaAttr::DamageRange, 100)};
  skill.ApplyGongFaAttrs(&attrs);
  EXPECT_EQ(skill._mana_cost, 0);
}

TEST(SkillDataTest, ManaCostIsClampedToTheCurrentMp) {
  struct Case {
    int32_t cost, adjust;
    int64_t mp, expected;
  };
  // Cost and adjustment are added first and then kept between 0 and 10000. So 3000 − 5000 costs
  // nothing, and 8000 + 5000 takes all 1000 MP but not more. Fractions are dropped: 2500 of 999 is
  // 249.75 and costs 249.
  for (auto c : std::vector<Case>{{3000, -5000, 1000, 0},
                                  {8000, 5000, 1000, 1000},
                                  {5000, 0, 0, 0},
                                  {10000, 0, 777, 777},
                                  {2500, 0, 999, 249}}) {
    SkillData skill;
    skill._mana_cost = c.cost;
    skill._mana_cost_adjust = c.adjust;
    EXPECT_EQ(skill.GetManaCost(c.mp), c.expected) << c.cost << " " << c.adjust << " " << c.mp;
  }
}

TEST(SkillDataTest, AttackSpeedScalesTheActionCoolDown) {
  SkillData skill;
  skill._action_cd = 0.4f;
  // The cool-down is divided by 1 + speed / 10000: 0.4 / 2 = 0.2, and at −5000 it is 0.4 / 0.5 =
  // 0.8. At −10000 the divisor is 0 and the result is infinite, so callers must be able to handle
  // that value.
  skill._total_upgrade_info._add_attack_speed = 10000;
  EXPECT_FLOAT_EQ(skill.GetActionCd(nullptr), 0.2f);
  skill._total_upgrade_info._add_attack_speed = -5000;
  EXPECT_FLOAT_EQ(skill.GetActionCd(nullptr), 0.8f);
  skill._total_upgrade_info._add_attack_speed = -10000;
  EXPECT_TRUE(std::isinf(skill.GetActionCd(nullptr)));
}

TEST(SkillDataTest, CastCoolDownReductionIsCappedAtSeventyPercent) {
  SkillData skill;
  skill._cast_cd = 5;
  // A reduction of 9000 is cut to 7000, which leaves 5 × 0.3 = 1.5. The 2000 below stays under the
  // cap and gives 5 × 0.8 = 4.
  EXPECT_FLOAT_EQ(skill.GetCalculatedCastCd(9000, true), 1.5f);
  EXPECT_FLOAT_EQ(skill.GetCalculatedCastCd(2000, true), 4.0f);
  EXPECT_FLOAT_EQ(skill.GetCalculatedCastCd(0, true), 5.0f);
}

TEST(SkillDataTest, SpecialEffectsHonourUnlocksAndBasicOnlyKinds) {
  SkillData skill;
  skill.SetLevel(1, 2);
  // The same two lists are applied to a JueJi skill here and to a GongFa skill further down. The
  // source type alone decides which of the effects reach the totals.
  skill.SetGongFaSource(eItemType::JueJi, 7);
  std::vector<Ref<GongFaAttr>> texiaos = {
      Attr(eGongFaAttr::Skill_AddTargetCount, 2),
      Attr(eGongFaAttr::Skill_EnhanceDamage, 500, 0, eGongFaUnlockType::LingLiLevel, 3),
      Attr(eGongFaAttr::GongFa_Attach_Shui, 40), Attr(eGongFaAttr::GongFa_ChanceToAddJinZu, 60)};
  std::vector<Ref<BenMingAttr>> benming = {BenMing(eBenMingAttrType::QiaoShanZhenHu, 1),
                                           BenMing(eBenMingAttrType::ShenFengChuXia, 2)};
  skill.SetUpgrade(&texiaos, &benming);
  const auto& info = skill.GetTotalUpgradeInfo();
  EXPECT_EQ(info._add_target_count, 0);  // basic only
  EXPECT_EQ(info._enhance_damage, 0);    // spirit-power level 2 < 3
  EXPECT_EQ(info._attach_shui, 40);
  EXPECT_EQ(info._chance_to_add_state_jinzu, 60);
  EXPECT_EQ(info._chance_to_add_state_yunxuan, 10000);
  EXPECT_EQ(info._extra_fire, 0);  // basic only

  SkillData basic;
  // Spirit-power level 3 is exactly the unlock level, which is enough. Skill level 9 changes no
  // value, since these attributes have no growth per level.
  basic.SetLevel(9, 3);
  basic.SetGongFaSource(eItemType::GongFa, 8);
  basic.SetUpgrade(&texiaos, &benming);
  EXPECT_EQ(basic.GetTotalUpgradeInfo()._add_target_count, 2);
  EXPECT_EQ(basic.GetTotalUpgradeInfo()._enhance_damage, 500);
  // The exclusion works the other way round as well: this effect gave the JueJi skill 10000 and
  // gives a basic one nothing.
  EXPECT_EQ(basic.GetTotalUpgradeInfo()._chance_to_add_state_yunxuan, 0);
  EXPECT_EQ(basic.GetTotalUpgradeInfo()._extra_fire, 2);
}

TEST(SkillDataTest, KnockBackHalvesFollowTheLastEffect) {
  SkillData skill;
  skill.SetLevel(1, 0);
  std::vector<Ref<GongFaAttr>> texiaos = {Attr(eGongFaAttr::GongFa_ChanceToKnockBack, 3000),
                                          Attr(eGongFaAttr::Skill_ShortDistanceKnockBack, 50)};
  skill.SetUpgrade(&texiaos, nullptr);
  // The later effect overwrites the chance of 3000 set by the first; the two are not added up.
  EXPECT_EQ(skill._total_upgrade_info._knock_back_chance, 10000);
  EXPECT_FLOAT_EQ(skill._total_upgrade_info._knock_back_distance, 1.7f);
}

TEST(SkillDataTest, IntentAndSumsReadTheAttributeList) {
  SkillData skill;
  skill.SetLevel(4, 0);
  skill._attrs = {Attr(eGongFaAttr::Intent, 1), Attr(eGongFaAttr::GongFa_CritRate, 10, 5),
                  Attr(eGongFaAttr::GongFa_CritRate, 100, 0, eGongFaUnlockType::GongFaLevel, 5)};
  EXPECT_EQ(skill.GetIntent(), 1);
  // At level 4 the first entry is worth 10 + 5 × 3 = 25. The second is locked until level 5 and is
  // left out, otherwise the sum would be 125.
  EXPECT_EQ(skill.SumAttrValue(eGongFaAttr::GongFa_CritRate), 25);
  EXPECT_FALSE(skill.FindAttr(eGongFaAttr::CastCd));
  skill._attrs.clear();
  EXPECT_EQ(skill.GetIntent(), 0);
}

// A battle changes its copy of a skill, so neither a longer attribute list nor new upgrade totals
// may show in the skill it was cloned from.
TEST(SkillDataTest, CloneHasItsOwnAttributeList) {
  SkillData skill;
  skill._attrs = {Attr(eGongFaAttr::Intent, 1)};
  auto copy = skill.Clone();
  copy->_attrs.push_back(Attr(eGongFaAttr::CastCd, 1));
  copy->_total_upgrade_info._extra_fire = 3;
  EXPECT_EQ(skill._attrs.size(), 1u);
  EXPECT_EQ(skill._total_upgrade_info._extra_fire, 0);
}

}  // namespace
}  // namespace brevink
