// MobileAuth: the carriers' one-tap phone-number login. The caller asks whether one-tap login is
// available here, then for a login token that the account service takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/native/native_component.hpp"

namespace brevink {

class MobileAuth : public NativeComponentBase, public INativeComponent {
 public:
  static constexpr std::string_view _component_name = "MobileAuth";

  struct TokenResult {
    bool _success = false;
    /// The one-tap login token.
    std::string _token;
    std::string _error_code;
    std::string _msg;
    static TokenResult FromJson(const boost::json::value& data);
  };
  struct CheckEnvResult {
    bool _success = false;
    std::string _error_code;
    std::string _msg;
    static CheckEnvResult FromJson(const boost::json::value& data);
  };

  /// The Android variant on an Android player, the iOS one on an iPhone, else this class.
  static Ref<MobileAuth> CreateInstance();

  NativeCallbackHandler _on_token;
  NativeCallbackHandler _on_check_env;

  void Load() override;
  void Unload() override;
  /// Asks for a login token; the SDK gives up after `total_timeout_milli_seconds`.
  void GetLoginToken(int32_t total_timeout_milli_seconds);
  virtual void GetLoginTokenImpl(int32_t total_timeout_milli_seconds);
  void CheckEnvAvailable();
  virtual void CheckEnvAvailableImpl();

 private:
  void OnToken(const boost::json::value& data);
  void OnCheckEnv(const boost::json::value& data);
};

class MobileAuthAndroid : public MobileAuth {
 public:
  void GetLoginTokenImpl(int32_t total_timeout_milli_seconds) override;
  void CheckEnvAvailableImpl() override;
};

/// The SDK answers iOS code directly; the bridge only receives.
class MobileAuthIos : public MobileAuth {};

}  // namespace brevink
