// Loading an AnimationCurve from scenes, templates and configuration assets: a list of keys, each
// [time, value, in_tangent, out_tangent].
#pragma once

#include "platform/engine/curve.hpp"
#include "platform/engine/field_codecs.hpp"

namespace brevink {

template <>
struct FieldCodec<AnimationCurve> {
  /// Keys out of time order are sorted; two keys at one time, or a NaN time, fail.
  static void Load(AnimationCurve& field, const boost::json::value& value, LoadContext& context);
};

}  // namespace brevink
