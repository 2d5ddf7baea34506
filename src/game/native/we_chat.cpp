/*
 * Runs two kinds of WeChat authorisation, by the application and by QR code. A request goes
 * through MakeAsyncCall to a virtual Impl method, which the Android variant overrides with a call
 * into its native component, while the base version reports that it is not implemented. Answers
 * come back through the handlers that Load registers; each clears the wait and then forwards the
 * JSON as it came, which the FromJson methods can turn into results.
 */
#include "game/native/we_chat.hpp"

#include "game/native/native_utils_android.hpp"

namespace brevink {

namespace {

// One reader serves both authorisation results, so a Result type must have these three members.
// The error code passes its own initial value, 0, to Int, and that is why the struct default
// matters here.
template <class Result>
Result ReadAuthResult(const boost::json::value& data) {
  Result result;
  result._code = native_json::String(data, "code");
  result._err_code = native_json::Int(data, "errCode", result._err_code);
  result._err_str = native_json::String(data, "errStr");
  return result;
}

}  // namespace

WeChat::AuthResult WeChat::AuthResult::FromJson(const boost::json::value& data) {
  return ReadAuthResult<AuthResult>(data);
}

WeChat::QrCodeAuthFinishResult WeChat::QrCodeAuthFinishResult::FromJson(const boost::json::value& data) {
  return ReadAuthResult<QrCodeAuthFinishResult>(data);
}

WeChat::QrCodeAuthImageResult WeChat::QrCodeAuthImageResult::FromJson(const boost::json::value& data) {
  return QrCodeAuthImageResult{native_json::String(data, "image")};
}

Ref<WeChat> WeChat::CreateInstance() {
  if (OnAndroidPlayer()) return MakeRef<WeChatAndroid>();
  if (OnIPhonePlayer()) return MakeRef<WeChatIos>();
  return MakeRef<WeChat>();
}

void WeChat::Load() {
  Register("WeChat.auth", Handler(&WeChat::OnAuth));
  Register("WeChat.qrCodeAuthImage", Handler(&WeChat::OnQrCodeAuthImage));
  Register("WeChat.qrCodeAuthFinish", Handler(&WeChat::OnQrCodeAuthFinish));
}

void WeChat::Unload() {
  // Holds a reference until the method ends: if the manager had the last one, UnloadFromManager
  // could destroy this object before ClearWait runs on it.
  const auto keep_alive = shared_from_this();
  Unregister("WeChat.auth", Handler(&WeChat::OnAuth));
  Unregister("WeChat.qrCodeAuthImage", Handler(&WeChat::OnQrCodeAuthImage));
  Unregister("WeChat.qrCodeAuthFinish", Handler(&WeChat::OnQrCodeAuthFinish));
  UnloadFromManager(_component_name);
  ClearWait();
}

bool WeChat::IsWxAppInstalled() {
  ReportNotImplemented();
  return false;
}

void WeChat::SendAuthRequest(const std::string& scope, const std::string& state) {
  MakeAsyncCall("SendAuthRequest", [&] { SendAuthRequestImpl(scope, state); });
}

void WeChat::SendAuthRequestImpl(const std::string&, const std::string&) { ReportAsyncNotImplemented(); }

void WeChat::SendQrCodeAuth(const std::string& scope, const std::string& nonce_str, const std::string& time_stamp,
                            const std::string& signature) {
  MakeAsyncCall("SendQrCodeAuth", [&] { SendQrCodeAuthImpl(scope, nonce_str, time_stamp, signature); });
}

void WeChat::SendQrCodeAuthImpl(const std::string&, const std::string&, const std::string&, const std::string&) {
  ReportAsyncNotImplemented();
}

void WeChat::CancelQrCodeAuth() { ReportNotImplemented(); }

void WeChat::OnAuth(const boost::json::value& data) {
  ClearWait();
  Forward(_on_auth, data);
}

void WeChat::OnQrCodeAuthImage(const boost::json::value& data) {
  // The wait ends as soon as the picture arrives, not when the authorisation does; that result
  // comes later through OnQrCodeAuthFinish.
  ClearWait();
  Forward(_on_qr_code_auth_image, data);
}

void WeChat::OnQrCodeAuthFinish(const boost::json::value& data) {
  ClearWait();
  Forward(_on_qr_code_auth_finish, data);
}

bool WeChatAndroid::IsWxAppInstalled() {
  return NativeUtilsAndroid::Call<bool>(_component_name, "isWxAppInstalled", {});
}

void WeChatAndroid::SendAuthRequestImpl(const std::string& scope, const std::string& state) {
  NativeUtilsAndroid::Call(_component_name, "sendAuthRequest", {scope, state});
}

void WeChatAndroid::SendQrCodeAuthImpl(const std::string& scope, const std::string& nonce_str,
                                       const std::string& time_stamp, const std::string& signature) {
  NativeUtilsAndroid::Call(_component_name, "sendQrCodeAuth", {scope, nonce_str, time_stamp, signature});
}

void WeChatAndroid::CancelQrCodeAuth() { NativeUtilsAndroid::Call(_component_name, "cancelQrCodeAuth", {}); }

}  // namespace brevink
