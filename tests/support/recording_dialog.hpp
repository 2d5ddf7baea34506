// Recording dialogs: stand-ins for the hot-update side's implementation of a dialog class, which note
// every call that the client makes of them, as "Dialog.Operation(arguments)", and answer with the
// result type's default or with what the test set for that operation.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/error.hpp"

namespace brevink {

/// One call that a recording dialog received.
struct RecordedCall {
  std::string dialog;
  std::string operation;
  std::vector<std::string> argument_texts;
  std::vector<std::any> arguments;

  /// "Dialog.Operation(first, second)".
  std::string Text() const;
  /// The argument at `index` as the operation's parameter type.
  template <class T>
  const T& Argument(std::size_t index) const {
    const T* value = index < arguments.size() ? std::any_cast<T>(&arguments[index]) : nullptr;
    if (!value) throw ArgumentError(Text() + ": no argument " + std::to_string(index) + " of the asked type");
    return *value;
  }
};

/// The calls of every recording dialog of the running engine, and the answers that a test set.
class DialogRecorder {
 public:
  using Answer = std::function<std::any(const RecordedCall&)>;

  static DialogRecorder& Current();

  const std::vector<RecordedCall>& Calls() const { return _calls; }
  /// The text of every call, in order.
  std::vector<std::string> Texts() const;
  void Clear() { _calls.clear(); }

  /// Answers every later call of `dialog.operation`, each overload, with `value`.
  template <class R>
  void SetResult(std::string_view dialog, std::string_view operation, R value) {
    _answers[Key(dialog, operation)] = [value = std::move(value)](const RecordedCall&) { return std::any(value); };
  }
  /// Answers with what `answer` gives for the call; returning void, it only acts (calls a callback, say).
  template <class F>
  void SetAnswer(std::string_view dialog, std::string_view operation, F answer) {
    _answers[Key(dialog, operation)] = [answer = std::move(answer)](const RecordedCall& call) -> std::any {
      if constexpr (std::is_void_v<std::invoke_result_t<F&, const RecordedCall&>>) {
        answer(call);
        return {};
      } else {
        return std::any(answer(call));
      }
    };
  }

  /// Notes the call and gives the answer set for it, empty when none is.
  std::any Receive(RecordedCall call);

 private:
  static std::string Key(std::string_view dialog, std::string_view operation);

  std::vector<RecordedCall> _calls;
  std::map<std::string, Answer, std::less<>> _answers;
};

// The text of an argument in a recorded call.
inline std::string ArgumentText(bool value) { return value ? "true" : "false"; }
template <std::integral I>
  requires(!std::same_as<I, bool>)
std::string ArgumentText(I value) {
  return std::to_string(value);
}
std::string ArgumentText(float value);
inline std::string ArgumentText(const std::string& value) { return "\"" + value + "\""; }
template <class E>
  requires std::is_enum_v<E>
std::string ArgumentText(E value) {
  if constexpr (DescribedEnum<E>) {
    return EnumName(value);
  } else {
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }
}
inline std::string ArgumentText(const UnixTimeStamp& value) { return value.ToString(); }
std::string ArgumentText(const boost::json::object& value);
template <class T>
std::string ArgumentText(const Ref<T>& value) {
  return value ? "ref" : "null";
}
template <class T>
std::string ArgumentText(const Handle<T>& value) {
  return value ? "handle" : "null";
}
template <class Signature>
std::string ArgumentText(const Delegate<Signature>& value) {
  return value ? "callback" : "null";
}
template <class T>
std::string ArgumentText(const std::vector<T>& values) {
  std::string text = "[";
  for (std::size_t index = 0; index < values.size(); ++index) {
    if (index > 0) text += ", ";
    text += ArgumentText(values[index]);
  }
  return text + "]";
}

/// The forwarder of a recording dialog: every call goes to the engine's DialogRecorder.
class RecordingForwarder {
 public:
  template <class R, class... A>
  R Call(std::string_view dialog, std::string_view operation, const A&... arguments) {
    std::any answer = DialogRecorder::Current().Receive(
        {std::string(dialog), std::string(operation), {ArgumentText(arguments)...}, {std::any(arguments)...}});
    if constexpr (!std::is_void_v<R>) {
      if (!answer.has_value()) return R{};
      if (const R* value = std::any_cast<R>(&answer)) return *value;
      throw ArgumentError(std::string(dialog) + "." + std::string(operation) + ": the answer set has the wrong type");
    }
  }
};

/// Registers a recording implementation of `D` as its single instance, in place of any other.
template <class D>
Ref<D> InstallRecordingDialog() {
  Ref<D> dialog = MakeRef<typename DialogTraits<D>::template Forwarding<RecordingForwarder>>();
  D::SetInstance(dialog);
  return dialog;
}

/// A recording implementation for every dialog class.
void InstallAllRecordingDialogs();

}  // namespace brevink
