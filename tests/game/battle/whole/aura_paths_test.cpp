// Auras in a running battle: the pulsing kinds act on their side (or, for the water mark, on the other)
// every two seconds from the moment they were added, and go with the unit that brought them.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/states/aura_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "whole_battle_fixture.hpp"

namespace brevink {
namespace {

constexpr int32_t W = BattleWorld::kWolf;

class AuraPathsTest : public WholeBattleFixture {
 protected:
  void StartAgainstWolves(const std::vector<int32_t>& party) {
    world->SetParty(party);
    world->SetWaves({{{W, W, W}}}, 10);
    world->Start();
    ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  }

  Ref<AuraData> Aura(eAuraType type, int32_t value, Handle<UnitBattleControl> source) {
    auto aura = MakeRef<AuraData>();
    aura->_type = type;
    aura->_value = value;
    aura->_source = std::move(source);
    return aura;
  }

  int HeroesMarked() const {
    int marked = 0;
    for (const auto& hero : world->battle->_hero_list) marked += hero && hero->HasState(eStateType::AttachShui);
    return marked;
  }
};

TEST_F(AuraPathsTest, AnEnemysWaterAuraMarksEveryHeroFromItsFirstPulseTwoSecondsOn) {
  StartAgainstWolves({2, 3});  // a healer and a shield: the wolves live long enough
  ASSERT_FALSE(world->battle->_enemy_list.empty());
  world->battle->AddAura(Aura(eAuraType::AttachShui, 0, world->battle->_enemy_list.front()));
  ASSERT_EQ(world->battle->_enemy_auras.size(), 1u);
  EXPECT_FLOAT_EQ(world->battle->_enemy_auras[0]->_duration, 2.0f);
  EXPECT_TRUE(world->battle->_hero_auras.empty());
  StepSeconds(1.8f);
  EXPECT_EQ(HeroesMarked(), 0);
  StepSeconds(0.4f);
  EXPECT_EQ(HeroesMarked(), 2);
  for (const auto& enemy : world->battle->_enemy_list) EXPECT_FALSE(enemy->HasState(eStateType::AttachShui));
}

TEST_F(AuraPathsTest, AHerosWaterShieldAuraShieldsTheWholePartyUntilItsSourceLeaves) {
  StartAgainstWolves({5, 1000});
  Handle<UnitBattleControl> source = world->battle->_hero_list.front();
  world->battle->AddAura(Aura(eAuraType::AddShuiHuDun, 5000, source));
  world->battle->AddAura(Aura(eAuraType::HealEnhance, 300, source));
  EXPECT_FLOAT_EQ(world->battle->_hero_auras[1]->_duration, 0.0f) << "a standing bonus never pulses";
  EXPECT_EQ(world->battle->SumAuraValue(eAuraType::HealEnhance, true), 300);
  EXPECT_EQ(world->battle->SumAuraValue(eAuraType::HealEnhance, false), 0);
  StepSeconds(2.2f);
  for (const auto& hero : world->battle->_hero_list) {
    EXPECT_EQ(hero->GetHuDunType(), eUnitWuXingType::Shui);
    EXPECT_GT(hero->GetHuDunValue(), 0);
  }
  world->battle->RemoveAuraBySource(source);
  EXPECT_TRUE(world->battle->_hero_auras.empty());
  EXPECT_EQ(world->battle->SumAuraValue(eAuraType::HealEnhance, true), 0);
}

}  // namespace
}  // namespace brevink
