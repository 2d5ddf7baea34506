// Damage actions that turn health into a shield or cleanse a debuff, queued on a hero in a running battle.
#include <gtest/gtest.h>

#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/whole/whole_battle_fixture.hpp"
#include "game/units/unit_state.hpp"

namespace brevink {
namespace {

class DamageActionPathsTest : public WholeBattleFixture {
 protected:
  DamageActionPathsTest() {
    // A party with one hero also makes _hero_list.front() the healer in each test here.
    world->SetParty({2});  // a healer: nothing strikes the wolf while the actions run
    world->SetWaves({{{BattleWorld::kWolf}}}, 10);
    world->Start();
    EXPECT_TRUE(StepUntilInLoop()) << log.Errors();
    hero = world->battle->_hero_list.front();
  }

  Handle<UnitBattleControl> hero;
};

TEST_F(DamageActionPathsTest, HealthTurnsIntoAShieldOfTheSameAmountButNeverTakesTheLastPoint) {
  const int64_t hp = hero->State()._hp;
  // Above 10 points the 30 % share below cannot truncate to zero: 11 * 3000 / 10000 is still 3.
  ASSERT_GT(hp, 10);
  ASSERT_EQ(hero->GetHuDunValue(), 0);
  // Rates count in ten-thousandths, so 3000 moves 30 %: of 100 HP, 30 become shield and 70 stay.
  // The call merely queues the action, and the battle applies it in the frame stepped next.
  hero->AddDamageAction_ConvertHpToHuDun(eUnitWuXingType::Tu, 3000);
  StepFrames(1);
  const int64_t moved = hp * 3000 / 10000;
  EXPECT_EQ(hero->State()._hp, hp - moved);
  EXPECT_EQ(hero->GetHuDunValue(), moved);
  EXPECT_EQ(hero->GetHuDunType(), eUnitWuXingType::Tu);

  const int64_t left = hero->State()._hp;
  hero->AddDamageAction_ConvertHpToHuDun(eUnitWuXingType::Tu, 10000);
  StepFrames(1);
  // The full rate would take the whole of left, but one point is held back, so the shield ends at
  // hp - 1 in total.
  EXPECT_EQ(hero->State()._hp, 1);
  EXPECT_EQ(hero->GetHuDunValue(), moved + left - 1);
  EXPECT_NE(hero->CurrentState(), eUnitBattleState::Dead);
}

TEST_F(DamageActionPathsTest, ACleanseRemovesADebuffOnlyWhenItsChanceComesUp) {
  hero->AddDamageAction_AddState(eStateType::ChiHuan, 1, 0, 0, std::nullopt, std::nullopt);
  StepFrames(1);
  ASSERT_TRUE(hero->HasState(eStateType::ChiHuan));
  // Chances of 0 and 10000 are the two ends of the scale, where the roll cannot change the
  // outcome.
  hero->AddDamageAction_ChanceToRemoveDebuff(0);
  StepFrames(1);
  EXPECT_TRUE(hero->HasState(eStateType::ChiHuan));
  hero->AddDamageAction_ChanceToRemoveDebuff(10000);
  StepFrames(1);
  EXPECT_FALSE(hero->HasState(eStateType::ChiHuan));
}

}  // namespace
}  // namespace brevink
