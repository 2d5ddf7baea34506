/*
 * Runs the compliance SDK behind one callback. Startup wraps StartupImpl in an asynchronous call,
 * the Android variant overrides that step with the plug-in call, and OnCallback ends the wait and
 * forwards the answer. On other platforms the base versions report that the operation is not
 * implemented.
 */
#include "game/native/tap_anti_addiction.hpp"

#include "game/native/native_utils_android.hpp"

namespace brevink {

TapAntiAddiction::CallbackResult TapAntiAddiction::CallbackResult::FromJson(const boost::json::value& data) {
  CallbackResult result;
  result._code = native_json::Int(data, "code", result._code);
  result._age_range = native_json::Int(data, "ageRange", result._age_range);
  return result;
}

Ref<TapAntiAddiction> TapAntiAddiction::CreateInstance() {
  if (OnAndroidPlayer()) return MakeRef<TapAntiAddictionAndroid>();
  return MakeRef<TapAntiAddiction>();
}

void TapAntiAddiction::Load() { Register("TapAntiAddiction.callback", Handler(&TapAntiAddiction::OnCallback)); }

void TapAntiAddiction::Unload() {
  // Names the same event and method as Load; the two must change together.
  Unregister("TapAntiAddiction.callback", Handler(&TapAntiAddiction::OnCallback));
  ClearWait();
}

void TapAntiAddiction::Startup(const std::string& user_identifier, bool is_tap_user) {
  // The captures are references to the parameters, so the lambda must run before Startup returns.
  MakeAsyncCall("Startup", [&] { StartupImpl(user_identifier, is_tap_user); });
}

void TapAntiAddiction::StartupImpl(const std::string&, bool) { ReportAsyncNotImplemented(); }
void TapAntiAddiction::Exit() { ReportNotImplemented(); }

void TapAntiAddiction::OnCallback(const boost::json::value& data) {
  // Cleared before forwarding, so that it cannot remove a wait the handler starts itself.
  ClearWait();
  Forward(_on_callback, data);
}

void TapAntiAddictionAndroid::StartupImpl(const std::string& user_identifier, bool is_tap_user) {
  NativeUtilsAndroid::Call(_component_name, "startup", {user_identifier, is_tap_user});
}

void TapAntiAddictionAndroid::Exit() { NativeUtilsAndroid::Call(_component_name, "exit", {}); }

}  // namespace brevink
