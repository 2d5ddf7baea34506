// Scene files give a rectangle as [x, y, width, height] (lower-left corner and size) or as
// {"x": .., "y": .., "width": .., "height": ..} with 0 for a missing key. Include it where a component
// describes a `Rect` field.
#pragma once

#include "platform/engine/field_codecs.hpp"
#include "platform/engine/geometry.hpp"

namespace brevink {

template <>
struct FieldCodec<Rect> {
  static void Load(Rect& field, const boost::json::value& value, LoadContext& context);
};

}  // namespace brevink
