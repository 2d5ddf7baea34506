// Transform: where an object is, relative to its parent, and its place among its siblings. The world
// pose composes the parents' poses; reparenting keeps the world pose unless told otherwise.
// Left-handed, y up, z forward; Euler angles in degrees, applied z, then x, then y.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/quaternion.hpp"

namespace brevink {

class Transform final : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  Handle<Transform> Parent() const { return Handle<Transform>(_parent); }
  /// Moves under `parent` (null: a root). With `world_position_stays`, the world pose is kept.
  void SetParent(Transform* parent, bool world_position_stays = true);
  void SetParent(const Handle<Transform>& parent, bool world_position_stays = true) {
    SetParent(parent.Get(), world_position_stays);
  }
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// The child at `index`; raises IndexError outside the range.
  Transform& Child(int index) const;
  const std::vector<Transform*>& Children() const { return _children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// A descendant by name ("In") or by path of names ("BgSuit/SuitIndex"); null when there is none.
  Transform* Find(std::string_view path) const;

  const glm::vec3& LocalPosition() const { return _local_position; }
  void SetLocalPosition(const glm::vec3& position);
  const glm::quat& LocalRotation() const { return _local_rotation; }
  void SetLocalRotation(const glm::quat& rotation);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  const glm::vec3& LocalScale() const { return _local_scale; }
  void SetLocalScale(const glm::vec3& scale);

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  /// The world scale, approximated when a parent is rotated and scaled unevenly.
  glm::vec3 LossyScale() const;

  glm::vec3 Forward() const;
  void SetForward(const glm::vec3& forward);
  glm::vec3 Right() const;
  void SetRight(const glm::vec3& right);
  glm::vec3 Up() const;
  void SetUp(const glm::vec3& up);
  /// Turns the forward axis toward a world point.
  void LookAt(const glm::vec3& world_point, const glm::vec3& world_up = {0, 1, 0});

  void Translate(const glm::vec3& offset, bool in_world_space = false);
  void Rotate(const glm::vec3& euler_degrees, bool in_world_space = false);

  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 TransformDirection(const glm::vec3& direction) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
  glm::vec3 TransformVector(const glm::vec3& vector) const;
  glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

  const glm::mat4& LocalToWorldMatrix() const;
  const glm::mat4& WorldToLocalMatrix() const;

  /// Counts every change of this transform's world pose; physics compares it to notice moves.
  std::uint64_t Version() const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class SceneBuilder;
  void Detach();
  void MarkDirty();

  // What a moving crowd reads every frame comes first, on the line after the component's own (entities
  // start on a line of their own): the local pose, the flags, the count of changes and the parent; the
  // world matrix fills the next line. The world rotation and scale are kept only for children (a root's
  // are its own), and the inverse matrix is asked for least.
  glm::vec3 _local_position{0, 0, 0};
  glm::quat _local_rotation{1, 0, 0, 0};
  glm::vec3 _local_scale{1, 1, 1};
  // The world pose, each part worked out when first asked for after a change of this transform or of
  // a parent: physics, movement and aiming read the poses of a crowd many times a frame.
  mutable bool _dirty = true;
  mutable bool _inverse_stale = true;
  mutable bool _rotation_stale = true;
  mutable bool _scale_stale = true;
  bool _watched = false;  // the object has had a watch since it last told its watches of a move
  mutable std::uint64_t _version = 0;
  Transform* _parent = nullptr;
  mutable glm::mat4 _world{1};
  std::vector<Transform*> _children;
  mutable glm::quat _world_rotation{1, 0, 0, 0};
  mutable glm::vec3 _lossy_scale{1, 1, 1};
  mutable glm::mat4 _world_inverse{1};
};

}  // namespace brevink
