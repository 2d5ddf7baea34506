/*
 * Turns login requests into plug-in calls and routes the plug-in's answers back to the fields set
 * by game code. A request goes through MakeAsyncCall to a virtual Impl method, and its answer
 * comes later through a handler registered in Load. Load must therefore run before a request can
 * be answered.
 */
#include "game/native/mobile_auth.hpp"

#include "game/native/native_utils_android.hpp"

namespace brevink {

MobileAuth::TokenResult MobileAuth::TokenResult::FromJson(const boost::json::value& data) {
  TokenResult result;
  // The record's own default serves as the fallback, so a missing flag reads as failure.
  result._success = native_json::Bool(data, "success", result._success);
  result._token = native_json::String(data, "token");
  result._error_code = native_json::String(data, "errorCode");
  result._msg = native_json::String(data, "msg");
  return result;
}

MobileAuth::CheckEnvResult MobileAuth::CheckEnvResult::FromJson(const boost::json::value& data) {
  CheckEnvResult result;
  result._success = native_json::Bool(data, "success", result._success);
  result._error_code = native_json::String(data, "errorCode");
  result._msg = native_json::String(data, "msg");
  return result;
}

Ref<MobileAuth> MobileAuth::CreateInstance() {
  if (OnAndroidPlayer()) return MakeRef<MobileAuthAndroid>();
  if (OnIPhonePlayer()) return MakeRef<MobileAuthIos>();
  return MakeRef<MobileAuth>();
}

void MobileAuth::Load() {
  Register("MobileAuth.token", Handler(&MobileAuth::OnToken));
  Register("MobileAuth.checkEnv", Handler(&MobileAuth::OnCheckEnv));
}

void MobileAuth::Unload() {
  // Unregistering drops handlers that hold references to this object, and the manager drops its
  // own. This reference keeps the object alive until ClearWait has run.
  const auto keep_alive = shared_from_this();
  // A newly built handler matches the registered one because handlers compare by target and
  // method.
  Unregister("MobileAuth.token", Handler(&MobileAuth::OnToken));
  Unregister("MobileAuth.checkEnv", Handler(&MobileAuth::OnCheckEnv));
  UnloadFromManager(_component_name);
  ClearWait();
}

void MobileAuth::GetLoginToken(int32_t total_timeout_milli_seconds) {
  // Capturing by reference works because MakeAsyncCall runs the lambda before it returns.
  MakeAsyncCall("GetLoginToken", [&] { GetLoginTokenImpl(total_timeout_milli_seconds); });
}

void MobileAuth::GetLoginTokenImpl(int32_t) { ReportAsyncNotImplemented(); }

void MobileAuth::CheckEnvAvailable() {
  MakeAsyncCall("CheckEnvAvailable", [this] { CheckEnvAvailableImpl(); });
}

void MobileAuth::CheckEnvAvailableImpl() { ReportAsyncNotImplemented(); }

void MobileAuth::OnToken(const boost::json::value& data) {
  // The wait ends first, so the forwarded handler can start another call without it being ignored
  // as a duplicate.
  ClearWait();
  Forward(_on_token, data);
}

void MobileAuth::OnCheckEnv(const boost::json::value& data) {
  ClearWait();
  Forward(_on_check_env, data);
}

void MobileAuthAndroid::GetLoginTokenImpl(int32_t total_timeout_milli_seconds) {
  NativeUtilsAndroid::Call(_component_name, "getLoginToken", {total_timeout_milli_seconds});
}

void MobileAuthAndroid::CheckEnvAvailableImpl() { NativeUtilsAndroid::Call(_component_name, "checkEnvAvailable", {}); }

}  // namespace brevink
