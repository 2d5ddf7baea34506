// Whole battles on the real engine: the battle world's party against its enemies, stepped at 30 frames
// a second with every hit going through trigger overlaps and the damage queue.
#pragma once

#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/startup/resource_manager.hpp"
#include "support/battle_world.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {

class WholeBattleFixture : public EngineFixture {
 protected:
  WholeBattleFixture() {
    engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
    engine.App().SetEditor(true);
    engine.CreateObject("resources")->AddComponent<ResourceManager>();
    world.emplace(engine, folder.Path() / "content");
    EXPECT_TRUE(world->LoadTables()) << log.Errors();
  }

  BattleManager::eState State() const { return world->battle->GetBattleState(); }
  /// Steps until the battle is over; false when it was not within `seconds` of game time.
  bool FightToTheEnd(float seconds = 120) {
    return StepUntil([&] { return State() == BattleManager::eState::OutOfBattle; }, static_cast<int>(seconds * 30));
  }
  bool StepUntilInLoop() {
    return StepUntil([&] { return State() == BattleManager::eState::InBattleLoop; }, 100);
  }

  TempFolder folder;
  std::optional<BattleWorld> world;
};

}  // namespace brevink
