// Screen-edge tracking widgets: they point the player from the main screen at the tracked quests'
// targets and at the dungeon or transport whose range the party entered. On screen a widget sits over
// its target; off screen it slides to a circle around the screen's centre and turns toward it. For a
// quest target on another map it points at the transport that leads there. `TrackingObjectMap` owns
// the widgets and drives them in the late per-frame hook.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Camera;
class FillWidget;
class GameObject;
class TextureWidget;
class Transform;

/// Where an off-screen widget sits: on the circle toward `p`, or `p` itself inside the circle.
Vector3 TrackingCirclePlace(const Vector3& p, float circle_radius, float radius_offset);
/// The rotation that turns up (0, 1, 0) onto `direction` in the screen plane; identity for zero.
Quaternion RotationFromUp(const Vector3& direction);

class TrackingObjectWidget : public Component {
 public:
  void Setup(int32_t map_asset_id, Handle<Transform> target, eTrackingObjectType type);
  void RefreshTrackTarget();
  void OnUpdate(const Camera& game_camera, const Camera& ui_camera, float circle_radius, float move_speed);
  void SetProgress(float progress);
  void SetProgress(int32_t cur, int32_t total);
  void PlayShineEffect();
  Routine PlayShineEffectAsync();

  Handle<Transform> Target() const { return _use_indirect_target ? _indirect_target : _target; }
  int32_t TrackType() const { return _type; }

  static void Describe(Type<TrackingObjectWidget>& type);

  Handle<TextureWidget> _icon;
  Handle<GameObject> _visible_part;
  Handle<GameObject> _invisible_part;
  float _radius_offset = 0;
  std::vector<Handle<Transform>> _rotate_p;
  std::vector<Handle<FillWidget>> _progressbar;
  std::vector<Handle<GameObject>> _shine_effect;
  int32_t _map_asset_id = 0;
  Handle<Transform> _indirect_target;
  bool _use_indirect_target = false;
  Handle<Transform> _target;
  int32_t _type = 0;
  bool _teleport_to_target_pos_one_shoot = false;

 private:
  void SetRotation(const Quaternion& q);
};

class TrackingObjectMap : public Singleton<TrackingObjectMap> {
 public:
  Handle<TrackingObjectWidget> AddTrackObject(int32_t map_asset_id, Handle<Transform> target, eTrackingObjectType type,
                                              Handle<GameObject> custom_template);
  void RemoveTrackObject(Handle<TrackingObjectWidget> track_widget);
  void ClearAllTrackObjects(const std::vector<eTrackingObjectType>& types);
  void RefreshTrackTarget();
  void ShowOrHide(bool is_show);

  void Start() override;
  void LateUpdate() override;

  static void Describe(Type<TrackingObjectMap>& type);

  Handle<Transform> _widgets_p;
  std::vector<Handle<GameObject>> _widgets_objs;
  std::vector<Handle<TrackingObjectWidget>> _widgets;
  float _circle_radius = 0;
  float _move_speed = 1000;
  Handle<Camera> _game_camera;
  Handle<Camera> _ui_camera;

 private:
  Handle<GameObject> FindTemplate(eTrackingObjectType type, Handle<GameObject> custom_template) const;
};

}  // namespace brevink
