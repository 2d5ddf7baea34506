// UIManager and UIWindow: the interface's root holder and the list of open dialog windows. A dialog
// whose root carries a UIWindow is listed while its object is active; while any is, the world map holds
// still for the player. The same single component holds the UI root, the effect root and the UI camera.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

class UIWindow;

class UIManager : public Singleton<UIManager> {
 public:
  static void Describe(Type<UIManager>& type);

  int GetActiveWindowCount() const;
  /// The id of the window opened last that is still open; "" when none is.
  std::string GetFocusWindowId() const;
  /// Exact, case-sensitive comparison; "" matches a window without an id.
  bool IsWindowActive(std::string_view window_id) const;

  /// Moves the window to the end of the list, so that it is the focus window.
  void OnUIWindowEnabled(const Handle<UIWindow>& window);
  void OnUIWindowDisabled(const Handle<UIWindow>& window);

  Handle<Transform> _ui_root;
  Handle<Transform> _ui_effect_root;
  Handle<Camera> _ui_camera;

 private:
  void Remove(const Handle<UIWindow>& window);

  std::vector<Handle<UIWindow>> _active_windows;  // the window opened last at the end, each once
};

class UIWindow : public Component {
 public:
  static void Describe(Type<UIWindow>& type);

  const std::string& GetWindowId() const { return _id; }
  /// Editor tool: takes the object's name as the id.
  void CopyIdFromGameObjectName() { _id = Object().Name(); }

  void OnEnable() override;
  void OnDisable() override;

  std::string _id;

 private:
  Handle<UIManager> _ui_manager;
};

}  // namespace brevink
