/*
 * Turns the update prompt's buttons into actions. Cancel quits the app; update branches on the
 * configured channel, going through the TapUpdate native component for Tap and opening the
 * configured review link otherwise. The component is looked up on first use and kept, and a cancel
 * reported by it also quits the app.
 */
#include "game/ui/update_app_dlg.hpp"

#include "game/core/utils.hpp"
#include "game/native/native_manager.hpp"
#include "game/native/tap_update.hpp"
#include "game/server/game_config.hpp"
#include "game/server/server_types.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void UpdateAppDlg::Describe(Type<UpdateAppDlg>& type) {
  type.Base<Component>()
      .Field("_dlg", &UpdateAppDlg::_dlg)
      .Method("OnClickCancel", &UpdateAppDlg::OnClickCancel)
      .Method("OnClickUpdate", &UpdateAppDlg::OnClickUpdate);
}
BREVINK_TYPE(UpdateAppDlg)

void UpdateAppDlg::ShowUp() { Utils::Instance()->PopupDialog(_dlg, false, false, false); }

void UpdateAppDlg::OnClickCancel() {
  LogInfo("on click cancel.");
  GetEngine().App().Quit();
}

void UpdateAppDlg::OnClickUpdate() {
  LogInfo("on click update.");
  const Ref<GameConfig> config = GameConfig::Instance();
  // Without a config the channel is the enum's zero value rather than an error, so a button press
  // still picks a branch.
  const eGameChannel channel = config ? static_cast<eGameChannel>(config->GetChannel()) : eGameChannel{};
  if (channel == eGameChannel::Tap) {
    UpdateBySdk();
  } else {
    UpdateByOpenUrl();
  }
}

void UpdateAppDlg::UpdateBySdk() {
  if (!_tap_update) {
    if (auto native = NativeManager::Instance()) _tap_update = native->GetNativeComponent<TapUpdate>();
    if (_tap_update) {
      // Bound only when the component has just been obtained, so later presses reuse the same
      // binding.
      _tap_update->_on_cancel =
          NativeCallbackHandler::Bind(Handle<UpdateAppDlg>(this), &UpdateAppDlg::OnTapUpdateCancel);
    }
  }
  if (!_tap_update) {
    LogError("_tap_update is null.");
    // The component stays unset here, so the next press looks it up again.
    return;
  }
  _tap_update->UpdateGame();
}

void UpdateAppDlg::OnTapUpdateCancel(const boost::json::value& /*data*/) { GetEngine().App().Quit(); }

void UpdateAppDlg::UpdateByOpenUrl() {
  const Ref<GameConfig> config = GameConfig::Instance();
  const std::string link = config ? config->GetAppReviewUrl() : std::string();
  LogInfo("UpdateByOpenUrl: " + link);
  GetEngine().App().OpenUrl(link);
}

}  // namespace brevink
