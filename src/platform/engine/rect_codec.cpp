/*
 * Reads a rectangle from a JSON array of exactly four numbers or from an object with named parts.
 * One table serves both forms: its order gives the array positions, its names the object's keys.
 */
#include "platform/engine/rect_codec.hpp"

#include <array>

namespace brevink {

void FieldCodec<Rect>::Load(Rect& field, const boost::json::value& value, LoadContext& context) {
  static constexpr std::array<std::pair<const char*, float Rect::*>, 4> kParts = {
      {{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}};
  // Filled apart from `field` and assigned whole at the end, so a missing key does not keep the
  // field's former value.
  Rect rect;
  if (value.is_array() && value.get_array().size() == kParts.size()) {
    for (std::size_t index = 0; index < kParts.size(); ++index) {
      rect.*kParts[index].second = static_cast<float>(detail::JsonNumber(value.get_array()[index], context));
    }
  } else if (value.is_object()) {
    for (const auto& [key, member] : kParts) {
      if (const boost::json::value* number = value.get_object().if_contains(key)) {
        rect.*member = static_cast<float>(detail::JsonNumber(*number, context));
      }
    }
  } else {
    context.Fail("expected a rectangle: [x, y, width, height] or {\"x\", \"y\", \"width\", \"height\"}");
  }
  field = rect;
}

}  // namespace brevink
