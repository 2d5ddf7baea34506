// The village pieces that the overlay's tests stand on: a village with one state object, the NPCs of
// unit rows, and an overlay that makes its heads from a template.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/fill.hpp"

namespace brevink {

/// Village `id` with one state object, in state Normal.
inline Handle<VillageDefine> MakeVillage(Engine& engine, int32_t id) {
  auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
  village->_uni_id = id;
  village->_states = {engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>()};
  village->SetState(eMapAssetState::Normal, true);
  return village;
}

/// An NPC under `units` for each of the unit rows `ids`, with the village, the walker and the kind that
/// its row names.
inline void AddNpcsOfRows(const Handle<MapUnitManager>& units, std::initializer_list<int32_t> ids) {
  Engine& engine = units->GetEngine();
  for (int32_t id : ids) {
    auto npc = engine.CreateObject("npc", &units->GetTransform())->AddComponent<NpcDefine>();
    Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(id);
    npc->_uni_id = id;
    npc->_belong_village = row->village;
    npc->_belong_dynamic_obj = row->dynamic_obj;
    npc->_unit_type = static_cast<int32_t>(row->type);
    units->_all_units.Add(id, npc);
  }
}

/// A village overlay that puts its heads on a strip of their own, each made from a filled head template.
inline Handle<VillageUIManager> MakeVillageOverlay(Engine& engine) {
  auto overlay = engine.CreateObject("village ui")->AddComponent<VillageUIManager>();
  overlay->_unit_p = Handle<Transform>(&engine.CreateObject("strip")->Transform());
  Handle<GameObject> templates = engine.CreateObject("templates");
  templates->SetActive(false);
  overlay->_unit_obj = engine.CreateObject("head", &templates->Transform());
  FillUnsetReferences(*overlay->_unit_obj->AddComponent<UnitHead>());
  return overlay;
}

}  // namespace brevink
