// Runs the client: the engine on the content folder, frame after frame, in a window or without one.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/options.hpp"

namespace brevink {

class Engine;

/// Where the frames are shown: the program's window, on screen or off it.
class Display {
 public:
  virtual ~Display() = default;
  /// Takes the player's input; false once the player closed the display.
  virtual bool TakeInput() = 0;
  /// Shows the scene as it stands.
  virtual void Show() = 0;
  /// Waits until the next frame is due.
  virtual void Pace() = 0;
  /// Game seconds per frame at the game's frame rate.
  virtual float FrameSeconds() const = 0;
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

/// Opens a display for `engine`; null, with the reason in `error`, when there is none. Off screen it
/// only draws for screenshots.
using DisplayOpener = std::function<std::unique_ptr<Display>(Engine& engine, bool on_screen, std::string& error)>;

/// Returns the process's exit code. Without an opener the client never shows anything.
int RunClient(const ClientOptions& options, const DisplayOpener& open_display = {});

}  // namespace brevink
