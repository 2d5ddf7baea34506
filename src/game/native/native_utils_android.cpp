/*
 * Carries a component's call to the plug-in in four steps: log it, open the entry class, find the
 * component's object by name, invoke the method. The handles last for one call, so each call opens
 * its own. DumpArgs itself hides nothing; LogCall gives it a masked copy, and any other code that
 * logs arguments has to mask them first.
 */
#include "game/native/native_utils_android.hpp"

#include <array>
#include <memory>

#include "game/native/native_manager.hpp"
#include "platform/base/error.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

namespace {

// Marks the hidden arguments of one operation by position. Both names must match the call exactly,
// so renaming an operation or reordering its arguments needs the same change in the table.
struct SecretArgs {
  std::string_view component;
  std::string_view method;
  std::array<bool, 4> hidden;
};

// Arguments that the log must not show.
constexpr SecretArgs kSecretArgs[] = {
    {"WeChat", "sendQrCodeAuth", {false, true, false, true}},      // scope, nonce_str, time_stamp, signature
    {"TapAntiAddiction", "startup", {true, false, false, false}},  // user_identifier, is_tap_user
};

NativeArgs MaskedForLog(std::string_view component_name, std::string_view method_name, const NativeArgs& args) {
  // Masking works on a copy because the plug-in still needs the real values.
  NativeArgs shown = args;
  for (const SecretArgs& secret : kSecretArgs) {
    if (secret.component != component_name || secret.method != method_name) continue;
    // Stops at the shorter of the two lengths. For "startup" with two arguments only positions 0
    // and 1 are visited: the identifier is replaced and the flag stays readable. An argument past
    // the fourth would be logged as it is.
    for (std::size_t index = 0; index < shown.size() && index < secret.hidden.size(); ++index) {
      if (secret.hidden[index]) shown[index] = std::string(kNativeLogMask);
    }
  }
  return shown;
}

std::unique_ptr<NativeObject> FindComponentObject(NativeClass& entry, std::string_view component_name) {
  auto object = entry.CallStaticObject("findNativeComponent", {std::string(component_name)});
  // The default plug-in answers an object for any name, so with it the error comes from the
  // operation itself and not from here.
  if (!object) throw NullReferenceError("the plug-in has no component " + std::string(component_name));
  return object;
}

void LogCall(std::string_view prefix, std::string_view component_name, std::string_view method_name,
             const NativeArgs& args) {
  LogInfo(std::string(prefix) + std::string(component_name) + ", method: " + std::string(method_name) +
          ", args: " + NativeUtilsAndroid::DumpArgs(MaskedForLog(component_name, method_name, args)));
}

}  // namespace

void NativeUtilsAndroid::Call(std::string_view component_name, std::string_view method_name, const NativeArgs& args) {
  // Logged before the plug-in is touched, so a call that throws still leaves its line.
  LogCall("NativeUtilsAndroid.Call: component_name: ", component_name, method_name, args);
  auto entry = Engine::Current().Service<NativePluginHost>().Plugin()->OpenClass(kNativeEntryClass);
  // The object handle is a temporary that closes at the end of this statement, before `entry`,
  // also when the call throws.
  FindComponentObject(*entry, component_name)->Call(method_name, args);
}

bool NativeUtilsAndroid::CallBool(std::string_view component_name, std::string_view method_name,
                                  const NativeArgs& args) {
  LogCall("NativeUtilsAndroid.Call<T>: component_name: ", component_name, method_name, args);
  auto entry = Engine::Current().Service<NativePluginHost>().Plugin()->OpenClass(kNativeEntryClass);
  return FindComponentObject(*entry, component_name)->CallBool(method_name, args);
}

std::string NativeUtilsAndroid::DumpArgs(const NativeArgs& args) {
  boost::json::array dumped;
  for (const NativeArg& arg : args) {
    std::visit(
        [&dumped](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, std::monostate>) {
            dumped.emplace_back(nullptr);
          } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> ||
                               std::is_same_v<V, std::string>) {
            dumped.emplace_back(value);
          } else {
            // A callback receiver has no JSON form; the placeholder keeps the later arguments at
            // their positions. A string "a", true and an empty argument give ["a",true,null].
            dumped.emplace_back("(OtherType)");
          }
        },
        arg);
  }
  return WriteJson(dumped);
}

}  // namespace brevink
