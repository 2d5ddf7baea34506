// ColorCorrectionCurvesByTime: drives a colour-correction screen effect from looks spread evenly over the
// day. Given the time of day as a fraction of the day it blends the two neighbouring looks, rebuilds the
// effect's three channel curves and saturation, and asks the effect to rebuild its tables.
#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/curve.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class ColorCorrectionCurves;

/// One look: a saturation and a response curve per channel, each the identity unless set.
class ColorCorrectionCurveGroup {
 public:
  static void Describe(Type<ColorCorrectionCurveGroup>& type);

  float _saturation = 0;
  AnimationCurve _red = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve _green = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve _blue = AnimationCurve::Linear(0, 0, 1, 1);
};

class ColorCorrectionCurvesByTime : public Component {
 public:
  static void Describe(Type<ColorCorrectionCurvesByTime>& type);

  static constexpr int kLerpKeys = 256;

  void SetTargetCurveByTime(float normalized_t);
  void ResetToOriginal();
  /// Stores copies of the effect's saturation and curves as the look to reset to.
  void CopyOriginal();

  Handle<ColorCorrectionCurves> _target;
  std::vector<ColorCorrectionCurveGroup> _curves;
  ColorCorrectionCurveGroup _original_values;
  bool _auto_setup_in_editor = false;
  float _t = 0;

 private:
  void SetTargetCurves();
  static void ClearAllKeys(AnimationCurve& curve);
  static void AddLerpKey(float normalized_i, const AnimationCurve& curve_from, const AnimationCurve& curve_to,
                         float lerp_t, AnimationCurve& target_curve);
  static void CloneAnimationCurve(const AnimationCurve& source, AnimationCurve& target);
};

}  // namespace brevink
