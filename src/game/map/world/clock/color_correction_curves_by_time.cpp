#include "game/map/world/clock/color_correction_curves_by_time.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/curve_field.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/screen_effects.hpp"

namespace brevink {

void ColorCorrectionCurveGroup::Describe(Type<ColorCorrectionCurveGroup>& type) {
  type.Field("_saturation", &ColorCorrectionCurveGroup::_saturation)
      .Field("_red", &ColorCorrectionCurveGroup::_red)
      .Field("_green", &ColorCorrectionCurveGroup::_green)
      .Field("_blue", &ColorCorrectionCurveGroup::_blue);
}

void ColorCorrectionCurvesByTime::Describe(Type<ColorCorrectionCurvesByTime>& type) {
  type.Base<Component>()
      .Field("_target", &ColorCorrectionCurvesByTime::_target)
      .Field("_curves", &ColorCorrectionCurvesByTime::_curves)
      .Field("_original_values", &ColorCorrectionCurvesByTime::_original_values)
      .Field("_auto_setup_in_editor", &ColorCorrectionCurvesByTime::_auto_setup_in_editor)
      .Method("SetTargetCurveByTime", &ColorCorrectionCurvesByTime::SetTargetCurveByTime)
      .Method("ResetToOriginal", &ColorCorrectionCurvesByTime::ResetToOriginal)
      .Method("CopyOriginal", &ColorCorrectionCurvesByTime::CopyOriginal);
}

void ColorCorrectionCurvesByTime::SetTargetCurveByTime(float normalized_t) {
  _t = normalized_t;
  SetTargetCurves();
}

void ColorCorrectionCurvesByTime::SetTargetCurves() {
  const int count = static_cast<int>(_curves.size());
  if (count == 0 || !_target) return;
  const float n = static_cast<float>(count);
  float pos = _t * n;
  pos = std::clamp(pos - std::floor(pos / n) * n, 0.0f, n);
  // A time that is not a number (or infinite, which wraps to one) would index no look.
  if (pos == n || !std::isfinite(pos)) pos = 0;
  const int i = static_cast<int>(std::floor(pos));
  int j = static_cast<int>(std::ceil(pos));
  if (j >= count) j = 0;
  const float f = std::clamp(pos - static_cast<float>(i), 0.0f, 1.0f);
  const ColorCorrectionCurveGroup& from = _curves[i];
  const ColorCorrectionCurveGroup& to = _curves[j];

  ColorCorrectionCurves& target = *_target;
  target.SetSaturation(from._saturation + f * (to._saturation - from._saturation));
  ClearAllKeys(target.RedChannel());
  ClearAllKeys(target.GreenChannel());
  ClearAllKeys(target.BlueChannel());
  for (int k = 0; k < kLerpKeys; ++k) {
    const float x = static_cast<float>(k) / static_cast<float>(kLerpKeys - 1);
    AddLerpKey(x, from._red, to._red, f, target.RedChannel());
    AddLerpKey(x, from._green, to._green, f, target.GreenChannel());
    AddLerpKey(x, from._blue, to._blue, f, target.BlueChannel());
  }
  target.UpdateTextures();
}

void ColorCorrectionCurvesByTime::ResetToOriginal() {
  if (!_target) return;
  ColorCorrectionCurves& target = *_target;
  target.SetSaturation(_original_values._saturation);
  CloneAnimationCurve(_original_values._red, target.RedChannel());
  CloneAnimationCurve(_original_values._green, target.GreenChannel());
  CloneAnimationCurve(_original_values._blue, target.BlueChannel());
  target.UpdateTextures();
}

void ColorCorrectionCurvesByTime::CopyOriginal() {
  if (!_target) return;
  // Copies, not the effect's own curves: the next blend or reset clears those.
  _original_values._saturation = _target->Saturation();
  _original_values._red = _target->RedChannel();
  _original_values._green = _target->GreenChannel();
  _original_values._blue = _target->BlueChannel();
}

void ColorCorrectionCurvesByTime::ClearAllKeys(AnimationCurve& curve) {
  for (int index = curve.Length() - 1; index >= 0; --index) curve.RemoveKey(index);
}

void ColorCorrectionCurvesByTime::AddLerpKey(float normalized_i, const AnimationCurve& curve_from,
                                             const AnimationCurve& curve_to, float lerp_t,
                                             AnimationCurve& target_curve) {
  const float t = std::clamp(lerp_t, 0.0f, 1.0f);
  const float a = curve_from.Evaluate(normalized_i);
  const float b = curve_to.Evaluate(normalized_i);
  target_curve.AddKey(Keyframe{normalized_i, a + t * (b - a), 0.0f, 0.0f});
}

void ColorCorrectionCurvesByTime::CloneAnimationCurve(const AnimationCurve& source, AnimationCurve& target) {
  if (&source == &target) return;
  ClearAllKeys(target);
  for (const Keyframe& key : source.Keys()) target.AddKey(key);
}

}  // namespace brevink

BREVINK_TYPE(brevink::ColorCorrectionCurveGroup)
BREVINK_TYPE(brevink::ColorCorrectionCurvesByTime)
