// UpdateAppDlg: the prompt shown when the app itself must be updated before the game can go on. Its
// two buttons end in an update (the channel's update service, or the store page) or in quitting.
#pragma once

#include "game/core/singleton.hpp"

namespace brevink {

class UpdateAppDlg : public Singleton<UpdateAppDlg> {
 public:
  static void Describe(Type<UpdateAppDlg>& type);

  void ShowUp();
  void OnClickCancel();
  void OnClickUpdate();

  Handle<GameObject> _dlg;

 private:
  void UpdateBySdk();
  /// Hands the link to the system's opener as one argument; no shell sees it.
  void UpdateByOpenUrl();
};

}  // namespace brevink
