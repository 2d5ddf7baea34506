/*
 * Scales and centres its object so that a chosen number of virtual pixels spans the screen's
 * height. ActiveHeight picks that number from the scaling mode, PixelSizeAdjustment divides it by
 * the screen's height, and FitScreen applies the inverse as the scale. The setters only store
 * values; the object follows at the next FitScreen, which Awake and every LateUpdate run.
 */
#include "platform/widgets/root.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void Root::Describe(Type<Root>& type) {
  type.Field("_scaling", &Root::_scaling)
      .Field("_manual_width", &Root::_manual_width)
      .Field("_manual_height", &Root::_manual_height)
      .Field("_minimum_height", &Root::_minimum_height)
      .Field("_maximum_height", &Root::_maximum_height)
      .Field("_fit_width", &Root::_fit_width)
      .Field("_fit_height", &Root::_fit_height);
}
BREVINK_TYPE(Root)

void Root::Awake() { FitScreen(); }
void Root::LateUpdate() { FitScreen(); }

void Root::SetManualSize(int width, int height) {
  // Kept at 1 or more, because ActiveHeight divides by the manual height and FitScreen inverts a
  // ratio built from these sizes.
  _manual_width = std::max(width, 1);
  _manual_height = std::max(height, 1);
}

void Root::SetFit(bool width, bool height) {
  _fit_width = width;
  _fit_height = height;
}

void Root::SetHeightLimits(int minimum, int maximum) {
  _minimum_height = minimum;
  // std::clamp in ActiveHeight needs a minimum no greater than the maximum, so limits of 900 and
  // 600 become 900 and 900.
  _maximum_height = std::max(minimum, maximum);
}

int Root::ActiveHeight() const {
  const Application& app = GetEngine().App();
  int screen_width = std::max(app.ScreenWidth(), 1);
  int screen_height = std::max(app.ScreenHeight(), 1);
  eRootScaling scaling = _scaling;
  if (scaling == eRootScaling::ConstrainedOnMobiles) {
    scaling = app.IsMobile() ? eRootScaling::Constrained : eRootScaling::Flexible;
  }
  if (scaling == eRootScaling::Flexible) return std::clamp(screen_height, _minimum_height, _maximum_height);

  float screen_aspect = static_cast<float>(screen_width) / static_cast<float>(screen_height);
  float design_aspect = static_cast<float>(_manual_width) / static_cast<float>(_manual_height);
  // The height at which the manual width exactly spans the screen. A 1280x720 design on a 1024x768
  // screen gives 1280 / 1.333 = 960, so the scale is 768 / 960 = 0.8 and 1280 virtual pixels take
  // 1024.
  float by_width = static_cast<float>(_manual_width) / screen_aspect;
  if (_fit_width && _fit_height) {
    // Both fit: the design shows whole, so the narrower screen widens the height.
    return static_cast<int>(std::lround(screen_aspect < design_aspect ? by_width : static_cast<float>(_manual_height)));
  }
  if (_fit_width) return static_cast<int>(std::lround(by_width));
  // Also reached when neither fit is set, which therefore acts like fitting the height.
  return _manual_height;
}

float Root::PixelSizeAdjustment() const {
  int screen_height = std::max(GetEngine().App().ScreenHeight(), 1);
  return static_cast<float>(ActiveHeight()) / static_cast<float>(screen_height);
}

void Root::FitScreen() {
  const Application& app = GetEngine().App();
  float scale = 1.0f / PixelSizeAdjustment();
  Transform& transform = GetTransform();
  transform.SetLocalScale({scale, scale, scale});
  transform.SetLocalPosition(
      {static_cast<float>(app.ScreenWidth()) * 0.5f, static_cast<float>(app.ScreenHeight()) * 0.5f, 0});
  // The interface's world is the screen's pixels, so an orthographic camera inside it, through which
  // world objects are placed on the interface, sees exactly the screen whatever its authored size.
  const float half_screen = static_cast<float>(std::max(app.ScreenHeight(), 1)) * 0.5f;
  for (const Handle<Camera>& camera : Camera::AllCameras(GetEngine())) {
    if (camera->Orthographic() && camera->GetTransform().IsChildOf(transform)) camera->SetOrthographicSize(half_screen);
  }
}

}  // namespace brevink
