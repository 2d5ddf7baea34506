// Anchor: keeps its object at a side or corner of a container — a widget, a panel's region, or the
// whole screen when none is set — with a relative and a pixel offset.
#pragma once

#include "platform/base/enum.hpp"

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

BREVINK_ENUM(eAnchorSide, BottomLeft = 0, Left = 1, TopLeft = 2, Top = 3, TopRight = 4, Right = 5, BottomRight = 6,
             Bottom = 7, Center = 8)

class Anchor : public Component {
 public:
  static void Describe(Type<Anchor>& type);
  void Update() override;

  eAnchorSide Side() const { return _side; }
  void SetSide(eAnchorSide side) { _side = side; }
  void SetContainer(Handle<GameObject> container) { _container = std::move(container); }
  /// A share of the container's size.
  void SetRelativeOffset(const Vector2& offset) { _relative_offset = offset; }
  void SetPixelOffset(const Vector2& offset) { _pixel_offset = offset; }
  /// Places the object once, then disables itself.
  void SetRunOnlyOnce(bool once) { _run_only_once = once; }

  /// Places the object now.
  void Apply();

 private:
  eAnchorSide _side = eAnchorSide::Center;
  Handle<GameObject> _container;
  Vector2 _relative_offset{0, 0};
  Vector2 _pixel_offset{0, 0};
  bool _run_only_once = false;
};

}  // namespace brevink
