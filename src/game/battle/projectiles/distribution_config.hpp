// Volley patterns: where projectile i of n starts around the fire point and how it is turned, either
// a ring around the line of fire pointing outward like the rays of a cone, or a fan.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

// clang-format off
BREVINK_ENUM(FanDistributionMode,
  Total = 0,      // the angle spans the first to the last projectile
  Interval = 1)   // the angle lies between neighbours
// clang-format on

struct DistributionTransform {
  Vector3 position{0.0f};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1.0f};
};

class DistributionConfig : public Asset {
 public:
  static void Describe(Type<DistributionConfig>& type);
  virtual DistributionTransform GetTransform(const Vector3& fire_point, const Vector3& target_point, int32_t total,
                                             int32_t current_index) const = 0;
  /// True when either vector is (nearly) zero or the two point exactly opposite ways.
  static bool IsReverseVector3(const Vector3& a, const Vector3& b);
  /// The angle in degrees of projectile `index` of `total`, `step` apart.
  static float SpreadAngle(float angle, FanDistributionMode mode, int32_t total, int32_t index);
};

class ConeDistributionConfig final : public DistributionConfig {
 public:
  static void Describe(Type<ConeDistributionConfig>& type);
  DistributionTransform GetTransform(const Vector3& fire_point, const Vector3& target_point, int32_t total,
                                     int32_t current_index) const override;

  float _radius = 1;
  float _spot_angle = 0;  // degrees
  float _angle = 0;       // degrees
  Vector3 _local_position{0.0f};
  Vector3 _local_rotation{0.0f};  // Euler degrees
  FanDistributionMode _mode = FanDistributionMode::Total;
  bool _reverse_dir = false;
};

class FanDistributionConfig final : public DistributionConfig {
 public:
  static void Describe(Type<FanDistributionConfig>& type);
  DistributionTransform GetTransform(const Vector3& fire_point, const Vector3& target_point, int32_t total,
                                     int32_t current_index) const override;

  float _radius = 1;
  float _angle = 0;  // degrees
  Vector3 _local_position{0.0f};
  Vector3 _local_rotation{0.0f};  // Euler degrees
  FanDistributionMode _mode = FanDistributionMode::Total;
  bool _reverse_dir = false;
};

}  // namespace brevink
