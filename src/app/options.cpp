/*
 * Turns the command line into options, or into an exit code and a message for the user. CLI11
 * fills flags, the seed and local variables first; the named paths are then checked on disk, and
 * the first bad one ends the work with code 2.
 */
#include "app/options.hpp"

#include <cstdlib>

#include <CLI/CLI.hpp>

namespace brevink {

// A variable that is set but empty counts as unset, since joining onto it would give a path
// relative to the working directory. With neither set, the temporary folder serves.
std::filesystem::path DefaultDataFolder() {
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
    return std::filesystem::path(data_home) / "brevink";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "brevink";
  }
  return std::filesystem::temp_directory_path() / "brevink";
}

ParsedOptions ParseClientOptions(const std::vector<std::string>& arguments) {
  ClientOptions options;
  std::string content;
  std::string config;
  std::string data_dir;
  std::string screenshot;
  // A negative value means the option was not given, as the check refuses negative input. Zero
  // frames is thus a real limit.
  std::int64_t frames = -1;
  double monkey = -1;

  CLI::App app{"brevink-client: the cultivation game's client", "brevink-client"};
  app.add_flag("--headless", options.headless, "Run without a window");
  app.add_flag("--tour", options.tour, "Play the sample tour and exit 0 only if every milestone was reached");
  app.add_option("--content", content, "The content folder")->required();
  app.add_option("--config", config, "Use the servers named in this configuration and start none");
  app.add_option("--data-dir", data_dir, "The user's data folder");
  app.add_option("--seed", options.seed, "Seed of the random source");
  app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
  app.add_option("--monkey", monkey, "Play at random for this many simulated seconds (with --seed)")
      ->check(CLI::PositiveNumber);

  // CLI11 consumes this vector from its back, so the arguments go in reversed.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // A call for help is itself a ParseError in CLI11, so this handler must come first to give
    // code 0.
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, 2, std::string("brevink-client: ") + error.what()};
  }

  auto fail = [](std::string message) { return ParsedOptions{std::nullopt, 2, "brevink-client: " + message}; };
  options.content = content;
  std::error_code error;
  if (!std::filesystem::is_directory(options.content, error)) {
    return fail("--content: " + content + ": no such folder");
  }
  if (!config.empty()) {
    if (!std::filesystem::is_regular_file(config, error)) return fail("--config: " + config + ": no such file");
    options.config = config;
  }
  options.data_dir = data_dir.empty() ? DefaultDataFolder() : std::filesystem::path(data_dir);
  if (frames >= 0) options.frames = frames;
  if (monkey > 0) options.monkey = monkey;
  if (!screenshot.empty()) {
    std::filesystem::path file(screenshot);
    // A bare name such as shot.png has no parent path, so the current folder is checked instead.
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error)) {
      return fail("--screenshot: " + folder.string() + ": no such folder");
    }
    options.screenshot = file;
  }
  return {options, 0, ""};
}

}  // namespace brevink
