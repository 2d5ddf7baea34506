/*
 * Places its object at a point of a rectangle: that of the container's widget, else of its panel,
 * else the whole screen. Each update computes the point anew from the rectangle's low and high
 * corners, so the object follows a container that moves or changes size, unless it is set to run
 * once.
 */
#include "platform/widgets/anchor.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

namespace {

/// Where along an edge a side lies: 0 at the minimum, 0.5 in the middle, 1 at the maximum.
Vector2 SideFactor(eAnchorSide side) {
  // Center, like a number without a case, ends at the middle returned below.
  switch (side) {
    case eAnchorSide::BottomLeft: return {0, 0};
    case eAnchorSide::Left: return {0, 0.5f};
    case eAnchorSide::TopLeft: return {0, 1};
    case eAnchorSide::Top: return {0.5f, 1};
    case eAnchorSide::TopRight: return {1, 1};
    case eAnchorSide::Right: return {1, 0.5f};
    case eAnchorSide::BottomRight: return {1, 0};
    case eAnchorSide::Bottom: return {0.5f, 0};
    case eAnchorSide::Center: break;
  }
  return {0.5f, 0.5f};
}

}  // namespace

void Anchor::Describe(Type<Anchor>& type) {
  type.Field("_side", &Anchor::_side)
      .Field("_container", &Anchor::_container)
      .Field("_relative_offset", &Anchor::_relative_offset)
      .Field("_pixel_offset", &Anchor::_pixel_offset)
      .Field("_run_only_once", &Anchor::_run_only_once);
}
BREVINK_TYPE(Anchor)

void Anchor::Update() {
  Apply();
  // Disabling comes after Apply, so the position is set once before the updates end.
  if (_run_only_once) SetEnabled(false);
}

void Anchor::Apply() {
  Vector3 low{0};
  Vector3 high{0};
  if (auto widget = _container ? _container->GetComponent<Widget>() : Handle<Widget>()) {
    auto corners = widget->WorldCorners();
    low = corners[0];
    // Corners 0 and 2 have to be opposite ones, the minimum and the maximum, for the size to come
    // out positive.
    high = corners[2];
  } else if (auto panel = _container ? _container->GetComponent<Panel>() : Handle<Panel>()) {
    auto corners = panel->WorldCorners();
    low = corners[0];
    high = corners[2];
  } else {
    const Application& app = GetEngine().App();
    high = {static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight()), 0};
  }
  Vector2 factor = SideFactor(_side) + _relative_offset;
  Vector3 size = high - low;
  // On a 1920 by 1080 screen, the right side with a pixel offset of (-10, 0) gives (1910, 540).
  // The relative offset counts in fractions of the size, so 0.1 adds 192 across. Depth is kept.
  Vector3 target{low.x + size.x * factor.x + _pixel_offset.x, low.y + size.y * factor.y + _pixel_offset.y,
                 GetTransform().Position().z};
  GetTransform().SetPosition(target);
}

}  // namespace brevink
