// The hot-fix list: the file list reply of the hot-update download, and the packaged file list that the
// first run copies. The first byte of the input picks which; the rest is its text. Each entry that comes
// out is read as the update reads it: local and server names, the stored copy's check, the download
// address, the sizes and the version it names; each packaged name is placed inside the data folder.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "fuzz_target.hpp"
#include "game/startup/hot_fix_file_data.hpp"
#include "game/startup/resource_manager.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink::fuzz {
namespace {

void ReadReply(ResourceManager& resources, std::string_view text) {
  JsonParseResult parsed = ParseJson(text);
  std::optional<boost::json::value> reply;
  if (parsed) reply = std::move(parsed.value);
  ResourceManager::IsNeedUpdateApp(reply);
  if (!reply) return;
  ResourceManager::FindShenHeFlag(*reply);
  std::vector<Ref<HotFixFileData>> files = ResourceManager::ParseHotFixFiles(*reply);
  for (std::size_t count = 0; count <= files.size(); ++count) ResourceManager::GetTotalFileSize(files, count);
  for (const Ref<HotFixFileData>& file : files) {
    file->GetLocalFileName();
    file->GetServerFileName();
    resources.CheckLocalFile(*file);
    resources.GetDownloadUrl(*file);
    AppVersionCode(file->_version).ToString();
  }
}

void ReadFileList(const std::filesystem::path& persistent, std::string_view text) {
  std::optional<std::vector<std::string>> names = ResourceManager::ParseFileList(text);
  if (!names) return;
  for (const std::string& name : *names) ResolveInside(persistent, name);
}

void FuzzHotFix(std::span<const uint8_t> data) {
  if (data.empty()) return;
  QuietEngine quiet;
  Engine& engine = quiet.engine;
  // Folders that do not exist: no stored copy is ever found, whatever the machine holds.
  const std::filesystem::path nowhere = std::filesystem::temp_directory_path() / "brevink-fuzz-hotfix-nowhere";
  engine.App().SetFolders(nowhere / "content", nowhere / "user");
  Handle<ResourceManager> resources = engine.CreateObject("resources")->AddComponent<ResourceManager>();
  const std::string text(data.begin() + 1, data.end());
  Try([&] {
    if (data[0] % 2 == 0)
      ReadReply(*resources, text);
    else
      ReadFileList(engine.App().PersistentPath(), text);
  });
}

BREVINK_FUZZ_TARGET("hotfix", FuzzHotFix)

}  // namespace
}  // namespace brevink::fuzz
