/*
 * Switches the loading screen's root object and its progress bar separately, and sends texts
 * looked up by key through the same label call as ready-made ones.
 */
#include "game/ui/init_loading_ui.hpp"

#include "game/core/localization_service.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/progress_bar.hpp"

namespace brevink {

void InitLoadingUi::Describe(Type<InitLoadingUi>& type) {
  type.Base<Component>()
      .Field("_dlg", &InitLoadingUi::_dlg)
      .Field("_progress_bar", &InitLoadingUi::_progress_bar)
      .Field("_info_lb", &InitLoadingUi::_info_lb);
}
BREVINK_TYPE(InitLoadingUi)

void InitLoadingUi::ShowUp() { _dlg->SetActive(true); }

void InitLoadingUi::Hide() { _dlg->SetActive(false); }

void InitLoadingUi::ShowInfo(std::string info) { _info_lb->SetText(std::move(info)); }

void InitLoadingUi::ShowInfoByKey(std::string_view info_key) { ShowInfo(LocalizationService::Get(info_key)); }

void InitLoadingUi::ShowProgress(float progress) {
  // SetActive runs only while the bar is off, so repeated progress steps change just the value.
  // The value is passed on without clamping.
  GameObject& bar = _progress_bar->Object();
  if (!bar.ActiveSelf()) bar.SetActive(true);
  _progress_bar->SetValue(progress);
}

void InitLoadingUi::HideProgress() { _progress_bar->Object().SetActive(false); }

}  // namespace brevink
