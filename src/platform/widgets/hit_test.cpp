/*
 * WidgetsAt gathers the active widgets whose hit area holds a world point and whose enclosing
 * panels all show that point, then orders them front first. FrontWidgetAt returns the first of
 * these, or an empty handle when nothing is hit.
 */
#include "platform/widgets/hit_test.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

namespace {

bool InsideHitArea(const Widget& widget, const Vector3& world_point) {
  // The point is moved into the widget's local space, so a turned or scaled widget can be tested
  // against a plain rectangle. The borders count as inside.
  Vector3 local = widget.GetTransform().InverseTransformPoint(world_point);
  Vector4 area = widget.HitRect();
  return local.x >= area.x && local.x <= area.z && local.y >= area.y && local.y <= area.w;
}

bool InsideClipping(const Widget& widget, const Vector3& world_point) {
  for (auto panel = widget.Object().GetComponentInParent<Panel>(); panel;) {
    if (!panel->IsVisible(world_point)) return false;
    // The search resumes from the panel's parent, since starting at the panel's own object could
    // find the same panel again and never end.
    auto above = panel->GetTransform().Parent();
    panel = above ? above->Object().GetComponentInParent<Panel>() : Handle<Panel>();
  }
  return true;
}

}  // namespace

std::vector<Handle<Widget>> WidgetsAt(Engine& engine, const Vector3& world_point) {
  struct Hit {
    int panel_depth;
    int depth;
    std::size_t order;
    Handle<Widget> widget;
  };
  std::vector<Hit> hits;
  for (auto& widget : engine.FindObjectsOfType<Widget>()) {
    if (!widget->HasHitArea() || !widget->IsActiveAndEnabled()) continue;
    if (!InsideHitArea(*widget, world_point) || !InsideClipping(*widget, world_point)) continue;
    auto panel = widget->GetPanel();
    // A widget without a panel competes as if its panel had depth 0. The current hit count serves
    // as its place in the search order.
    hits.push_back({panel ? panel->Depth() : 0, widget->Depth(), hits.size(), widget});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    // Panel depth outranks widget depth: a widget of depth 1 in a panel of depth 5 comes before
    // one of depth 100 in a panel of depth 2. The order number is unique, so no two hits tie.
    if (a.panel_depth != b.panel_depth) return a.panel_depth > b.panel_depth;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order > b.order;  // later in the scene draws over earlier
  });
  std::vector<Handle<Widget>> front_first;
  front_first.reserve(hits.size());
  for (Hit& hit : hits) front_first.push_back(std::move(hit.widget));
  return front_first;
}

Handle<Widget> FrontWidgetAt(Engine& engine, const Vector3& world_point) {
  auto hits = WidgetsAt(engine, world_point);
  return hits.empty() ? Handle<Widget>() : hits.front();
}

}  // namespace brevink
