// MyPlayerPrefs: the small settings that the client and the hot-update side keep on the device between
// runs. One device-wide store, and one per logged-in account whose keys carry the prefix "uid_" + the
// account id + ".", so that accounts sharing a device keep their settings apart. A store holds no
// values itself: every read and write goes to the engine's settings file, which is owner-only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brevink {

class MyPlayerPrefs {
 public:
  /// The device-wide keys, unchanged.
  MyPlayerPrefs() = default;
  /// The keys of account `uid`: "uid_" + uid + "." + key.
  explicit MyPlayerPrefs(int32_t uid);

  static MyPlayerPrefs GlobalInstance();
  /// The current account's store; before SetUid and after ClearUid an error is logged on every access
  /// and the keys of account 0 are used instead.
  static MyPlayerPrefs UserInstance();
  /// Makes account `uid` the current one, replacing any previous one.
  static void SetUid(int32_t uid);
  static void ClearUid();

  /// Writes the whole settings file at once; false, with the reason logged, when that fails.
  static bool Save();
  /// Removes every key, device-wide and per account alike.
  static void DeleteAll();

  void SetInt(std::string_view key, int32_t value) const;
  int32_t GetInt(std::string_view key, int32_t default_value = 0) const;
  void SetFloat(std::string_view key, float value) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  void SetString(std::string_view key, std::string_view value) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key) const;

  const std::string& Prefix() const { return _prefix; }
  /// The key as the settings file keeps it.
  std::string RealKey(std::string_view key) const;

 private:
  std::string _prefix;
};

}  // namespace brevink
