// InitLoadingUi: the start-up loading screen, a status text and a progress bar that the start-up
// sequence and the hot-fix check drive before the hot-update side runs.
#pragma once

#include <string>
#include <string_view>

#include "game/core/singleton.hpp"

namespace brevink {

class Label;
class ProgressBar;

class InitLoadingUi : public Singleton<InitLoadingUi> {
 public:
  static void Describe(Type<InitLoadingUi>& type);

  void ShowUp();
  void Hide();
  void ShowInfo(std::string info);
  void ShowInfoByKey(std::string_view info_key);
  /// Shows the bar when it is hidden, then sets its value (0 to 1).
  void ShowProgress(float progress);
  void HideProgress();

  Handle<GameObject> _dlg;
  Handle<ProgressBar> _progress_bar;
  Handle<Label> _info_lb;
};

}  // namespace brevink
