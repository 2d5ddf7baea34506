// ResourceManager: the one way the game reads its data files (tables, localisation, the hot-update
// assembly). In the editor it reads the plain source files; in a release build the enciphered copies
// in the persistent data folder, which the first run of each client version fills from the packaged
// files and the hot-fix update refreshes; with hot fix off, the packaged files themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/startup/startup_types.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

struct LoadAssetResult;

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
};

}  // namespace brevink
