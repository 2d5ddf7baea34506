/*
 * Creates an asset's map HUD on the first request and keeps it on the asset, where later calls
 * find it.
 */
#include "game/map/world/map_hud_maker.hpp"

#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

Handle<GlobalMapEventHud> MakeMapHud(MapAssetDefine& asset, const Handle<GameObject>& hud_template,
                                     const std::string& title, eMapAssetState state, std::function<void()> on_click,
                                     int32_t lv) {
  // An existing HUD is returned untouched, so a new title, state or click passed here has no
  // effect on it.
  if (asset._map_hud) return asset._map_hud;
  if (!hud_template || !asset._hud_point) return {};
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  // Without a map UI or its HUD layer, the HUD is instantiated with a null parent.
  Transform* layer = ui && ui->_map_hud_p ? &*ui->_map_hud_p : nullptr;
  Handle<GameObject> hud_object = Engine::Current().Instantiate(*hud_template, layer);
  asset._map_hud = hud_object->GetComponent<GlobalMapEventHud>();
  if (!asset._map_hud) return {};
  asset._map_hud->Setup(asset._hud_point, title, state, std::move(on_click), nullptr, lv);
  // The quest state is held by the asset, so it is copied over once the HUD has been set up.
  asset._map_hud->SetQuestState(asset._map_hud_quest_state);
  return asset._map_hud;
}

Handle<GameObject> HudTemplateOr(const MapAssetDefine& asset, Handle<GameObject> fallback) {
  if (asset._map_hud_obj) return asset._map_hud_obj;
  return fallback;
}

}  // namespace brevink
