/*
 * Creates the world map's NPCs from unit table rows and answers lookups about them. LoadMapUnit
 * passes the id of each row except the main player's to RefreshMapNPC, which updates an NPC it
 * already holds or copies the template object for a new one. The lookups read the same id-keyed
 * map, so they find nothing before it is filled. Stored handles may be empty, which is why the
 * scans test each one before use.
 */
#include "game/map/units/map_unit_manager.hpp"

#include "game/core/singleton.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/units/unit_table.hpp"

#include "game/map/world/points/building_define.hpp"

#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

void MapUnitManager::LoadMapUnit() {
  for (const Ref<UnitDataStatic>& row : GlobalUnit::Instance().GetAllMapUnit()) {
    // Locked takes effect only for ids already known. Running the load again creates no second
    // copy of them but sets those NPCs to Locked.
    if (row && row->id != UnitDataStatic::MainPlayerId) RefreshMapNPC(row->id, eMapAssetState::Locked);
  }
}

void MapUnitManager::RefreshMapNPC(int32_t npc_id, eMapAssetState npc_state) {
  if (const Handle<NpcDefine>* known = _all_units.Find(npc_id)) {
    // An id once added is not created again, even if its handle is now empty.
    if (*known) {
      (*known)->SetState(npc_state, true);
      (*known)->RefreshQuestState();
    }
    return;
  }
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(npc_id);
  if (!row) {
    LogError("no UnitDataStatic of NPC of id " + std::to_string(npc_id));
    return;
  }
  if (!_map_unit_obj) return;
  Handle<GameObject> copy = GetEngine().Instantiate(*_map_unit_obj, _map_unit_p ? &_map_unit_p->Transform() : nullptr);
  Handle<NpcDefine> npc = copy->GetComponent<NpcDefine>();
  if (!npc) return;
  // A new NPC keeps the state its template carries; the state argument is for known ones.
  npc->Setup(row);
  // Added before the quest refresh, so a lookup made during that refresh can already find this
  // NPC.
  _all_units.Add(npc_id, npc);
  npc->RefreshQuestState();
}

Handle<NpcDefine> MapUnitManager::FindUnit(int32_t id) const {
  // Find gives a pointer to the stored handle, or null for an unknown id, which becomes an empty
  // handle here.
  const Handle<NpcDefine>* found = _all_units.Find(id);
  return found ? *found : Handle<NpcDefine>();
}

// Scans in creation order and returns the first match. Pass a real binding: 0 marks an unbound
// NPC, so it would match the first of those.
Handle<NpcDefine> MapUnitManager::FindUnitByDynamicObjectId(int32_t dynamic_obj_id) const {
  for (const auto& entry : _all_units) {
    const Handle<NpcDefine>& npc = entry.value;
    if (npc && npc->_belong_dynamic_obj == dynamic_obj_id) return npc;
  }
  return {};
}

// An unknown quest and a quest whose unit was never created both give an empty handle.
Handle<NpcDefine> MapUnitManager::FindUnitByQuest(int32_t quest_id) const {
  Ref<QuestDataStatic> quest = GlobalQuest::Instance().SeekData(quest_id);
  return quest ? FindUnit(quest->unit_id) : Handle<NpcDefine>();
}

// Collects the village's own NPCs and those bound to dynamic objects now in the village. Without a
// DynamicObjectManager the visitor list is empty and only the former are returned.
std::vector<Handle<NpcDefine>> MapUnitManager::GetVillageUnits(int32_t village_id) const {
  std::vector<Handle<DynamicObjectDefine>> visitors;
  if (Handle<DynamicObjectManager> clock = FindQuietly<DynamicObjectManager>()) {
    visitors = clock->GetDynamicObjectInVillage(village_id);
  }
  std::vector<Handle<NpcDefine>> units;
  for (const auto& entry : _all_units) {
    const Handle<NpcDefine>& npc = entry.value;
    if (!npc) continue;
    // Own NPCs count only with a nonzero type and in the Normal state. Bound NPCs, handled below,
    // are matched by the dynamic object's id alone, with no check of type or state.
    if (npc->_belong_village == village_id && npc->_unit_type != 0 && npc->CurState() == eMapAssetState::Normal) {
      units.push_back(npc);
    } else if (npc->_belong_dynamic_obj != 0) {
      for (const Handle<DynamicObjectDefine>& visitor : visitors) {
        if (visitor && visitor->_uni_id == npc->_belong_dynamic_obj) units.push_back(npc);
      }
    }
  }
  return units;
}

void MapUnitManager::Describe(Type<MapUnitManager>& type) {
  type.Base<Component>()
      .Field("_map_unit_p", &MapUnitManager::_map_unit_p)
      .Field("_map_unit_obj", &MapUnitManager::_map_unit_obj)
      .Method("FindUnit", &MapUnitManager::FindUnit)
      .Method("GetVillageUnits", &MapUnitManager::GetVillageUnits);
}

BREVINK_TYPE(MapUnitManager)

}  // namespace brevink
