// RadialBlurTweener: fades the camera's radial blur in to its greatest radius and out to a clear
// picture, switching the effect off while the radius is 0.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/screen_effects.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/tween/ease.hpp"

namespace brevink {

class RadialBlurTweener : public Component {
 public:
  /// From the current radius to `_max_blur_radius` over `duration` seconds, easing out.
  void ToBlur(float duration);
  /// To a radius of 0 over `duration` seconds, easing in.
  void ToClear(float duration);
  void OnUpdateBlurRadius(float radius);

  static void Describe(Type<RadialBlurTweener>& type);

  Handle<RadialBlur> _blur_effect;
  float _max_blur_radius = 0.01f;

 private:
  void TweenRadius(float to, float duration, eEase ease);
};

}  // namespace brevink
