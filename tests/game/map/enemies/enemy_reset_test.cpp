#include <gtest/gtest.h>

#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_test_scenes.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "platform/engine/game_object.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// The player data's reset makes the map forget its server states before the enemy registry resets, so
// the group's own refresh does nothing there; a beaten dungeon group must still stand again, also when
// the reset comes while it is still dying.
class EnemyResetTest : public EngineFixture, public testing::WithParamInterface<bool> {};
using EnemyBossResetTest = EngineFixture;

TEST_P(EnemyResetTest, ADungeonGroupTheLastAccountBeatStandsAgainAfterTheReset) {
  const bool still_dying = GetParam();
  EnemyMapScene scene = MakeEnemyMapScene(engine);
  auto fuben = engine.CreateObject("fuben")->AddComponent<FuBenDefine>();
  auto group = engine.CreateObject("guard", &fuben->Object().Transform())->AddComponent<EnemyGroupDefine>();
  group->_uni_id = 9101;
  fuben->_enemy_defines = {group};
  scene.map->_map_fubens = {fuben};
  scene.enemies->InitMapEnemys();
  StepFrames(1);
  group->SetState(eMapAssetState::Disable, !still_dying);
  if (still_dying) {
    StepSeconds(1.0f, 0.1f);
    ASSERT_TRUE(scene.enemies->IsDying(group));
  } else {
    ASSERT_FALSE(group->Object().ActiveSelf());
  }

  scene.map->OnResetModule();
  scene.enemies->OnResetModule();
  StepSeconds(5.0f, 0.1f);  // past the end of a death that was under way
  EXPECT_EQ(group->CurState(), eMapAssetState::Normal);
  EXPECT_TRUE(group->Object().ActiveSelf());
  log.Clear();
}

TEST_F(EnemyBossResetTest, ABeatenBossStandsAgainAfterTheReset) {
  EnemyMapScene scene = MakeEnemyMapScene(engine);
  auto boss = engine.CreateObject("boss")->AddComponent<EnemyGroupDefine>();
  scene.enemies->RegisterBossEnemy(boss);
  StepFrames(1);
  boss->SetState(eMapAssetState::Disable, true);
  ASSERT_FALSE(boss->Object().ActiveSelf());

  scene.map->OnResetModule();
  scene.enemies->OnResetModule();
  StepSeconds(1.0f, 0.1f);
  EXPECT_EQ(boss->CurState(), eMapAssetState::Normal);
  EXPECT_TRUE(boss->Object().ActiveSelf());
  log.Clear();
}

INSTANTIATE_TEST_SUITE_P(Death, EnemyResetTest, testing::Bool());

}  // namespace
}  // namespace brevink
