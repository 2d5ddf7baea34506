// The quest fixture on a real world map, for the quests' links to it.
#pragma once

#include <cstdint>
#include <string>

#include "game/quests/quest_fixture.hpp"

namespace brevink {

class DynamicObjectDefine;
class EnemyGroupDefine;
class EnemyManager;
class GlobalMapControl;
class MapEventDefine;
class MapUnitManager;
class NpcDefine;
class TimeRewardDefine;
class VillageDefine;
class VillageUIManager;

/// A map with village 3001 (boss group 8005 under its state object), map event 6801, timed-reward point 6701,
/// dynamic objects 3501 (with NPC 1001 bound to it) and 3502, and a quest 31 that kills the boss and tracks
/// the village.
class QuestMapFixture : public QuestFixture {
 protected:
  QuestMapFixture();

  /// A new object with map asset `T` of id `id`.
  template <class T>
  Handle<T> Add(int32_t id) {
    Handle<T> asset = engine.CreateObject("asset " + std::to_string(id))->template AddComponent<T>();
    asset->_uni_id = id;
    return asset;
  }

  Handle<GlobalMapControl> map;
  Handle<VillageUIManager> overlay;
  Handle<EnemyManager> enemies;
  Handle<MapUnitManager> units;
  Handle<VillageDefine> village;
  Handle<EnemyGroupDefine> boss;
  Handle<MapEventDefine> event;
  Handle<TimeRewardDefine> reward;
  Handle<DynamicObjectDefine> walker;
  Handle<DynamicObjectDefine> loner;
  Handle<NpcDefine> npc;
};

}  // namespace brevink
