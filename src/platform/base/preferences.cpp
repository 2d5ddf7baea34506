/*
 * Keeps typed settings in a sorted map in memory: the constructor loads them from a JSON file, the
 * setters and deletes change only the map, and Save writes the whole map back. Load takes a file
 * entirely or hands it to SetAside, which renames it out of the way. When that rename fails,
 * _writable turns false and Save refuses, so the file left in place is not overwritten. Keys are
 * repaired to valid UTF-8 both when stored and when looked up, so the two meet on the same entry.
 */
#include "platform/base/preferences.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>  // renameat2
#include <utf8.h>

#include <boost/json.hpp>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/base/files.hpp"
#include "platform/base/log.hpp"

namespace brevink {

namespace fs = std::filesystem;
namespace json = boost::json;

// The file: {"format": 1, "values": {"<key>": {"int": 5} | {"float": "0.1"} | {"string": "..."}}}.
// Floats are written as their shortest exact decimal text, since JSON has no infinities or NaN.
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr std::string_view kDamagedSuffix = ".damaged";
constexpr int64_t kFormat = 1;
// Counts the names tried, not the suffix numbers: ".damaged" comes first, then ".damaged.1" up to
// ".damaged.99".
constexpr int kMaxDamagedCopies = 100;
constexpr std::string_view kLogContext = "preferences";

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  return valid;
}

std::string FloatText(float value) {
  char buffer[64];
  // to_chars writes no terminating zero, so the length comes from result.ptr. The shortest form of
  // a float fits easily in 64 characters, and infinities and NaN become words that from_chars
  // reads back.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloatText(std::string_view text) {
  float value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "0.1x" stops at the "x" and is refused, as are an empty
  // text and a value beyond float.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The value of a tagged entry ({"int": 5}, {"float": "0.1"} or {"string": "..."}); none when malformed.
std::optional<std::variant<int32_t, float, std::string>> ReadValue(std::string_view kind, const json::value& value) {
  if (kind == "int" && value.is_int64()) {
    int64_t number = value.get_int64();
    // JSON integers arrive as 64 bits; without this test 2147483648 would wrap to -2147483648 in
    // the cast.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(number);
  }
  if (kind == "float" && value.is_string()) {
    std::optional<float> real = ParseFloatText(value.get_string());
    if (!real) return std::nullopt;
    return *real;
  }
  if (kind == "string" && value.is_string()) return std::string(value.get_string());
  return std::nullopt;
}

/// Moves `from` to `to` unless `to` exists; false when it does or the move fails.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two codes mean that the flag is not supported. With any other failure errno stays as it
  // is, for SetAside to read.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: check, then move (the folder is ours alone).
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) {
    // Set by hand so that both branches report a taken name alike; SetAside goes on to the next
    // name only on EEXIST.
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Preferences::Preferences(const fs::path& folder) : _path(folder / kFileName) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    if (CreateFolders(folder)) {
      // Only a folder created here gets these permissions; one that already exists keeps its own.
      fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    } else {
      LogError("cannot create the folder " + folder.string(), kLogContext);
    }
  }
  Load();
}

void Preferences::Load() {
  std::error_code error;
  // No file is the normal first run: the map stays empty and nothing is logged. symlink_status
  // looks at the link itself, so a link to nothing counts as present.
  if (!fs::exists(fs::symlink_status(_path, error))) return;
  std::optional<Bytes> bytes = ReadFile(_path);
  if (!bytes) return SetAside("cannot be read");

  json::value root = json::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
  if (error) return SetAside("is not valid JSON: " + error.message());
  const json::object* top = root.if_object();
  const json::value* format = top ? top->if_contains("format") : nullptr;
  if (!format || !format->is_int64() || format->as_int64() != kFormat) return SetAside("has an unknown format");
  const json::value* values = top->if_contains("values");
  if (!values || !values->is_object()) return SetAside("has no values");

  // Filled apart from _values, so a malformed entry halfway through leaves the settings empty
  // rather than partly loaded.
  std::map<std::string, Value, std::less<>> loaded;
  for (const auto& [key, entry] : values->get_object()) {
    const json::object* tagged = entry.if_object();
    // Exactly one member, the kind and its value; this also makes begin() valid below.
    if (!tagged || tagged->size() != 1) return SetAside("has a malformed value");
    std::optional<Value> value = ReadValue(tagged->begin()->key(), tagged->begin()->value());
    if (!value) return SetAside("has a malformed value");
    loaded[std::string(key)] = std::move(*value);
  }
  _values = std::move(loaded);
}

