// The Android components' one way to the plug-in: find the plug-in's component object by name and
// call one of its operations with plain arguments. The log line of each call hides the arguments
// that are secrets (the QR request's nonce and signature, the player's identifier).
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "game/native/native_plugin.hpp"

namespace brevink {

class NativeUtilsAndroid {
 public:
  /// One call without result. Raises what the plug-in raises, and NullReferenceError when it has no
  /// object of that name; the handles are closed first.
  static void Call(std::string_view component_name, std::string_view method_name, const NativeArgs& args);
  /// One call with a result.
  template <class T>
    requires std::same_as<T, bool>
  static T Call(std::string_view component_name, std::string_view method_name, const NativeArgs& args) {
    return CallBool(component_name, method_name, args);
  }
  /// The arguments as a JSON array, for the log.
  static std::string DumpArgs(const NativeArgs& args);

 private:
  static bool CallBool(std::string_view component_name, std::string_view method_name, const NativeArgs& args);
};

}  // namespace brevink
