// The world map's start-up (every asset made from its templates and filed), its finish once the
// server's states are in, and its return to the editor state on a reset.
#include <functional>

// First, since it declares MapEnemyDefine for the enemy header.
#include "game/map/global_map_control.hpp"

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/singleton.hpp"
#include "game/core/utils.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr const char* kAssetFolder = "MapAssetAll/";

/// Every state object of a village that is set, each once (one object may fill several states).
std::vector<Handle<VillageState>> SetStates(const VillageDefine& village) {
  std::vector<Handle<VillageState>> states;
  for (const Handle<VillageState>& state : village._states) {
    // Slots holding A, none, A, B give A, B: the first find keeps its place.
    if (state && std::find(states.begin(), states.end(), state) == states.end()) states.push_back(state);
  }
  return states;
}

// Skips empty handles. The action must not add to or remove from the same registry, as that could
// break the loop's iterators. Callers name T outright, because the compiler cannot deduce it from
// a lambda passed as a std::function parameter.
template <class T>
void ForEachLive(const std::vector<Handle<T>>& registry, const std::function<void(T&)>& action) {
  for (const Handle<T>& asset : registry) {
    if (asset) action(*asset);
  }
}

// Puts the asset back to its own _state, in place of whatever state the server gave it. The quest
// marker is cleared only for kinds whose caller asks for it.
void ResetToEditorState(MapAssetDefine& asset, bool clear_quest_marker) {
  asset.SetState(asset._state, true);
  if (clear_quest_marker) asset.SetMapHudQuestState(eQuestState::None);
}

/// Ends what an asset still waits for from the server, wherever it stands (listed or inside a village):
/// the reset drops the reply, which would otherwise keep the wait for good, and a removal still counting
/// down would ask on behalf of the next account.
void EndServerWait(MapAssetDefine& asset) {
  // Sub-assets reach this as plain MapAssetDefine, so the kind is found at run time; an asset that
  // is neither passes through unchanged.
  if (auto* obstacle = dynamic_cast<MapObstacleDefine*>(&asset)) obstacle->CancelRemoval();
  if (auto* transport = dynamic_cast<TransportDefine*>(&asset)) transport->ResetWaitingOpen();
}

}  // namespace

// ---- start-up ----

void GlobalMapControl::InitMapAsset() {
  // The steps create and file objects; the grid comes last, so that its reset sees everything the
  // earlier steps added. The states follow later, in OnAssetInitDone.
  InitAllVillage();
  InitAllTransport();
  InitAllPlant();
  InitAllMapObstacle();
  InitAllMapEvent();
  InitAllFuBen();
  InitAllMapWidget();
  InitAllMapEnemy();
  InitTimeReward();
  InitAllDynamicObject();
  InitGridMap();
}

std::vector<Handle<GameObject>> GlobalMapControl::InstantiateAssets(const std::string& folder,
                                                                    Handle<GameObject> parent,
                                                                    bool set_original_transform) {
  std::vector<Handle<GameObject>> copies;
  // A missing parent costs only this kind of asset: the caller loops over an empty list and
  // start-up goes on.
  if (!parent) {
    LogError("no parent object for the map assets of " + folder);
    return copies;
  }
  Transform& parent_transform = parent->Transform();
  // Counts down, so the indexes still to come stay valid whether a child leaves the list at once
  // or later: three children go 2, 1, 0.
  for (int index = parent_transform.ChildCount(); index-- > 0;) Destroy(parent_transform.Child(index).Object());
  for (const Handle<GameObject>& prototype : GetEngine().Service<Resources>().LoadAllTemplates(kAssetFolder + folder)) {
    if (!prototype) continue;
    Handle<GameObject> copy = GetEngine().Instantiate(*prototype, &parent_transform);
    copy->SetLayer(parent->Layer());
    Transform& transform = copy->Transform();
    transform.SetLocalScale(Vector3(1.0f));
    transform.SetLocalPosition(prototype->Transform().LocalPosition());
    if (set_original_transform) {
      if (Handle<MapAssetDefine> asset = copy->GetComponent<MapAssetDefine>()) {
        // Taken from the template, since the copy's own scale has just been set to 1.
        asset->SetOriginalTransform(prototype->Transform());
      }
    }
    copies.push_back(copy);
  }
  return copies;
}

