// Colliders: the volumes that the physics service tests for overlaps and rays. A collider reports
// the volumes that start to touch it to the components of its object; it does not push anything
// back, since the game moves its objects by writing their transforms. Shapes follow the transform's
// position, rotation and scale.
#pragma once

#include "platform/base/enum.hpp"

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Rigidbody;
struct WorldShape;
template <class T>
class Type;

/// Every layer, for a layer mask.
inline constexpr std::int32_t kAllLayers = -1;

namespace detail {
/// Counts the changes that can give a collider another body (a body made, an object moved to another
/// parent or let go of one), so that a collider can keep the body it found until the next of them.
std::uint64_t BodyEpoch();
void NextBodyEpoch();
}  // namespace detail

/// A body that owns the colliders on its object and below. Kinematic bodies are moved by writing
/// their transform, which is how this game moves every body; the flag is kept for authored data.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  static void Describe(Type<Rigidbody>& type);

  bool IsKinematic() const { return _is_kinematic; }
  void SetIsKinematic(bool kinematic) { _is_kinematic = kinematic; }

 private:
  bool _is_kinematic = true;
};

class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  /// A trigger reports overlaps with OnTriggerEnter; two solid colliders report OnCollisionEnter.
  bool IsTrigger() const { return _is_trigger; }
  void SetIsTrigger(bool trigger) { _is_trigger = trigger; }
  /// The rigid body on this object or the nearest ancestor with one; empty when there is none.
  Handle<Rigidbody> AttachedRigidbody() const;
  /// The world-space box around the volume.
  Bounds WorldBounds() const;
  std::int32_t Layer() const;

  /// The volume in world space, from the transform as it is now.
  virtual WorldShape Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The collider's own numbers that its volume depends on besides the transform, in any order: the
  /// physics service works a volume out again only when they or the transform have changed.
  struct ShapeInputs {
    Vector3 center{0.0f};
    Vector3 size{0.0f};
    std::int32_t direction = 0;
  };
  virtual ShapeInputs Inputs() const = 0;

 private:
  friend class Physics;
  /// The body as `AttachedRigidbody`, without taking a handle.
  const Rigidbody* BodyNow() const;

  bool _is_trigger = false;
  // The body found at `_body_epoch`; a walk up the hierarchy reads every component on the way.
  mutable Handle<Rigidbody> _body;
  mutable std::uint64_t _body_epoch = 0;
  int _physics_slot = -1;         // place in the physics service's list while registered
  std::uint32_t _physics_id = 0;  // new at each registration, so that forgotten pairs stay forgotten
};

/// A box of `size` about `center`, both in the object's own space.
class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  const Vector3& Center() const { return _center; }
  void SetCenter(const Vector3& center) { _center = center; }
  const Vector3& Size() const { return _size; }
  void SetSize(const Vector3& size) { _size = size; }
  WorldShape Shape() const override;

 protected:
  ShapeInputs Inputs() const override { return {_center, _size}; }

 private:
  Vector3 _center{0.0f};
  Vector3 _size{1.0f};
};

/// A ball; its world radius is `radius` times the largest axis of the world scale.
class SphereCollider final : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  const Vector3& Center() const { return _center; }
  void SetCenter(const Vector3& center) { _center = center; }
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  WorldShape Shape() const override;

 protected:
  ShapeInputs Inputs() const override { return {_center, Vector3(_radius, 0.0f, 0.0f)}; }

 private:
  Vector3 _center{0.0f};
  float _radius = 0.5f;
};

/// Which local axis a capsule runs along.
BREVINK_ENUM(eCapsuleDirection, X = 0, Y = 1, Z = 2)

/// A cylinder with round ends; `height` spans tip to tip along `direction`, and is never shorter
/// than the diameter.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  const Vector3& Center() const { return _center; }
  void SetCenter(const Vector3& center) { _center = center; }
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  float Height() const { return _height; }
  void SetHeight(float height) { _height = height; }
  eCapsuleDirection Direction() const { return _direction; }
  void SetDirection(eCapsuleDirection direction) { _direction = direction; }
  WorldShape Shape() const override;

 protected:
  ShapeInputs Inputs() const override {
    return {_center, Vector3(_radius, _height, 0.0f), static_cast<std::int32_t>(_direction)};
  }

 private:
  Vector3 _center{0.0f};
  float _radius = 0.5f;
  float _height = 2.0f;
  eCapsuleDirection _direction = eCapsuleDirection::Y;
};

/// Where two volumes touch, with the normal pointing from the other volume toward the receiver's.
struct ContactPoint {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
};

/// What a solid collider learns of the collider that met it.
struct Collision {
  Handle<Collider> collider;
  Handle<Rigidbody> rigidbody;  // the other collider's body; empty when it has none
  std::vector<ContactPoint> contacts;

  Handle<GameObject> Object() const;
};

/// A ray's entry into a collider.
struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  Handle<Collider> collider;
};

}  // namespace brevink
