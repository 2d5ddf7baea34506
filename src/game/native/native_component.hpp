// The shape that every platform SDK component shares: it registers its handlers with the native manager
// when loaded, has at most one asynchronous call pending (shown by a stamp of the network wait panel
// until the component's next callback), and hands each callback to the field that game code set.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

/// Receives the parsed JSON of one callback: null when it carried no text or text that does not parse.
using NativeCallbackHandler = Delegate<void(const boost::json::value& data)>;

class INativeComponent {
 public:
  virtual ~INativeComponent() = default;
  virtual void Load() = 0;
  virtual void Unload() = 0;
};

class NativeComponentBase : public std::enable_shared_from_this<NativeComponentBase> {
 public:
  virtual ~NativeComponentBase() = default;

  /// The wait-panel stamp of the pending asynchronous call; 0 while none is pending.
  int64_t _async_call_timestamp = 0;

 protected:
  /// Runs `implementation` as the component's one pending call named `name`, unless one is pending.
  void MakeAsyncCall(std::string_view name, const std::function<void()>& implementation);
  void AddWait();
  void ClearWait();
  void ReportNotImplemented();
  /// What the base classes' asynchronous operations do: no callback will follow, so the wait ends here.
  void ReportAsyncNotImplemented();

  /// Calls `field` with `data` when set. A copy is called, since the call may reassign the field.
  static void Forward(const NativeCallbackHandler& field, const boost::json::value& data);
  static void Register(const std::string& name, const NativeCallbackHandler& handler);
  static void Unregister(const std::string& name, const NativeCallbackHandler& handler);
  static void UnloadFromManager(std::string_view name);

  /// A handler that calls `method` on this component and keeps it alive while registered.
  template <class T>
  NativeCallbackHandler Handler(void (T::*method)(const boost::json::value&)) {
    return NativeCallbackHandler::Bind(Ref<T>(std::static_pointer_cast<T>(shared_from_this())), method);
  }

  static bool OnAndroidPlayer();
  static bool OnIPhonePlayer();
};

/// Reads of callback JSON for the result records: a field of the wrong kind, or data that is not an
/// object, keeps the default.
namespace native_json {
std::string String(const boost::json::value& data, std::string_view key);
int32_t Int(const boost::json::value& data, std::string_view key, int32_t fallback = 0);
bool Bool(const boost::json::value& data, std::string_view key, bool fallback = false);
}  // namespace native_json

}  // namespace brevink
