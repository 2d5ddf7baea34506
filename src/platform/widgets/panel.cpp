/*
 * Works out a panel's final alpha, clip region, visibility and widget order anew on each call,
 * storing only the settings. FinalClipRegion is the base of the geometry: LocalCorners derives
 * from it, and WorldCorners and, when the panel clips, both IsVisible tests use those corners.
 * Enabling or disabling a panel tells the draw queue, if the engine has one.
 */
#include "platform/widgets/panel.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/draw_queue.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

void Panel::Describe(Type<Panel>& type) {
  type.Field("_alpha", &Panel::_alpha)
      .Field("_depth", &Panel::_depth)
      .Field("_clipping", &Panel::_clipping)
      .Field("_clip_region", &Panel::_clip_region)
      .Field("_clip_softness", &Panel::_clip_softness)
      .Field("_clip_offset", &Panel::_clip_offset);
}
BREVINK_TYPE(Panel)

// The draw queue keeps the scene's panels between frames; it must hear of each that comes or goes.
void Panel::OnEnable() {
  if (auto* queue = GetEngine().FindService<DrawQueue>()) queue->PanelsChanged();
}

void Panel::OnDisable() {
  if (auto* queue = GetEngine().FindService<DrawQueue>()) queue->PanelsChanged();
}

void Panel::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

float Panel::FinalAlpha() const { return _alpha * InheritedAlpha(Object()); }

Vector4 Panel::FinalClipRegion() const {
  if (_clipping == eClipping::None) {
    const Application& app = GetEngine().App();
    Vector3 scale = GetTransform().LossyScale();
    // The screen size is divided by the scale to get local units: a width of 1280 at scale 0.5
    // becomes 2560. A zero scale counts as 1 to avoid dividing by it.
    float width = static_cast<float>(app.ScreenWidth()) / (scale.x != 0 ? scale.x : 1.0f);
    float height = static_cast<float>(app.ScreenHeight()) / (scale.y != 0 ? scale.y : 1.0f);
    return {_clip_offset.x, _clip_offset.y, width, height};
  }
  return {_clip_region.x + _clip_offset.x, _clip_region.y + _clip_offset.y, _clip_region.z, _clip_region.w};
}

Vector2 Panel::ViewSize() const {
  Vector4 region = FinalClipRegion();
  return {region.z, region.w};
}

std::array<Vector3, 4> Panel::LocalCorners() const {
  Vector4 r = FinalClipRegion();
  float x0 = r.x - r.z * 0.5f;
  float y0 = r.y - r.w * 0.5f;
  float x1 = x0 + r.z;
  float y1 = y0 + r.w;
  // The default region {0, 0, 300, 200} spans (-150, -100) to (150, 100). Both IsVisible tests
  // take corner 0 as the minimum and corner 2 as the maximum, so this order must stay.
  return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> Panel::WorldCorners() const {
  auto corners = LocalCorners();
  for (auto& corner : corners) corner = GetTransform().TransformPoint(corner);
  return corners;
}

bool Panel::IsVisible(const Vector3& world_point) const {
  if (!HasClipping()) return true;
  Vector3 local = GetTransform().InverseTransformPoint(world_point);
  auto corners = LocalCorners();
  return local.x >= corners[0].x && local.x <= corners[2].x && local.y >= corners[0].y && local.y <= corners[2].y;
}

bool Panel::IsVisible(const Widget& widget) const {
  if (!HasClipping()) return true;
  auto clip = LocalCorners();
  // Starts inside out, so the first corner sets all four bounds; the box ends up as the widget's
  // extent along the panel's own axes.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vector3& world : widget.WorldCorners()) {
    Vector3 local = GetTransform().InverseTransformPoint(world);
    x0 = std::min(x0, local.x);
    y0 = std::min(y0, local.y);
    x1 = std::max(x1, local.x);
    y1 = std::max(y1, local.y);
  }
  // The comparisons are strict: a widget that merely touches the edge is out, whereas a point on
  // the edge is in.
  return x1 > clip[0].x && x0 < clip[2].x && y1 > clip[0].y && y0 < clip[2].y;
}

std::vector<Handle<Widget>> Panel::Widgets() const {
  struct Entry {
    int depth;
    std::size_t order;
    Handle<Widget> widget;
  };
  std::vector<Entry> entries;
  for (auto& widget : Object().GetComponentsInChildren<Widget>()) {
    if (!widget->Enabled()) continue;
    // The search also reaches widgets under nested panels, which belong to those.
    if (widget->GetPanel().Get() != this) continue;
    entries.push_back({widget->Depth(), entries.size(), widget});
  }
  // std::sort may reorder equal entries, so the order found breaks ties: depths 2, 0, 2 come out
  // as second, first, third.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
  std::vector<Handle<Widget>> found;
  found.reserve(entries.size());
  for (Entry& entry : entries) found.push_back(std::move(entry.widget));
  return found;
}

}  // namespace brevink
