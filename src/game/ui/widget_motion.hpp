// Small movers of dialog widgets: WidgetShowHide slides and fades a widget between a hidden and a
// shown place, TweenRandomFloat lets an object drift to random points, and SetCircle lays children
// out on a circle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class TweenPosition;
class Widget;

class WidgetShowHide : public Component {
 public:
  static constexpr int32_t kShown = 100;
  /// Value points a second: a full show takes 0.25 s, a full hide 1/6 s.
  static constexpr float kShowSpeed = 400;
  static constexpr float kHideSpeed = 600;

  static void Describe(Type<WidgetShowHide>& type);
  void Start() override;

  void Show();
  void Hide();
  /// 0 hidden to 100 shown: places the object between the two positions and sets the widget's alpha.
  void OnValueUpdate(int32_t value);

  Vector3 _pos_show{0, 0, 0};
  Vector3 _pos_hide{0, 0, 0};
  Handle<Widget> _widget;  // the widget on the own object when empty
  int32_t _cur_value = 0;

 private:
  void TweenTo(int32_t target, float seconds);
};

/// Starts `tween` again from `from` towards a random point within ±`range_x`, ±`range_y` of `centre` in
/// the plane z = 0, over a random 2.5 to 3.5 seconds: the idle drift of a dialog's widgets.
void DriftToRandomPoint(TweenPosition& tween, const Vector3& from, const Vector3& centre, float range_x, float range_y);

class TweenRandomFloat : public Component {
 public:
  static void Describe(Type<TweenRandomFloat>& type);
  /// Starts the tween again from where it is towards a random point within the float range.
  void RefreshTween();

  Handle<TweenPosition> _tween;
  float _float_x = 10;
  float _float_y = 10;
};

class SetCircle : public Component {
 public:
  static void Describe(Type<SetCircle>& type);
  /// Takes the direct children, in order.
  void SetSubItems();
  /// Places the items clockwise from the top.
  void SetSubItemCircle();

  float _radius = 10;
  std::vector<Handle<Transform>> _sub_items;
};

}  // namespace brevink
