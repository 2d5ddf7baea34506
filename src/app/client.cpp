#include "app/client.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/monkey.hpp"
#include "app/monkey_hooks.hpp"
#include "app/tour.hpp"
#include "game/server/game_config.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr const char* kStartScene = "Scenes/Start.json";

/// The configuration named on the command line. Its asset references ("@Name") are looked for beside
/// the file first, then in the content folder. Null, with the reason printed, when it cannot be used.
Ref<GameConfig> LoadConfigFile(Engine& engine, const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  JsonParseResult parsed =
      bytes ? ParseJson(ToText(ByteSpan(*bytes))) : JsonParseResult{std::nullopt, "cannot be read"};
  if (!parsed.value || !parsed.value->is_object()) {
    std::fprintf(stderr, "brevink-client: --config: %s: %s\n", file.string().c_str(),
                 parsed.value ? "expected a JSON object" : parsed.error.c_str());
    return nullptr;
  }
  for (auto& [key, value] : parsed.value->get_object()) {
    if (!value.is_string() || !value.get_string().starts_with("@")) continue;
    const auto beside = file.parent_path() / (std::string(value.get_string().subview(1)) + ".json");
    if (auto inner = ReadFile(beside)) {
      if (JsonParseResult inner_parsed = ParseJson(ToText(ByteSpan(*inner))); inner_parsed.value)
        value = std::move(*inner_parsed.value);
    }
  }
  try {
    LoadContext context;
    context.file = file.string();
    context.resources = &engine.Service<Resources>();
    return Ref<GameConfig>(
        std::dynamic_pointer_cast<GameConfig>(detail::JsonAsset(*parsed.value, context, &TypeOf<GameConfig>())));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brevink-client: --config: %s\n", error.what());
    return nullptr;
  }
}

/// The random player's run: its figures and each fault it found, and 0 only when it found none.
int PlayAtRandom(Engine& engine, const ClientOptions& options, double seconds, Display* display) {
  Monkey monkey(engine, options.seed, GameMonkeyHooks(engine));
  if (display) {
    monkey.SetAfterFrame([display] {
      const bool open = display->TakeInput();
      display->Show();
      return open;
    });
  }
  const bool clean = monkey.Play(seconds);
  for (const std::string& fault : monkey.Faults()) std::printf("random player fault %s\n", fault.c_str());
  std::printf("%s (seed %u, %.0f simulated seconds)\n", monkey.Summary().c_str(), options.seed, seconds);
  return clean ? 0 : 1;
}

/// Sets the engine up as the command line asks and loads the start-up scene, whose GameEngine starts the
/// game with the first frame; the exit code when it cannot start.
std::optional<int> StartEngine(Engine& engine, const ClientOptions& options) {
  engine.Service<Resources>();
  // A release run needs the packed release files and a configuration that names its servers; without
  // them the client runs as the editor does, from the plain source files.
  const bool release = options.config && std::filesystem::exists(engine.App().PackagedPath() / "FileList.csv");
  engine.App().SetEditor(!release);
  if (options.config) {
    Ref<GameConfig> config = LoadConfigFile(engine, *options.config);
    if (!config) return 2;
    GameConfig::SetInstance(config);
  }
  const auto start_scene = options.content / kStartScene;
  if (std::filesystem::exists(start_scene) && !LoadScene(engine, start_scene)) return 1;
  return std::nullopt;
}

/// The window, and the off-screen drawer that takes the screenshots when there is no window.
struct Displays {
  std::unique_ptr<Display> window;
  std::unique_ptr<Display> picture;
  /// What screenshots are drawn with, if anything.
  Display* Drawer() const { return window ? window.get() : picture.get(); }
};

