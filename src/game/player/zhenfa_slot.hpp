// ZhenFaSlot: one slot of a formation as the formation table describes it: where it stands on the
// layout, the formation level that opens it, its element and its enhancement.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/player/player_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

template <class T>
class Type;

class ZhenFaSlot {
 public:
  /// "x|y_unlock_wuxing type_wuxing value_enhance type_value1_value2"; null (and an error) unless there
  /// are seven fields.
  static Ref<ZhenFaSlot> Load(std::string_view slot_info);
  static Ref<ZhenFaSlot> Load(float pos_x, float pos_y, int32_t unlock_lv, int32_t wuxing_type, int32_t wuxing_value,
                              eZhenFaSlotEnhance enhance_type, int32_t enhance_value1, int32_t enhance_value2);
  /// The place on the battle ground: the layout position scaled down, on the ground plane.
  Vector3 GetPosition3D() const;
  static void Describe(Type<ZhenFaSlot>& type);

  Vector2 _position{0.0f, 0.0f};
  int32_t _unlock_lv = 0;
  int32_t _wuxing_type = 0;
  int32_t _wuxing_value = 0;
  eZhenFaSlotEnhance _enhance_type = eZhenFaSlotEnhance::None;
  int32_t _enhance_value1 = 0;
  int32_t _enhance_value2 = 0;
};

}  // namespace brevink
