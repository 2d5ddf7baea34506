#include "game/ui/observable_int_value.hpp"

#include <algorithm>

namespace brevink {

void ObservableIntValue::SetValue(int32_t value) {
  if (value == _value) return;
  _value = value;
  // A listener may add or remove listeners: notify the list as it stood.
  const auto listeners = _listeners;
  for (const auto& listener : listeners) {
    if (listener) listener(value);
  }
}

void ObservableIntValue::AddListener(const Listener& listener) {
  if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
  _listeners.push_back(listener);
  if (listener) listener(_value);
}

void ObservableIntValue::RemoveListener(const Listener& listener) {
  auto found = std::find(_listeners.begin(), _listeners.end(), listener);
  if (found != _listeners.end()) _listeners.erase(found);
}

}  // namespace brevink
