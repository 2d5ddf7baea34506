// A battle scene without heroes, for tests of the battle's own flow: the battle controller with its
// progress, wave and map-state controls, the battle and map scenes, and one preset enemy group of one
// empty wave, fought on battle map 1.
#pragma once

#include "platform/engine/handle.hpp"

namespace brevink {

class BattleManager;
class BattleProgressControl;
class Engine;
class EnemyGroupDefine;
class TempFolder;
class UnitBattleControl;

struct BareBattle {
  Handle<BattleManager> manager;
  Handle<BattleProgressControl> progress;
  /// The preset group at index 0.
  Handle<EnemyGroupDefine> group;
};

/// Writes battle map 1 into the content folder of `folder` and builds the scene in `engine`.
BareBattle BuildBareBattle(Engine& engine, const TempFolder& folder);

/// A hero of 100 health that joins the heroes of `manager` and stands idle (disabled), so that the battle
/// has a living side without anyone acting.
Handle<UnitBattleControl> JoinIdleHero(Engine& engine, const Handle<BattleManager>& manager);

}  // namespace brevink
