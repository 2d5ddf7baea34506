// MapUnitManager: the NPCs of the world map, one per row of the unit table, made at start-up, found
// by id, by bound dynamic object or by quest, listed by village, and given the states the server
// sends for NPC ids.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class GameObject;
class NpcDefine;

class MapUnitManager : public Singleton<MapUnitManager> {
 public:
  void LoadMapUnit();
  void RefreshMapNPC(int32_t npc_id, eMapAssetState npc_state);
  Handle<NpcDefine> FindUnit(int32_t id) const;
  Handle<NpcDefine> FindUnitByDynamicObjectId(int32_t dynamic_obj_id) const;
  Handle<NpcDefine> FindUnitByQuest(int32_t quest_id) const;
  std::vector<Handle<NpcDefine>> GetVillageUnits(int32_t village_id) const;

  static void Describe(Type<MapUnitManager>& type);

  Handle<GameObject> _map_unit_p;
  Handle<GameObject> _map_unit_obj;
  /// In creation order.
  OrderedMap<int32_t, Handle<NpcDefine>> _all_units;
};

/// A plain record of one map unit; nothing reads more than its id.
struct MapUnitData {
  int32_t _id = 0;
  static MapUnitData InitMapUnit(int32_t id) { return MapUnitData{id}; }
};

}  // namespace brevink
