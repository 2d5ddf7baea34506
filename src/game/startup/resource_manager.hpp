// ResourceManager: the one way the game reads its data files (tables, localisation, the hot-update
// assembly). In the editor it reads the plain source files; in a release build the enciphered copies
// in the persistent data folder, which the first run of each client version fills from the packaged
// files and the hot-fix update refreshes; with hot fix off, the packaged files themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/startup/startup_types.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"

namespace boost::json {
class value;
}

namespace brevink {

struct LoadAssetResult;
struct HotFixFileData;

class ResourceManager : public Singleton<ResourceManager> {
 public:
  static void Describe(Type<ResourceManager>& type);

  static constexpr int32_t _max_try_times = 3;
  static constexpr float _retry_delay = 0.5f;
  static constexpr std::string_view _file_list_dot_csv = "FileList.csv";

  /// Reads the data file `name` into `result`, deciphered when `need_decrypt` is set and the
  /// environment is a release one. Never raises: a file that is missing, unreadable or does not
  /// decipher is logged and leaves `_data` none.
  Routine LoadAsset(eResourceType type, std::string name, bool need_decrypt, Ref<LoadAssetResult> result);

  /// Run once at start-up: the first-run copy of the packaged files, then the hot-fix update.
  Routine Initialize();

  bool IsInitialized() const { return _is_initialized; }
  /// Outside the editor always; in the editor only while it simulates a release build.
  bool IsReleaseEnv() const;

  /// The names of the packaged file list, in order; none, logged, when it has no "filename" column.
  static std::optional<std::vector<std::string>> ParseFileList(std::string_view text);

  /// Hot-fix update: the replies of the file list request.
  void OnGetHotFixInfoSuccess(const std::optional<boost::json::value>& reply);
  void OnGetHotFixInfoFail(const std::optional<boost::json::value>& reply);
  /// The valid entries of a reply in order; an entry whose local name is not a plain file name is
  /// logged and left out, since every data file lies flat in the data folder.
  static std::vector<Ref<HotFixFileData>> ParseHotFixFiles(const boost::json::value& reply);
  /// Applies the reply's review flag, when it has one.
  static void FindShenHeFlag(const boost::json::value& reply);
  static bool IsNeedUpdateApp(const std::optional<boost::json::value>& reply);
  /// True when the stored copy exists and its digest is the listed one, in any case.
  bool CheckLocalFile(const HotFixFileData& file) const;
  static int64_t GetTotalFileSize(const std::vector<Ref<HotFixFileData>>& files, std::size_t count);
  std::string GetDownloadUrl(const HotFixFileData& file) const;
  /// Downloads the files from `begin_at` on, each up to three times, then completes the update.
  Routine CheckUpdateFilesAsync(std::vector<Ref<HotFixFileData>> files, std::size_t begin_at);
  /// Fetches `url` into `local_path`; any ending finishes it, and the caller checks the digest.
  Routine DownloadFile(std::string url, std::filesystem::path local_path, std::function<void(uint64_t)> progress);
  void ShowNeedUpdateAppMessage();
  /// For the hot-update side: asks for the list again and, on a new client version, asks to restart.
  void RecheckAppVersion(std::function<void()> on_done);

  /// Set in the scene.
  bool _simulate_release_env = false;
  bool _disable_hotfix = false;

  bool _is_initialized = false;
  bool _hotfix_update_complete = false;
  int32_t _get_hotfix_info_fail_times = 0;
  /// The largest update downloaded without asking the player.
  int32_t _silence_update_file_size_threshold = 1'048'576;

 private:
  /// The first run of a client version copies the packaged files into the persistent data folder.
  Routine InitResources();
  Routine CopyPackagedFiles(std::vector<std::string> names, Ref<bool> all_written);
  void RequestHotFixInfo();
  void OnRecheckSuccess(const std::optional<boost::json::value>& reply, const std::function<void()>& on_done);
  void OnRecheckFail(const std::optional<boost::json::value>& reply, const std::function<void()>& on_done);
};

}  // namespace brevink
