// WeChat: authorisation through the WeChat application on the phone, or by a QR code shown on screen
// (its nonce, time stamp and signature come from the game server). Each answer carries the
// authorisation code that the account service takes, or an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/native/native_component.hpp"

namespace brevink {

class WeChat : public NativeComponentBase, public INativeComponent {
 public:
  /// The scope that asks for the user's profile.
  static constexpr std::string_view _scope_user_info = "snsapi_userinfo";
  static constexpr std::string_view _component_name = "WeChat";

  struct AuthResult {
    std::string _code;
    int32_t _err_code = 0;
    std::string _err_str;
    static AuthResult FromJson(const boost::json::value& data);
  };
  struct QrCodeAuthFinishResult {
    std::string _code;
    int32_t _err_code = 0;
    std::string _err_str;
    static QrCodeAuthFinishResult FromJson(const boost::json::value& data);
  };
  /// The QR code picture, as the SDK writes it.
  struct QrCodeAuthImageResult {
    std::string _image;
    static QrCodeAuthImageResult FromJson(const boost::json::value& data);
  };

  /// The Android variant on an Android player, the iOS one on an iPhone, else this class.
  static Ref<WeChat> CreateInstance();

  NativeCallbackHandler _on_qr_code_auth_finish;
  NativeCallbackHandler _on_qr_code_auth_image;
  NativeCallbackHandler _on_auth;

  void Load() override;
  void Unload() override;
  virtual bool IsWxAppInstalled();
  void SendAuthRequest(const std::string& scope, const std::string& state);
  virtual void SendAuthRequestImpl(const std::string& scope, const std::string& state);
  void SendQrCodeAuth(const std::string& scope, const std::string& nonce_str, const std::string& time_stamp,
                      const std::string& signature);
  virtual void SendQrCodeAuthImpl(const std::string& scope, const std::string& nonce_str, const std::string& time_stamp,
                                  const std::string& signature);
  /// Stops a QR authorisation at once; shows and clears no wait.
  virtual void CancelQrCodeAuth();

 private:
  void OnAuth(const boost::json::value& data);
  void OnQrCodeAuthImage(const boost::json::value& data);
  void OnQrCodeAuthFinish(const boost::json::value& data);
};

class WeChatAndroid : public WeChat {
 public:
  bool IsWxAppInstalled() override;
  void SendAuthRequestImpl(const std::string& scope, const std::string& state) override;
  void SendQrCodeAuthImpl(const std::string& scope, const std::string& nonce_str, const std::string& time_stamp,
                          const std::string& signature) override;
  void CancelQrCodeAuth() override;
};

/// The SDK answers iOS code directly; the bridge only receives.
class WeChatIos : public WeChat {};

}  // namespace brevink
