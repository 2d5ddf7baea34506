// GongFaJingTong: a unit's mastery of one kind of weapon, with the terms by which it grows with the
// unit's level.
#pragma once

#include <cstdint>

#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

struct GongFaJingTong {
  static void Describe(Type<GongFaJingTong>& type);
  Ref<GongFaJingTong> Clone() const;
  /// base + (realms passed) × breakthrough step + level score × step per level.
  int32_t GetLvValue(int32_t lv) const;

  eGongFaJingTong _type{};
  int32_t _base_value = 0;
  int32_t _tupo_add = 0;  // added at each breakthrough, every ten levels
  int32_t _lvup_add = 0;
};

}  // namespace brevink
