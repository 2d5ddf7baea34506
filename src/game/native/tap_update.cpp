/*
 * Starts the in-store update and hands on its one callback: the public call goes through
 * MakeAsyncCall to a virtual step that the Android variant overrides, and a cancel clears the wait
 * before the _on_cancel handler is called.
 */
#include "game/native/tap_update.hpp"

#include "game/native/native_utils_android.hpp"

namespace brevink {

Ref<TapUpdate> TapUpdate::CreateInstance() {
  if (OnAndroidPlayer()) return MakeRef<TapUpdateAndroid>();
  return MakeRef<TapUpdate>();
}

void TapUpdate::Load() { Register("TapUpdate.cancel", Handler(&TapUpdate::OnCancel)); }

void TapUpdate::Unload() {
  Unregister("TapUpdate.cancel", Handler(&TapUpdate::OnCancel));
  ClearWait();
}

void TapUpdate::UpdateGame() {
  MakeAsyncCall("UpdateGame", [this] { UpdateGameImpl(); });
}

void TapUpdate::UpdateGameImpl() { ReportAsyncNotImplemented(); }

void TapUpdate::OnCancel(const boost::json::value& data) {
  ClearWait();
  Forward(_on_cancel, data);
}

void TapUpdateAndroid::UpdateGameImpl() { NativeUtilsAndroid::Call(_component_name, "updateGame", {}); }

}  // namespace brevink
