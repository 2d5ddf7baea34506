/*
 * Moves dialog widgets in three independent ways. WidgetShowHide keeps one progress value from 0
 * to 100, which a tween drives and from which position and alpha are both derived.
 * TweenRandomFloat restarts an existing position tween towards a new random point on each call.
 * SetCircle works in two steps: its item list must be filled before the items can be placed.
 */
#include "game/ui/widget_motion.hpp"

#include "game/core/utils.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/tweener.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {
namespace {

constexpr float kLeastDriftSeconds = 2.5f;
constexpr float kMostDriftSeconds = 3.5f;

}  // namespace

void WidgetShowHide::Describe(Type<WidgetShowHide>& type) {
  type.Base<Component>()
      .Field("_pos_show", &WidgetShowHide::_pos_show)
      .Field("_pos_hide", &WidgetShowHide::_pos_hide)
      .Field("_widget", &WidgetShowHide::_widget)
      .Field("_cur_value", &WidgetShowHide::_cur_value)
      .Method("Show", &WidgetShowHide::Show)
      .Method("Hide", &WidgetShowHide::Hide)
      .Method("OnValueUpdate", &WidgetShowHide::OnValueUpdate);
}
BREVINK_TYPE(WidgetShowHide)

void WidgetShowHide::Start() { OnValueUpdate(_cur_value); }

// The duration covers only the distance left, so the speed stays the same after an interruption:
// from 40 the way to 100 takes 60 / 400 = 0.15 s.
void WidgetShowHide::Show() { TweenTo(kShown, static_cast<float>(kShown - _cur_value) / kShowSpeed); }

void WidgetShowHide::Hide() { TweenTo(0, static_cast<float>(_cur_value) / kHideSpeed); }

void WidgetShowHide::TweenTo(int32_t target, float seconds) {
  auto& tweens = GetEngine().Service<Tweens>();
  // Stops the running tween first; otherwise a show and a hide could both write _cur_value and
  // pull the widget two ways.
  tweens.Stop(Object());
  TweenOptions options;
  options.duration = seconds;
  options.ease = eEase::OutSine;
  tweens.Value(
      Object(), _cur_value, target,
      [self = Handle<WidgetShowHide>(this)](int value) {
        // The callback holds a handle, since the tween may still tick after the component is gone.
        if (self) self->OnValueUpdate(value);
      },
      options);
}

void WidgetShowHide::OnValueUpdate(int32_t value) {
  // Stored on each step so that a Show or Hide in mid-motion starts from the current place. A
  // value of 25 puts the object a quarter of the way from _pos_hide to _pos_show.
  _cur_value = value;
  const float share = static_cast<float>(value) / static_cast<float>(kShown);
  GetTransform().SetLocalPosition(_pos_hide + (_pos_show - _pos_hide) * Clamp01(share));
  if (!_widget) _widget = Object().GetComponent<Widget>();
  if (_widget) _widget->SetAlpha(share);
}

void TweenRandomFloat::Describe(Type<TweenRandomFloat>& type) {
  type.Base<Component>()
      .Field("_tween", &TweenRandomFloat::_tween)
      .Field("_float_x", &TweenRandomFloat::_float_x)
      .Field("_float_y", &TweenRandomFloat::_float_y)
      .Method("RefreshTween", &TweenRandomFloat::RefreshTween);
}
BREVINK_TYPE(TweenRandomFloat)

void DriftToRandomPoint(TweenPosition& tween, const Vector3& from, const Vector3& centre, float range_x,
                        float range_y) {
  Random& random = tween.GetEngine().Random();
  tween.SetFrom(from);
  // Separate statements fix the order in which x, y and the duration are drawn from the engine's
  // random source. A centre x of 5 with a range of 10 gives a target from -5 to 15.
  const float x = random.Range(-range_x, range_x);
  const float y = random.Range(-range_y, range_y);
  tween.SetTo({centre.x + x, centre.y + y, 0});
  tween.SetDuration(random.Range(kLeastDriftSeconds, kMostDriftSeconds));
  // Rewound after the new ends and duration are set, so that a tween that has already finished
  // plays again from its start.
  tween.ResetToBeginning();
  tween.PlayForward();
}

void TweenRandomFloat::RefreshTween() {
  // The target is chosen around the local origin, not around the current position, so repeated
  // calls cannot wander off. _tween must be assigned before the call.
  DriftToRandomPoint(*_tween, _tween->GetTransform().LocalPosition(), Vector3(0.0f), _float_x, _float_y);
}

void SetCircle::Describe(Type<SetCircle>& type) {
  type.Base<Component>()
      .Field("_radius", &SetCircle::_radius)
      .Field("_sub_items", &SetCircle::_sub_items)
      .Method("SetSubItems", &SetCircle::SetSubItems)
      .Method("SetSubItemCircle", &SetCircle::SetSubItemCircle);
}
BREVINK_TYPE(SetCircle)

void SetCircle::SetSubItems() {
  _sub_items.clear();
  for (Transform* child : GetTransform().Children()) _sub_items.push_back(HandleTo(child));
}

void SetCircle::SetSubItemCircle() {
  // Clockwise from the top.
  constexpr float kTopDegrees = 90;
  const std::vector<Vector3> positions =
      Utils::GetCircleItemPositions(static_cast<std::int32_t>(_sub_items.size()), _radius, kTopDegrees);
  // Positions are computed for the full item count, so an item that no longer exists leaves a gap
  // and the others keep their places.
  for (std::size_t index = 0; index < _sub_items.size() && index < positions.size(); ++index) {
    if (_sub_items[index]) _sub_items[index]->SetLocalPosition(positions[index]);
  }
}

}  // namespace brevink
