// Root: the top of the interface. It fits the interface to the screen: the interface is laid out for
// an active height in virtual pixels, and the root scales it so that this height fills the screen,
// with its origin at the screen's centre. The interface's world space is then the screen's pixels.
#pragma once

#include "platform/base/enum.hpp"

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

/// How the root chooses its active height.
///   Flexible: the screen's own height, kept between the minimum and maximum
///   Constrained: the manual size, fitted by width, height or both
///   ConstrainedOnMobiles: constrained on phones, flexible elsewhere
BREVINK_ENUM(eRootScaling, Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2)

class Root : public Component {
 public:
  static void Describe(Type<Root>& type);
  void Awake() override;
  void LateUpdate() override;

  eRootScaling Scaling() const { return _scaling; }
  void SetScaling(eRootScaling scaling) { _scaling = scaling; }
  void SetManualSize(int width, int height);
  void SetFit(bool width, bool height);
  void SetHeightLimits(int minimum, int maximum);

  /// The height of the screen in virtual pixels.
  int ActiveHeight() const;
  /// Virtual pixels per screen pixel.
  float PixelSizeAdjustment() const;
  /// Sets the scale and position for the current screen now (it also does so late in each frame).
  void FitScreen();

 private:
  eRootScaling _scaling = eRootScaling::Constrained;
  int _manual_width = 1280;
  int _manual_height = 720;
  int _minimum_height = 320;
  int _maximum_height = 1536;
  bool _fit_width = false;
  bool _fit_height = true;
};

}  // namespace brevink
