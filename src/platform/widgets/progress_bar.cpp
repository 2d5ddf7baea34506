/*
 * Keeps a value between 0 and 1 and redraws a foreground widget to match it. SetValue stores the
 * clamped value, shows it and then tells the listeners, so a listener that looks at the bar finds
 * it up to date. The slider and the scroll bar take over that path unchanged.
 */
#include "platform/widgets/progress_bar.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"

namespace brevink {

void ProgressBar::Describe(Type<ProgressBar>& type) {
  type.Field("_foreground", &ProgressBar::_foreground).Field("_value", &ProgressBar::_value);
}
BREVINK_TYPE(ProgressBar)

void ProgressBar::Start() { ShowValue(); }

void ProgressBar::SetValue(float value) {
  value = Clamp01(value);
  if (value == _value) return;
  _value = value;
  ShowValue();
  // The loop runs over a copy, so a listener can add or remove listeners without invalidating it;
  // one removed during the round is still called.
  auto listeners = _listeners;
  for (const Listener& listener : listeners) {
    Engine::Guarded([&] { listener.call(value); }, Name());
  }
}

int ProgressBar::AddOnChange(std::function<void(float)> listener) {
  _listeners.push_back({_next_listener, std::move(listener)});
  return _next_listener++;
}

void ProgressBar::RemoveOnChange(int id) {
  std::erase_if(_listeners, [id](const Listener& listener) { return listener.id == id; });
}

void ProgressBar::ShowValue() {
  if (!_foreground) return;
  if (auto filled = _foreground.As<FillWidget>()) {
    filled->SetFillAmount(_value);
    return;
  }
  // The width is remembered before the first resize, because SetWidth overwrites it: 200 at value
  // 0.25 gives 50, and a later 0.5 gives 100, not 25.
  if (_full_width == 0) _full_width = _foreground->Width();
  _foreground->SetWidth(static_cast<int>(std::lround(static_cast<float>(_full_width) * _value)));
}

void Slider::Describe(Type<Slider>& type) { type.Base<ProgressBar>(); }
BREVINK_TYPE(Slider)

void ScrollBar::Describe(Type<ScrollBar>& type) { type.Base<ProgressBar>().Field("_bar_size", &ScrollBar::_bar_size); }
BREVINK_TYPE(ScrollBar)

void ScrollBar::SetBarSize(float size) { _bar_size = Clamp01(size); }

}  // namespace brevink
