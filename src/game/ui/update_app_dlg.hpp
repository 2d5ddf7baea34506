// UpdateAppDlg: the prompt shown when the app itself must be updated before the game can go on. Its
// two buttons end in an update (the channel's update service, or the store page) or in quitting.
#pragma once

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"

namespace boost::json {
class value;
}

namespace brevink {

class TapUpdate;

class UpdateAppDlg : public Singleton<UpdateAppDlg> {
 public:
  static void Describe(Type<UpdateAppDlg>& type);

  void ShowUp();
  void OnClickCancel();
  void OnClickUpdate();

  /// Through the TapTap update service; a cancel there quits. The prompt stays when there is no service.
  void UpdateBySdk();
  /// Hands the store's review link to the system's opener as one argument; no shell sees it.
  void UpdateByOpenUrl();

  Handle<GameObject> _dlg;
  Ref<TapUpdate> _tap_update;  // obtained on first use

 private:
  void OnTapUpdateCancel(const boost::json::value& data);
};

}  // namespace brevink
