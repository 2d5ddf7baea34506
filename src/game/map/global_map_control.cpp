/*
 * Ticks the world map around the party's leader and finds map assets by id. FixedUpdate reads the
 * leader's position once and hands it to the sea, detector, camera and grid steps, so they work
 * from one point; with no leader the whole tick is skipped. The sea colour and camera steps sort
 * their point registries in place and use the front entry, so the order of those two lists follows
 * the player. The look-ups scan from the front and answer with an empty handle when nothing
 * matches, which callers must test. FindTrackableMapAsset builds on them, choosing by the kind
 * worked out from the id.
 */
#include "game/map/global_map_control.hpp"

#include <algorithm>

#include "game/battle/battle_manager.hpp"
#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/singleton.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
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
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr const char* kSeaColorProperty = "_DeepColor";

template <class T>
Handle<T> FindById(const std::vector<Handle<T>>& registry, int32_t id) {
  for (const Handle<T>& asset : registry) {
    if (asset && asset->_uni_id == id) return asset;
  }
  return {};
}

/// Sorts in place by distance to `pos`, nearest first, so that the nearest point is always first.
template <class T>
void SortByDistance(std::vector<Handle<T>>& points, const Vector3& pos) {
  std::sort(points.begin(), points.end(), [&pos](const Handle<T>& a, const Handle<T>& b) {
    // Empty handles go behind live ones, and two empty ones compare as equal, which keeps the
    // strict ordering that std::sort needs. The front is thus empty only when no live point is
    // left.
    if (!a || !b) return static_cast<bool>(a) && !b;
    return Distance(a->GetTransform().Position(), pos) < Distance(b->GetTransform().Position(), pos);
  });
}

}  // namespace

// ---- engine hooks ----

void GlobalMapControl::Start() {
  if (!_sea) return;
  // Taken here because UpdateSeaColor later writes over the same property.
  if (Ref<Material> material = _sea->GetMaterial()) _sea_default_color = material->GetColor(kSeaColorProperty);
}

void GlobalMapControl::FixedUpdate() {
  Handle<UnitModelControl> leader = GetMainHero();
  if (!leader) return;
  const Vector3 player_pos = leader->GetTransform().Position();
  UpdatePlayerMovementCounter(leader);
  UpdateSeaColor(player_pos);
  UpdateInRangeDetectors(player_pos);
  UpdateCameraOffset(player_pos);
  Handle<TestBed> bench = TestBed::Instance();
  // With no TestBed present, far hiding stays on.
  const bool far_hide_disabled = bench && bench->_disable_far_hide;
  if (_grid_map_manager && !far_hide_disabled) _grid_map_manager->UpdateVisibility(player_pos);
}

void GlobalMapControl::UpdateSeaColor(const Vector3& player_pos) {
  if (_map_SeaColorPoints.empty()) return;
  SortByDistance(_map_SeaColorPoints, player_pos);
  const Handle<SeaColorPoint>& nearest = _map_SeaColorPoints.front();
  if (!nearest || !_sea) return;
  if (Ref<Material> material = _sea->GetMaterial())
    material->SetColor(kSeaColorProperty, nearest->GetColor(player_pos));
}

void GlobalMapControl::UpdateCameraOffset(const Vector3& player_pos) {
  if (!_is_in_sea || _map_camera_offset_points.empty()) return;
  SortByDistance(_map_camera_offset_points, player_pos);
  const Handle<CameraOffsetPoint>& nearest = _map_camera_offset_points.front();
  // Only the nearest point is asked; a farther one that would cover the player is not tried, and
  // no size is sent on this tick.
  if (!nearest || !nearest->IsInRange(player_pos)) return;
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>())
    ui->SetCameraSizeAdd(nearest->GetSize(player_pos));
}

void GlobalMapControl::UpdateInRangeDetectors(const Vector3& player_pos) {
  _in_range_detectors.clear();
  // A copy: a detector's target may register or move things while it is told.
  const std::vector<Handle<PlayerInRangeDetector>> detectors = _map_player_in_range_detectors;
  for (const Handle<PlayerInRangeDetector>& detector : detectors) {
    if (!detector) continue;
    // The edge counts as inside: range 5 at distance 5 is in range. Each live detector is told on
    // each call, not only when the player crosses the edge.
    if (detector->_range >= Distance(detector->GetTransform().Position(), player_pos)) {
      detector->OnPlayerInRange(player_pos);
      _in_range_detectors.push_back(detector);
    } else {
      detector->OnPlayerOutRange(player_pos);
    }
  }
}

// ---- look-ups ----

Handle<VillageDefine> GlobalMapControl::FindVillage(int32_t village_id) const {
  return FindById(_map_villages, village_id);
}
Handle<FuBenDefine> GlobalMapControl::FindFuBen(int32_t fuben_id) const { return FindById(_map_fubens, fuben_id); }
Handle<TransportDefine> GlobalMapControl::FindTransport(int32_t id) const { return FindById(_map_transports, id); }
Handle<PlantDefine> GlobalMapControl::FindPlant(int32_t id) const { return FindById(_map_plants, id); }
Handle<MapEventDefine> GlobalMapControl::FindMapEvent(int32_t id) const { return FindById(_map_events, id); }
Handle<MapEnemyDefine> GlobalMapControl::FindMapEnemy(int32_t id) const { return FindById(_map_enemys, id); }
Handle<TimeRewardDefine> GlobalMapControl::FindTimeReward(int32_t id) const { return FindById(_map_timerewards, id); }
Handle<DynamicObjectDefine> GlobalMapControl::FindDynamicObject(int32_t id) const {
  return FindById(_map_dynamic_objects, id);
}

