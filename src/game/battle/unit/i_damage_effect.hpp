// IDamageEffect: what the hit handling reads of an area of effect or a projectile that struck a unit:
// its hit record, where it is and the knock-back direction it imposes (zero when it imposes none).
#pragma once

#include "platform/base/ref.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class DamageInfoBase;

class IDamageEffect {
 public:
  virtual ~IDamageEffect() = default;
  virtual Ref<DamageInfoBase> GetDamageInfo() const = 0;
  virtual Vector3 EffectPosition() const = 0;
  virtual Vector3 FixedKnockBackDir() const = 0;
};

}  // namespace brevink
