// The client's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brevink {

struct ClientOptions {
  bool headless = false;
  bool tour = false;
  std::filesystem::path content;
  std::optional<std::filesystem::path> config;
  std::filesystem::path data_dir;
  std::uint32_t seed = 1;
  std::optional<std::int64_t> frames;
  std::optional<std::filesystem::path> screenshot;
  /// Simulated seconds for the random player, seeded by `seed`; none plays the tour or by hand.
  std::optional<double> monkey;
};

struct ParsedOptions {
  std::optional<ClientOptions> options;  // none when the client should exit at once
  int exit_code = 0;
  std::string message;  // one line for the user: the help, or what is wrong and where
};

/// Reads the command line and checks the folders and files that it names.
ParsedOptions ParseClientOptions(const std::vector<std::string>& arguments);

/// The user's data folder: $XDG_DATA_HOME/brevink, else ~/.local/share/brevink.
std::filesystem::path DefaultDataFolder();

}  // namespace brevink
