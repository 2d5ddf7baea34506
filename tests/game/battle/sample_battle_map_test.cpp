#include <gtest/gtest.h>

#include <filesystem>

#include "game/battle/battle_map_define.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class SampleBattleMapTest : public EngineFixture {};

TEST_F(SampleBattleMapTest, TheSampleBattleMapHasItsBoundsTiltAndSpawnPoints) {
  engine.Service<Resources>().SetRoot(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content");
  Handle<GameObject> prototype = engine.Service<Resources>().LoadTemplate("BattleMap/1");
  ASSERT_TRUE(prototype) << log.Errors();
  Handle<GameObject> map = engine.Instantiate(*prototype);
  Handle<BattleMapDefine> define = map->GetComponent<BattleMapDefine>();
  ASSERT_TRUE(define);
  EXPECT_GT(define->_camera_target_euler.x, 0);
  EXPECT_GT(define->ViewBounds().width, 0);
  EXPECT_TRUE(define->_enemy_gen_p);
  EXPECT_TRUE(define->_player_gen_p);
}

}  // namespace
}  // namespace brevink