void Preferences::SetAside(std::string_view reason) {
  fs::path aside = _path;
  aside += kDamagedSuffix;
  for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
    if (RenameWithoutReplacing(_path, aside)) {
      LogError(fmt::format("the settings store {} {}; it was moved to {} and the settings start empty", _path.string(),
                           reason, aside.string()),
               kLogContext);
      return;
    }
    // Only a taken name is worth another try; any other error would meet the next name too, and
    // errno is kept for the message.
    if (errno != EEXIST) break;
    aside = _path;
    aside += fmt::format("{}.{}", kDamagedSuffix, copy);
  }
  _writable = false;
  LogError(fmt::format("the settings store {} {} and cannot be moved aside ({}); settings will not be saved this run",
                       _path.string(), reason, std::strerror(errno)),
           kLogContext);
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  // The map compares keys as views, so a valid key is looked up without building a string. get_if
  // then gives null for a value of another kind, which the getters treat like a missing key.
  auto it = utf8::is_valid(key.begin(), key.end()) ? _values.find(key) : _values.find(ValidUtf8(key));
  return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Assignment replaces the whole variant, whatever kind it held. Keys that differ only in invalid
// bytes can be repaired to the same text and then share one entry.
void Preferences::SetInt(std::string_view key, int32_t value) { _values[ValidUtf8(key)] = value; }

int32_t Preferences::GetInt(std::string_view key, int32_t default_value) const {
  const int32_t* value = Find<int32_t>(key);
  return value ? *value : default_value;
}

void Preferences::SetFloat(std::string_view key, float value) { _values[ValidUtf8(key)] = value; }

float Preferences::GetFloat(std::string_view key, float default_value) const {
  const float* value = Find<float>(key);
  return value ? *value : default_value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  _values[ValidUtf8(key)] = ValidUtf8(value);
}

std::string Preferences::GetString(std::string_view key, std::string_view default_value) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(default_value);
}

bool Preferences::HasKey(std::string_view key) const {
  return utf8::is_valid(key.begin(), key.end()) ? _values.contains(key) : _values.contains(ValidUtf8(key));
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = utf8::is_valid(key.begin(), key.end()) ? _values.find(key) : _values.find(ValidUtf8(key));
  if (it != _values.end()) _values.erase(it);
}

// The file keeps its old values until the next Save.
void Preferences::DeleteAll() { _values.clear(); }

bool Preferences::Save() {
  if (!_writable) {
    LogError("not saved: the damaged store could not be moved aside", kLogContext);
    return false;
  }
  json::object values;
  for (const auto& [key, value] : _values) {
    json::object tagged;
    // The tags written here must match the kinds that ReadValue knows, or the next Load sets the
    // whole file aside.
    if (auto* number = std::get_if<int32_t>(&value)) {
      tagged["int"] = *number;
    } else if (auto* real = std::get_if<float>(&value)) {
      tagged["float"] = FloatText(*real);
    } else {
      tagged["string"] = std::get<std::string>(value);
    }
    values[key] = std::move(tagged);
  }
  json::object root;
  root["format"] = kFormat;
  root["values"] = std::move(values);
  std::string text = json::serialize(root);
  return WriteFileAtomic(_path, ToBytes(text), eFileMode::OwnerOnly);
}

}  // namespace brevink
