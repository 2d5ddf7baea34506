/*
 * Runs one radius through a tween and writes each value to both blur axes in OnUpdateBlurRadius.
 */
#include "game/core/behaviours/radial_blur_tweener.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

void RadialBlurTweener::ToBlur(float duration) { TweenRadius(_max_blur_radius, duration, eEase::OutSine); }

void RadialBlurTweener::ToClear(float duration) { TweenRadius(0.0f, duration, eEase::InSine); }

void RadialBlurTweener::TweenRadius(float to, float duration, eEase ease) {
  TweenOptions options;
  options.duration = duration;
  options.ease = ease;
  // Starts from the current radius, so turning back midway causes no jump; the horizontal one can
  // stand for both, as they are set together. The callback is found by name and must match the one
  // registered in Describe.
  GetEngine().Service<Tweens>().Value(Object(), _blur_effect->HorizontalRadius(), to, "OnUpdateBlurRadius", options);
}

void RadialBlurTweener::OnUpdateBlurRadius(float radius) {
  // When ToClear arrives at exactly 0, this last update also switches the effect off.
  _blur_effect->SetEnabled(radius > 0);
  _blur_effect->SetHorizontalRadius(radius);
  _blur_effect->SetVerticalRadius(radius);
}

void RadialBlurTweener::Describe(Type<RadialBlurTweener>& type) {
  type.Field("_blur_effect", &RadialBlurTweener::_blur_effect)
      .Field("_max_blur_radius", &RadialBlurTweener::_max_blur_radius)
      .Method("ToBlur", &RadialBlurTweener::ToBlur)
      .Method("ToClear", &RadialBlurTweener::ToClear)
      .Method("OnUpdateBlurRadius", &RadialBlurTweener::OnUpdateBlurRadius);
}
BREVINK_TYPE(RadialBlurTweener)

}  // namespace brevink
