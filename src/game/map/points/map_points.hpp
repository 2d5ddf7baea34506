// Small scene components that the world map's tick consults with the party leader's position, or
// that dress the islands: sea colour points tint the sea near places, camera offset points widen or
// narrow the map camera at sea, range detectors tell an asset when the leader comes within a radius
// or leaves it, an island definition holds the layout a village takes over, and island water
// animates a water effect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class MapAssetDefine;
class Transform;

/// Share of the way from the outer range to the inner one, clamped to 0..1.
float RangeBlend(float distance, float range_min, float range_max);

class SeaColorPoint : public Component {
 public:
  /// The tint at `pos`; the driver's default colour when disabled or out of range.
  Color GetColor(const Vector3& pos) const;
  bool IsBlockPlayer(const Vector3& pos) const;

  static void Describe(Type<SeaColorPoint>& type);

  Color _dest_color;
  float _range_min = 0;
  float _range_block = 0;
  float _range_max = 0;
};

class CameraOffsetPoint : public Component {
 public:
  float GetSize(const Vector3& pos) const;
  bool IsInRange(const Vector3& pos) const;

  static void Describe(Type<CameraOffsetPoint>& type);

  float _dest_size = 0;
  float _range_min = 0;
  float _range_max = 0;
};

class PlayerInRangeDetector : public Component {
 public:
  void OnPlayerInRange(const Vector3& player_pos);
  void OnPlayerOutRange(const Vector3& player_pos);
  void ResetResults();

  static void Describe(Type<PlayerInRangeDetector>& type);

  float _range = 20;
  Handle<MapAssetDefine> _notify_target;
  /// -1 not yet measured, 0 out, 1 in.
  int32_t _is_player_in_range = 0;
  Vector3 _last_player_pos{0.0f};
};

class IslandDefine : public Component {
 public:
  static void Describe(Type<IslandDefine>& type);

  Handle<Transform> _hud_point;
  Handle<Transform> _exit_point;
  Vector3 _camera_offset{0.0f};
  float _camera_rotate = 0;
  float _camera_size = 0;
  std::vector<Handle<Transform>> _slots;
  int32_t _island_size = 0;
  int32_t _battle_ground_index = 0;
  std::string _battle_ground;
};

class IslandWater : public Component {
 public:
  void Start() override;

  static void Describe(Type<IslandWater>& type);

  float _delay = 0;

 private:
  Routine Show();
};

}  // namespace brevink
