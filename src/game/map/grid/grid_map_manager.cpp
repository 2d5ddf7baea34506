// First, since it declares MapEnemyDefine for the enemy header.
#include "game/map/global_map_control.hpp"

#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// Both ids are compared with GridMap::_id. GetCurrentMapId gives -1 when the leader stands on no
// map, which matches neither of them.
constexpr int32_t kMainMapId = 0;
constexpr int32_t kHuanQingMiJingMapId = 2;

}  // namespace

// Leaves no current map, so the first UpdateVisibility that finds the leader on a map counts as a
// crossing and runs the whole switch.
void GridMapManager::InitializeMaps() {
  for (const Handle<GridMap>& map : _maps) {
    if (map) map->Initialize();
  }
  _cur_map = {};
}

Handle<GridMap> GridMapManager::FindBelongMap(const Vector3& pos) const {
  // The first match in list order wins, so where two maps overlap the order of _maps decides.
  for (const Handle<GridMap>& map : _maps) {
    if (map && map->IsInMap(pos)) return map;
  }
  return {};
}

Handle<GridMap> GridMapManager::FindBelongMap(const GameObject& obj) const {
  return FindBelongMap(obj.Transform().Position());
}

int32_t GridMapManager::GetCurrentMapId() const { return _cur_map ? _cur_map->_id : -1; }

// The object's position at the time of the call picks the map. An object outside every map is
// logged and not filed.
void GridMapManager::AddObject(Handle<GameObject> obj) {
  if (!obj) return;
  Handle<GridMap> map = FindBelongMap(*obj);
  if (!map) {
    LogError("cannot add object for " + obj->Name() + ". it does not belong to any grid map.");
    return;
  }
  map->AddObject(obj);
}

void GridMapManager::UpdateVisibility(const Vector3& player_pos) {
  Handle<GridMap> map = FindBelongMap(player_pos);
  bool forced = false;
  // _cur_map must be set before OnGridMapChanged, which reads the new id back through
  // GetCurrentMapId. The switch also runs before the visibility update below, because it activates
  // the map object that the update checks for.
  if (!(map == _cur_map)) {
    Handle<GridMap> previous = _cur_map;
    _cur_map = map;
    OnGridMapChanged(previous, map);
    forced = true;
  }
  if (_cur_map && _cur_map->Object().ActiveInHierarchy()) _cur_map->UpdateVisibility(player_pos, forced);
  // Movers run before the filing pass, so positions they change in this call are there for the
  // pass to see.
  UpdateAssetMover();
  UpdateBelongingGrid();
}

void GridMapManager::UpdateAssetMover() {
  const float dt = GetEngine().Time().DeltaTime();
  for (const Handle<GridMap>& map : _maps) {
    // Every active map gets its turn, not just the current one; the flag tells a map whether the
    // leader is on it.
    if (map && map->Object().ActiveInHierarchy()) map->UpdateAssetMover(dt, map == _cur_map);
  }
}

void GridMapManager::UpdateBelongingGrid() {
  for (const Handle<GridMap>& map : _maps) {
    if (map && map->Object().ActiveInHierarchy()) map->UpdateBelongingGrid();
  }
}

// Either handle may be null. When the leader steps off all maps, the old map is shut, the minimap
// gets no ShowOrHide, and the later notices still go out with id -1.
void GridMapManager::OnGridMapChanged(Handle<GridMap> previous_map, Handle<GridMap> cur_map) {
  if (previous_map) {
    previous_map->ResetAllGrids(false);
    previous_map->Object().SetActive(false);
  }
  if (cur_map) {
    cur_map->Object().SetActive(true);
    if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) minimap->ShowOrHide(cur_map->_id == kMainMapId, cur_map->_id);
  }
  if (Handle<TrackingObjectMap> tracking = FindQuietly<TrackingObjectMap>()) tracking->RefreshTrackTarget();
  if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) minimap->RefreshTrackTarget();
  if (Handle<DynamicObjectManager> clock = FindQuietly<DynamicObjectManager>()) clock->SetupClock();
  const int32_t id = GetCurrentMapId();
  if (Handle<EnemyManager> enemies = FindQuietly<EnemyManager>()) {
    // Any id but 2 takes the exit branch, so crossing from map 0 to map 1 also reports an exit
    // without an enter before it.
    if (id == kHuanQingMiJingMapId) {
      enemies->OnEnterHuanQingMiJingMap();
    } else {
      enemies->OnExitHuanQingMiJingMap();
    }
  }
  if (Handle<FuLuManager> talismans = FindQuietly<FuLuManager>()) talismans->OnGridMapChanged(id);
}

// Sends none of the notices of OnGridMapChanged. With _cur_map cleared, the next UpdateVisibility
// on a map runs the full switch, and as there is no previous map then, it shuts none.
void GridMapManager::ResetAllMaps(bool visible) {
  for (const Handle<GridMap>& map : _maps) {
    if (!map) continue;
    map->ResetAllGrids(visible);
    map->Object().SetActive(visible);
    map->ForgetLastPlayerPosition();
  }
  _cur_map = {};
}

Handle<MapAssetDefine> GridMapManager::FindNearestConnectionEndPoint(Handle<GridMap> dest_map) const {
  return FindNearestConnectionEndPoint(_cur_map, dest_map);
}

// Takes the first path in _connections order whose start asset the driver can find; no distance is
// measured, so list order sets the preference. Paths are one-way and direct: an entry from A to B
// does not serve B to A, and A to C by way of B gives null.
Handle<MapAssetDefine> GridMapManager::FindNearestConnectionEndPoint(Handle<GridMap> start_map,
                                                                     Handle<GridMap> dest_map) const {
  if (!start_map || !dest_map) return {};
  Handle<GlobalMapControl> driver = FindQuietly<GlobalMapControl>();
  if (!driver) return {};
  for (const GridMapConnectionPath& path : _connections) {
    if (!(path._start._map == start_map) || !(path._end._map == dest_map)) continue;
    if (Handle<MapAssetDefine> asset = driver->FindTrackableMapAsset(path._start._map_asset_id)) return asset;
  }
  return {};
}

// FindBelongMap is overloaded, so the cast is needed to pick the version that takes a position.
void GridMapManager::Describe(Type<GridMapManager>& type) {
  type.Base<Component>()
      .Field("_maps", &GridMapManager::_maps)
      .Field("_cur_map", &GridMapManager::_cur_map)
      .Field("_connections", &GridMapManager::_connections)
      .Method("GetCurrentMapId", &GridMapManager::GetCurrentMapId)
      .Method("FindBelongMap",
              static_cast<Handle<GridMap> (GridMapManager::*)(const Vector3&) const>(&GridMapManager::FindBelongMap));
}

BREVINK_TYPE(GridMapManager)

}  // namespace brevink
