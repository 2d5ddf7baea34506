// Scene files: the scene and template loader of the engine, with every type the game describes. The
// input is a scene file, then any number of templates, each after a line "== <path>" (a path of
// letters, digits, '_', '-' and '/'; others are skipped). The templates are written into a content
// folder of their own, the scene is loaded from there as the game loads one, and each template is
// loaded (its bases applied) and copied into the scene. Then the engine goes, and everything with it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_target.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"

namespace brevink::fuzz {
namespace {

constexpr std::size_t kMaxPathLength = 64;

bool IsTemplatePath(std::string_view path) {
  if (path.empty() || path.size() > kMaxPathLength || path.front() == '/' || path.back() == '/') return false;
  if (path.find("//") != std::string_view::npos) return false;
  for (char c : path) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
    if (!plain) return false;
  }
  return true;
}

/// A content folder for this process, emptied for each input; in memory where the system offers it.
const std::filesystem::path& ContentFolder() {
  static const std::filesystem::path folder =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path()) /
      ("brevink-fuzz-scenes-" + std::to_string(getpid()));
  return folder;
}

bool Write(const std::filesystem::path& file, std::string_view contents) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  return static_cast<bool>(out);
}

void FuzzScenes(std::span<const uint8_t> data) {
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  const std::filesystem::path& folder = ContentFolder();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);

  std::size_t at = text.find("\n== ");
  const std::string_view scene = text.substr(0, at);
  std::vector<std::string> templates;
  while (at != std::string_view::npos) {
    const std::size_t name_begin = at + 4;
    const std::size_t name_end = text.find('\n', name_begin);
    if (name_end == std::string_view::npos) break;
    const std::size_t next = text.find("\n== ", name_end);
    const std::string_view path = text.substr(name_begin, name_end - name_begin);
    if (IsTemplatePath(path)) {
      const std::string_view body =
          text.substr(name_end + 1, (next == std::string_view::npos ? text.size() : next) - name_end - 1);
      const std::filesystem::path file = folder / (std::string(path) + ".json");
      std::filesystem::create_directories(file.parent_path(), error);
      if (Write(file, body)) templates.emplace_back(path);
    }
    at = next;
  }
  const std::filesystem::path scene_file = folder / "Scene.json";
  if (!Write(scene_file, scene)) return;

  {
    QuietEngine quiet;
    Engine& engine = quiet.engine;
    engine.Service<Resources>().SetRoot(folder);
    LoadScene(engine, scene_file);
    for (const std::string& path : templates) {
      if (Handle<GameObject> prototype = engine.Service<Resources>().LoadTemplate(path)) {
        Try([&] { engine.Instantiate(*prototype); });
      }
    }
  }
  std::filesystem::remove_all(folder, error);
}

BREVINK_FUZZ_TARGET("scenes", FuzzScenes)

}  // namespace
}  // namespace brevink::fuzz
