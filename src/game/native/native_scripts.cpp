/*
 * Publishes the native components to scripts as host functions named after the component and its
 * operation. Each operation looks its component up in the native manager at the moment of the
 * call, so no instance is held here between calls. Scripts assign handlers through a component's
 * SetCallback, and turn the data a handler receives into a table of fields with the FromJson
 * function of the matching record. The register functions only describe all this to the host;
 * components come to life when a script calls in.
 */
#include "game/native/native_scripts.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "game/native/mobile_auth.hpp"
#include "game/native/native_manager.hpp"
#include "game/native/tap_anti_addiction.hpp"
#include "game/native/tap_login.hpp"
#include "game/native/we_chat.hpp"
#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

/// The live component of class T, made on first use; raises when the scene has no native manager
/// or the component cannot be made (the manager has logged why).
template <class T>
Ref<T> Live() {
  // Looked up on each call rather than once at registration, because a script may unload the
  // component between two calls.
  Ref<T> component = NativeManager::Instance()->template GetNativeComponent<T>();
  if (!component) throw NullReferenceError(std::string(T::_component_name));
  return component;
}

// The field name that scripts use, paired with a pointer to the member it stands for. The pointer
// belongs to no instance, so one table serves whichever component is live when the assignment
// comes.
template <class T>
using CallbackField = std::pair<std::string_view, NativeCallbackHandler T::*>;

/// Scripts assign a callback field by its name; an unknown name raises, a nil function empties it.
template <class T, std::size_t N>
void RegisterCallbackFields(ScriptHost& host, const CallbackField<T> (&fields)[N]) {
  // The function keeps a reference to the table, not a copy, so the table must outlive the host's
  // use of it. The constants below have static storage and do; a local array would leave the
  // reference dangling.
  host.Function(std::string(T::_component_name) + ".SetCallback",
                [&fields](const std::string& field, NativeCallbackHandler handler) {
                  for (const auto& [name, member] : fields) {
                    if (name != field) continue;
                    // Reached only after a name has matched, so an unknown field throws without
                    // making the component live. For TapLogin and "_on_cancel", the first entry is
                    // skipped, the second matches and the handler moves into that member. Moving
                    // inside the loop is sound because the function returns straight after it.
                    Live<T>().Get()->*member = std::move(handler);
                    return;
                  }
                  throw ArgumentError(std::string(T::_component_name) + " has no callback field " + field);
                },
                {"field", "handler"});
}

/// A result record read from callback data, as a table of its fields.
template <class Record, class Fill>
void RegisterRecord(ScriptHost& host, std::string_view path, Fill fill) {
  // The fill is copied into the function, since it runs long after the registration has returned.
  host.Function(std::string(path) + ".FromJson",
                [fill](const boost::json::value& data) {
                  boost::json::object fields;
                  // The fills below write their fields without conditions, so each table of one
                  // record type has the same keys, whatever the data contained.
                  fill(Record::FromJson(data), fields);
                  return fields;
                },
                {"data"});
}

// These tables are the complete list of names that SetCallback accepts for each component. A new
// callback field stays out of reach for scripts until it has an entry here.
constexpr CallbackField<TapLogin> kTapLoginFields[] = {{"_on_success", &TapLogin::_on_success},
                                                       {"_on_cancel", &TapLogin::_on_cancel},
                                                       {"_on_error", &TapLogin::_on_error}};
constexpr CallbackField<WeChat> kWeChatFields[] = {{"_on_qr_code_auth_finish", &WeChat::_on_qr_code_auth_finish},
                                                   {"_on_qr_code_auth_image", &WeChat::_on_qr_code_auth_image},
                                                   {"_on_auth", &WeChat::_on_auth}};
constexpr CallbackField<MobileAuth> kMobileAuthFields[] = {{"_on_token", &MobileAuth::_on_token},
                                                           {"_on_check_env", &MobileAuth::_on_check_env}};
constexpr CallbackField<TapAntiAddiction> kTapAntiAddictionFields[] = {
    {"_on_callback", &TapAntiAddiction::_on_callback}};

// Starting a login gives the script no result; the answer comes later through one of the three
// callback fields, so they have to be assigned before StartTapLogin is called.
void RegisterTapLogin(ScriptHost& host) {
  RegisterCallbackFields(host, kTapLoginFields);
  host.Function("TapLogin.StartTapLogin", [] { Live<TapLogin>()->StartTapLogin(); });
  host.Function("TapLogin.Logout", [] { Live<TapLogin>()->Logout(); });
  RegisterRecord<TapLogin::SuccessResult>(host, "TapLogin.SuccessResult", [](const auto& r, boost::json::object& f) {
    f["_kid"] = r._kid;
    f["_access_token"] = r._access_token;
    f["_token_type"] = r._token_type;
    f["_mac_key"] = r._mac_key;
    f["_mac_algorithm"] = r._mac_algorithm;
  });
  // Scripts see the member names, not the SDK's JSON keys: the text under "errorDescription" is
  // read into the member and leaves here as "_error_description".
  RegisterRecord<TapLogin::ErrorResult>(host, "TapLogin.ErrorResult", [](const auto& r, boost::json::object& f) {
    f["_message"] = r._message;
    f["_code"] = r._code;
    f["_error"] = r._error;
    f["_error_description"] = r._error_description;
  });
}

