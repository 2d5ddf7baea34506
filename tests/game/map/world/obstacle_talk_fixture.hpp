// The obstacle scene of the world map's obstacle tests, built once in its own source.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/progression/progression_fixture.hpp"

namespace brevink {

class GlobalMapControl;
class GlobalMapUIControl;
class MapObstacleDefine;
class ParticleSystem;
class TalkManager;
class UnitModelControl;

/// Obstacle 6901: a wall from (0,0,0) to (10,0,0) around a centre at (5,0,5), with one particle system
/// under its effects; its row names item 777 (type 1, level 2) as the key. The hero stands at (2,0,1).
class ObstacleTalkFixture : public ProgressionFixture {
 protected:
  ObstacleTalkFixture();
  ~ObstacleTalkFixture() override;

  /// The party's one hero at (2,0,1); a map reset destroys it.
  void PlaceHero();

  /// The bag holds `count` of item 777 of type 1, level 2, and none of anything else.
  static void BagHolds(int32_t count);

  std::string TalkShown() const;

  /// Ends the talk on screen as its last click would.
  void EndTalk();

  Handle<GlobalMapControl> map;
  Handle<GlobalMapUIControl> ui;
  Handle<TalkManager> talk;
  Handle<UnitModelControl> hero;
  Handle<MapObstacleDefine> obstacle;
  Handle<ParticleSystem> sparks;
};

}  // namespace brevink
