// Camera: a view of the scene from its object's position along its forward axis, perspective or
// orthographic, drawn into a part of the screen. It converts points between the world, the viewport
// (0..1 over its part of the screen, z the distance in front of the camera) and the screen (pixels,
// origin at the bottom left), and casts rays through screen points. Left-handed, y up, z forward.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

template <class T>
class Type;

class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The first enabled camera on an active object tagged "MainCamera"; empty when there is none.
  static Handle<Camera> Main(Engine& engine);
  /// The enabled cameras on active objects, in drawing order (lowest depth first).
  static std::vector<Handle<Camera>> AllCameras(Engine& engine);
  /// The first camera, in drawing order, whose culling mask holds `layer`.
  static Handle<Camera> ForLayer(Engine& engine, std::int32_t layer);

  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  /// Half the height of an orthographic view, in world units.
  float OrthographicSize() const { return _orthographic_size; }
  void SetOrthographicSize(float size) { _orthographic_size = size; }
  /// The vertical field of view of a perspective view, in degrees.
  float FieldOfView() const { return _field_of_view; }
  void SetFieldOfView(float degrees) { _field_of_view = degrees; }
  float NearClipPlane() const { return _near_clip_plane; }
  void SetNearClipPlane(float distance) { _near_clip_plane = distance; }
  float FarClipPlane() const { return _far_clip_plane; }
  void SetFarClipPlane(float distance) { _far_clip_plane = distance; }
  /// Cameras draw from the lowest depth up.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  /// One bit per layer that the camera draws.
  std::int32_t CullingMask() const { return _culling_mask; }
  void SetCullingMask(std::int32_t mask) { _culling_mask = mask; }
  bool DrawsLayer(std::int32_t layer) const;
  /// The part of the screen drawn into, from 0 to 1 on each axis.
  Rect ViewportRect() const { return {_rect.x, _rect.y, _rect.z, _rect.w}; }
  void SetViewportRect(const Rect& rect) { _rect = {rect.x, rect.y, rect.width, rect.height}; }
  /// That part in pixels.
  Rect PixelRect() const;
  /// Width over height of the part of the screen drawn into; 1 when it has no height.
  float Aspect() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  /// From the near plane through the point: along the view for an orthographic camera, away from
  /// the camera's position for a perspective one.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the view's width and height at distance `depth` in front of the camera.
  Vector2 HalfExtentAt(float depth) const;

  bool _orthographic = false;
  float _orthographic_size = 5.0f;
  float _field_of_view = 60.0f;
  float _near_clip_plane = 0.3f;
  float _far_clip_plane = 1000.0f;
  float _depth = 0.0f;
  std::int32_t _culling_mask = -1;
  Vector4 _rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height, as authored
};

}  // namespace brevink