Handle<TimeRewardDefine> GlobalMapControl::FindTimeRewardByAreaPointId(int32_t area_point_id) const {
  for (const Handle<TimeRewardDefine>& reward : _map_timerewards) {
    if (reward && reward->_area_point_id == area_point_id) return reward;
  }
  return {};
}

// Buildings have no registry of their own, so this goes through the sub-assets of each village;
// the first match in village order wins.
Handle<MapAssetDefine> GlobalMapControl::FindBuilding(int32_t building_id) const {
  for (const Handle<VillageDefine>& village : _map_villages) {
    if (!village) continue;
    for (const Handle<MapAssetDefine>& sub : village->GetSubAssets()) {
      if (sub && sub->_uni_id == building_id) return sub;
    }
  }
  return {};
}

// Something inside a village can resolve to the place that holds it, so the result may carry
// another id than the one asked for.
Handle<MapAssetDefine> GlobalMapControl::FindTrackableMapAsset(int32_t map_asset_id) const {
  const eMapAssetType kind = MapAssetDefine::GetMapAssetTypeById(map_asset_id);
  switch (kind) {
    case eMapAssetType::Enemy:
    case eMapAssetType::MapEnemy:
    case eMapAssetType::EnemyInFuBen: {
      Handle<EnemyManager> enemies = FindQuietly<EnemyManager>();
      if (!enemies) return {};
      for (const Handle<MapAssetDefine>& enemy : enemies->FindEnemy(map_asset_id)) {
        if (!enemy) continue;
        const eMapAssetType own = enemy->MapAssetType();
        if (own == eMapAssetType::MapEnemy || own == eMapAssetType::Enemy) return enemy;
        if (own == eMapAssetType::EnemyInFuBen) {
          // An enemy of this kind is replaced by the village above it in the object tree; if there
          // is none, the search goes on with the next match.
          Handle<VillageDefine> village = enemy->Object().GetComponentInParent<VillageDefine>(true);
          if (village) return village;
        }
      }
      return {};
    }
    case eMapAssetType::NPC: {
      Handle<MapUnitManager> units = FindQuietly<MapUnitManager>();
      Handle<NpcDefine> npc = units ? units->FindUnit(map_asset_id) : Handle<NpcDefine>();
      if (!npc) return {};
      // 0 means no village. For any other value the village is the answer, and if it is not found
      // the result is empty, not the NPC.
      if (npc->_belong_village != 0) return FindVillage(npc->_belong_village);
      return npc;
    }
    case eMapAssetType::Building: {
      Handle<MapAssetDefine> building = FindBuilding(map_asset_id);
      if (!building) return {};
      // The search starts at the parent, so that the building is not found as its own holder.
      Handle<Transform> parent = building->GetTransform().Parent();
      return parent ? MapAssetDefine::FindInParents(*parent) : Handle<MapAssetDefine>();
    }
    case eMapAssetType::FuBen: return FindMapFuBen(map_asset_id);
    case eMapAssetType::Transport: return FindTransport(map_asset_id);
    case eMapAssetType::MapEvent: return FindMapEvent(map_asset_id);
    case eMapAssetType::TimeReward: return FindTimeReward(map_asset_id);
    case eMapAssetType::DynamicObject: {
      Handle<DynamicObjectDefine> dynamic_object = FindDynamicObject(map_asset_id);
      // The same rule as for an NPC, but it reads the object's current village, so the answer for
      // one id can change over time.
      if (dynamic_object && dynamic_object->_cur_village_id != 0) return FindVillage(dynamic_object->_cur_village_id);
      return dynamic_object;
    }
    case eMapAssetType::Village:
    case eMapAssetType::MenPai: return FindVillage(map_asset_id);
    default:
      LogInfo(Format("unsupported trackable map asset type: {0}, map_asset_id: {1}", EnumName(kind), map_asset_id));
      return {};
  }
}

// ---- queries ----

Handle<UnitModelControl> GlobalMapControl::GetMainHero() const {
  // The front unit counts as the leader. Its handle can be empty even when the list is not, hence
  // the test in FixedUpdate.
  return _player_units.empty() ? Handle<UnitModelControl>() : _player_units.front();
}

bool GlobalMapControl::IsMainPlayer(const UnitModelControl& unit_model) const {
  Handle<BattleManager> battle = FindQuietly<BattleManager>();
  // During a battle no unit counts as the main player, the leader included; with no BattleManager
  // the map counts as out of battle.
  if (battle && battle->GetBattleState() != BattleManager::eState::OutOfBattle) return false;
  return !_player_units.empty() && _player_units.front().Get() == &unit_model;
}

eMapAssetState GlobalMapControl::GetRecordChestState(int32_t asset_id) const {
  auto found = _record_chest_states.find(asset_id);
  // An id without a record reads as Normal, and the look-up adds no entry to the map.
  return found == _record_chest_states.end() ? eMapAssetState::Normal : found->second;
}

}  // namespace brevink
