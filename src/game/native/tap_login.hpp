// TapLogin: signs the player in with a TapTap account through the platform's login SDK. The caller
// sets the three callback fields and starts the login; the SDK answers with success (the access
// token that the account service takes), cancel or error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/native/native_component.hpp"

namespace brevink {

class TapLogin : public NativeComponentBase, public INativeComponent {
 public:
  static constexpr std::string_view _component_name = "TapLogin";

  /// The TapTap access token.
  struct SuccessResult {
    std::string _kid;
    std::string _access_token;
    std::string _token_type;
    std::string _mac_key;
    std::string _mac_algorithm;
    static SuccessResult FromJson(const boost::json::value& data);
  };
  struct ErrorResult {
    std::string _message;
    int32_t _code = 0;
    std::string _error;
    std::string _error_description;
    static ErrorResult FromJson(const boost::json::value& data);
  };

  /// The Android variant on an Android player, else this class.
  static Ref<TapLogin> CreateInstance();

  NativeCallbackHandler _on_success;
  NativeCallbackHandler _on_cancel;
  NativeCallbackHandler _on_error;

  void Load() override;
  void Unload() override;
  void StartTapLogin();
  virtual void StartTapLoginImpl();
  /// Signs out at once, with no wait and no callback.
  virtual void Logout();

 private:
  void OnSuccess(const boost::json::value& data);
  void OnCancel(const boost::json::value& data);
  void OnError(const boost::json::value& data);
};

class TapLoginAndroid : public TapLogin {
 public:
  void StartTapLoginImpl() override;
  void Logout() override;
};

}  // namespace brevink
