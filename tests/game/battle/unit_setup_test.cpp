/*
 * Checks two setup calculations on plain data, without an engine: how health levels are summed
 * into a unit's HP, and which auras get a pulse interval.
 */
#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/battle/states/aura_data.hpp"
#include "game/units/unit_state.hpp"

namespace brevink {
namespace {

struct HpLevelCase {
  int64_t hp_max, hp;
  int32_t levels;
  float factor;
  int64_t want_max, want_hp;
  std::vector<int64_t> want_levels;
};

TEST(UnitSetupTest, HealthLevelsSumIntoTheMaximumAndKeepWhatAShieldTook) {
  // Each level is the previous one times the factor: 1000, 1500 and 2250 sum to 4750. Missing HP
  // is carried over as an amount, not as a share: 400 of 1000 lacks 600, so 3000 becomes 2400.
  const HpLevelCase cases[] = {
      {10000, 10000, 1, 1, 10000, 10000, {10000}},  // one level changes nothing
      {1000, 1000, 3, 1.5f, 4750, 4750, {1000, 1500, 2250}},
      {1000, 1, 1, 1, 1000, 1, {1000}},             // a Tu shield took all but 1
      {1000, 400, 2, 2, 3000, 2400, {1000, 2000}},  // the deficit stays after the sum
  };
  for (const HpLevelCase& c : cases) {
    UnitState s;
    s._hp_max = c.hp_max;
    s._hp = c.hp;
    s._hp_level_total = c.levels;
    s._hp_level_factor = c.factor;
    // No unit object is passed, since these results come from the state alone.
    BattleManager::SetupMultiLevelHp(nullptr, s);
    EXPECT_EQ(s._hp_max, c.want_max);
    EXPECT_EQ(s._hp, c.want_hp);
    EXPECT_EQ(s._hp_level_values, c.want_levels);
  }
}

TEST(UnitSetupTest, OnlyTheFourPulsingAurasHaveAnInterval) {
  EXPECT_EQ(AuraData::GetIntervalByType(eAuraType::RecoverHp), 2.0f);
  EXPECT_EQ(AuraData::GetIntervalByType(eAuraType::AttachShui), 2.0f);
  EXPECT_EQ(AuraData::GetIntervalByType(eAuraType::AddShuiHuDun), 2.0f);
  EXPECT_EQ(AuraData::GetIntervalByType(eAuraType::RecoverMp), 2.0f);
  // An interval of 0 marks an aura that does not pulse.
  EXPECT_EQ(AuraData::GetIntervalByType(eAuraType::JinDamageEnhance), 0.0f);
  EXPECT_EQ(AuraData::GetIntervalByType(eAuraType::ReduceJueJiCd), 0.0f);
}

}  // namespace
}  // namespace brevink
