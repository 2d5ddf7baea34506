#include "app/client.hpp"

#include <cstdio>

#include "app/tour.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace brevink {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr const char* kStartScene = "Scenes/Start.json";

}  // namespace

int RunClient(const ClientOptions& options) {
  Engine engine({.seed = options.seed, .content = options.content, .user_data = options.data_dir});
  engine.Service<Resources>();
  // A release run needs the packed release files and a configuration that names its servers; without
  // them the client runs as the editor does, from the plain source files.
  const bool release = options.config && std::filesystem::exists(engine.App().PackagedPath() / "FileList.csv");
  engine.App().SetEditor(!release);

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
