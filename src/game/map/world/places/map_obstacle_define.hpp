// MapObstacleDefine: a wall of map points, usually around an area, that the party cannot pass until it
// carries the obstacle's unlock item. Without the item a touch shows the block talk and walks the hero
// back; with it a removal talk plays, the wall's effects die down and the client asks the server to remove
// the obstacle, whose reply switches it off. The walls are box colliders built along a ring of points.
#pragma once

#include <vector>

#include "game/map/assets/map_asset_define.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class ParticleSystem;

class MapObstacleDefine : public MapAssetDefine {
 public:
  static void Describe(Type<MapObstacleDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::MapObstacle; }
  void Start() override;
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;

  void BuildWalls();
  void CleanWalls();
  Vector3 GetBlockDir() const;
  void OnRemoveTalkOver();
  /// Ends a removal still waiting to ask the server (the map reset), so that it never reaches the next
  /// account.
  void CancelRemoval();
  void PlayEffects();
  void StopEffects();
  /// The wall normal of the segment from `from` to `to`: up crossed with the direction, zero when too short.
  static Vector3 WallNormal(const Vector3& from, const Vector3& to, bool invert_dir);
  /// The number of wall segments of `point_count` points.
  static int SegmentCount(int point_count, bool is_enclosed);

  Handle<Transform> _area_center;
  Handle<Transform> _points;
  bool _is_enclosed = false;
  float _thickness = 1;
  float _height = 20;
  bool _invert_dir = false;
  Handle<GameObject> _effects;
  float _stop_duration = 2;
  std::vector<Handle<ParticleSystem>> _particle_systems;
  std::vector<Handle<Transform>> _far_hide_objects;

 private:
  Routine OnRemoveTalkOverAsync();
  /// The end of the removal request: a refused one leaves the walls standing, so their effects return.
  void OnRemovalRequestOver(int32_t error_code);

  RoutineHandle _removal;
};

}  // namespace brevink
