#include "app/client.hpp"

#include <cstdio>

#include "app/tour.hpp"
#include "game/server/game_config.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace brevink {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr const char* kStartScene = "Scenes/Start.json";

/// The configuration named on the command line. Its asset references ("@Name") are looked for beside
/// the file first, then in the content folder. Null, with the reason printed, when it cannot be used.
Ref<GameConfig> LoadConfigFile(Engine& engine, const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  JsonParseResult parsed = bytes ? ParseJson(ToText(*bytes)) : JsonParseResult{std::nullopt, "cannot be read"};
  if (!parsed || !parsed.value->is_object()) {
    std::fprintf(stderr, "brevink-client: --config: %s: %s\n", file.string().c_str(),
                 parsed ? "expected a JSON object" : parsed.error.c_str());
    return nullptr;
  }
  for (auto& [key, value] : parsed.value->get_object()) {
    if (!value.is_string() || !value.get_string().starts_with("@")) continue;
    const auto beside = file.parent_path() / (std::string(value.get_string().subview(1)) + ".json");
    if (auto inner = ReadFile(beside)) {
      if (JsonParseResult inner_parsed = ParseJson(ToText(*inner)); inner_parsed)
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

}  // namespace

int RunClient(const ClientOptions& options) {
  Engine engine({.seed = options.seed, .content = options.content, .user_data = options.data_dir});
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

  // The start-up scene's GameEngine starts the game with the first frame.
  const auto start_scene = options.content / kStartScene;
  if (std::filesystem::exists(start_scene) && !LoadScene(engine, start_scene)) return 1;

  // There is no window yet: the client always runs without a display.
  const bool play_tour = options.tour || !options.headless;
  if (!options.headless && !options.tour) std::printf("No display: playing the tour.\n");
  if (play_tour) {
    Tour tour(engine, TourFileFor(options.content));
    return tour.Play(options.frames) ? 0 : 1;
  }
  const std::int64_t frames = options.frames.value_or(0);
  for (std::int64_t frame = 0; frame < frames && !engine.App().QuitRequested(); ++frame) engine.Step(kFrameSeconds);
  return 0;
}

}  // namespace brevink
