/*
 * Pins down the arithmetic that turns rates into damage and heal amounts, by direct calls with no
 * engine or tables. Rates are in ten-thousandths, so 2500 means 25 %. Factors are single precision
 * and amounts are cut to whole numbers, so the expected values depend on truncation and on where
 * it happens.
 */
#include "game/battle/damage/damage_formulas.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "game/battle/battle_manager.hpp"
#include "game/battle/damage/damage.hpp"

namespace brevink {
namespace {

using namespace damage_formulas;

// Additive is 1 + rate / 10000 and bottoms out at 0, as with −15000; Direct is rate / 10000 alone,
// so a rate of 0 leaves nothing instead of leaving the amount unchanged.
TEST(DamageFormulasTest, ScalesAreZeroWhenTheirRateIsNotPositive) {
  EXPECT_FLOAT_EQ(Additive(0), 1.0f);
  EXPECT_FLOAT_EQ(Additive(2500), 1.25f);
  EXPECT_FLOAT_EQ(Additive(-10000), 0.0f);
  EXPECT_FLOAT_EQ(Additive(-15000), 0.0f);
  EXPECT_FLOAT_EQ(Additive(INT32_MAX), 0.0f);  // the 32-bit sum wraps below zero
  EXPECT_FLOAT_EQ(Direct(0), 0.0f);
  EXPECT_FLOAT_EQ(Direct(-5), 0.0f);
  EXPECT_FLOAT_EQ(Direct(3000), 0.3f);
  EXPECT_EQ(Percent(7), 700);
}

// The values fit 100 / (100 + resist): 300 gives 100 / 400 = 0.25.
TEST(DamageFormulasTest, ResistanceHalvesAtOneHundredAndNeverHelpsWhenNegative) {
  EXPECT_FLOAT_EQ(ResistFactor(100), 0.5f);
  EXPECT_FLOAT_EQ(ResistFactor(0), 1.0f);
  EXPECT_FLOAT_EQ(ResistFactor(-50), 1.0f);
  EXPECT_FLOAT_EQ(ResistFactor(300), 0.25f);
  EXPECT_FLOAT_EQ(Damage::GetResistScaleFactor(100), 0.5f);
}

// A rate of 0 fails even on a roll of 0.0, which the at-or-below comparison alone would accept.
TEST(DamageFormulasTest, ChanceRollsSucceedAtOrBelowTheRate) {
  EXPECT_FALSE(RollChance(0, 0.0f));
  EXPECT_FALSE(RollChance(-100, 0.0f));
  EXPECT_TRUE(RollChance(9000, 0.9f));
  EXPECT_FALSE(RollChance(9000, 0.91f));
  EXPECT_TRUE(RollChance(10000, 1.0f));
}

TEST(DamageFormulasTest, ComponentScaleMultipliesEveryTermAndTheCriticalLast) {
  ScaleTerms t;
  t.e1 = 1.2f;   // damage enhance 2000
  t.r1 = 0.5f;   // resist 100
  t.ga = 1.1f;   // vulnerability state 1000
  t.rd = 0.2f;   // map state reduction 2000
  t.k = 1.5f;    // counters the defender
  t.rhs = 0.8f;  // reduce-hurt capped at 80 %
  t.critical = true;
  t.cf = 1.5f;
  // 1.2 × 0.5 × 1.1 × 0.8 × 1.5 × 0.2 × 1.5 = 0.2376
  EXPECT_NEAR(ComponentScale(t), 0.2376f, 1e-6f);
  EXPECT_EQ(ComponentValue(ComponentScale(t), 10000), 2376);
  // Without a critical, cf drops out although it is still set: 0.2376 / 1.5 = 0.1584.
  t.critical = false;
  EXPECT_NEAR(ComponentScale(t), 0.1584f, 1e-6f);
}

TEST(DamageFormulasTest, AComponentAlwaysDealsAtLeastOne) {
  EXPECT_EQ(ComponentValue(1.0f, 0), 1);
  EXPECT_EQ(ComponentValue(0.0f, 1000000), 1);
  EXPECT_EQ(ComponentValue(0.5f, 3), 1);  // 1.5 truncates to 1
  EXPECT_EQ(ComponentValue(0.5f, 5), 2);
}

TEST(DamageFormulasTest, AlwaysCounteringGivesOneAndAHalfOrOnePointTwoWhenCountered) {
  EXPECT_FLOAT_EQ(AlwaysKeZhiFactor(10000, 0, false), 1.5f);
  EXPECT_FLOAT_EQ(AlwaysKeZhiFactor(10000, 0, true), 1.2f);
  EXPECT_FLOAT_EQ(AlwaysKeZhiFactor(5000, 5000, false), 1.5f);  // 0.5 × (0.5 + 0.5) + 1
}

TEST(DamageFormulasTest, HealsAndTickPowersTruncateInSinglePrecision) {
  EXPECT_EQ(HealValue(50000, 1000, 0), 5000);
  EXPECT_EQ(HealValue(50000, 0, 5000), 0);
  // With two arguments the rate is a bonus on the whole, 1000 × (1 + 0.5) = 1500, where the
  // three-argument call above takes 10 % of 50000.
  EXPECT_EQ(HealValue(1000, 5000), 1500);
  EXPECT_EQ(HealValue(1000, -10000), 0);
  EXPECT_EQ(RanShaoTickValue(1001, 10, 10000), 1020);  // (500 + 10) × 2
  EXPECT_EQ(DamagePower::CalculateValue(1000, 0), 0);
  EXPECT_EQ(DamagePower::CalculateValue(1000, 15000), 1500);
  EXPECT_EQ(ScaleTruncate(1.0f, 16777217), 16777216);  // single precision loses the last unit
}

TEST(DamageFormulasTest, DamageValuesClampToTheLargest32BitValue) {
  EXPECT_EQ(BattleManager::ClampDamageValueToIntMax(5), 5);
  // One above INT32_MAX, the smallest value that needs the clamp.
  EXPECT_EQ(BattleManager::ClampDamageValueToIntMax(int64_t{1} << 31), INT32_MAX);
  EXPECT_EQ(BattleManager::ClampDamageValueToIntMax(int64_t{1} << 40), INT32_MAX);
}

}  // namespace
}  // namespace brevink