// The asset must be live, since it is used without a test; each Init step checks first.
void GlobalMapControl::RegisterAsset(const Handle<MapAssetDefine>& asset, bool add_to_grid, bool add_to_minimap) {
  if (add_to_grid && _grid_map_manager) _grid_map_manager->AddObject(asset->Object().Self());
  if (add_to_minimap) {
    if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) minimap->AddMapAsset(asset, {});
  }
  // Filed whatever the two flags say, so an asset kept out of grid and minimap can still react to
  // the player.
  if (asset->_player_in_range_detector) _map_player_in_range_detectors.push_back(asset->_player_in_range_detector);
}

void GlobalMapControl::InitAllVillage() {
  _map_villages.clear();
  for (const Handle<GameObject>& copy : InstantiateAssets("Village", _village_p, true)) {
    Handle<VillageDefine> village = copy->GetComponent<VillageDefine>();
    if (!village) continue;
    // Runs before the village is filed, so the grid, the minimap and the reads of its detector and
    // sea point below get it already set up.
    village->Setup();
    _map_villages.push_back(village);
    RegisterAsset(village, true, true);
    if (village->_sea_color_point) _map_SeaColorPoints.push_back(village->_sea_color_point);
  }
}

void GlobalMapControl::InitAllTransport() {
  for (const Handle<GameObject>& copy : InstantiateAssets("Transport", _transport_p, true)) {
    Handle<TransportDefine> transport = copy->GetComponent<TransportDefine>();
    if (!transport) continue;
    _map_transports.push_back(transport);
    RegisterAsset(transport, true, true);
  }
}

void GlobalMapControl::InitAllPlant() {
  for (const Handle<GameObject>& copy : InstantiateAssets("Plant", _plant_p, true)) {
    Handle<PlantDefine> plant = copy->GetComponent<PlantDefine>();
    if (!plant) continue;
    _map_plants.push_back(plant);
    RegisterAsset(plant, true, static_cast<bool>(plant->_minimap_widget));
  }
}

void GlobalMapControl::InitAllMapObstacle() {
  for (const Handle<GameObject>& copy : InstantiateAssets("MapObstacle", _obstacles_p, true)) {
    Handle<MapObstacleDefine> obstacle = copy->GetComponent<MapObstacleDefine>();
    if (!obstacle) continue;
    _map_obstacles.push_back(obstacle);
    if (_grid_map_manager) {
      // The grid gets the obstacle's listed parts one by one instead of the obstacle itself, hence
      // the false for the grid in RegisterAsset below, which then files only the range detector.
      for (const Handle<Transform>& part : obstacle->_far_hide_objects) {
        if (part) _grid_map_manager->AddObject(part->Object().Self());
      }
    }
    RegisterAsset(obstacle, false, false);
  }
}

void GlobalMapControl::InitAllMapEvent() {
  for (const Handle<MapEventDefine>& event : _map_static_events) {
    if (!event) {
      LogError("static event is null!!");
      continue;
    }
    // A static event is already in place and is not copied from a template here, so its present
    // transform is recorded as the original. It does not go through RegisterAsset, so neither the
    // grid nor the minimap nor the detector list gets it in this step.
    event->SetOriginalTransform(event->GetTransform());
    // Static events come ahead of the template ones, so FindMapEvent returns the static one when
    // both share an id.
    _map_events.push_back(event);
  }
  for (const Handle<GameObject>& copy : InstantiateAssets("MapEvent", _map_event_p, true)) {
    Handle<MapEventDefine> event = copy->GetComponent<MapEventDefine>();
    if (!event) continue;
    _map_events.push_back(event);
    RegisterAsset(event, true, false);
  }
}

void GlobalMapControl::InitAllFuBen() {
  for (const Handle<GameObject>& copy : InstantiateAssets("FuBen", _fuben_p, true)) {
    Handle<FuBenDefine> fuben = copy->GetComponent<FuBenDefine>();
    if (!fuben) continue;
    _map_fubens.push_back(fuben);
    RegisterAsset(fuben, true, true);
    if (fuben->_sea_color_point) _map_SeaColorPoints.push_back(fuben->_sea_color_point);
  }
}

void GlobalMapControl::InitAllMapWidget() {
  for (const Handle<GameObject>& copy : InstantiateAssets("MapWidget", _widget_p, false)) {
    // Widgets are kept as plain objects: no MapAssetDefine is needed, no original transform is
    // recorded, and each copy is listed even when there is no grid.
    _map_widgets.push_back(copy);
    if (!_grid_map_manager) continue;
    if (Handle<MapMultiWidget> multi = copy->GetComponent<MapMultiWidget>()) {
      for (const Handle<GameObject>& part : multi->_far_hide_objects) {
        if (part) _grid_map_manager->AddObject(part);
      }
    } else {
      _grid_map_manager->AddObject(copy);
    }
  }
}

