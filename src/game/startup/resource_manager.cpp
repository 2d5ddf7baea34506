#include "game/startup/resource_manager.hpp"

#include <exception>
#include <filesystem>

#include "game/core/my_encrpt.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/server/app_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/hot_fix_file_data.hpp"
#include "game/startup/load_asset_result.hpp"
#include "game/ui/init_loading_ui.hpp"
#include "platform/base/files.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr std::string_view kFileNameColumn = "filename";
constexpr std::string_view kInitMarkerPrefix = "init_res_";

/// The client version text of the game configuration.
std::string ClientVersion() { return CloudSave::Instance()._settings._client_version; }

/// Records the configuration's client version as the current one.
void RecordConfiguredVersion() { AppData::Instance()._cur_version = MakeRef<AppVersionCode>(ClientVersion()); }

void ShowLoadingScreen() {
  if (Handle<InitLoadingUi> loading = Engine::Current().FindObjectOfType<InitLoadingUi>()) loading->ShowUp();
}
void HideLoadingScreen() {
  if (Handle<InitLoadingUi> loading = Engine::Current().FindObjectOfType<InitLoadingUi>()) loading->Hide();
}

/// Reads a plain file synchronously; a failure logs "load asset error: {0}" and leaves `_data` none.
void ReadDataFile(const std::filesystem::path& path, LoadAssetResult& result) {
  result._path = path.string();
  try {
    if (!std::filesystem::is_regular_file(path)) {
      throw std::filesystem::filesystem_error("no such file", path,
                                              std::make_error_code(std::errc::no_such_file_or_directory));
    }
    std::optional<Bytes> bytes = ReadFile(path);
    if (!bytes) {
      throw std::filesystem::filesystem_error("the file cannot be read", path,
                                              std::make_error_code(std::errc::io_error));
    }
    result._data = std::move(*bytes);
  } catch (const std::exception& error) {
    LogError(Format("load asset error: {0}", error.what()));
    LogException(error);
  }
}

std::string_view WithoutCarriageReturn(std::string_view line) {
  return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

void ResourceManager::Describe(Type<ResourceManager>& type) {
  type.Base<Component>()
      .Field("_simulate_release_env", &ResourceManager::_simulate_release_env)
      .Field("_disable_hotfix", &ResourceManager::_disable_hotfix)
      .Field("_silence_update_file_size_threshold", &ResourceManager::_silence_update_file_size_threshold)
      .Method("RecheckAppVersion", &ResourceManager::RecheckAppVersion, {"on_done"});
}
BREVINK_TYPE(ResourceManager)

bool ResourceManager::IsReleaseEnv() const { return !GetEngine().App().IsEditor() || _simulate_release_env; }

Routine ResourceManager::LoadAsset(eResourceType type, std::string name, bool need_decrypt,
                                   Ref<LoadAssetResult> result) {
  // Everything this needs of the component is read before the first wait.
  result->Reset();
  const Application& app = GetEngine().App();
  const bool release = IsReleaseEnv();
  const bool disable_hotfix = _disable_hotfix;

  if (!release) {
    std::filesystem::path path;
    switch (type) {
      case eResourceType::ConfigTable: path = app.DataPath() / "GlobalTables" / name; break;
      case eResourceType::HotFixCode: path = app.ScriptsPath() / name; break;
      case eResourceType::Localization: path = app.DataPath() / "Resources" / name; break;
      default: co_return;  // no such kind of file
    }
    ReadDataFile(path, *result);
    co_return;  // the editor's files are plain
  }

  if (disable_hotfix) {
    co_await Utils::LoadStreamingAsset((app.PackagedPath() / name).string(), result);
  } else {
    ReadDataFile(app.PersistentPath() / name, *result);
  }
  std::optional<Bytes>& data = result->_data;
  if (need_decrypt && data) data = MyEncrpt::DecryptAssetData(*data);
}

Routine ResourceManager::Initialize() {
  if (_disable_hotfix) {
    RecordConfiguredVersion();
    _is_initialized = true;
    LogInfo("skip init resource according to _disable_hotfix.");
    co_return;
  }
  ShowLoadingScreen();
  co_await InitResources();
  if (!IsReleaseEnv()) {
    RecordConfiguredVersion();
    _hotfix_update_complete = true;
    co_await NextFrame();
  } else {
    _hotfix_update_complete = false;
    _get_hotfix_info_fail_times = 0;
    RequestHotFixInfo();
  }
  while (!_hotfix_update_complete) co_await NextFrame();
  HideLoadingScreen();
  _is_initialized = true;
}

Routine ResourceManager::InitResources() {
  if (!IsReleaseEnv()) co_return;
  const std::string marker = std::string(kInitMarkerPrefix) + ClientVersion();
  MyPlayerPrefs settings = MyPlayerPrefs::GlobalInstance();
  if (settings.HasKey(marker)) {
    LogInfo("init resources skipped.");
    co_return;
  }
  LogInfo("init resources for first time running.");

  auto list = MakeRef<LoadAssetResult>();
  co_await Utils::LoadStreamingAsset((GetEngine().App().PackagedPath() / _file_list_dot_csv).string(), list);
  const std::optional<Bytes>& list_data = list->_data;
  if (!list_data) {
    LogError("init resources failed: cannot read file list from streaming assets.");
    co_return;
  }
  std::optional<std::vector<std::string>> names = ParseFileList(std::string(list_data->begin(), list_data->end()));
  if (!names) co_return;  // nothing to copy, and a retry on the next run
  names->emplace_back(_file_list_dot_csv);

  auto all_written = MakeRef<bool>(true);
  co_await CopyPackagedFiles(std::move(*names), all_written);
  // Only a complete copy counts: a failed or interrupted one is tried again on the next run.
  if (*all_written) {
    settings.SetInt(marker, 1);
    MyPlayerPrefs::Save();
  }
}

std::optional<std::vector<std::string>> ResourceManager::ParseFileList(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  std::vector<std::string> header = Split(WithoutCarriageReturn(lines[0]), ',');
  std::size_t column = 0;
  while (column < header.size() && header[column] != kFileNameColumn) ++column;
  if (column == header.size()) {
    LogError("init resources failed: the file list has no \"filename\" column.");
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    std::string_view line = WithoutCarriageReturn(lines[index]);
    if (line.empty()) continue;
    std::vector<std::string> fields = Split(line, ',');
    if (fields.size() > column) names.push_back(std::move(fields[column]));
  }
  return names;
}

Routine ResourceManager::CopyPackagedFiles(std::vector<std::string> names, Ref<bool> all_written) {
  LogInfo("copying file from streaming assets to persistent path...");
  const std::filesystem::path packaged = GetEngine().App().PackagedPath();
  const std::filesystem::path persistent = GetEngine().App().PersistentPath();
  for (const std::string& name : names) {
    // The list comes with the package, but a name must still not reach outside the data folder.
    std::optional<std::filesystem::path> target = ResolveInside(persistent, name);
    if (!target) {
      LogError(Format("copy skipped: \"{0}\" is not a file name inside the data folder", name));
      continue;
    }
    auto file = MakeRef<LoadAssetResult>();
    co_await Utils::LoadStreamingAsset((packaged / name).string(), file);
    const std::optional<Bytes>& data = file->_data;
    if (!data) continue;  // the loader has said why
    if (!CreateFolders(target->parent_path()) || !WriteFileAtomic(*target, *data)) {
      LogError(Format("copy error: {0}", "cannot write " + target->string()));
      *all_written = false;
    }
  }
}

}  // namespace brevink
