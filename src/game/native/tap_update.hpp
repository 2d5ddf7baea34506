// TapUpdate: the TapTap in-store update of the application. The update dialog starts it on the TapTap
// channel; the only answer is a cancel, on which the dialog quits the application.
#pragma once

#include <string_view>

#include "game/native/native_component.hpp"

namespace brevink {

class TapUpdate : public NativeComponentBase, public INativeComponent {
 public:
  static constexpr std::string_view _component_name = "TapUpdate";

  /// The Android variant on an Android player, else this class.
  static Ref<TapUpdate> CreateInstance();

  /// Called without reading the callback's data.
  NativeCallbackHandler _on_cancel;

  void Load() override;
  /// Unregisters and clears the wait; the component stays registered with the manager.
  void Unload() override;
  void UpdateGame();
  virtual void UpdateGameImpl();

 private:
  void OnCancel(const boost::json::value& data);
};

class TapUpdateAndroid : public TapUpdate {
 public:
  void UpdateGameImpl() override;
};

}  // namespace brevink
