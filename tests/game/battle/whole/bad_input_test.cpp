/*
 * Feeds whole battles broken or unusual data and checks that each one still ends and reports its
 * result. Each test changes the world's group, waves or content, starts the battle, and then steps
 * frames until the result callback has filled world->results. Where an error or warning is
 * expected, the test looks for its text in the log and clears the log afterwards, so expected
 * messages do not mix with later checks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/battle/battle_progress_control.hpp"
#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/projectiles/effect_single_target.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/server/cloud_save.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "whole_battle_fixture.hpp"

namespace brevink {
namespace {

constexpr int32_t W = BattleWorld::kWolf;
constexpr int32_t S = BattleWorld::kShaman;

class BadBattleInputTest : public WholeBattleFixture {
 protected:
  // Five heroes are the default party; a test that needs another one sets it before Start.
  BadBattleInputTest() { world->SetParty({1000, 1, 2, 3, 4}); }

  /// Steps `seconds` of the loop, failing on any error.
  void FightFor(float seconds) {
    StepSeconds(seconds);
    EXPECT_EQ(log.Errors(), "");
  }
};

TEST_F(BadBattleInputTest, AMissingBattleMapLeavesEveryKindOfBattleAtOnceWithALoss) {
  // No battle map has the index 99, so each of the three ways to start a battle below fails at the
  // map lookup.
  world->group->_battle_ground_index = 99;
  world->SetWaves({{{W}}});
  auto callback = NotifyBattleOver::Keyed([this](bool win) { world->results.push_back(win); });
  for (eBattleType kind : {eBattleType::Normal, eBattleType::Preset, eBattleType::SuoYaoTa}) {
    world->results.clear();
    switch (kind) {
      case eBattleType::Normal: world->battle->StartNormalBattle(world->group, callback, true); break;
      case eBattleType::Preset: world->battle->StartPresetBattle(BattleWorld::kPresetIndex, callback, true); break;
      default: world->battle->StartSuoYaoTaBattle(world->group, 3, callback, true); break;
    }
    EXPECT_EQ(State(), BattleManager::eState::OutOfBattle) << EnumName(kind);
    // The list holds exactly one false, so the callback ran once and had already run when the
    // start call returned.
    EXPECT_EQ(world->results, std::vector<bool>{false}) << EnumName(kind);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find battle map for id: 99")) << log.Errors();
    // Clearing inside the loop means the next kind of battle has to log the error itself.
    log.Clear();
    // The scene is checked after two more frames, so a late activation would be noticed too.
    StepFrames(2);
    EXPECT_FALSE(world->battle->_battle_scene->ActiveSelf());
  }
}

TEST_F(BadBattleInputTest, AnEnemyWithoutTemplateOrTableRowIsLoggedAndTheWaveStillEnds) {
  // An ordinary wolf is mixed in with the two bad entries, so there is still a real enemy to beat.
  world->SetWaves({{{BattleWorld::kNoTemplate, W}, {BattleWorld::kGhost}}});
  world->Start();
  ASSERT_TRUE(FightToTheEnd()) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "enemy definition without a template")) << log.Errors();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "9999")) << log.Errors();
  log.Clear();
}

TEST_F(BadBattleInputTest, SkillsWithoutDefinitionOrMainActionNeverHoldTheBattle) {
  // The stray's skill falls back to the base definition and fights; the gazer's timeline aims at nothing.
  world->SetWaves({{{BattleWorld::kStray, BattleWorld::kGazer}}}, 3);
  world->Start();
  ASSERT_TRUE(FightToTheEnd()) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "TimeLine missing MainAction.")) << log.Errors();
  log.Clear();
}

TEST_F(BadBattleInputTest, AnEnemySkillWithoutAnyDefinitionIsLoggedAndTheEnemyStillFallsOrTimesOut) {
  // Without base.json the stray's skill loses the fallback definition that it uses in the test
  // above.
  std::filesystem::remove(folder.Path() / "content/GongFaEffect/base.json");
  // The short time limit bounds the fight; the result is expected to be a win.
  world->group->_battle_timeout_seconds = 5;
  world->SetWaves({{{BattleWorld::kStray}}}, 3);
  world->Start();
  ASSERT_TRUE(FightToTheEnd()) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "no skill definition for technique 7003 (effect \"nowhere\")"))
      << log.Errors();
  log.Clear();
}

TEST_F(BadBattleInputTest, UnitsKilledAndDestroyedUnderFlyingBoltsAndQueuedRecordsCauseNoError) {
  world->SetWaves({{{S, S, S, W, W}}}, 20);
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  Handle<EffectSingleTarget> bolt;
  // Waits for a bolt that is in the air and whose target still exists. If several qualify in the
  // same frame, the last one found is used.
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const auto& flying : engine.FindObjectsOfType<EffectSingleTarget>()) {
          if (flying->_flying && flying->_target_unit) bolt = flying;
        }
        return bool(bolt);
      },
      300));
  // The bolt's target dies with two more records naming it queued behind the killing one, and its body
  // goes at once instead of three seconds later, while the bolt is still on its way.
  const Handle<UnitBattleControl> target = bolt->_target_unit;
  // The attacker is taken from the side opposite the target, since a bolt may fly either way.
  const Handle<UnitBattleControl> attacker =
      target->IsPlayerSide() ? world->battle->_enemy_list.front() : world->battle->_hero_list.front();
  // 2^40 damage kills at once; the records of 5 and 7 then reach a unit that is already dead.
  for (int64_t value : {int64_t{1} << 40, int64_t{5}, int64_t{7}}) {
    auto hit = MakeRef<DamageInfo>();
    hit->_attacker = attacker;
    hit->_defender = target;
    hit->_tags = {eDamageInfoTag::Direct};
    auto damage = MakeRef<Damage>();
    damage->_value = value;
    hit->_damage.push_back(damage);
    world->battle->AddDamageInfo(hit);
  }
  // One frame is enough for the battle to work through the queued records.
  StepFrames(1);
  ASSERT_TRUE(target->IsDead());
  // From here on the bolt's handle to its target leads nowhere, and the following three seconds
  // must pass without an error.
  Destroy(target->Object());
  FightFor(3);
  ASSERT_TRUE(FightToTheEnd()) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(BadBattleInputTest, ADungeonWinWithoutAChosenLevelClaimsNothingButReturnsToTheMap) {
  // The group now belongs to a dungeon, but no dungeon level has been chosen, so there is no level
  // to claim a reward for.
  world->group->_belong_fuben = engine.CreateObject("dungeon")->AddComponent<FuBenDefine>();
  world->SetWaves({{{W}}}, 1);
  // The sending queue belongs to a shared instance, so it is emptied first to keep earlier
  // messages out of the check below.
  CloudSave::Instance()._sending_queue.clear();
  world->battle->StartNormalBattle(world->group,
                                   NotifyBattleOver::Keyed([this](bool win) { world->results.push_back(win); }), true);
  ASSERT_TRUE(FightToTheEnd()) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "without a selected dungeon level")) << log.Errors();
  // Other messages may be queued; only the kill report and the asset claim must be absent.
  for (const auto& message : CloudSave::Instance()._sending_queue) {
    EXPECT_NE(message->Name(), "KillEnemy");
    EXPECT_NE(message->Name(), "GetMapAsset");
  }
  log.Clear();
}

TEST_F(BadBattleInputTest, AHeroBeyondTheFormationsSlotsStandsAtTheOrigin) {
  world->SetParty({1000, 1, 2, 3, 4, 5});
  world->SetWaves({{{W}}}, 1);
  world->Start();
  // Heroes are waited for until all six are listed, because the checks below index the list up to
  // 5.
  ASSERT_TRUE(StepUntil([&] { return world->battle->_hero_list.size() == 6; }, 100));
  const auto& heroes = world->battle->_hero_list;
  // Slot indexes count from 0, so the sixth hero gets 5, one past the last slot of the formation,
  // and falls back to the origin.
  EXPECT_EQ(heroes[5]->GetZhenXingSlotIndex(), 5);
  EXPECT_EQ(heroes[5]->Position(), Vector3(0, 0, 0));
  // The others stand on their slots around the sign at the player's spawn point.
  EXPECT_EQ(heroes[0]->Position(), Vector3(0, 0, -5));
  // The second slot lies 1.5 to the side of the first, at the same depth.
  EXPECT_EQ(heroes[1]->Position(), Vector3(-1.5f, 0, -5));
  ASSERT_TRUE(FightToTheEnd()) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  log.Clear();
}

}  // namespace
}  // namespace brevink