void GlobalMapControl::InitAllMapEnemy() {
  // Locks are linked in a second pass because a key enemy may be loaded after the one it locks. If
  // enemy 1 needs key 7 and 7 is created later, a look-up during the first loop would find
  // nothing.
  std::vector<Handle<MapEnemyDefine>> locked;
  for (const Handle<GameObject>& copy : InstantiateAssets("MapEnemy", _map_enemy_p, true)) {
    Handle<MapEnemyDefine> enemy = copy->GetComponent<MapEnemyDefine>();
    if (!enemy) continue;
    _map_enemys.push_back(enemy);
    RegisterAsset(enemy, true, static_cast<bool>(enemy->_minimap_widget));
    if (!enemy->_locks.empty()) locked.push_back(enemy);
  }
  for (const Handle<MapEnemyDefine>& enemy : locked) {
    for (MapEnemyLock& lock : enemy->_locks) {
      Handle<MapEnemyDefine> key = FindMapEnemy(lock._key_id);
      if (!key) {
        LogError(Format("cannot find MapEnemy for id: {0}", lock._key_id));
        // This lock keeps its id but gets no key, and the other locks are still linked.
        continue;
      }
      lock._key = key;
      key->AddStateChangeListener(enemy);
    }
  }
}

void GlobalMapControl::InitTimeReward() {
  for (const Handle<GameObject>& copy : InstantiateAssets("MapTimeReward", _map_timereward_p, true)) {
    Handle<TimeRewardDefine> reward = copy->GetComponent<TimeRewardDefine>();
    if (!reward) continue;
    _map_timerewards.push_back(reward);
    RegisterAsset(reward, true, true);
  }
}

void GlobalMapControl::InitAllDynamicObject() {
  for (const Handle<GameObject>& copy : InstantiateAssets("DynamicObject", _dynamic_object_p, true)) {
    Handle<DynamicObjectDefine> dynamic_object = copy->GetComponent<DynamicObjectDefine>();
    // Only listed: this step puts these objects into neither grid nor minimap, and files no range
    // detector of theirs.
    if (dynamic_object) _map_dynamic_objects.push_back(dynamic_object);
  }
}

void GlobalMapControl::InitGridMap() {
  if (_grid_map_manager) _grid_map_manager->ResetAllMaps(false);
}

// ---- after the server's states ----

void GlobalMapControl::OnAssetInitDone() {
  // Set ahead of the refreshes, so that anything they run that asks IsMapStateInitDone already
  // gets true.
  _map_asset_state_init_done = true;
  ForEachLive<MapEventDefine>(_map_events, [](MapEventDefine& event) { event.Setup(); });
  ForEachLive<MapObstacleDefine>(_map_obstacles, [](MapObstacleDefine& obstacle) { obstacle.RefreshState(true); });
  ForEachLive<PlantDefine>(_map_plants, [](PlantDefine& plant) { plant.RefreshState(true); });
  ForEachLive<VillageDefine>(_map_villages, [](VillageDefine& village) {
    // Covers the sub-assets of each state slot, shown or not. The village itself is not refreshed
    // by this loop.
    for (const Handle<VillageState>& state : village._states) {
      if (!state) continue;
      for (const Handle<MapAssetDefine>& sub : state->_sub_assets) {
        if (sub) sub->RefreshState(true);
      }
    }
  });
  ForEachLive<FuBenDefine>(_map_fubens, [](FuBenDefine& fuben) { fuben.RefreshState(true); });
  // One lambda serves four kinds, since they all derive from MapAssetDefine. The HUD is set up
  // first so that it exists when the state refresh runs.
  auto setup = [](MapAssetDefine& asset) {
    asset.SetupHud();
    asset.RefreshState(true);
  };
  ForEachLive<MapEnemyDefine>(_map_enemys, setup);
  ForEachLive<TimeRewardDefine>(_map_timerewards, setup);
  ForEachLive<TransportDefine>(_map_transports, setup);
  ForEachLive<DynamicObjectDefine>(_map_dynamic_objects, setup);
  if (_map_cam_follow) {
    // The rig must move before its transform is copied; in the other order the camera would take
    // over the place the rig had before.
    _map_cam_follow->ManualUpdate();
    if (_auto_cam_size) {
      Transform& rig = _map_cam_follow->GetTransform();
      Transform& camera = _auto_cam_size->GetTransform();
      camera.SetPosition(rig.Position());
      camera.SetRotation(rig.Rotation());
      camera.SetLocalScale(rig.LocalScale());
    }
  }
  if (Handle<DynamicObjectManager> clock = FindQuietly<DynamicObjectManager>()) {
    // The clock is set up only after the dynamic objects have been refreshed above, and its pause
    // is lifted last.
    clock->SetupClock();
    clock->_is_clock_paused = false;
  }
}

