/*
 * Keeps a list of enabled cameras per engine and converts points between world, viewport and
 * screen. `OnEnable` appends to the list and `OnDisable` takes out of it, while the lookups filter
 * it anew on each call. The conversions meet in viewport space: screen points pass through
 * `PixelRect`, world points through the transform and `HalfExtentAt`. Each direction must stay the
 * inverse of the other, since picking by ray relies on the same steps as drawing to a point.
 */
#include "platform/engine/camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

/// The enabled cameras, in the order they were enabled.
class CameraList {
 public:
  explicit CameraList(Engine& /*engine*/) {}
  std::vector<Handle<Camera>> cameras;
};

// The result is a copy, so a caller may enable or disable cameras while walking it.
std::vector<Handle<Camera>> EnabledCameras(Engine& engine) {
  std::vector<Handle<Camera>> found;
  if (auto* list = engine.FindService<CameraList>()) {
    for (const auto& camera : list->cameras) {
      // A listed handle may have gone empty, so it is tested before the call through it.
      if (camera && camera->IsActiveAndEnabled()) found.push_back(camera);
    }
  }
  return found;
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Field("_orthographic", &Camera::_orthographic)
      .Field("_orthographic_size", &Camera::_orthographic_size)
      .Field("_field_of_view", &Camera::_field_of_view)
      .Field("_near_clip_plane", &Camera::_near_clip_plane)
      .Field("_far_clip_plane", &Camera::_far_clip_plane)
      .Field("_depth", &Camera::_depth)
      .Field("_culling_mask", &Camera::_culling_mask)
      .Field("_rect", &Camera::_rect);
}

// Goes by the order of enabling, not by depth: of two tagged cameras, the one enabled first wins.
Handle<Camera> Camera::Main(Engine& engine) {
  for (const auto& camera : EnabledCameras(engine)) {
    if (camera->Object().CompareTag(kMainCameraTag)) return camera;
  }
  return {};
}

std::vector<Handle<Camera>> Camera::AllCameras(Engine& engine) {
  auto cameras = EnabledCameras(engine);
  // Equal depths keep the order of enabling.
  std::vector<std::pair<float, std::size_t>> order;
  order.reserve(cameras.size());
  // The index is the second half of the pair and settles ties, as `std::sort` alone keeps no order
  // among equals: depths 1, 0, 1 sort to (0, 1), (1, 0), (1, 2).
  for (std::size_t index = 0; index < cameras.size(); ++index) order.emplace_back(cameras[index]->Depth(), index);
  std::sort(order.begin(), order.end());
  std::vector<Handle<Camera>> sorted;
  sorted.reserve(order.size());
  for (const auto& [depth, index] : order) sorted.push_back(cameras[index]);
  return sorted;
}

// A layer outside 0..31 finds no camera, because `DrawsLayer` refuses it.
Handle<Camera> Camera::ForLayer(Engine& engine, std::int32_t layer) {
  for (const auto& camera : AllCameras(engine)) {
    if (camera->DrawsLayer(layer)) return camera;
  }
  return {};
}

void Camera::OnEnable() {
  auto& cameras = GetEngine().Service<CameraList>().cameras;
  std::erase_if(cameras, [](const Handle<Camera>& camera) { return !camera; });
  // A camera that is switched off and on again goes to the end, which changes its place in `Main`
  // and among equal depths.
  cameras.emplace_back(this);
}

void Camera::OnDisable() {
  if (auto* list = GetEngine().FindService<CameraList>()) {
    std::erase_if(list->cameras, [this](const Handle<Camera>& camera) { return !camera || camera.Get() == this; });
  }
}

bool Camera::DrawsLayer(std::int32_t layer) const {
  // The range is checked first because shifting a 32-bit value by a negative count or by 32 and
  // more is undefined. A mask of 5 (binary 101) draws layers 0 and 2 but not 1; -1 draws all 32.
  return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(_culling_mask) >> layer) & 1u) != 0;
}

Rect Camera::PixelRect() const {
  const Application& app = GetEngine().App();
  float width = static_cast<float>(app.ScreenWidth());
  float height = static_cast<float>(app.ScreenHeight());
  // The vector's z and w hold width and height: (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives x
  // 960, y 0, width 960, height 1080.
  return {_rect.x * width, _rect.y * height, _rect.z * width, _rect.w * height};
}

float Camera::Aspect() const {
  Rect pixels = PixelRect();
  // No width gives 1 as well: an aspect of 0 would make the half width 0, by which
  // `WorldToViewportPoint` divides.
  if (pixels.height <= 0.0f || pixels.width <= 0.0f) return 1.0f;
  return pixels.width / pixels.height;
}

Vector2 Camera::HalfExtentAt(float depth) const {
  // An orthographic view has the same extent at every depth. A perspective one grows with it: 60
  // degrees at depth 10 gives 10 × tan(30°), about 5.77, as half the height.
  float half_height = _orthographic ? _orthographic_size : depth * std::tan(_field_of_view * 0.5f * DegToRad);
  return {half_height * Aspect(), half_height};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform& transform = GetTransform();
  // Only position and rotation count, so scaling the camera's object does not change the view.
  // After this, z is the distance along the forward axis.
  Vector3 local = Inverse(transform.Rotation()) * (world - transform.Position());
  Vector2 half = HalfExtentAt(local.z);
  // Maps -half..half to 0..1: with a half width of 5, a point 2.5 to the right lands at 0.75.
  return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Transform& transform = GetTransform();
  Vector2 half = HalfExtentAt(viewport.z);
  // Undoes the mapping of `WorldToViewportPoint`: x 0.75 with a half width of 5 gives 2.5 again.
  Vector3 local((viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z);
  return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Rect pixels = PixelRect();
  // An empty part of the screen counts as one pixel, which avoids dividing by zero.
  float width = pixels.width > 0.0f ? pixels.width : 1.0f;
  float height = pixels.height > 0.0f ? pixels.height : 1.0f;
  return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Rect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // The z passed in is ignored; the near distance takes its place. For a perspective camera it
  // must not be 0, or the origin would equal the camera's position and leave the ray without a
  // direction.
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near_clip_plane});
  if (_orthographic) return Ray(origin, GetTransform().Forward());
  return Ray(origin, origin - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

BREVINK_TYPE(Camera)

}  // namespace brevink
