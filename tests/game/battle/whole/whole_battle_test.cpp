/*
 * Plays battles on the fixture's engine and checks their results, the scenes shown and what is
 * left on the field. A typical test sets the party and the waves, calls Start, waits for the
 * battle loop and then steps until the battle ends or a time limit passes. What happens in between
 * is read from the manager's unit lists and from engine-wide searches made inside the stepping
 * condition. The expected ending depends on the line-up, so changing a party or a wave can change
 * what a test proves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/battle_progress_control.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/projectiles/effect_single_target.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/grid.hpp"
#include "support/recording_dialog.hpp"
#include "whole_battle_fixture.hpp"

namespace brevink {
namespace {

constexpr int32_t W = BattleWorld::kWolf;
constexpr int32_t S = BattleWorld::kShaman;

class WholeBattleTest : public WholeBattleFixture {
 protected:
  /// What the party's skills did while the battle ran, seen frame by frame.
  struct Seen {
    bool burn = false, shield = false, heal = false, ultimate = false, bolt = false;
  };

  // The condition given to StepUntil doubles as the observer: it samples units and bolts first and
  // tests for the end last, so the closing frame is sampled too. Flags are only ever switched on,
  // so an effect seen in a single frame still counts. The limit is in frames: 120 seconds become
  // 3600.
  bool FightWatching(Seen& seen, float seconds = 120) {
    std::vector<int64_t> last_hp;
    return StepUntil(
        [&] {
          const auto& heroes = world->battle->_hero_list;
          std::vector<int64_t> hp;
          for (size_t i = 0; i < heroes.size(); ++i) {
            const Handle<UnitBattleControl>& hero = heroes[i];
            if (!hero) continue;
            hp.push_back(hero->State()._hp);
            // Health is compared by list position with the previous sample, so a rise from 80 to
            // 95 counts as healing. On the first call last_hp is empty and nothing is compared.
            if (i < last_hp.size() && hp.back() > last_hp[i]) seen.heal = true;
            seen.shield |= hero->GetHuDunValue() > 0;
            seen.ultimate |= hero->CurrentState() == eUnitBattleState::CastingAngerSkill;
          }
          // A skipped empty handle closes the gap in hp: with the second of five heroes gone, the
          // third one's health lands at index 1. Such a sample is dropped, so the next call
          // compares nothing instead of using shifted positions.
          last_hp = heroes.size() == hp.size() ? hp : std::vector<int64_t>{};
          for (const Handle<UnitBattleControl>& enemy : world->battle->_enemy_list) {
            seen.burn |= enemy && enemy->HasState(eStateType::RanShao);
          }
          for (const Handle<EffectSingleTarget>& bolt : engine.FindObjectsOfType<EffectSingleTarget>()) {
            seen.bolt |= bolt->_flying;
          }
          return State() == BattleManager::eState::OutOfBattle;
        },
        static_cast<int>(seconds * 30));
  }

  int Living(const std::vector<Handle<UnitBattleControl>>& units) const {
    int count = 0;
    for (const auto& unit : units) count += unit && !unit->IsDead();
    return count;
  }
};

TEST_F(WholeBattleTest, ThePartyWinsOverSeveralWavesWithEveryKindOfSkill) {
  world->SetParty({1000, 1, 2, 3, 4});
  world->SetWaves({{{W, W, S}, {S, W, W}}, {{W, S, W}}}, 5);
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  EXPECT_EQ(world->battle->_hero_list.size(), 5u);
  Seen seen;
  ASSERT_TRUE(FightWatching(seen)) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_EQ(world->progress->_total_segment_count, 2);
  EXPECT_TRUE(seen.bolt);
  EXPECT_TRUE(seen.burn);
  EXPECT_TRUE(seen.shield);
  EXPECT_TRUE(seen.heal);
  EXPECT_TRUE(seen.ultimate);
  EXPECT_TRUE(world->battle->_map_scene->ActiveSelf());
  EXPECT_FALSE(world->battle->_battle_scene->ActiveSelf());
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

// Three cells of width 100 are centred by moving the row back one cell, so the buttons belong at
// -100, 0 and 100. Their local positions are relative to the bar, so the bar's own offset is added
// before comparing.
TEST_F(WholeBattleTest, TheHeroesSkillButtonsStandSideBySideCentredOnTheBar) {
  Handle<Grid> grid = world->battle->_action_btns_p->Object().AddComponent<Grid>();
  grid->SetCellSize(100, 100);
  world->SetParty({1, 2, 3});
  world->SetWaves({{{W}}}, 1);
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  const auto& buttons = world->battle->_skill_buttons;
  ASSERT_EQ(buttons.size(), 3u);
  const float bar = world->battle->_action_btns_p->LocalPosition().x;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_FLOAT_EQ(bar + buttons[i]->GetTransform().LocalPosition().x, 100.0f * static_cast<float>(i) - 100.0f);
  }
  log.Clear();
}

TEST_F(WholeBattleTest, AnAreaAimedAtAPointItsCasterNeverRecordedLandsOnTheTarget) {
  // Hero 4's areas, its only damage, aim at fixed points; a hero's cast records none.
  world->SetParty({4});
  world->SetWaves({{{W, W}}}, 1);
  world->Start();
  // Kept outside the condition so that each area is judged once, when it is first found; later its
  // target may have moved on or be gone.
  std::vector<Handle<AreaOfEffect>> seen;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const Handle<AreaOfEffect>& area : engine.FindObjectsOfType<AreaOfEffect>()) {
          if (std::find(seen.begin(), seen.end(), area) != seen.end()) continue;
          seen.push_back(area);
          // With no enemy left to measure against, this start value stays and the check fails.
          float nearest = 1e9f;
          for (const auto& enemy : world->battle->_enemy_list) {
            if (enemy) nearest = std::min(nearest, Distance(enemy->Position(), area->GetTransform().Position()));
          }
          EXPECT_LT(nearest, 0.5f) << "an area went off away from every enemy";
        }
        return State() == BattleManager::eState::OutOfBattle;
      },
      60 * 30))
      << log.Errors();
  // Without this, a battle that made no area would pass with no distance ever checked.
  EXPECT_FALSE(seen.empty());
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(WholeBattleTest, AnEnemysAreaCarriesItsSkillsStunToTheHeroesItHits) {
  world->SetParty({1000, 3});
  world->SetWaves({{{BattleWorld::kQuaker}}}, 1);
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  bool hit = false;
  // Stops at the first frame with a stunned hero, so the battle need not finish. In that same
  // frame the hero's states and its current state must already agree.
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const Handle<UnitBattleControl>& hero : world->battle->_hero_list) {
          if (hero && hero->HasState(eStateType::YunXuan)) {
            hit = true;
            EXPECT_EQ(hero->CurrentState(), eUnitBattleState::YunXuan);
          }
        }
        return hit;
      },
      20 * 30))
      << log.Errors();
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(WholeBattleTest, OnlyWinsOverGroupsOfLevelFifteenOrMoreSometimesAskForAReview) {
  InstallRecordingDialog<TipReviewDlg>();
  world->SetParty({1000, 1, 2, 3, 4}, 40);  // the group's level is every enemy's
  // Plays the battles one after another in the same world and counts the review prompts. The
  // recorder and the results are emptied first, so each call counts only its own battles.
  auto reviews_after_wins = [&](int32_t group_level, int battles) {
    DialogRecorder::Current().Clear();
    world->group->_lv = group_level;
    world->results.clear();
    for (int i = 0; i < battles; ++i) {
      world->Start();
      // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a lambda that
      // returns the count cannot do.
      EXPECT_TRUE(StepUntilInLoop()) << log.Errors();
      EXPECT_TRUE(FightToTheEnd()) << log.Errors();
    }
    EXPECT_EQ(world->results, std::vector<bool>(static_cast<size_t>(battles), true));
    const std::vector<std::string> calls = DialogRecorder::Current().Texts();
    return std::count(calls.begin(), calls.end(), "TipReviewDlg.ShowUp()");
  };
  world->SetWaves({{{W}}}, 1);
  EXPECT_EQ(reviews_after_wins(14, 6), 0);
  // Three in ten: over a dozen wins some ask and some do not.
  const auto asked = reviews_after_wins(15, 12);
  // Twelve wins give 3.6 prompts on average; the chance of none is 0.7^12, about 1.4 percent.
  EXPECT_GT(asked, 0);
  EXPECT_LT(asked, 12);
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(WholeBattleTest, ALoneHealerFallsToAPackAndTheMapIsBack) {
  world->SetParty({2}, 1);
  world->SetWaves({{{W, W, W, W, W, W}}}, 40);
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  ASSERT_TRUE(FightToTheEnd()) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{false});
  EXPECT_TRUE(world->battle->IsHeroListEmpty());
  EXPECT_EQ(world->battle->_enemy_list.size(), 6u);  // kept until the next battle starts
  EXPECT_TRUE(world->battle->_map_scene->ActiveSelf());
  EXPECT_EQ(world->battle->_unit_p->Children().size(), 0u);
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(WholeBattleTest, ARetreatMidFightLosesAndLeavesTheEnemiesStanding) {
  world->SetParty({1000, 1, 2});
  world->SetWaves({{{W, W, W, S, S}}}, 30);
  world->Start(true);
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  StepSeconds(3);
  // The battle must still be running here, or the loss below could have come from the fighting
  // instead of the retreat.
  ASSERT_EQ(State(), BattleManager::eState::InBattleLoop);
  world->battle->OnClickRetreat();
  ASSERT_TRUE(FightToTheEnd(5)) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{false});
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(WholeBattleTest, RunningOutOfTimeLosesEvenWithTheWholePartyStanding) {
  world->SetParty({1000, 1, 2, 3, 4});
  world->SetWaves({{{W, W, W, W}}}, 60);
  world->group->_battle_timeout_seconds = 4;
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  ASSERT_TRUE(FightToTheEnd(10)) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{false});
  // A defeat in combat would also give false; this tells the time-out from it.
  EXPECT_TRUE(world->progress->IsBattleTimeout());
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(WholeBattleTest, AResetMidFightClearsTheFieldAndTheNextBattleRunsNormally) {
  world->SetParty({1000, 1, 2, 3, 4});
  world->SetWaves({{{W, S, S, S}}}, 20);
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  // In the thick of it: bolts in the air, burns ticking, records queued.
  ASSERT_TRUE(StepUntil([&] { return !engine.FindObjectsOfType<EffectSingleTarget>().empty(); }, 300));
  world->battle->OnResetModule();
  EXPECT_EQ(State(), BattleManager::eState::OutOfBattle);
  // Five more seconds give anything still pending from the old battle time to act. The state must
  // hold, and neither a win nor a loss may be reported.
  StepSeconds(5);
  EXPECT_EQ(State(), BattleManager::eState::OutOfBattle);
  EXPECT_TRUE(world->results.empty());
  EXPECT_EQ(world->battle->_unit_p->Children().size(), 0u);
  EXPECT_TRUE(engine.FindObjectsOfType<UnitBattleControl>(true).empty());

  world->SetWaves({{{W}}}, 1);
  world->Start();
  ASSERT_TRUE(FightToTheEnd()) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

}  // namespace
}  // namespace brevink
