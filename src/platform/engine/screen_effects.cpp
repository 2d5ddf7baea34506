/*
 * Registers the fields of two components by name and samples three colour response curves into
 * lookup tables. The constructor sets identity curves and builds the tables at once, so they are
 * readable before any load. A later change to a curve reaches its table only when UpdateTextures
 * runs again.
 */
#include "platform/engine/screen_effects.hpp"
#include "platform/engine/type.hpp"

#include <algorithm>

namespace brevink {

void RadialBlur::Describe(Type<RadialBlur>& type) {
  type.Field("_horizontal_radius", &RadialBlur::_horizontal_radius)
      .Field("_vertical_radius", &RadialBlur::_vertical_radius);
}
BREVINK_TYPE(RadialBlur)

ColorCorrectionCurves::ColorCorrectionCurves()
    : _red_channel(AnimationCurve::Linear(0, 0, 1, 1)),
      _green_channel(AnimationCurve::Linear(0, 0, 1, 1)),
      _blue_channel(AnimationCurve::Linear(0, 0, 1, 1)) {
  UpdateTextures();
}

void ColorCorrectionCurves::UpdateTextures() {
  auto fill = [](Table& table, const AnimationCurve& curve) {
    for (int index = 0; index < kTableSize; ++index) {
      // Dividing by 255 makes the last entry sample exactly 1: index 51 reads the curve at 0.2.
      const float input = static_cast<float>(index) / static_cast<float>(kTableSize - 1);
      table[static_cast<std::size_t>(index)] = std::clamp(curve.Evaluate(input), 0.0f, 1.0f);
    }
  };
  fill(_red_table, _red_channel);
  fill(_green_table, _green_channel);
  fill(_blue_table, _blue_channel);
  // Already 1 after construction, so a drawer that starts from 0 sees a change.
  ++_table_version;
}

void ColorCorrectionCurves::Describe(Type<ColorCorrectionCurves>& type) {
  type.Field("_saturation", &ColorCorrectionCurves::_saturation)
      .Field("_red_channel", &ColorCorrectionCurves::_red_channel)
      .Field("_green_channel", &ColorCorrectionCurves::_green_channel)
      .Field("_blue_channel", &ColorCorrectionCurves::_blue_channel)
      .Method("UpdateTextures", &ColorCorrectionCurves::UpdateTextures);
}
BREVINK_TYPE(ColorCorrectionCurves)

}  // namespace brevink
