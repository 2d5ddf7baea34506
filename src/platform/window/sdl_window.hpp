// The window: shows an engine's scene with SDL, feeds the player's mouse, wheel and keys into the
// engine's input, plays the scene's sounds and keeps the frame rate that the game asks for. The mouse
// is the player's finger (input_feed.hpp), the wheel pinches, typed text goes to the selected text
// input. Off screen it draws into a picture of its own, so that a frame can be saved without a display.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace brevink {

class Engine;

struct WindowSettings {
  /// Off: nothing is shown; frames are drawn into a picture in memory.
  bool on_screen = true;
  /// A phone's proportions.
  int width = 450;
  int height = 800;
  std::string title = "Brevink";
};

class SdlWindow {
 public:
  /// Opens the window for `engine`, which must outlive it; null, with the reason in `error`, when
  /// there is no display (or, off screen, no memory for the picture). Without a font the labels show
  /// as bars, and without a sound device the game is silent: each is said once in the log.
  static std::unique_ptr<SdlWindow> Open(Engine& engine, const WindowSettings& settings, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Takes the system's events into the engine's input; false once the window was closed.
  bool PumpEvents();
  /// Draws the scene as it stands, shows it and brings the sounds in line.
  void Draw();
  /// Sleeps until the next frame is due at the game's target frame rate.
  void WaitForNextFrame();
  /// Saves the last frame drawn as a PNG picture; false, with the reason in `error`, when it cannot.
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

  /// Seconds of game time per frame at the game's target frame rate.
  double FrameSeconds() const;

 private:
  struct Impl;
  explicit SdlWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace brevink
