// Makes the map HUD of an asset from a template under the map UI's HUD layer, following the asset's HUD
// point, with its title, state and click, and the asset's quest marker.
#pragma once

#include <functional>
#include <string>

#include "game/map/map_types.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class GameObject;
class GlobalMapEventHud;
class MapAssetDefine;

/// The asset's HUD, made once (none without a template or a HUD point); `on_click` may be empty.
Handle<GlobalMapEventHud> MakeMapHud(MapAssetDefine& asset, const Handle<GameObject>& hud_template,
                                     const std::string& title, eMapAssetState state, std::function<void()> on_click,
                                     int32_t lv = -1);
/// The asset's own HUD template, else the map UI's template picked by `pick`.
Handle<GameObject> HudTemplateOr(const MapAssetDefine& asset, Handle<GameObject> fallback);

}  // namespace brevink
