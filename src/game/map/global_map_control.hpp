// GlobalMapControl: the world map's driver. It creates every map asset from its templates at start-up
// and files it with the grid, the minimap and the range detectors; keeps the registries by kind and
// answers look-ups; runs the map's fixed-rate tick (position record, sea colour, range detectors,
// camera size, grid visibility); finishes the map when the server's states are in and returns it to
// its editor state on a reset. It also holds the party on the map (global_map_control_party.cpp),
// travel (global_map_control_travel.cpp) and the server's asset states (global_map_control_states.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class AutoCameraSize;
class CameraOffsetPoint;
class ChestDefine;
class DynamicObjectDefine;
class FixedFollow;
class FuBenDefine;
class GameObject;
class GridMapManager;
class MapAssetDefine;
class MapEnemyDefine;
class MapEventDefine;
class MapObstacleDefine;
class PlantDefine;
class PlayerInRangeDetector;
class Renderer;
class SeaColorPoint;
class TimeRewardDefine;
class Transform;
class TransportDefine;
class UnitControl;
class UnitModelControl;
class VillageDefine;

class GlobalMapControl : public Singleton<GlobalMapControl> {
 public:
  static constexpr const char* PlayerLastPositionKey = "player_last_position";

  // ---- start-up and lifecycle ----
  void InitMapAsset();
  void OnAssetInitDone();
  void OnResetModule();
  bool IsMapStateInitDone() const { return _map_asset_state_init_done; }

  // ---- engine hooks ----
  void Start() override;
  void FixedUpdate() override;

  // ---- look-ups (first in registry order, or none) ----
  Handle<VillageDefine> FindVillage(int32_t village_id) const;
  Handle<FuBenDefine> FindFuBen(int32_t fuben_id) const;
  Handle<FuBenDefine> FindMapFuBen(int32_t id) const { return FindFuBen(id); }
  Handle<TransportDefine> FindTransport(int32_t id) const;
  Handle<PlantDefine> FindPlant(int32_t id) const;
  Handle<MapEventDefine> FindMapEvent(int32_t id) const;
  Handle<MapEnemyDefine> FindMapEnemy(int32_t id) const;
  Handle<TimeRewardDefine> FindTimeReward(int32_t id) const;
  Handle<TimeRewardDefine> FindTimeRewardByAreaPointId(int32_t area_point_id) const;
  Handle<DynamicObjectDefine> FindDynamicObject(int32_t id) const;
  Handle<MapAssetDefine> FindBuilding(int32_t building_id) const;
  /// The object that a quest marker or tracker should point at for the id.
  Handle<MapAssetDefine> FindTrackableMapAsset(int32_t map_asset_id) const;

  // ---- queries ----
  Handle<UnitModelControl> GetMainHero() const;
  const std::vector<Handle<UnitModelControl>>& GetHeros() const { return _player_units; }
  bool IsOnSea() const { return _is_in_sea; }
  const std::vector<Handle<PlayerInRangeDetector>>& GetInRangeDetectors() const { return _in_range_detectors; }
  bool IsBlockingPlayer() const { return _enemy_block; }
  eMapAssetState GetRecordChestState(int32_t asset_id) const;

  // ---- range detectors ----
  void UpdateInRangeDetectors(const Vector3& player_pos);

  // ---- the party ----
  void AddPlayerUnit(const std::vector<Handle<UnitControl>>& player_units);
  void ReloadAllUnit();
  std::vector<Handle<UnitControl>> GetActiveZhenXingHeros() const;
  Vector3 LoadPlayerPosition() const;
  void SavePlayerPosition(int32_t map_asset_id);
  void SetPlayerPosition(const Vector3& pos, const Vector3& face_dir);
  void EnterMapPoint(Handle<Transform> enter_point, const Vector3& cam_offset, float cam_rotate, float cam_size);
  void ExitMapPoint(Handle<Transform> exit_to, const Vector3& exit_from);
  void ShowHideMapPlayerUnit(bool is_show, bool enable_collider);
  void MapHeroHitBack();
  void BlockPlayer(const Vector3& block_direction, const std::string& block_talk);
  bool IsMainPlayer(const UnitModelControl& unit_model) const;
  void UpdatePlayerMovementCounter(Handle<UnitModelControl> leader);
  void RecordPlayerPositionLocally(const Vector3& pos);

