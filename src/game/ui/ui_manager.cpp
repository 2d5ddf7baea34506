/*
 * Keeps the enabled windows in the order they were opened and answers which one has the focus. A
 * window reports itself to the manager when enabled and again when disabled, and the queries read
 * the resulting list.
 */
#include "game/ui/ui_manager.hpp"
#include "platform/engine/type.hpp"

#include <algorithm>

namespace brevink {

void UIManager::Describe(Type<UIManager>& type) {
  type.Base<Component>()
      .Field("_ui_root", &UIManager::_ui_root)
      .Field("_ui_effect_root", &UIManager::_ui_effect_root)
      .Field("_ui_camera", &UIManager::_ui_camera)
      .Method("GetFocusWindowId", &UIManager::GetFocusWindowId);
}
BREVINK_TYPE(UIManager)

int UIManager::GetActiveWindowCount() const { return static_cast<int>(_active_windows.size()); }

std::string UIManager::GetFocusWindowId() const {
  // The newest window is at the back, so the walk runs backwards; an empty handle is passed over
  // and the next older window answers.
  for (auto it = _active_windows.rbegin(); it != _active_windows.rend(); ++it) {
    if (*it) return (*it)->GetWindowId();
  }
  return {};
}

bool UIManager::IsWindowActive(std::string_view window_id) const {
  return std::any_of(_active_windows.begin(), _active_windows.end(),
                     [&](const Handle<UIWindow>& window) { return window && window->GetWindowId() == window_id; });
}

void UIManager::OnUIWindowEnabled(const Handle<UIWindow>& window) {
  // Removing first keeps the window listed once: enabling A, B, then A again leaves B, A.
  Remove(window);
  _active_windows.push_back(window);
}

void UIManager::OnUIWindowDisabled(const Handle<UIWindow>& window) { Remove(window); }

void UIManager::Remove(const Handle<UIWindow>& window) { std::erase(_active_windows, window); }

void UIWindow::Describe(Type<UIWindow>& type) {
  type.Base<Component>()
      .Field("_id", &UIWindow::_id)
      .Method("CopyIdFromGameObjectName", &UIWindow::CopyIdFromGameObjectName);
}
BREVINK_TYPE(UIWindow)

void UIWindow::OnEnable() {
  // Kept so that OnDisable reports to the same manager.
  _ui_manager = UIManager::Instance();
  if (_ui_manager) _ui_manager->OnUIWindowEnabled(Handle<UIWindow>(this));
}

void UIWindow::OnDisable() {
  if (_ui_manager) _ui_manager->OnUIWindowDisabled(Handle<UIWindow>(this));
}

}  // namespace brevink
