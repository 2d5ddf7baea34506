#include "game/ui/observable_int_value.hpp"

#include <algorithm>

namespace brevink {
namespace {

/// Listeners compare by target and method; two empty ones are the same none.
bool SameListener(const ObservableIntValue::Listener& a, const ObservableIntValue::Listener& b) {
  return (!a && !b) || a == b;
}

}  // namespace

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
  auto same = [&](const Listener& listed) { return SameListener(listed, listener); };
  if (std::any_of(_listeners.begin(), _listeners.end(), same)) return;
  _listeners.push_back(listener);
  if (listener) listener(_value);
}

void ObservableIntValue::RemoveListener(const Listener& listener) {
  auto found = std::find_if(_listeners.begin(), _listeners.end(),
                            [&](const Listener& listed) { return SameListener(listed, listener); });
  if (found != _listeners.end()) _listeners.erase(found);
}

}  // namespace brevink
