/*
 * Slides a panel's content behind a fixed clip region by moving the object and the clip offset in
 * opposite directions. Scroll positions are not stored but worked out each time from the widgets'
 * corners and the clip region. The view and its bars drive each other, with _updating_bars
 * breaking the circle. A release past an edge hands the way back to a SpringPanel on the same
 * object, which runs until it arrives or is disabled.
 */
#include "platform/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

namespace {

/// Closer than this to its target, a spring stops.
constexpr float kSpringArrival = 0.01f;

struct Region {
  Vector2 min;
  Vector2 max;
};

// The clip region holds its centre in x, y and its size in z, w: (100, 50, 200, 80) becomes (0,
// 10) to (200, 90).
Region ClipRegion(const Panel& panel) {
  Vector4 clip = panel.FinalClipRegion();
  Vector2 half{clip.z * 0.5f, clip.w * 0.5f};
  return {Vector2{clip.x, clip.y} - half, Vector2{clip.x, clip.y} + half};
}

/// Where the view's centre stands now, and between which centres it can scroll: a drag amount of 0 puts it
/// at (left, top), 1 at (right, bottom).
struct ScrollRange {
  Vector2 centre;
  float left, right, top, bottom;
};

// At either end the view's centre lies half a view inside the content's edge: content from x 0 to
// 300 in a view 100 wide gives left 50 and right 250. Top comes from the maximum y. When the
// content is smaller than the view, left is greater than right.
ScrollRange RangeOf(const Bounds& content, const Region& region) {
  const Vector2 view = region.max - region.min;
  return {(region.min + region.max) * 0.5f, content.Min().x + view.x * 0.5f, content.Max().x - view.x * 0.5f,
          content.Max().y - view.y * 0.5f, content.Min().y + view.y * 0.5f};
}

/// Moves the panel's object by `offset` and its clip offset back, so the region keeps its place.
void ShiftPanel(Panel& panel, const Vector3& offset) {
  Transform& transform = panel.GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() + offset);
  panel.SetClipOffset(panel.ClipOffset() - Vector2{offset.x, offset.y});
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("_movement", &ScrollView::_movement)
      .Field("_restrict_within_panel", &ScrollView::_restrict_within_panel)
      .Field("_spring_strength", &ScrollView::_spring_strength)
      .Field("_horizontal_scroll_bar", &ScrollView::_horizontal_scroll_bar)
      .Field("_vertical_scroll_bar", &ScrollView::_vertical_scroll_bar);
}
BREVINK_TYPE(ScrollView)

void ScrollView::Start() {
  SetScrollBars(_horizontal_scroll_bar, _vertical_scroll_bar);
  UpdateScrollBars();
}

void ScrollView::SetScrollBars(Handle<ScrollBar> horizontal, Handle<ScrollBar> vertical) {
  _horizontal_scroll_bar = std::move(horizontal);
  _vertical_scroll_bar = std::move(vertical);
  Handle<ScrollView> self(this);
  for (const Handle<ScrollBar>& bar : {_horizontal_scroll_bar, _vertical_scroll_bar}) {
    if (!bar) continue;
    // The bar may still call this after the view is gone, so the lambda holds a handle and tests
    // it.
    bar->AddOnChange([self](float) {
      if (self) self->OnScrollBarChanged();
    });
  }
}

Handle<Panel> ScrollView::GetPanel() const { return Object().GetComponent<Panel>(); }

Bounds ScrollView::ContentBounds() const {
  auto panel = GetPanel();
  std::optional<Bounds> bounds;
  for (const auto& widget : panel->Widgets()) {
    if (!widget->IsActiveAndEnabled()) continue;
    for (const Vector3& corner : widget->WorldCorners()) {
      Vector3 local = GetTransform().InverseTransformPoint(corner);
      // The first corner starts the box, since growing a default one could take in a point that no
      // widget covers.
      if (!bounds)
        bounds = Bounds{local, Vector3{0}};
      else
        bounds->Encapsulate(local);
    }
  }
  return bounds.value_or(Bounds{});
}

Vector2 ScrollView::DragAmount() const {
  auto panel = GetPanel();
  const ScrollRange range = RangeOf(ContentBounds(), ClipRegion(*panel));
  // Content exactly as large as the view has nowhere to scroll; that counts as 0 and avoids a
  // division by zero. With left 50 and right 250, a centre at 100 gives 0.25.
  auto along = [](float from, float to, float at) { return from == to ? 0.0f : (at - from) / (to - from); };
  return {along(range.left, range.right, range.centre.x), along(range.top, range.bottom, range.centre.y)};
}

void ScrollView::SetDragAmount(float x, float y, bool update_scroll_bars) {
  auto panel = GetPanel();
  const ScrollRange range = RangeOf(ContentBounds(), ClipRegion(*panel));
  Vector3 offset{0};
  // The content moves by the present centre minus the wanted one: with left 50, right 250, x 0.5
  // and the centre at 100, that is 100 - 150 = -50. The amount is not clamped, so values outside 0
  // to 1 scroll past the ends.
  if (CanMoveHorizontally()) offset.x = range.centre.x - LerpUnclamped(range.left, range.right, x);
  if (CanMoveVertically()) offset.y = range.centre.y - LerpUnclamped(range.top, range.bottom, y);
  ShiftPanel(*panel, offset);
  if (update_scroll_bars) UpdateScrollBars();
}

void ScrollView::ResetPosition() {
  if (auto spring = Object().GetComponent<SpringPanel>()) spring->SetEnabled(false);
  SetDragAmount(0, 0);
}