// ---- reset ----

void GlobalMapControl::OnResetModule() {
  // Of the objects handled here, the reset destroys just the party's models; the map assets and
  // their registries stay and get their states put back. The camera lets go of its target first,
  // so that it does not hold on to a destroyed model.
  if (_map_cam_follow) _map_cam_follow->_target = {};
  for (const Handle<UnitModelControl>& model : _player_units) {
    if (model) Destroy(model->Object());
  }
  // From here on GetMainHero finds nobody, so FixedUpdate does nothing until a new party is added.
  _player_units.clear();
  ForEachLive<VillageDefine>(_map_villages, [](VillageDefine& village) {
    ResetToEditorState(village, true);
    // Every state object, not only the current one: the next account must not inherit a sub-asset's
    // state from a state object that is not shown now.
    for (const Handle<VillageState>& state : SetStates(village)) {
      for (const Handle<MapAssetDefine>& sub : state->_sub_assets) {
        if (!sub) continue;
        ResetToEditorState(*sub, false);
        EndServerWait(*sub);
      }
    }
  });
  ForEachLive<PlantDefine>(_map_plants, [](PlantDefine& plant) { ResetToEditorState(plant, true); });
  ForEachLive<FuBenDefine>(_map_fubens, [](FuBenDefine& fuben) {
    ResetToEditorState(fuben, true);
    fuben.ResetKillCount();
  });
  ForEachLive<MapObstacleDefine>(_map_obstacles, [](MapObstacleDefine& obstacle) {
    ResetToEditorState(obstacle, false);
    EndServerWait(obstacle);
  });
  ForEachLive<MapEventDefine>(_map_events, [](MapEventDefine& event) { ResetToEditorState(event, true); });
  ForEachLive<MapEnemyDefine>(_map_enemys, [](MapEnemyDefine& enemy) {
    ResetToEditorState(enemy, true);
    enemy.ResetIsWaitKillEnemyResponse();
  });
  ForEachLive<TimeRewardDefine>(_map_timerewards, [](TimeRewardDefine& reward) { ResetToEditorState(reward, true); });
  ForEachLive<ChestDefine>(_map_chests, [](ChestDefine& chest) { ResetToEditorState(chest, true); });
  // The server only ever names used daily chests, so the next account would inherit them.
  ForEachLive<PlantDefine>(_map_daily_chests, [](PlantDefine& chest) { ResetToEditorState(chest, false); });
  if (Handle<DynamicObjectManager> clock = FindQuietly<DynamicObjectManager>()) clock->OnResetModule();
  ForEachLive<DynamicObjectDefine>(_map_dynamic_objects, [](DynamicObjectDefine& dynamic_object) {
    // Uses SetStateByReset where the other kinds go through SetState, which is why
    // ResetToEditorState is not called here.
    dynamic_object.SetStateByReset(dynamic_object._state);
    dynamic_object.SetMapHudQuestState(eQuestState::None);
  });
  if (Handle<TrackingObjectMap> tracking = FindQuietly<TrackingObjectMap>()) {
    tracking->ClearAllTrackObjects({eTrackingObjectType::Quest_Main, eTrackingObjectType::Quest_Sub,
                                    eTrackingObjectType::Quest_Sub_Other, eTrackingObjectType::PlayerInRange});
  }
  ForEachLive<TransportDefine>(_map_transports, [](TransportDefine& transport) {
    ResetToEditorState(transport, false);
    EndServerWait(transport);
  });
  // Stays false until the next OnAssetInitDone, which marks the next account's states as in.
  _map_asset_state_init_done = false;
  if (_grid_map_manager) _grid_map_manager->ResetAllMaps(false);
  _in_range_detectors.clear();
  // The detectors stay registered; only their results are cleared, so the next tick with a leader
  // judges each anew.
  ForEachLive<PlayerInRangeDetector>(_map_player_in_range_detectors,
                                     [](PlayerInRangeDetector& detector) { detector.ResetResults(); });
  // GetRecordChestState answers Normal for each id after this, until new records come in.
  _record_chest_states.clear();
  // The talk that would lift a running block is dropped by the reset, so the block ends here.
  _enemy_block = false;
}

}  // namespace brevink
