// TapAntiAddiction: starts and ends the TapTap minors' compliance rules for a player. Every answer of
// the SDK reaches one callback field with its result code and the player's age band.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/native/native_component.hpp"

namespace brevink {

class TapAntiAddiction : public NativeComponentBase, public INativeComponent {
 public:
  static constexpr std::string_view _component_name = "TapAntiAddiction";

  struct CallbackResult {
    int32_t _code = 0;
    /// -1 while the SDK has not reported one.
    int32_t _age_range = -1;
    static CallbackResult FromJson(const boost::json::value& data);
  };

  /// The Android variant on an Android player, else this class.
  static Ref<TapAntiAddiction> CreateInstance();

  NativeCallbackHandler _on_callback;

  void Load() override;
  /// Unregisters and clears the wait; the component stays registered with the manager.
  void Unload() override;
  void Startup(const std::string& user_identifier, bool is_tap_user);
  virtual void StartupImpl(const std::string& user_identifier, bool is_tap_user);
  /// Ends the rules at once, with no wait.
  virtual void Exit();

 private:
  void OnCallback(const boost::json::value& data);
};

class TapAntiAddictionAndroid : public TapAntiAddiction {
 public:
  void StartupImpl(const std::string& user_identifier, bool is_tap_user) override;
  void Exit() override;
};

}  // namespace brevink