void RegisterWeChat(ScriptHost& host) {
  RegisterCallbackFields(host, kWeChatFields);
  // A plain value rather than a function, so reading it does not make the component live.
  host.SetGlobal("WeChat._scope_user_info", std::string(WeChat::_scope_user_info));
  // Answers the script directly instead of through a callback field. It still makes the component
  // live, and so throws when that fails.
  host.Function("WeChat.IsWxAppInstalled", [] { return Live<WeChat>()->IsWxAppInstalled(); });
  host.Function(
      "WeChat.SendAuthRequest",
      [](const std::string& scope, const std::string& state) { Live<WeChat>()->SendAuthRequest(scope, state); },
      {"scope", "state"});
  // All four parameters are strings, so the compiler would not notice two of them swapped. The
  // order has to agree between the lambda, the call to the component and the list of names.
  host.Function(
      "WeChat.SendQrCodeAuth",
      [](const std::string& scope, const std::string& nonce_str, const std::string& time_stamp,
         const std::string& signature) { Live<WeChat>()->SendQrCodeAuth(scope, nonce_str, time_stamp, signature); },
      {"scope", "nonce_str", "time_stamp", "signature"});
  host.Function("WeChat.CancelQrCodeAuth", [] { Live<WeChat>()->CancelQrCodeAuth(); });
  // One generic fill for two record types, which works because both have these three members. A
  // field added here must exist in both records.
  const auto auth_fields = [](const auto& r, boost::json::object& f) {
    f["_code"] = r._code;
    f["_err_code"] = r._err_code;
    f["_err_str"] = r._err_str;
  };
  RegisterRecord<WeChat::AuthResult>(host, "WeChat.AuthResult", auth_fields);
  RegisterRecord<WeChat::QrCodeAuthFinishResult>(host, "WeChat.QrCodeAuthFinishResult", auth_fields);
  RegisterRecord<WeChat::QrCodeAuthImageResult>(host, "WeChat.QrCodeAuthImageResult",
                                                [](const auto& r, boost::json::object& f) { f["_image"] = r._image; });
}

// The two result tables share `_success`, `_error_code` and `_msg`; `_token` is passed on for a
// token result alone, so script code that handles both must not count on it.
void RegisterMobileAuth(ScriptHost& host) {
  RegisterCallbackFields(host, kMobileAuthFields);
  host.Function(
      "MobileAuth.GetLoginToken",
      [](int32_t total_timeout_milli_seconds) { Live<MobileAuth>()->GetLoginToken(total_timeout_milli_seconds); },
      {"total_timeout_milli_seconds"});
  host.Function("MobileAuth.CheckEnvAvailable", [] { Live<MobileAuth>()->CheckEnvAvailable(); });
  RegisterRecord<MobileAuth::TokenResult>(host, "MobileAuth.TokenResult", [](const auto& r, boost::json::object& f) {
    f["_success"] = r._success;
    f["_token"] = r._token;
    f["_error_code"] = r._error_code;
    f["_msg"] = r._msg;
  });
  RegisterRecord<MobileAuth::CheckEnvResult>(host, "MobileAuth.CheckEnvResult",
                                             [](const auto& r, boost::json::object& f) {
                                               f["_success"] = r._success;
                                               f["_error_code"] = r._error_code;
                                               f["_msg"] = r._msg;
                                             });
}

// Each answer of this SDK arrives through the single `_on_callback` field, so a script tells them
// apart by `_code` in the converted record.
void RegisterTapAntiAddiction(ScriptHost& host) {
  RegisterCallbackFields(host, kTapAntiAddictionFields);
  host.Function("TapAntiAddiction.Startup",
                [](const std::string& user_identifier, bool is_tap_user) {
                  Live<TapAntiAddiction>()->Startup(user_identifier, is_tap_user);
                },
                {"user_identifier", "is_tap_user"});
  host.Function("TapAntiAddiction.Exit", [] { Live<TapAntiAddiction>()->Exit(); });
  RegisterRecord<TapAntiAddiction::CallbackResult>(host, "TapAntiAddiction.CallbackResult",
                                                   [](const auto& r, boost::json::object& f) {
                                                     f["_code"] = r._code;
                                                     f["_age_range"] = r._age_range;
                                                   });
}

/// Makes the component of class T live when `name` is its name.
template <class T>
bool GetIfNamed(std::string_view name, bool& known) {
  if (name != T::_component_name) return false;
  // Set before the component is requested, so that a known component that cannot be made is not
  // reported as a wrong name.
  known = true;
  return static_cast<bool>(NativeManager::Instance()->template GetNativeComponent<T>());
}

/// Makes the component of `name` live; false, with the manager's error, for a name without a component.
template <class... T>
bool GetByName(std::string_view name) {
  bool known = false;
  // Tries the types in order and stops at the first that becomes live. For "WeChat", TapLogin
  // answers false, WeChat matches, and on success the other two are not tried. If WeChat cannot be
  // made, the remaining names do not match either and the result stays false.
  const bool live = (GetIfNamed<T>(name, known) || ...);
  if (!known) LogError("create NativeComponent " + std::string(name) + " failed. Please check name.");
  return live;
}

}  // namespace

// Registering creates no component, so it does not need the scene's native manager; the functions
// fetch it when they are called.
void RegisterNativeScripts(ScriptHost& host) {
  // The app-update component has no script form: its only user is the client's own update dialog.
  host.Function("NativeManager.GetNativeComponent",
                [](const std::string& name) { return GetByName<TapLogin, WeChat, MobileAuth, TapAntiAddiction>(name); },
                {"name"});
  // The name goes to the manager as given, without the check against the four component types that
  // GetNativeComponent makes.
  host.Function("NativeManager.UnloadNativeComponent",
                [](const std::string& name) { NativeManager::Instance()->UnloadNativeComponent(name); }, {"name"});
  RegisterTapLogin(host);
  RegisterWeChat(host);
  RegisterMobileAuth(host);
  RegisterTapAntiAddiction(host);
}

}  // namespace brevink
