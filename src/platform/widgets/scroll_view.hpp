// ScrollView: moves the content of a clipping panel under a drag, keeps it within the panel's region
// (springing back after a drag past the edge), and keeps its scroll bars in step. Moving the view
// moves the panel's object and shifts its clip offset the other way, so the region stays in place on
// screen while the content slides through it.
#pragma once

#include "platform/base/enum.hpp"

#include "platform/engine/component.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Panel;
class ScrollBar;

BREVINK_ENUM(eScrollMovement, Horizontal = 0, Vertical = 1, Unrestricted = 2)

class ScrollView : public Component {
 public:
  static void Describe(Type<ScrollView>& type);
  void Start() override;

  eScrollMovement Movement() const { return _movement; }
  void SetMovement(eScrollMovement movement) { _movement = movement; }
  bool CanMoveHorizontally() const { return _movement != eScrollMovement::Vertical; }
  bool CanMoveVertically() const { return _movement != eScrollMovement::Horizontal; }
  bool RestrictWithinPanel() const { return _restrict_within_panel; }
  void SetRestrictWithinPanel(bool restrict) { _restrict_within_panel = restrict; }
  /// How fast the content springs back after a drag past the edge.
  float SpringStrength() const { return _spring_strength; }

  const Handle<ScrollBar>& HorizontalScrollBar() const { return _horizontal_scroll_bar; }
  const Handle<ScrollBar>& VerticalScrollBar() const { return _vertical_scroll_bar; }
  void SetScrollBars(Handle<ScrollBar> horizontal, Handle<ScrollBar> vertical);

  /// The panel it moves: the one on its object.
  Handle<Panel> GetPanel() const;
  /// The box of the panel's widgets, in the panel's local space.
  Bounds ContentBounds() const;

  /// Where the region lies along the content, 0 at the left/top edge to 1 at the right/bottom one.
  Vector2 DragAmount() const;
  /// Moves the content so that the region lies at `x`, `y` along it, and updates the bars unless told not to.
  void SetDragAmount(float x, float y, bool update_scroll_bars = true);
  /// Back to the start: content at the top-left of the region.
  void ResetPosition();
  /// Moves the content by `offset` in the panel's local space, keeping the region on screen.
  void MoveRelative(const Vector3& offset);
  /// Moves the content by a drag of `world_delta` along the allowed axes.
  void Drag(const Vector3& world_delta);
  /// A press starts a drag; its release springs the content back within bounds.
  void Press(bool pressed);
  bool IsDragging() const { return _dragging; }

  /// Brings the content back within the region, at once or springing; true when it had to move.
  bool RestrictWithinBounds(bool instant);
  /// The offset that puts the region within the content (region-aligned to the top-left when the content is
  /// smaller).
  Vector3 ConstrainOffset() const;
  /// Shows the drag amount and the share in view on the scroll bars.
  void UpdateScrollBars();

 private:
  void OnScrollBarChanged();

  eScrollMovement _movement = eScrollMovement::Horizontal;
  bool _restrict_within_panel = true;
  float _spring_strength = 13;
  Handle<ScrollBar> _horizontal_scroll_bar;
  Handle<ScrollBar> _vertical_scroll_bar;
  bool _dragging = false;
  bool _updating_bars = false;
};

/// Moves a panel's object to a target position with exponential smoothing, shifting its clip offset the
/// other way (as a scroll view does); removes itself from work once there.
class SpringPanel : public Component {
 public:
  static void Describe(Type<SpringPanel>& type);
  void Update() override;

  /// Starts (or retargets) the spring on `object`, which must carry a panel.
  static Handle<SpringPanel> Begin(GameObject& object, const Vector3& target, float strength);

  const Vector3& Target() const { return _target; }
  float Strength() const { return _strength; }
  void SetOnFinished(std::function<void()> callback) { _on_finished = std::move(callback); }

 private:
  Vector3 _target{0};
  float _strength = 10;
  std::function<void()> _on_finished;
};

}  // namespace brevink
