// LuaForwarder: what lets a script object implement an abstract C++ class. A forwarding class, made for
// the abstract class, overrides each operation with `_forwarder.template Call<R>("XDlg", "Operation",
// arguments...)`; the forwarder calls the script object's method of that name with the arguments
// converted, and converts the result back (a nil where a list is answered is the empty list). A missing
// method, a raising one or a result that does not convert is logged with the script's stack trace, and
// the operation gives a neutral value.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/type.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

namespace detail {
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;
}  // namespace detail

class LuaForwarder {
 public:
  LuaForwarder() = default;
  explicit LuaForwarder(ScriptRef object) : _object(std::move(object)) {}

  const ScriptRef& Object() const { return _object; }
  void SetObject(ScriptRef object) { _object = std::move(object); }

  template <class R, class... A>
  R Call(std::string_view class_name, std::string_view operation, const A&... arguments) const {
    ScriptCall call(_object, operation, ScriptCall::eSelf::Pass, static_cast<int>(sizeof...(A)));
    if (!call.Ready()) return NeutralValue<R>();
    (FieldCodec<std::remove_cvref_t<A>>::Push(call.Stack(), arguments), ...);
    if (!call.Invoke(std::is_void_v<R> ? 0 : 1, class_name, operation)) return NeutralValue<R>();
    if constexpr (!std::is_void_v<R>) {
      if constexpr (detail::kIsList<std::remove_cvref_t<R>>) {
        // A list answer may be nil, the script's "none": the caller takes it as the empty list.
        if (call.Stack().TypeAt(call.Result()) == eScriptType::Nil) return R{};
      }
      try {
        return FieldCodec<std::remove_cvref_t<R>>::Pull(call.Stack(), call.Result(), "result");
      } catch (const std::exception& error) {
        detail::LogScriptResultError(Context(class_name, operation), error);
        return NeutralValue<R>();
      }
    }
  }

 private:
  static std::string Context(std::string_view class_name, std::string_view operation) {
    return std::string(class_name) + "." + std::string(operation);
  }
  ScriptRef _object;
};

}  // namespace brevink
