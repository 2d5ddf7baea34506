// The battle ground: BattleMapDefine on each battle map template (view bounds, spawn points, camera
// settings), and BattleFixedFollow, which keeps the battle camera on the selected hero inside the
// map's view bounds.
#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class BattleSkillButtonControl;
class Renderer;
class Transform;
class UnitBattleControl;

class BattleMapDefine : public Component {
 public:
  static void Describe(Type<BattleMapDefine>& type);

  void SetGround(const std::string& battle_ground_name);
  float GetFitCameraSize() const;
  /// The camera size at which the view fits the bounds' width on this screen (at least a 9:16 one).
  static float FitCameraSize(float camera_size, float bounds_width, float screen_aspect);

  float _camera_size = 12;
  Vector3 _camera_target_euler{0, 0, 0};
  Vector3 _camera_target_offset{0, 0, 0};
  Vector4 _view_bounds{0, 0, 0, 0};  // x min, y min, width, height; x is world x, y is world z

  Rect ViewBounds() const { return {_view_bounds.x, _view_bounds.y, _view_bounds.z, _view_bounds.w}; }
  Handle<Renderer> _ground_renderer;
  Handle<Transform> _enemy_gen_p;
  Handle<Transform> _player_gen_p;
  Handle<Transform> _anchor_bottom_center, _anchor_top_center;
};

class BattleFieldAnchors : public Component {
 public:
  static void Describe(Type<BattleFieldAnchors>& type);
  Handle<Transform> _bottom_center;
  Handle<Transform> _up_center;
};

class BattleFixedFollow : public Component {
 public:
  static void Describe(Type<BattleFixedFollow>& type);

  void Update() override;
  void UpdateToMapCenter();
  /// Keeps a tilted orthographic view of `camera_size` inside `view_bounds`.
  static Vector3 RestrictWithViewBounds(Vector3 player_center, const Rect& view_bounds, Vector3 camera_target_euler,
                                        float camera_size, float screen_aspect);
  static Vector3 RestrictWithViewBounds(Vector3 player_center, const Rect& view_bounds, Vector3 camera_target_euler,
                                        float camera_size);
  static Vector3 RestrictWithViewBounds(Vector3 player_center, const BattleMapDefine& cur_map, float camera_size);
  static Vector3 CalculateCenter(const std::vector<Handle<UnitBattleControl>>& hero_list, bool is_whole_zhenxing,
                                 const Handle<BattleSkillButtonControl>& cur_selected_button);
};

}  // namespace brevink
