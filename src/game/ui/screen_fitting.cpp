/*
 * Fits interface objects to the screen by writing their own local transform. AutoFitScreen does so
 * once, in Start, where FitScale compares the design's aspect with the screen's and may leave the
 * scale alone. OffsetScreenSafeArea does so in Update, which calls DoOffset and then switches the
 * component off, so enabling it again repeats the placement with the current screen values.
 */
#include "game/ui/screen_fitting.hpp"

#include "game/core/test_bed.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/anchor.hpp"

namespace brevink {

void AutoFitScreen::Describe(Type<AutoFitScreen>& type) {
  type.Base<Component>()
      .Field("_type", &AutoFitScreen::_type)
      .Field("_portrait_or_landscape", &AutoFitScreen::_portrait_or_landscape);
}
BREVINK_TYPE(AutoFitScreen)

bool AutoFitScreen::FitScale(eAutoFitType type, bool portrait, int screen_width, int screen_height, Vector3& scale) {
  const float reference = portrait ? kPortraitAspect : kLandscapeAspect;
  // The casts keep the fraction; in whole numbers 1080 / 2400 would be 0. A portrait 1080 × 2400
  // screen gives 0.486 / 0.45 = 1.08, and 1536 × 2048 gives 0.486 / 0.75 = 0.65.
  const float x = reference / (static_cast<float>(screen_width) / static_cast<float>(screen_height));
  switch (type) {
    case eAutoFitType::ScaleSmall:
      if (x >= 1) return false;
      scale = {x, x, 1};
      return true;
    case eAutoFitType::ScaleLarge: {
      // The larger of x and 1 / x, so it never shrinks: 1.08 stays, and 0.65 becomes 1.54.
      const float s = x > 1 ? x : 1 / x;
      scale = {s, s, s};
      return true;
    }
  }
  return false;
}

void AutoFitScreen::Start() {
  const Application& app = GetEngine().App();
  Vector3 scale;
  if (FitScale(_type, _portrait_or_landscape, app.ScreenWidth(), app.ScreenHeight(), scale)) {
    GetTransform().SetLocalScale(scale);
  }
}

void OffsetScreenSafeArea::Describe(Type<OffsetScreenSafeArea>& type) {
  type.Base<Component>()
      .Field("_anchor", &OffsetScreenSafeArea::_anchor)
      .Method("DoOffset", &OffsetScreenSafeArea::DoOffset);
}
BREVINK_TYPE(OffsetScreenSafeArea)

void OffsetScreenSafeArea::Update() {
  DoOffset();
  SetEnabled(false);
}

void OffsetScreenSafeArea::DoOffset() {
  if (!_anchor) _anchor = Object().GetComponentInParent<Anchor>(true);
  const eAnchorSide side = _anchor ? _anchor->Side() : eAnchorSide::Top;

  const Application& app = GetEngine().App();
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;
  Handle<TestBed> bench = app.IsEditor() ? TestBed::Instance() : Handle<TestBed>();
  if (bench && bench->_enable_editor_offset_screen_gap) {
    top = bench->_offset_screen_gap_top;
    bottom = bench->_offset_screen_gap_bottom;
    left = bench->_offset_screen_gap_left;
    right = bench->_offset_screen_gap_right;
  } else {
    const Rect& safe = app.SafeArea();
    LogInfo(Format("OffsetScreenSafeArea: screen safe area: {0}", ToString(safe)));
    // The rectangle is measured from the bottom left: on a height of 2400, y = 60 and height =
    // 2240 leave 100 at the top and 60 at the bottom.
    top = static_cast<float>(app.ScreenHeight()) - (safe.y + safe.height);
    bottom = safe.y;
    left = safe.x;
    right = static_cast<float>(app.ScreenWidth()) - (safe.x + safe.width);
  }

  Vector3 position{0, 0, 0};
  switch (side) {
    case eAnchorSide::BottomLeft: position = {left, bottom, 0}; break;
    case eAnchorSide::Left: position = {left, 0, 0}; break;
    case eAnchorSide::TopLeft: position = {left, -top, 0}; break;
    case eAnchorSide::Top: position = {0, -top, 0}; break;
    case eAnchorSide::TopRight: position = {-right, -top, 0}; break;
    case eAnchorSide::Right: position = {-right, 0, 0}; break;
    case eAnchorSide::BottomRight: position = {-right, bottom, 0}; break;
    case eAnchorSide::Bottom: position = {0, bottom, 0}; break;
    default: break;
  }
  // Replaces the position instead of adding to it, so repeated calls do not accumulate, but any
  // other local offset on this object is lost.
  GetTransform().SetLocalPosition(position);
}

}  // namespace brevink
