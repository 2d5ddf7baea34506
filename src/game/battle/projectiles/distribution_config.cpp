#include "game/battle/projectiles/distribution_config.hpp"
#include "platform/engine/type.hpp"

#include <cmath>
#include <limits>

namespace brevink {

namespace {

constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

/// Where projectile `index` starts: on a circle of `radius` in the aim frame's xy-plane, angle from up.
Vector3 RingOffset(float radius, float theta_degrees) {
  float theta = theta_degrees * kDegToRad;
  return {radius * std::sin(theta), radius * std::cos(theta), 0.0f};
}

/// A projectile's place on the ring of a cone or fan: the frame at the fire point that looks at the
/// target with its up axis nearest to world up, the offset on the ring in that frame, and the world
/// position.
struct RingPlace {
  Quaternion aim;
  Vector3 offset;
  Vector3 position;
};

template <class Config>
RingPlace PlaceOnRing(const Config& config, const Vector3& fire_point, const Vector3& target_point, int32_t total,
                      int32_t index) {
  RingPlace place{};
  place.aim = LookRotation(target_point - fire_point, vector3::Up);
  place.offset = RingOffset(config._radius, DistributionConfig::SpreadAngle(config._angle, config._mode, total, index));
  Vector3 local = config._local_position + Euler(config._local_rotation) * place.offset;
  place.position = fire_point + place.aim * local;
  return place;
}

/// Turns world up onto `d`, half a turn about z when `d` points straight down.
Quaternion UpOnto(const Vector3& d) {
  if (DistributionConfig::IsReverseVector3(d, vector3::Up)) return AngleAxis(180, vector3::Forward);
  return FromToRotation(vector3::Up, d);
}

/// Turns world up outward along a ring offset (inward when reversed).
Quaternion UpOntoRing(const Vector3& offset, bool reverse) { return UpOnto(reverse ? -offset : offset); }

}  // namespace

void DistributionConfig::Describe(Type<DistributionConfig>& /*type*/) {}

bool DistributionConfig::IsReverseVector3(const Vector3& a, const Vector3& b) {
  Vector3 na = Normalized(a);
  Vector3 nb = Normalized(b);
  if (SqrMagnitude(na) <= kSmallest || SqrMagnitude(nb) <= kSmallest) return true;
  Vector3 cross = Cross(na, nb);
  bool parallel = std::abs(cross.x) <= kSmallest && std::abs(cross.y) <= kSmallest && std::abs(cross.z) <= kSmallest;
  return parallel && Magnitude(na + nb) <= kSmallest;
}

float DistributionConfig::SpreadAngle(float angle, FanDistributionMode mode, int32_t total, int32_t index) {
  if (total <= 1) return 0;
  float step = mode == FanDistributionMode::Interval ? angle : angle / static_cast<float>(total - 1);
  if (total % 2 == 1) {
    int32_t k = (index + 1) / (index % 2 == 1 ? -2 : 2);
    return step * static_cast<float>(k);
  }
  float sign = index % 2 == 0 ? 1.0f : -1.0f;
  const int32_t pair = index / 2;
  return step * sign * static_cast<float>(pair) + 0.5f * step * sign;
}

void ConeDistributionConfig::Describe(Type<ConeDistributionConfig>& type) {
  type.Base<DistributionConfig>()
      .Field("_radius", &ConeDistributionConfig::_radius)
      .Field("_spot_angle", &ConeDistributionConfig::_spot_angle)
      .Field("_angle", &ConeDistributionConfig::_angle)
      .Field("_local_position", &ConeDistributionConfig::_local_position)
      .Field("_local_rotation", &ConeDistributionConfig::_local_rotation)
      .Field("_mode", &ConeDistributionConfig::_mode)
      .Field("_reverse_dir", &ConeDistributionConfig::_reverse_dir);
}

DistributionTransform ConeDistributionConfig::GetTransform(const Vector3& fire_point, const Vector3& target_point,
                                                           int32_t total, int32_t current_index) const {
  RingPlace place = PlaceOnRing(*this, fire_point, target_point, total, current_index);
  const Vector3& o = place.offset;
  DistributionTransform result;
  result.position = place.position;
  Quaternion q;
  if (_spot_angle <= kSmallest) {
    float a = std::atan2(o.y, o.x) / kDegToRad - 90.0f;
    q = AngleAxis(_reverse_dir ? -a : a, vector3::Forward);
  } else if (_spot_angle >= 180.0f - kSmallest) {
    q = UpOntoRing(o, _reverse_dir) * FromToRotation(vector3::Forward, vector3::Up);
  } else {
    float h = _radius / std::tan(_spot_angle * 0.5f * kDegToRad);
    Vector3 f{o.x, o.y, o.z + h};
    if (_reverse_dir) f = -f;
    q = LookRotation(f, Vector3{o.x, o.y, 0.0f});
  }
  result.rotation = place.aim * Euler(_local_rotation) * q;
  return result;
}

void FanDistributionConfig::Describe(Type<FanDistributionConfig>& type) {
  type.Base<DistributionConfig>()
      .Field("_radius", &FanDistributionConfig::_radius)
      .Field("_angle", &FanDistributionConfig::_angle)
      .Field("_local_position", &FanDistributionConfig::_local_position)
      .Field("_local_rotation", &FanDistributionConfig::_local_rotation)
      .Field("_mode", &FanDistributionConfig::_mode)
      .Field("_reverse_dir", &FanDistributionConfig::_reverse_dir);
}

// The fan turns its projectiles outward from the ring only; the aim frame places them but does not turn them.
DistributionTransform FanDistributionConfig::GetTransform(const Vector3& fire_point, const Vector3& target_point,
                                                          int32_t total, int32_t current_index) const {
  RingPlace place = PlaceOnRing(*this, fire_point, target_point, total, current_index);
  DistributionTransform result;
  result.position = place.position;
  result.rotation =
      Euler(_local_rotation) * UpOntoRing(place.offset, _reverse_dir) * FromToRotation(vector3::Forward, vector3::Up);
  return result;
}

BREVINK_TYPE(ConeDistributionConfig)
BREVINK_TYPE(FanDistributionConfig)

}  // namespace brevink
