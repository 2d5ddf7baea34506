#include "game/map/world/village_test_scenes.hpp"

#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "support/fill.hpp"

namespace brevink {

Handle<VillageDefine> MakeVillage(Engine& engine, int32_t id) {
  auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
  village->_uni_id = id;
  village->_states = {engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>()};
  village->SetState(eMapAssetState::Normal, true);
  return village;
}

void AddNpcsOfRows(const Handle<MapUnitManager>& units, std::initializer_list<int32_t> ids) {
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

Handle<VillageUIManager> MakeVillageOverlay(Engine& engine) {
  auto overlay = engine.CreateObject("village ui")->AddComponent<VillageUIManager>();
  overlay->_unit_p = Handle<Transform>(&engine.CreateObject("strip")->Transform());
  Handle<GameObject> templates = engine.CreateObject("templates");
  templates->SetActive(false);
  overlay->_unit_obj = engine.CreateObject("head", &templates->Transform());
  FillUnsetReferences(*overlay->_unit_obj->AddComponent<UnitHead>());
  return overlay;
}

}  // namespace brevink
