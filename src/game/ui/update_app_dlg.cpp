#include "game/ui/update_app_dlg.hpp"

#include "game/native/native_manager.hpp"
#include "game/native/tap_update.hpp"
#include "game/server/server_types.hpp"
#include "game/ui/dialog_popup.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

void UpdateAppDlg::Describe(Type<UpdateAppDlg>& type) {
  type.Base<Component>()
      .Field("_dlg", &UpdateAppDlg::_dlg)
      .Method("OnClickCancel", &UpdateAppDlg::OnClickCancel)
      .Method("OnClickUpdate", &UpdateAppDlg::OnClickUpdate);
}
BREVINK_TYPE(UpdateAppDlg)

void UpdateAppDlg::ShowUp() { PopUpDialog(*this, _dlg); }

void UpdateAppDlg::OnClickCancel() {
  LogInfo("on click cancel.");
  GetEngine().App().Quit();
}

void UpdateAppDlg::OnClickUpdate() {
  LogInfo("on click update.");
  Unfinished("the client's channel (GameConfig.GetChannel)");
  const eGameChannel channel{};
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
      _tap_update->_on_cancel =
          NativeCallbackHandler::Bind(Handle<UpdateAppDlg>(this), &UpdateAppDlg::OnTapUpdateCancel);
    }
  }
  if (!_tap_update) {
    LogError("_tap_update is null.");
    return;
  }
  _tap_update->UpdateGame();
}

void UpdateAppDlg::OnTapUpdateCancel(const boost::json::value& /*data*/) { GetEngine().App().Quit(); }

void UpdateAppDlg::UpdateByOpenUrl() {
  Unfinished("the store review link (GameConfig.GetAppReviewUrl)");
  const std::string link;
  LogInfo("UpdateByOpenUrl: " + link);
  GetEngine().App().OpenUrl(link);
}

}  // namespace brevink
