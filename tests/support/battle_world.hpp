// A small battle world of its own for whole-battle tests and benchmarks: a content folder with a battle
// map, unit and effect templates, skill definitions and table rows, and a scene whose battle controller
// fights with real heroes (computed from their character rows) against enemies spawned from the enemy
// table, every hit going through real trigger overlaps and the damage queue.
//
// The party: hero 1000 strikes in melee and has an ultimate that strikes an area; hero 1 shoots bolts that
// set the target burning; hero 2 heals the weakest teammate; hero 3 strikes in melee and shields itself on
// every hit; hero 4 strikes an area; hero 5 strikes in melee. Enemies: wolves (9001) bite in melee, shamans
// (9002) shoot bolts, quakers (9005) strike an area that always stuns. For bad input: strays (9003) have a skill whose
// effect has no definition, gazers (9004) one whose timeline has no main action, ghosts have no row in the enemy table,
// and kNoTemplate stands for an enemy without a template.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class BattleManager;
class BattleProgressControl;
class DataControl;
class Engine;
class EnemyGroupDefine;
class EnemyWaveDefine;
class GameObject;
class UnitControl;

class BattleWorld {
 public:
  static constexpr int32_t kWolf = 9001;
  static constexpr int32_t kShaman = 9002;
  static constexpr int32_t kStray = 9003;
  static constexpr int32_t kGazer = 9004;
  static constexpr int32_t kQuaker = 9005;
  static constexpr int32_t kGhost = 9999;
  static constexpr int32_t kNoTemplate = -1;
  static constexpr int32_t kPresetIndex = 0;

  /// Writes the content under `content` and builds the scene in `engine`, whose folders must point there.
  BattleWorld(Engine& engine, const std::filesystem::path& content);

  /// Loads the tables (a few frames). False when a table did not load.
  bool LoadTables();

  /// The party fights in formation order; each hero is made on first use at `level`.
  void SetParty(const std::vector<int32_t>& hero_ids, int32_t level = 10);

  /// Replaces the preset group's segments: one segment per entry, each a list of waves, each wave a list
  /// of enemy ids at `level`. Waves come after `countdown` seconds unless the field is cleared first.
  void SetWaves(const std::vector<std::vector<std::vector<int32_t>>>& segments, int32_t level = 1,
                float countdown = 30);

  /// Starts the preset battle; the result arrives in `results`.
  void Start(bool allow_retreat = false);

  Handle<GameObject> EnemyTemplate(int32_t enemy_id) const;

  Engine& engine;
  Handle<BattleManager> battle;
  Handle<BattleProgressControl> progress;
  Handle<DataControl> data;
  Handle<EnemyGroupDefine> group;
  std::vector<bool> results;

 private:
  void WriteContent(const std::filesystem::path& content);
  void BuildScene();
};

}  // namespace brevink
