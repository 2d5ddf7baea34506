// IDamageEffect: what carries a hit to the units it touches, an area or a projectile.
#pragma once

#include "platform/base/ref.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class DamageInfoBase;
class Transform;

class IDamageEffect {
 public:
  virtual ~IDamageEffect() = default;
  virtual Ref<DamageInfoBase> GetDamageInfo() const = 0;
  virtual Transform& transform() const = 0;
  virtual Vector3 FixedKnockBackDir() const = 0;
};

}  // namespace brevink
