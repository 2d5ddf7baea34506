// The notes of the recording dialogs: every call that the client makes of them, as
// "Dialog.Operation(arguments)", and the answers that a test set for their operations.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

}  // namespace brevink
