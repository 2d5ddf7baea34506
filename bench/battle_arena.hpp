// The battle benchmarks' arena: a fresh engine over a content folder of its own with the tests' small
// battle world, its five heroes and waves of enemies that cast melee strikes, bolts, areas, heals,
// shields, burns and ultimates through the real frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/engine.hpp"
#include "support/battle_world.hpp"

namespace brevink::bench {

inline constexpr float kFrame = 1.0f / 30.0f;

class BattleArena {
 public:
  BattleArena();
  ~BattleArena();

  /// Starts a battle of one segment with one wave of `enemies` wolves and shamans, and steps until its loop
  /// runs. With `endless`, nobody can die and the time never runs out, so the fight goes on for as long as
  /// it is stepped.
  void StartFight(int enemies, bool endless);
  /// Steps until the battle is over; false when it was not within `max_frames`.
  bool FightToTheEnd(int max_frames);
  void Frame() { _engine->Step(kFrame); }

  /// Live scene objects and components, counted from the roots down.
  std::size_t LiveObjects() const;
  BattleWorld& World() { return *_world; }

 private:
  std::filesystem::path _root;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<BattleWorld> _world;
};

/// Bytes the general heap and the entity memory have handed out and not yet had back.
std::size_t HeapInUse();

}  // namespace brevink::bench