/// A window unless --headless; without a display the tour plays instead. A screenshot is drawn off
/// screen when nothing is shown.
Displays OpenDisplays(Engine& engine, const ClientOptions& options, const DisplayOpener& open_display) {
  Displays displays;
  if (!options.headless && open_display) {
    std::string error;
    displays.window = open_display(engine, true, error);
    if (!displays.window) std::printf("No display (%s): playing the tour.\n", error.c_str());
  } else if (!options.headless) {
    std::printf("No display: playing the tour.\n");
  }
  if (!displays.window && options.screenshot && open_display) {
    std::string error;
    displays.picture = open_display(engine, false, error);
    if (!displays.picture) std::fprintf(stderr, "brevink-client: --screenshot: %s\n", error.c_str());
  }
  return displays;
}

/// The tour with the client's own actions; 0 when every milestone was reached.
int PlayTour(Engine& engine, const ClientOptions& options, const Displays& displays) {
  Tour tour(engine, TourFileFor(options.content));
  if (Display* drawer = displays.Drawer(); drawer && options.screenshot) {
    // {"screenshot": "battle"} saves the frame as battle.png beside the --screenshot file.
    const auto folder = options.screenshot->parent_path();
    const bool off_screen = !displays.window;
    tour.AddAction("screenshot", [drawer, folder, off_screen](Engine&, const boost::json::value& argument) {
      const std::string name = argument.is_string() ? std::string(argument.get_string()) : "";
      if (!IsPlainFileName(name)) return;
      if (off_screen) drawer->Show();
      std::string error;
      if (!drawer->SaveScreenshot(folder / (name + ".png"), error)) {
        std::fprintf(stderr, "brevink-client: screenshot %s: %s\n", name.c_str(), error.c_str());
      }
    });
  }
  // {"reset": true}: the connection is lost for good, as the server's "log in again" makes it, so that
  // the tour plays the reset and a second login.
  tour.AddAction("reset", [](Engine& engine, const boost::json::value&) {
    if (!GameMonkeyHooks(engine).reset()) LogError("tour: no game to reset before the first login");
  });
  if (Display* window = displays.window.get()) {
    tour.SetAfterFrame([window] {
      const bool open = window->TakeInput();
      window->Show();
      return open;
    });
  }
  return tour.Play(options.frames) ? 0 : 1;
}

/// Played by hand until the window closes, the game quits or the frames run out.
void PlayByHand(Engine& engine, const ClientOptions& options, Display& window) {
  for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (!window.TakeInput() || engine.App().QuitRequested()) break;
    engine.Step(window.FrameSeconds());
    window.Show();
    window.Pace();
  }
}

/// Saves the last frame to `file` for --screenshot; false, with the reason printed, when it cannot.
bool SaveLastFrame(const std::filesystem::path& file, const Displays& displays) {
  Display* drawer = displays.Drawer();
  if (!drawer) {
    std::fprintf(stderr, "brevink-client: --screenshot: nothing to draw with\n");
    return false;
  }
  if (!displays.window) drawer->Show();
  std::string error;
  if (!drawer->SaveScreenshot(file, error)) {
    std::fprintf(stderr, "brevink-client: --screenshot: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int RunClient(const ClientOptions& options, const DisplayOpener& open_display) {
  Engine engine({.seed = options.seed, .content = options.content, .user_data = options.data_dir});
  if (std::optional<int> failed = StartEngine(engine, options)) return *failed;
  const Displays displays = OpenDisplays(engine, options, open_display);

  int code = 0;
  if (options.monkey) {
    code = PlayAtRandom(engine, options, *options.monkey, displays.window.get());
  } else if (options.tour || !displays.window) {
    if (options.tour || !options.headless) {
      code = PlayTour(engine, options, displays);
    } else {
      const std::int64_t frames = options.frames.value_or(0);
      for (std::int64_t frame = 0; frame < frames && !engine.App().QuitRequested(); ++frame) {
        engine.Step(kFrameSeconds);
      }
    }
  } else {
    PlayByHand(engine, options, *displays.window);
  }
  if (options.screenshot && !SaveLastFrame(*options.screenshot, displays) && code == 0) code = 1;
  return code;
}

}  // namespace brevink
