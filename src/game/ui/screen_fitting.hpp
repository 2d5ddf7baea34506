// Two components that fit the interface to the phone: AutoFitScreen scales a design made for one
// aspect to the screen's, and OffsetScreenSafeArea moves an anchored object clear of the notch and
// the rounded corners.
#pragma once

#include "game/ui/widget_types.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Anchor;

class AutoFitScreen : public Component {
 public:
  /// Width over height of the designs: 1080 × 2220 and 2220 × 1080.
  static constexpr float kPortraitAspect = 0.48648649f;
  static constexpr float kLandscapeAspect = 2.0555556f;

  static void Describe(Type<AutoFitScreen>& type);
  void Start() override;

  /// The local scale for a screen, or none to leave it.
  static bool FitScale(eAutoFitType type, bool portrait, int screen_width, int screen_height, Vector3& scale);

  eAutoFitType _type = eAutoFitType::ScaleSmall;
  bool _portrait_or_landscape = true;  // true for a portrait design
};

class OffsetScreenSafeArea : public Component {
 public:
  static void Describe(Type<OffsetScreenSafeArea>& type);
  /// Acts once each time it is enabled, then disables itself.
  void Update() override;

  void DoOffset();

  Handle<Anchor> _anchor;  // found among the parents on first use
};

}  // namespace brevink
