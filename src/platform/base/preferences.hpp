// The settings store: small int, float and string values kept on the device between runs. It lives
// in one owner-only JSON file in a folder of its own; give it a folder outside every folder that
// downloaded file names are resolved in, so that no download can replace it. Values are exact:
// every 32-bit int, every float (infinities and NaN included) and any UTF-8 text come back as stored.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace brevink {

class Preferences {
 public:
  /// Opens the store "preferences.json" in `folder`, creating the folder owner-only when missing, and
  /// loads it. A store that cannot be read is renamed aside ("preferences.json.damaged", or with a
  /// number after it when that name is taken) with a logged error, and the store starts empty.
  explicit Preferences(const std::filesystem::path& folder);

  // A key holds one value of one kind; setting a value of another kind replaces it. Reading a key of
  // another kind, or a missing one, gives the default. Invalid UTF-8 in keys and texts becomes U+FFFD.
  void SetInt(std::string_view key, int32_t value);
  int32_t GetInt(std::string_view key, int32_t default_value = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the whole store to disk, replacing the file atomically; false (and logged) on failure.
  bool Save();

  const std::filesystem::path& Path() const { return _path; }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void Load();
  void SetAside(std::string_view reason);
  template <class T>
  const T* Find(std::string_view key) const;

  std::filesystem::path _path;
  std::map<std::string, Value, std::less<>> _values;
  bool _writable = true;  // false when a damaged store could not be moved out of the way
};

}  // namespace brevink
