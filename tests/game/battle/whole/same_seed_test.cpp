#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/battle_manager.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/startup/resource_manager.hpp"
#include "platform/base/format.hpp"
#include "support/battle_world.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

struct BattleRun {
  std::vector<std::string> trace;  // every unit after every frame
  std::vector<bool> results;
  int64_t damage_dealt = 0;  // the most any one unit dealt
};

/// One whole battle in a fresh engine: after every frame, each unit's health, shield, mana, the damage it
/// has dealt and where it stands, so that any hit that differs shows.
BattleRun Fight(uint32_t seed) {
  BattleRun run;
  TempFolder folder;
  EngineOptions options;
  options.seed = seed;
  Engine engine(options);
  CapturedLog log(engine.Log());
  engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
  engine.App().SetEditor(true);
  engine.CreateObject("resources")->AddComponent<ResourceManager>();
  BattleWorld world(engine, folder.Path() / "content");
  EXPECT_TRUE(world.LoadTables());
  world.SetParty({1000, 1, 2, 3, 4});
  world.SetWaves(
      {{{BattleWorld::kWolf, BattleWorld::kShaman, BattleWorld::kWolf}, {BattleWorld::kShaman, BattleWorld::kWolf}}},
      8);
  world.Start();
  for (int frame = 0; frame < 30 * 120 && world.results.empty(); ++frame) {
    engine.Step(1.0f / 30.0f);
    for (const auto* side : {&world.battle->_hero_list, &world.battle->_enemy_list}) {
      for (const Handle<UnitBattleControl>& unit : *side) {
        if (!unit) continue;
        const UnitState& s = unit->State();
        const Vector3 at = unit->Position();
        run.damage_dealt = std::max(run.damage_dealt, unit->TotalDamagePoint());
        run.trace.push_back(Format("{0} {1} hp {2} shield {3} mp {4} dealt {5} at {6},{7}", frame, unit->Name(), s._hp,
                                   unit->GetHuDunValue(), s._mp, unit->TotalDamagePoint(), at.x, at.z));
      }
    }
  }
  run.results = world.results;
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
  return run;
}

TEST(SameSeedTest, TheSameSeedGivesTheSameBattleHitForHit) {
  const BattleRun first = Fight(7);
  const BattleRun second = Fight(7);
  ASSERT_EQ(first.results, std::vector<bool>{true});
  EXPECT_GT(first.damage_dealt, 0);
  EXPECT_EQ(first.results, second.results);
  ASSERT_EQ(first.trace.size(), second.trace.size());
  for (size_t i = 0; i < first.trace.size(); ++i) ASSERT_EQ(first.trace[i], second.trace[i]) << "line " << i;
  // The trace is fine enough to tell battles apart: another seed places and rolls differently.
  EXPECT_NE(first.trace, Fight(8).trace);
}

}  // namespace
}  // namespace brevink
