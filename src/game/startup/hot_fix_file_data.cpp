#include "game/startup/hot_fix_file_data.hpp"

#include <boost/json.hpp>

#include "platform/base/format.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr std::string_view kTestSuffix = ".test";

bool ReadInt32(const boost::json::object& json, std::string_view key, int32_t& value) {
  const boost::json::value* field = json.if_contains(key);
  if (!field) return false;
  if (field->is_int64() && field->as_int64() >= INT32_MIN && field->as_int64() <= INT32_MAX) {
    value = static_cast<int32_t>(field->as_int64());
    return true;
  }
  if (field->is_uint64() && field->as_uint64() <= INT32_MAX) {
    value = static_cast<int32_t>(field->as_uint64());
    return true;
  }
  return false;
}

bool ReadString(const boost::json::object& json, std::string_view key, std::string& value) {
  const boost::json::value* field = json.if_contains(key);
  if (!field || !field->is_string()) return false;
  value = std::string(field->as_string());
  return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  std::string_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t index = 0; index < suffix.size(); ++index) {
    char c = tail[index];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[index]) return false;
  }
  return true;
}

}  // namespace

Ref<HotFixFileData> HotFixFileData::Load(const boost::json::value& json) {
  const boost::json::object* object = json.if_object();
  if (!object) return {};
  auto entry = MakeRef<HotFixFileData>();
  if (!ReadInt32(*object, "id", entry->_id) || !ReadString(*object, "filename", entry->_file_name) ||
      !ReadString(*object, "version", entry->_version) || !ReadString(*object, "md5", entry->_md5) ||
      !ReadInt32(*object, "platform", entry->_platform) || !ReadInt32(*object, "filesize", entry->_file_size)) {
    return {};
  }
  return entry;
}

std::string HotFixFileData::GetLocalFileName() const {
  if (!EndsWithIgnoringCase(_file_name, kTestSuffix)) return _file_name;
  return _file_name.substr(0, _file_name.size() - kTestSuffix.size());
}

AppVersionCode::AppVersionCode(std::optional<std::string> code) : _code(code.value_or("")) {
  std::vector<std::string> parts = Split(_code, '.');
  int32_t* numbers[] = {&_major, &_minor, &_revision};
  for (std::size_t index = 0; index < 3 && index < parts.size(); ++index) {
    if (!TryParseInt32(parts[index], *numbers[index])) *numbers[index] = 0;
  }
}

std::string AppVersionCode::ToString() const { return Format("{0}.{1}.{2}", _major, _minor, _revision); }

// The hot-update side reads the version on record to check it again later.
void AppVersionCode::Describe(Type<AppVersionCode>& type) {
  type.Field("_code", &AppVersionCode::_code)
      .Field("_major", &AppVersionCode::_major)
      .Field("_minor", &AppVersionCode::_minor)
      .Field("_revision", &AppVersionCode::_revision)
      .Method("Code", &AppVersionCode::Code)
      .Method("ToString", &AppVersionCode::ToString);
}

}  // namespace brevink
