/*
 * Parses the command line and runs the client with an SDL window as its display. The window opener
 * is handed over as a function, so a window is created only when the client asks for one, and the
 * adapter owns that window and forwards each display call to it.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/client.hpp"
#include "app/options.hpp"
#include "platform/window/sdl_window.hpp"

namespace {

/// The program's display: the SDL window.
class WindowDisplay final : public brevink::Display {
 public:
  explicit WindowDisplay(std::unique_ptr<brevink::SdlWindow> window) : _window(std::move(window)) {}
  bool TakeInput() override { return _window->PumpEvents(); }
  void Show() override { _window->Draw(); }
  void Pace() override { _window->WaitForNextFrame(); }
  float FrameSeconds() const override { return static_cast<float>(_window->FrameSeconds()); }
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
    return _window->SaveScreenshot(file, error);
  }

 private:
  std::unique_ptr<brevink::SdlWindow> _window;
};

std::unique_ptr<brevink::Display> OpenWindow(brevink::Engine& engine, bool on_screen, std::string& error) {
  brevink::WindowSettings settings;
  settings.on_screen = on_screen;
  auto window = brevink::SdlWindow::Open(engine, settings, error);
  return window ? std::make_unique<WindowDisplay>(std::move(window)) : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  brevink::ParsedOptions parsed = brevink::ParseClientOptions(arguments);
  if (!parsed.options) {
    // Missing options need not mean failure: exit code 0 sends the message to stdout, any other
    // code to stderr.
    std::fprintf(parsed.exit_code == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exit_code;
  }
  return brevink::RunClient(*parsed.options, OpenWindow);
}
