/*
 * Maps settings keys onto one Preferences object per running engine and tracks the current
 * account. Each read, write, test or removal of a key builds the real key from the instance's
 * prefix and then goes to that shared object, so an instance carries nothing but its prefix and is
 * cheap to copy. SetUid has to come before UserInstance. A copy taken earlier keeps its own
 * account's prefix even after SetUid or ClearUid changes the current one.
 */
#include "game/core/my_player_prefs.hpp"

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/base/log.hpp"
#include "platform/base/preferences.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {
namespace {

constexpr std::string_view kSettingsFolder = "settings";

/// The settings file of the running engine and its current stores. The file sits in a folder of its
/// own beside, not inside, the persistent folder that downloaded files are written to. An engine
/// without a user data folder (a tool, a test) keeps its settings in a private folder for its run.
class PlayerPrefsStore {
 public:
  explicit PlayerPrefsStore(Engine& engine) : _store(Folder(engine)) {}
  // Only a private folder is removed; _scratch_folder stays empty when the engine has a user data
  // folder. The error_code overload reports a failed removal through its argument instead of
  // throwing out of the destructor.
  ~PlayerPrefsStore() {
    if (!_scratch_folder.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(_scratch_folder, ignored);
    }
  }
  PlayerPrefsStore(const PlayerPrefsStore&) = delete;
  PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

  static PlayerPrefsStore& Current() { return Engine::Current().Service<PlayerPrefsStore>(); }

  Preferences& Store() { return _store; }
  const MyPlayerPrefs& Global() const { return _global_instance; }
  std::optional<MyPlayerPrefs>& User() { return _user_instance; }
  MyPlayerPrefs& InvalidUser() {
    // Made on first need and then kept; account 0 gives its keys the prefix "uid_0".
    if (!_invalid_user_instance) _invalid_user_instance.emplace(0);
    return *_invalid_user_instance;
  }

 private:
  std::filesystem::path Folder(Engine& engine) {
    const std::filesystem::path& user_data = engine.Options().user_data;
    if (!user_data.empty()) return user_data / kSettingsFolder;
    std::string pattern = (std::filesystem::temp_directory_path() / "brevink-settings-XXXXXX").string();
    // mkdtemp overwrites the six X's in place with a unique ending and creates the folder for the
    // owner alone, so it needs a writable string, and `pattern` holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
      LogError("cannot make a folder for the settings: " + pattern);
      // user_data is empty here, so this is the relative path "settings". _scratch_folder stays
      // empty too, and the destructor removes nothing.
      return user_data / kSettingsFolder;
    }
    _scratch_folder = pattern;
    return _scratch_folder / kSettingsFolder;
  }

  std::filesystem::path _scratch_folder;  // declared before _store: Folder() fills it
  Preferences _store;
  MyPlayerPrefs _global_instance;
  std::optional<MyPlayerPrefs> _user_instance;
  std::optional<MyPlayerPrefs> _invalid_user_instance;
};

Preferences& Store() { return PlayerPrefsStore::Current().Store(); }

}  // namespace

// The separating dot is not part of the prefix; RealKey adds it.
MyPlayerPrefs::MyPlayerPrefs(int32_t uid) : _prefix("uid_" + std::to_string(uid)) {}

MyPlayerPrefs MyPlayerPrefs::GlobalInstance() { return PlayerPrefsStore::Current().Global(); }

MyPlayerPrefs MyPlayerPrefs::UserInstance() {
  PlayerPrefsStore& state = PlayerPrefsStore::Current();
  if (const std::optional<MyPlayerPrefs>& user = state.User()) return *user;
  LogError("user instance is null. you should use UserInstance after SetUid and before ClearUid.");
  return state.InvalidUser();
}

void MyPlayerPrefs::SetUid(int32_t uid) { PlayerPrefsStore::Current().User().emplace(uid); }

void MyPlayerPrefs::ClearUid() { PlayerPrefsStore::Current().User().reset(); }

bool MyPlayerPrefs::Save() { return Store().Save(); }

void MyPlayerPrefs::DeleteAll() { Store().DeleteAll(); }

std::string MyPlayerPrefs::RealKey(std::string_view key) const {
  // An empty prefix marks the device-wide instance, whose keys pass unchanged. For account 12 the
  // key "x" becomes "uid_12.x". The dot keeps accounts apart: without it, account 1 with key "2x"
  // would share "uid_12x" with it.
  if (_prefix.empty()) return std::string(key);
  std::string real = _prefix;
  real += '.';
  real += key;
  return real;
}

void MyPlayerPrefs::SetInt(std::string_view key, int32_t value) const { Store().SetInt(RealKey(key), value); }

int32_t MyPlayerPrefs::GetInt(std::string_view key, int32_t default_value) const {
  return Store().GetInt(RealKey(key), default_value);
}

void MyPlayerPrefs::SetFloat(std::string_view key, float value) const { Store().SetFloat(RealKey(key), value); }

float MyPlayerPrefs::GetFloat(std::string_view key, float default_value) const {
  return Store().GetFloat(RealKey(key), default_value);
}

void MyPlayerPrefs::SetString(std::string_view key, std::string_view value) const {
  Store().SetString(RealKey(key), value);
}

std::string MyPlayerPrefs::GetString(std::string_view key, std::string_view default_value) const {
  return Store().GetString(RealKey(key), default_value);
}

bool MyPlayerPrefs::HasKey(std::string_view key) const { return Store().HasKey(RealKey(key)); }

void MyPlayerPrefs::DeleteKey(std::string_view key) const { Store().DeleteKey(RealKey(key)); }

}  // namespace brevink
