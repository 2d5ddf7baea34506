// What the game asks of the device: the platform it runs on and whether in the editor (both settable,
// since behaviour branches on them and every branch must run here), the screen, the folders, quitting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/engine/geometry.hpp"

namespace brevink {

enum class ePlatform : std::int32_t {
  WindowsEditor = 0,
  OSXEditor = 1,
  LinuxEditor = 2,
  Android = 3,
  IPhonePlayer = 4,
  WindowsPlayer = 5,
  OSXPlayer = 6,
  LinuxPlayer = 7,
};

class Application {
 public:
  bool IsEditor() const { return _is_editor; }
  void SetEditor(bool editor) { _is_editor = editor; }
  ePlatform Platform() const { return _platform; }
  void SetPlatform(ePlatform platform) { _platform = platform; }
  bool IsMobile() const { return _platform == ePlatform::Android || _platform == ePlatform::IPhonePlayer; }

  void Quit() { _quit_requested = true; }
  bool QuitRequested() const { return _quit_requested; }
  bool NeverSleep() const { return _never_sleep; }
  void SetNeverSleep(bool never_sleep) { _never_sleep = never_sleep; }
  /// Remembers the last address asked to open; the window opens it where it can.
  void OpenUrl(std::string url) { _opened_url = std::move(url); }
  const std::string& OpenedUrl() const { return _opened_url; }

  int ScreenWidth() const { return _screen_width; }
  int ScreenHeight() const { return _screen_height; }
  /// Also resets the safe area to the whole screen.
  void SetScreenSize(int width, int height);
  /// The safe area of the screen in pixels, origin at the bottom left.
  const Rect& SafeArea() const { return _safe_area; }
  void SetSafeArea(const Rect& area) { _safe_area = area; }
  bool MultiTouchEnabled() const { return _multi_touch; }
  void SetMultiTouchEnabled(bool enabled) { _multi_touch = enabled; }

  /// The application's own data, the packaged read-only files, the per-user persistent files,
  /// the compiled scripts and the content (resources) folder.
  const std::filesystem::path& DataPath() const { return _data_path; }
  const std::filesystem::path& PackagedPath() const { return _packaged_path; }
  const std::filesystem::path& PersistentPath() const { return _persistent_path; }
  const std::filesystem::path& ScriptsPath() const { return _scripts_path; }
  const std::filesystem::path& ContentPath() const { return _content_path; }
  /// Sets the folders from a content folder and a user data folder.
  void SetFolders(const std::filesystem::path& content, const std::filesystem::path& user_data);

 private:
  bool _is_editor = false;
  ePlatform _platform = ePlatform::LinuxPlayer;
  bool _quit_requested = false;
  bool _never_sleep = false;
  std::string _opened_url;
  int _screen_width = 720;
  int _screen_height = 1280;
  Rect _safe_area{0, 0, 720, 1280};
  bool _multi_touch = true;
  std::filesystem::path _data_path;
  std::filesystem::path _packaged_path;
  std::filesystem::path _persistent_path;
  std::filesystem::path _scripts_path;
  std::filesystem::path _content_path;
};

}  // namespace brevink
