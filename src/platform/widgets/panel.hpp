// Panel: gathers the widgets below it into one draw order, fades them with its alpha and can clip
// them to a region with soft edges. Panels nest; a widget belongs to the nearest one above it.
#pragma once

#include "platform/base/enum.hpp"

#include <array>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Widget;

/// How a panel treats its region.
///   SoftClip: clip with soft edges
///   ConstrainButDontClip: a region for scroll views, without clipping
BREVINK_ENUM(eClipping, None = 0, SoftClip = 3, ConstrainButDontClip = 4)

class Panel : public Component {
 public:
  static void Describe(Type<Panel>& type);

  float Alpha() const { return _alpha; }
  /// Clamped to 0..1.
  void SetAlpha(float alpha);
  /// The panel's alpha times the final alpha of the nearest widget or panel above it.
  float FinalAlpha() const;

  /// Orders panels among each other; widgets order by their own depth inside a panel.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

  eClipping Clipping() const { return _clipping; }
  void SetClipping(eClipping clipping) { _clipping = clipping; }
  bool HasClipping() const { return _clipping == eClipping::SoftClip; }

  /// The clip region in local space as centre x, centre y, width and height.
  const Vector4& BaseClipRegion() const { return _clip_region; }
  void SetBaseClipRegion(const Vector4& region) { _clip_region = region; }
  const Vector2& ClipSoftness() const { return _clip_softness; }
  void SetClipSoftness(const Vector2& softness) { _clip_softness = softness; }
  /// Moves the region against the content; scroll views move the panel and undo it here.
  const Vector2& ClipOffset() const { return _clip_offset; }
  void SetClipOffset(const Vector2& offset) { _clip_offset = offset; }

  /// The region in effect: the base region moved by the clip offset; without clipping, the screen's
  /// size (in this panel's units) around the origin.
  Vector4 FinalClipRegion() const;
  /// The size of the final clip region.
  Vector2 ViewSize() const;
  /// Corners of the final clip region: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;

  /// True when a world point lies inside the clip region, or always without clipping.
  bool IsVisible(const Vector3& world_point) const;
  /// True when any part of the widget lies inside the clip region (always without clipping).
  bool IsVisible(const Widget& widget) const;

  /// The widgets that belong to this panel and are shown, in drawing order (depth, then scene order).
  std::vector<Handle<Widget>> Widgets() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float _alpha = 1;
  int _depth = 0;
  eClipping _clipping = eClipping::None;
  Vector4 _clip_region{0, 0, 300, 200};
  Vector2 _clip_softness{4, 4};
  Vector2 _clip_offset{0, 0};
};

}  // namespace brevink
