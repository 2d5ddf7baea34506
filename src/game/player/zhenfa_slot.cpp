/*
 * Builds formation slots from an underscore-separated text or from ready values, and turns a
 * slot's layout position into a point on the battle ground. Both loaders fill the same public
 * fields, and GetPosition3D computes from _position on every call, so a later change to it needs
 * no refresh. The text loader rejects a wrong field count but is lenient about what the fields
 * hold.
 */
#include "game/player/zhenfa_slot.hpp"

#include <string>

#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr size_t kSlotFields = 7;
constexpr float kLayoutUnitsPerMetre = 150.0f;

}  // namespace

Ref<ZhenFaSlot> ZhenFaSlot::Load(std::string_view slot_info) {
  auto fields = Split(slot_info, '_');
  if (fields.size() != kSlotFields) {
    LogError(Format("ZhenFaSlot format error. slot_info: {0}", std::string(slot_info)));
    return {};
  }
  auto slot = MakeRef<ZhenFaSlot>();
  auto position = Split(fields[0], '|');
  // A position without exactly two parts keeps the default (0, 0), and the rest of the slot still
  // loads.
  if (position.size() == 2) slot->_position = Vector2(TolerantFloat(position[0]), TolerantFloat(position[1]));
  slot->_unlock_lv = TolerantInt(fields[1]);
  slot->_wuxing_type = TolerantInt(fields[2]);
  slot->_wuxing_value = TolerantInt(fields[3]);
  int32_t enhance = 0;
  // Text that is not a number leaves the enhancement at None.
  if (TryParseInt32(fields[4], enhance)) slot->_enhance_type = static_cast<eZhenFaSlotEnhance>(enhance);
  slot->_enhance_value1 = TolerantInt(fields[5]);
  slot->_enhance_value2 = TolerantInt(fields[6]);
  return slot;
}

Ref<ZhenFaSlot> ZhenFaSlot::Load(float pos_x, float pos_y, int32_t unlock_lv, int32_t wuxing_type, int32_t wuxing_value,
                                 eZhenFaSlotEnhance enhance_type, int32_t enhance_value1, int32_t enhance_value2) {
  auto slot = MakeRef<ZhenFaSlot>();
  slot->_position = Vector2(pos_x, pos_y);
  slot->_unlock_lv = unlock_lv;
  slot->_wuxing_type = wuxing_type;
  slot->_wuxing_value = wuxing_value;
  slot->_enhance_type = enhance_type;
  slot->_enhance_value1 = enhance_value1;
  slot->_enhance_value2 = enhance_value2;
  return slot;
}

// Layout y becomes ground z and the height stays 0, so a layout position of (300, -150) gives (2,
// 0, -1).
Vector3 ZhenFaSlot::GetPosition3D() const {
  return Vector3(_position.x / kLayoutUnitsPerMetre, 0.0f, _position.y / kLayoutUnitsPerMetre);
}

void ZhenFaSlot::Describe(Type<ZhenFaSlot>& type) {
  using S = ZhenFaSlot;
  type.Field("_position", &S::_position)
      .Field("_unlock_lv", &S::_unlock_lv)
      .Field("_wuxing_type", &S::_wuxing_type)
      .Field("_wuxing_value", &S::_wuxing_value)
      .Field("_enhance_type", &S::_enhance_type)
      .Field("_enhance_value1", &S::_enhance_value1)
      .Field("_enhance_value2", &S::_enhance_value2)
      .Method("GetPosition3D", &S::GetPosition3D);
}

}  // namespace brevink