void ScrollView::MoveRelative(const Vector3& offset) {
  ShiftPanel(*GetPanel(), offset);
  UpdateScrollBars();
}

void ScrollView::Drag(const Vector3& world_delta) {
  // The local position this is added to is measured in the parent's space, so the delta is
  // converted to that space and not to the object's own.
  Vector3 local = GetTransform().Parent() ? GetTransform().Parent()->InverseTransformVector(world_delta) : world_delta;
  if (!CanMoveHorizontally()) local.x = 0;
  if (!CanMoveVertically()) local.y = 0;
  local.z = 0;
  MoveRelative(local);
}

void ScrollView::Press(bool pressed) {
  _dragging = pressed;
  if (pressed) {
    // A spring still running would pull against the pointer.
    if (auto spring = Object().GetComponent<SpringPanel>()) spring->SetEnabled(false);
    return;
  }
  if (_restrict_within_panel) RestrictWithinBounds(false);
}

Vector3 ScrollView::ConstrainOffset() const {
  Bounds bounds = ContentBounds();
  Region region = ClipRegion(*GetPanel());
  Vector3 offset{0};
  auto axis = [](float content_min, float content_max, float view_min, float view_max, bool align_max) {
    // Content that fits in the view is pinned to one edge: the left for x, and for y the top,
    // which is the maximum. Larger content only needs the gap closed: a view from -20 to 80 over
    // content from 0 to 300 gives 20.
    if (content_max - content_min <= view_max - view_min) {
      return align_max ? content_max - view_max : content_min - view_min;
    }
    if (view_min < content_min) return content_min - view_min;
    if (view_max > content_max) return content_max - view_max;
    return 0.0f;
  };
  if (CanMoveHorizontally()) offset.x = axis(bounds.Min().x, bounds.Max().x, region.min.x, region.max.x, false);
  if (CanMoveVertically()) offset.y = axis(bounds.Min().y, bounds.Max().y, region.min.y, region.max.y, true);
  return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  Vector3 region_shift = ConstrainOffset();
  if (SqrMagnitude(region_shift) < kSpringArrival * kSpringArrival) return false;
  // The region moves by the shift, so the content moves the other way.
  if (instant) {
    MoveRelative(-region_shift);
  } else {
    SpringPanel::Begin(Object(), GetTransform().LocalPosition() - region_shift, _spring_strength);
  }
  return true;
}

void ScrollView::UpdateScrollBars() {
  if (_updating_bars) return;
  // Setting a bar's value calls OnScrollBarChanged, which must not scroll the view while the bars
  // are only catching up with it.
  _updating_bars = true;
  Vector2 amount = DragAmount();
  Bounds bounds = ContentBounds();
  Region region = ClipRegion(*GetPanel());
  Vector2 view = region.max - region.min;
  if (_horizontal_scroll_bar) {
    _horizontal_scroll_bar->SetBarSize(bounds.Size().x > 0 ? view.x / bounds.Size().x : 1.0f);
    _horizontal_scroll_bar->SetValue(amount.x);
  }
  if (_vertical_scroll_bar) {
    _vertical_scroll_bar->SetBarSize(bounds.Size().y > 0 ? view.y / bounds.Size().y : 1.0f);
    _vertical_scroll_bar->SetValue(amount.y);
  }
  _updating_bars = false;
}

void ScrollView::OnScrollBarChanged() {
  if (_updating_bars) return;
  // Keeps SetDragAmount from writing to the bars while one of them drives it. An axis without a
  // bar keeps its present amount.
  _updating_bars = true;
  Vector2 amount = DragAmount();
  if (_horizontal_scroll_bar) amount.x = _horizontal_scroll_bar->Value();
  if (_vertical_scroll_bar) amount.y = _vertical_scroll_bar->Value();
  SetDragAmount(amount.x, amount.y);
  _updating_bars = false;
}

void SpringPanel::Describe(Type<SpringPanel>& type) {
  type.Field("_target", &SpringPanel::_target).Field("_strength", &SpringPanel::_strength);
}
BREVINK_TYPE(SpringPanel)

Handle<SpringPanel> SpringPanel::Begin(GameObject& object, const Vector3& target, float strength) {
  auto spring = object.GetComponent<SpringPanel>();
  if (!spring) spring = object.AddComponent<SpringPanel>();
  spring->_target = target;
  spring->_strength = strength;
  // Retargeting drops the callback of the earlier run, so SetOnFinished has to come after Begin.
  spring->_on_finished = nullptr;
  spring->SetEnabled(true);
  return spring;
}

void SpringPanel::Update() {
  auto panel = Object().GetComponent<Panel>();
  Transform& transform = GetTransform();
  Vector3 before = transform.LocalPosition();
  // The exponential makes the motion independent of the frame rate: two steps of 0.05 s cover the
  // same share as one of 0.1 s, about 73% at strength 13.
  float step = 1.0f - std::exp(-_strength * GetEngine().Time().UnscaledDeltaTime());
  Vector3 after = before + (_target - before) * step;
  bool arrived = Distance(after, _target) < kSpringArrival;
  if (arrived) after = _target;
  if (panel)
    ShiftPanel(*panel, after - before);
  else
    transform.SetLocalPosition(after);
  if (auto scroll = Object().GetComponent<ScrollView>()) scroll->UpdateScrollBars();
  if (arrived) {
    SetEnabled(false);
    if (auto finished = std::move(_on_finished)) {
      // Cleared before the call, because the callback may start the spring again and set a
      // callback of its own, which clearing afterwards would lose.
      _on_finished = nullptr;
      finished();
    }
  }
}

}  // namespace brevink
