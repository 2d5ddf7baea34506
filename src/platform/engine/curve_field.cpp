/*
 * Reads a JSON list of keys into a local curve, one AddKey per item, and hands it to the field
 * only after the last key is in.
 */
#include "platform/engine/curve_field.hpp"

namespace brevink {

void FieldCodec<AnimationCurve>::Load(AnimationCurve& field, const boost::json::value& value, LoadContext& context) {
  constexpr std::size_t kNumbersPerKey = 4;
  if (!value.is_array()) context.Fail("expected a list of keys [time, value, in_tangent, out_tangent]");
  AnimationCurve curve;
  for (const auto& item : value.get_array()) {
    if (!item.is_array() || item.get_array().size() != kNumbersPerKey) {
      context.Fail("expected a key [time, value, in_tangent, out_tangent]");
    }
    const auto& numbers = item.get_array();
    Keyframe key;
    key.time = static_cast<float>(detail::JsonNumber(numbers[0], context));
    key.value = static_cast<float>(detail::JsonNumber(numbers[1], context));
    key.in_tangent = static_cast<float>(detail::JsonNumber(numbers[2], context));
    key.out_tangent = static_cast<float>(detail::JsonNumber(numbers[3], context));
    // Times are compared as floats, so two that differ in the text but round to one float also
    // count as equal.
    if (curve.AddKey(key) < 0) context.Fail("two keys at one time, or a key without a time");
  }
  // An empty list gets here too and leaves a curve without keys.
  field = std::move(curve);
}

}  // namespace brevink