  // ---- travel ----
  void GoToTransport(Handle<MapAssetDefine> map_asset, const Vector3& target_point);
  void OnClickTransport(Handle<TransportDefine> destination, bool use_last_pos);
  void OnClickTransportToYunHaiZhou(bool use_last_pos, int32_t transport_id);
  void OnClickTransportToMengJing(bool use_last_pos);
  void OnClickTransportToHuanQingMiJing();
  void OnClickTransportToYouMing();
  void QuickTransportTo(Handle<MapAssetDefine> map_asset);
  /// Where a quick transport to the asset lands; empty when there is no asset.
  static std::optional<Vector3> GetQuickTransportTargetPos(Handle<MapAssetDefine> map_asset);

  // ---- server asset states ----
  /// Raises when the state text is not a decimal integer.
  void SetMapAssetState(int32_t asset_key, const std::string& asset_state_s, bool skip_animation);
  void SetDailyChestUsed(int32_t asset_key);

  static void Describe(Type<GlobalMapControl>& type);

  Handle<GameObject> _unit_p;
  Handle<FixedFollow> _map_cam_follow;
  std::vector<Handle<UnitModelControl>> _player_units;
  std::vector<Handle<MapEventDefine>> _map_static_events;
  Handle<GameObject> _village_p;
  Handle<GameObject> _transport_p;
  Handle<GameObject> _plant_p;
  Handle<GameObject> _fuben_p;
  Handle<GameObject> _obstacles_p;
  Handle<GameObject> _map_event_p;
  Handle<GameObject> _widget_p;
  Handle<GameObject> _map_enemy_p;
  Handle<GameObject> _map_timereward_p;
  Handle<GameObject> _dynamic_object_p;
  std::vector<Handle<VillageDefine>> _map_villages;
  std::vector<Handle<TransportDefine>> _map_transports;
  std::vector<Handle<PlantDefine>> _map_plants;
  std::vector<Handle<SeaColorPoint>> _map_SeaColorPoints;
  std::vector<Handle<PlantDefine>> _map_daily_chests;
  std::vector<Handle<FuBenDefine>> _map_fubens;
  std::vector<Handle<MapObstacleDefine>> _map_obstacles;
  std::vector<Handle<MapEventDefine>> _map_events;
  std::vector<Handle<GameObject>> _map_widgets;
  std::vector<Handle<MapEnemyDefine>> _map_enemys;
  std::vector<Handle<TimeRewardDefine>> _map_timerewards;
  std::vector<Handle<ChestDefine>> _map_chests;
  std::vector<Handle<PlayerInRangeDetector>> _map_player_in_range_detectors;
  std::vector<Handle<DynamicObjectDefine>> _map_dynamic_objects;
  std::vector<Handle<PlayerInRangeDetector>> _in_range_detectors;
  Handle<GridMapManager> _grid_map_manager;
  Color _sea_default_color;
  Handle<Renderer> _sea;
  bool _enemy_block = false;
  Vector3 _block_dir{0.0f};
  Vector3 _player_orig_position{0.0f};
  std::vector<Handle<CameraOffsetPoint>> _map_camera_offset_points;
  bool _is_in_sea = true;
  float _village_far_distance = 100;
  Handle<AutoCameraSize> _auto_cam_size;
  bool _map_asset_state_init_done = false;
  Vector3 _last_position{0.0f};
  bool _is_last_position_valid = false;
  float _total_distance = 0;
  float _record_distance = 10;
  Vector3 _last_record_position{0.0f};
  std::map<int32_t, eMapAssetState> _record_chest_states;
  Handle<GameObject> _shenshi_tancha_obj;
  bool _is_transporting = false;

 private:
  // start-up steps
  void InitAllVillage();
  void InitAllTransport();
  void InitAllPlant();
  void InitAllMapObstacle();
  void InitAllMapEvent();
  void InitAllFuBen();
  void InitAllMapWidget();
  void InitAllMapEnemy();
  void InitTimeReward();
  void InitAllDynamicObject();
  void InitGridMap();
  /// Copies of every template under `folder`, made under `parent` (emptied first), each with its
  /// template's starting transform.
  std::vector<Handle<GameObject>> InstantiateAssets(const std::string& folder, Handle<GameObject> parent,
                                                    bool set_original_transform);
  void RegisterAsset(const Handle<MapAssetDefine>& asset, bool add_to_grid, bool add_to_minimap);

  // tick steps
  void UpdateSeaColor(const Vector3& player_pos);
  void UpdateCameraOffset(const Vector3& player_pos);

  // party
  void OnBlockPlayerTalkOver();
  Routine BlockPlayerTalkOverAsyc();

  // travel
  Routine GoToTransportAsyc(Vector3 target_point);
  Routine QuickTransportToAsync(Handle<MapAssetDefine> map_asset);
};

}  // namespace brevink
