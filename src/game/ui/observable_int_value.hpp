// ObservableIntValue: an integer that tells its listeners when it changes, so that every label showing
// a currency or stamina updates the moment a server reply sets it. Listeners compare by target and
// method, so that one registered twice is listed once; one bound to a destroyed component is skipped.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/engine/field_codecs.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

class ObservableIntValue {
 public:
  using Listener = Delegate<void(int32_t)>;

  int32_t Value() const { return _value; }
  /// Calls every listener, in order, only when the value changes; a listener's error reaches the caller.
  void SetValue(int32_t value);
  /// Appends a listener not yet listed and calls it at once with the current value.
  void AddListener(const Listener& listener);
  /// Removes its first occurrence.
  void RemoveListener(const Listener& listener);

  int ListenerCount() const { return static_cast<int>(_listeners.size()); }

 private:
  int32_t _value = 0;
  std::vector<Listener> _listeners;
};

/// Where a record describes an observable value, scripts read `Value` and cannot replace it: the
/// labels listening to it would be lost.
template <>
struct FieldCodec<ObservableIntValue> {
  static void Load(ObservableIntValue& field, const boost::json::value& value, LoadContext& context) {
    field.SetValue(static_cast<int32_t>(
        detail::JsonInteger(value, context, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
  }
  static void Push(ScriptStack& stack, const ObservableIntValue& value) {
    stack.NewTable(0, 1);
    stack.PushInteger(value.Value());
    stack.SetField(-2, "Value");
  }
};

}  // namespace brevink
