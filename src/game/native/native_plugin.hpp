// The platform plug-in behind the native bridge: the code outside the client that drives the login,
// compliance and update SDKs. The bridge names a class and a method and passes a few plain arguments;
// the plug-in answers later through a callback receiver, on threads of its own. An engine without an
// installed plug-in gets a harmless one, since the bridge sets itself up on every platform.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brevink {

class Engine;

/// The plug-in's entry class: setting up, binding the receiver, finding and releasing components.
inline constexpr std::string_view kNativeEntryClass = "com.brevink.NativeManager";

/// What the plug-in calls back (its interface "com.brevink.NativeCallback"): one named SDK event with its JSON text
/// (none, or possibly empty). Called on any thread.
class NativeCallbackReceiver {
 public:
  virtual ~NativeCallbackReceiver() = default;
  virtual void nativeCallback(std::string_view name, std::optional<std::string_view> json_str) = 0;
};

/// One argument of a plug-in call. The receiver travels as an argument too, to the call that binds it.
using NativeArg =
    std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::shared_ptr<NativeCallbackReceiver>>;
using NativeArgs = std::vector<NativeArg>;

/// An open handle on an object of the plug-in; destroying it closes the handle.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  virtual void Call(std::string_view method, const NativeArgs& args) = 0;
  virtual bool CallBool(std::string_view method, const NativeArgs& args) = 0;
};

/// An open handle on a class of the plug-in; destroying it closes the handle.
class NativeClass {
 public:
  virtual ~NativeClass() = default;
  virtual void CallStatic(std::string_view method, const NativeArgs& args) = 0;
  /// A static call that answers an object; null when it answers none.
  virtual std::unique_ptr<NativeObject> CallStaticObject(std::string_view method, const NativeArgs& args) = 0;
};

class NativePlugin {
 public:
  virtual ~NativePlugin() = default;
  /// Opens a handle on one of the plug-in's classes; raises when it has no such class.
  virtual std::unique_ptr<NativeClass> OpenClass(std::string_view class_name) = 0;
};

/// The plug-in of one engine: the installed one, else the harmless default, which takes every call on
/// a class quietly and answers objects whose own operations raise, so that an SDK call on a platform
/// without a plug-in fails as a call does rather than waiting for an answer that never comes.
class NativePluginHost {
 public:
  explicit NativePluginHost(Engine&);

  std::shared_ptr<NativePlugin> Plugin();
  /// Null puts the default back.
  void Install(std::shared_ptr<NativePlugin> plugin);

 private:
  std::shared_ptr<NativePlugin> _plugin;
};

}  // namespace brevink
