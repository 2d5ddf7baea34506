/*
 * Gives SDK components their shared call guard, wait handling and access to the native manager.
 * One stamp serves both as the wait panel's key and as the busy flag: MakeAsyncCall sets it, and a
 * callback, an exception or an unimplemented operation resets it to 0.
 */
#include "game/native/native_component.hpp"

#include "game/native/native_manager.hpp"
#include "game/native/native_wait_panel.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

void NativeComponentBase::MakeAsyncCall(std::string_view name, const std::function<void()>& implementation) {
  if (_async_call_timestamp != 0) {
    LogWarning("duplicated async call to " + std::string(name) + ". this call will be ignored.");
    return;
  }
  // The wait must start before the implementation runs. An unimplemented operation clears the wait
  // inside that call; a stamp set afterwards would remain, and later calls would be ignored as
  // duplicates.
  AddWait();
  try {
    implementation();
  } catch (...) {
    // No callback is expected from a call that threw, so the stamp is released here. The exception
    // is logged and does not reach the caller.
    ClearWait();
    LogError("call to " + std::string(name) + " failed:");
    LogCurrentException();
  }
}

void NativeComponentBase::AddWait() {
  _async_call_timestamp = Engine::Current().Service<NativeWaitPanelHost>().Panel()->WaitNet(true);
}

void NativeComponentBase::ClearWait() {
  Engine::Current().Service<NativeWaitPanelHost>().Panel()->CancelWait(_async_call_timestamp);
  // Back to 0, which MakeAsyncCall reads as idle.
  _async_call_timestamp = 0;
}

void NativeComponentBase::ReportNotImplemented() { LogWarning("not implemented."); }

void NativeComponentBase::ReportAsyncNotImplemented() {
  ReportNotImplemented();
  ClearWait();
}

void NativeComponentBase::Forward(const NativeCallbackHandler& field, const boost::json::value& data) {
  // A copy, so that a handler which replaces its own field finishes its call.
  const NativeCallbackHandler handler = field;  // NOLINT(performance-unnecessary-copy-initialization)
  if (handler) handler(data);
}

void NativeComponentBase::Register(const std::string& name, const NativeCallbackHandler& handler) {
  NativeManager::Instance()->RegisterNativeCallback(name, handler);
}

void NativeComponentBase::Unregister(const std::string& name, const NativeCallbackHandler& handler) {
  NativeManager::Instance()->UnregisterNativeCallback(name, handler);
}

void NativeComponentBase::UnloadFromManager(std::string_view name) {
  NativeManager::Instance()->UnloadNativeComponent(std::string(name));
}

bool NativeComponentBase::OnAndroidPlayer() {
  const Application& app = Engine::Current().App();
  // An editor set to the Android platform does not count, so CreateInstance picks the base class
  // there.
  return app.Platform() == ePlatform::Android && !app.IsEditor();
}

bool NativeComponentBase::OnIPhonePlayer() {
  const Application& app = Engine::Current().App();
  return app.Platform() == ePlatform::IPhonePlayer && !app.IsEditor();
}

namespace native_json {

std::string String(const boost::json::value& data, std::string_view key) { return GetString(data, key); }

int32_t Int(const boost::json::value& data, std::string_view key, int32_t fallback) {
  const int64_t value = GetInt(data, key, fallback);
  // The range is checked on the 64-bit value before narrowing: 3000000000 is above 2147483647 and
  // gives the fallback instead of a wrapped negative number.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return fallback;
  return static_cast<int32_t>(value);
}

bool Bool(const boost::json::value& data, std::string_view key, bool fallback) {
  const boost::json::value* field = FindField(data, key);
  // Only a JSON boolean counts; the number 1 or the string "true" gives the fallback.
  return field && field->is_bool() ? field->get_bool() : fallback;
}

}  // namespace native_json

}  // namespace brevink
