/*
 * Turns authored sizes and the current transform into world-space shapes, registers enabled
 * colliders with the physics service, and finds the body each collider belongs to. A shared epoch
 * ties the body lookups together: when it moves on, every collider searches its ancestors again at
 * its next lookup, and until then it reuses the body it found.
 */
#include "platform/engine/collider.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/physics.hpp"
#include "platform/engine/shape.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {
namespace {

float LargestOf(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

std::atomic<std::uint64_t> body_epoch{1};  // a collider's own epoch starts below it

}  // namespace

// Relaxed order keeps the count itself atomic but orders no other memory between threads.
std::uint64_t detail::BodyEpoch() { return body_epoch.load(std::memory_order_relaxed); }
void detail::NextBodyEpoch() { body_epoch.fetch_add(1, std::memory_order_relaxed); }

// A new body may sit nearer to a collider than the one it remembers, so the remembered ones must
// be looked up again.
Rigidbody::Rigidbody() { detail::NextBodyEpoch(); }

void Rigidbody::Describe(Type<Rigidbody>& type) { type.Field("_is_kinematic", &Rigidbody::_is_kinematic); }

void Collider::Describe(Type<Collider>& type) { type.Field("_is_trigger", &Collider::_is_trigger); }

Handle<Rigidbody> Collider::AttachedRigidbody() const {
  BodyNow();
  return _body;
}

const Rigidbody* Collider::BodyNow() const {
  // Read before the search, so that a change made meanwhile leaves the stored epoch behind and the
  // next call searches again.
  const std::uint64_t epoch = detail::BodyEpoch();
  // A body destroyed since it was found may have hidden another further up.
  if (_body_epoch != epoch || (_body.AnchorOf() && !_body)) {
    _body = Object().GetComponentInParent<Rigidbody>(true);
    _body_epoch = epoch;
  }
  return _body.Get();
}

Bounds Collider::WorldBounds() const { return Shape().Aabb(); }

std::int32_t Collider::Layer() const { return Object().Layer(); }

void Collider::OnEnable() { GetEngine().Service<Physics>().Add(*this); }

void Collider::OnDisable() {
  if (auto* physics = GetEngine().FindService<Physics>()) physics->Remove(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("_center", &BoxCollider::_center).Field("_size", &BoxCollider::_size);
}

WorldShape BoxCollider::Shape() const {
  const Transform& transform = GetTransform();
  // The absolute value keeps mirrored objects from giving negative extents: size (2, 1, 1) at
  // scale (-3, 1, 1) gives halves (3, 0.5, 0.5).
  Vector3 half = glm::abs(_size * transform.LossyScale()) * 0.5f;
  return WorldShape::Box(transform.TransformPoint(_center), glm::mat3_cast(transform.Rotation()), half);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("_center", &SphereCollider::_center).Field("_radius", &SphereCollider::_radius);
}

WorldShape SphereCollider::Shape() const {
  const Transform& transform = GetTransform();
  // One factor for all axes keeps the ball round: radius 0.5 at scale (1, -4, 2) gives 2.
  float radius = std::abs(_radius) * LargestOf(glm::abs(transform.LossyScale()));
  return WorldShape::Sphere(transform.TransformPoint(_center), radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("_center", &CapsuleCollider::_center)
      .Field("_radius", &CapsuleCollider::_radius)
      .Field("_height", &CapsuleCollider::_height)
      .Field("_direction", &CapsuleCollider::_direction);
}

WorldShape CapsuleCollider::Shape() const {
  const Transform& transform = GetTransform();
  Vector3 scale = glm::abs(transform.LossyScale());
  // Clamped because it indexes the scale and axis vectors below.
  int along = std::clamp(static_cast<int>(_direction), 0, 2);
  // The larger of the two other axes; for Y these are Z and X.
  float across_scale = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  float radius = std::abs(_radius) * across_scale;
  float half_height = std::abs(_height) * 0.5f * scale[along];
  Vector3 local_axis(0.0f);
  local_axis[along] = 1.0f;
  // Reaches from the centre to the middle of one round end. Radius 0.5 and height 2 at scale 1
  // give 1 - 0.5 = 0.5; a height of 0.5 would give -0.25, so it stops at 0 and the capsule becomes
  // a ball.
  Vector3 half_segment = transform.Rotation() * local_axis * std::max(half_height - radius, 0.0f);
  return WorldShape::Capsule(transform.TransformPoint(_center), half_segment, radius);
}

Handle<GameObject> Collision::Object() const {
  // The collider may be gone by the time a receiver asks, which gives an empty handle.
  if (!collider) return {};
  return collider->Object().Self();
}

BREVINK_TYPE(Rigidbody)
BREVINK_TYPE(Collider)
BREVINK_TYPE(BoxCollider)
BREVINK_TYPE(SphereCollider)
BREVINK_TYPE(CapsuleCollider)

}  // namespace brevink
