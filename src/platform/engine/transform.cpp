#include "platform/engine/transform.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/base/log.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr glm::vec3 kRight{1, 0, 0};
constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kForward{0, 0, 1};

/// Bit for bit, so that a zero that changes its sign still counts as a change.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(const glm::vec3& a, const glm::vec3& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
bool SameBits(const glm::quat& a, const glm::quat& b) {
  return SameBits(a.w, b.w) && SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

glm::vec3 Divide(const glm::vec3& value, const glm::vec3& divisor) {
  auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safe(value.x, divisor.x), safe(value.y, divisor.y), safe(value.z, divisor.z)};
}

}  // namespace

Transform::~Transform() = default;

void Transform::MarkDirty() {
  _dirty = true;
  _inverse_stale = true;
  _rotation_stale = true;
  _scale_stale = true;
  ++_version;
  if (_watched) Object().NotifyMoved();
  for (Transform* child : _children) child->MarkDirty();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
  if (_dirty) {
    glm::mat4 local = glm::translate(glm::mat4(1), _local_position) * glm::mat4_cast(_local_rotation) *
                      glm::scale(glm::mat4(1), _local_scale);
    _world = _parent ? _parent->LocalToWorldMatrix() * local : local;
    _dirty = false;
  }
  return _world;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
  if (_inverse_stale) {
    _world_inverse = glm::inverse(LocalToWorldMatrix());
    _inverse_stale = false;
  }
  return _world_inverse;
}

std::uint64_t Transform::Version() const {
  std::uint64_t version = _version;
  for (const Transform* parent = _parent; parent; parent = parent->_parent) version += parent->_version;
  return version;
}

// A pose set to what it already is moves nothing: neither this transform's caches nor those of the
// objects below it are stale, and walking a whole body's hierarchy for it is what a crowd pays most for.
void Transform::SetLocalPosition(const glm::vec3& position) {
  if (SameBits(position, _local_position)) return;
  _local_position = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  const glm::quat normalized = glm::normalize(rotation);
  if (SameBits(normalized, _local_rotation)) return;
  _local_rotation = normalized;
  MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const { return brevink::EulerAngles(_local_rotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

void Transform::SetLocalScale(const glm::vec3& scale) {
  _local_scale = scale;
  MarkDirty();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
  if (!_parent) return _local_rotation;  // a root's own, and its cache is left unread
  if (_rotation_stale) {
    _world_rotation = _parent->Rotation() * _local_rotation;
    _rotation_stale = false;
  }
  return _world_rotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return brevink::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

glm::vec3 Transform::LossyScale() const {
  if (!_parent) return _local_scale;
  if (_scale_stale) {
    _lossy_scale = _parent->LossyScale() * _local_scale;
    _scale_stale = false;
  }
  return _lossy_scale;
}

glm::vec3 Transform::Forward() const { return Rotation() * kForward; }
void Transform::SetForward(const glm::vec3& forward) { SetRotation(LookRotation(forward, kUp)); }
glm::vec3 Transform::Right() const { return Rotation() * kRight; }
void Transform::SetRight(const glm::vec3& right) {
  if (glm::length(right) < 1e-5f) return;
  SetRotation(glm::rotation(kRight, glm::normalize(right)));
}
glm::vec3 Transform::Up() const { return Rotation() * kUp; }
void Transform::SetUp(const glm::vec3& up) {
  if (glm::length(up) < 1e-5f) return;
  SetRotation(glm::rotation(kUp, glm::normalize(up)));
}

void Transform::LookAt(const glm::vec3& world_point, const glm::vec3& world_up) {
  SetRotation(LookRotation(world_point - Position(), world_up));
}

void Transform::Translate(const glm::vec3& offset, bool in_world_space) {
  SetPosition(Position() + (in_world_space ? offset : TransformDirection(offset)));
}

void Transform::Rotate(const glm::vec3& euler_degrees, bool in_world_space) {
  const glm::quat turn = Euler(euler_degrees);
  if (in_world_space) {
    SetRotation(turn * Rotation());
  } else {
    SetLocalRotation(_local_rotation * turn);
  }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
  return glm::inverse(Rotation()) * direction;
}
glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node; node = node->_parent) {
    if (node == &ancestor) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* node = this;
  while (node->_parent) node = node->_parent;
  return *node;
}

Transform& Transform::Child(int index) const { return *At(_children, index); }

int Transform::SiblingIndex() const {
  if (!_parent) return 0;
  auto found = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(found - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* child : node->_children) {
      if (!child->Object().Destroyed() && child->Object().Name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
  }
  return const_cast<Transform*>(node);
}

void Transform::Detach() {
  if (_parent) {
    detail::NextBodyEpoch();  // the colliders below may now belong to another body
    // From both ends at once: a parent that loses all its children loses them last first, and a list
    // that is filled anew while the old children wait for the end of the frame loses them from its front.
    std::vector<Transform*>& siblings = _parent->_children;
    for (auto front = siblings.begin(), back = siblings.end(); front != back; ++front) {
      if (*--back == this) {
        siblings.erase(back);
        break;
      }
      if (front == back) break;
      if (*front == this) {
        siblings.erase(front);
        break;
      }
    }
  }
  _parent = nullptr;
  // Without a parent the world rotation and scale are the local ones again; the world matrix is kept
  // as it stood, as it always was for a detached object.
  _rotation_stale = true;
  _scale_stale = true;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  if (parent == _parent) return;
  // A destroyed object is released at the end of the frame: a parent must not keep it among its children.
  if (parent && Object().Destroyed()) return;
  if (parent && parent->IsChildOf(*this)) {
    LogError("cannot move an object under itself or its descendant", Object().Name());
    return;
  }
  // The world pose is read only when it is to be kept: a copy placed under its parent by its local
  // pose needs no world matrix yet.
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  if (world_position_stays) {
    position = Position();
    rotation = Rotation();
    scale = LossyScale();
  }
  Detach();
  _parent = parent;
  if (parent) {
    parent->_children.push_back(this);
    detail::NextBodyEpoch();
  }
  if (world_position_stays) {
    _local_position = parent ? parent->InverseTransformPoint(position) : position;
    _local_rotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
    _local_scale = parent ? Divide(scale, parent->LossyScale()) : scale;
  }
  MarkDirty();
  if (parent && parent->Object().Destroyed() && !Object().Destroyed()) {
    // A child of a destroyed object is destroyed with it; left there, it would outlive its parent's memory.
    Object().GetEngine().DestroyNow(Object());
    return;
  }
  Object().UpdateActiveInHierarchy(parent ? parent->Object().ActiveInHierarchy() : true);
}

}  // namespace brevink

BREVINK_TYPE(brevink::Transform)
