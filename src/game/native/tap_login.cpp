/*
 * Turns a login into one asynchronous call with three possible answers. StartTapLogin goes through
 * MakeAsyncCall to StartTapLoginImpl, which the Android variant sends to the plug-in. Load
 * connects the three SDK events to their private handlers, and each of these ends the wait and
 * forwards the data to the matching callback field.
 */
#include "game/native/tap_login.hpp"

#include "game/native/native_utils_android.hpp"

namespace brevink {

TapLogin::SuccessResult TapLogin::SuccessResult::FromJson(const boost::json::value& data) {
  SuccessResult result;
  result._kid = native_json::String(data, "kid");
  result._access_token = native_json::String(data, "access_token");
  result._token_type = native_json::String(data, "token_type");
  result._mac_key = native_json::String(data, "mac_key");
  result._mac_algorithm = native_json::String(data, "mac_algorithm");
  return result;
}

TapLogin::ErrorResult TapLogin::ErrorResult::FromJson(const boost::json::value& data) {
  ErrorResult result;
  result._message = native_json::String(data, "message");
  result._code = native_json::Int(data, "code", result._code);
  result._error = native_json::String(data, "error");
  // This key is camel case, unlike "access_token" above; the keys follow the SDK's spelling, not
  // the member names.
  result._error_description = native_json::String(data, "errorDescription");
  return result;
}

Ref<TapLogin> TapLogin::CreateInstance() {
  if (OnAndroidPlayer()) return MakeRef<TapLoginAndroid>();
  return MakeRef<TapLogin>();
}

void TapLogin::Load() {
  Register("TapLogin.success", Handler(&TapLogin::OnSuccess));
  Register("TapLogin.cancel", Handler(&TapLogin::OnCancel));
  Register("TapLogin.error", Handler(&TapLogin::OnError));
}

void TapLogin::Unload() {
  // Leaving the manager may drop the last other reference to this component. The local one keeps
  // it alive until ClearWait has run.
  const auto keep_alive = shared_from_this();
  Unregister("TapLogin.success", Handler(&TapLogin::OnSuccess));
  Unregister("TapLogin.cancel", Handler(&TapLogin::OnCancel));
  Unregister("TapLogin.error", Handler(&TapLogin::OnError));
  UnloadFromManager(_component_name);
  ClearWait();
}

void TapLogin::StartTapLogin() {
  MakeAsyncCall("StartTapLogin", [this] { StartTapLoginImpl(); });
}

void TapLogin::StartTapLoginImpl() { ReportAsyncNotImplemented(); }
void TapLogin::Logout() { ReportNotImplemented(); }

void TapLogin::OnSuccess(const boost::json::value& data) {
  // Here and in the two handlers below the wait ends first, so a handler that starts a new login
  // keeps the new wait.
  ClearWait();
  Forward(_on_success, data);
}

void TapLogin::OnCancel(const boost::json::value& data) {
  ClearWait();
  Forward(_on_cancel, data);
}

void TapLogin::OnError(const boost::json::value& data) {
  ClearWait();
  Forward(_on_error, data);
}

void TapLoginAndroid::StartTapLoginImpl() { NativeUtilsAndroid::Call(_component_name, "startTapLogin", {}); }
void TapLoginAndroid::Logout() { NativeUtilsAndroid::Call(_component_name, "logout", {}); }

}  // namespace brevink
