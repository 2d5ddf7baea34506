// The records of the hot-fix update: one entry of the server's file list, and the version text of a
// client ("major.minor.revision") that the list names as current.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/ref.hpp"

namespace boost::json {
class value;
}

namespace brevink {

template <class T>
class Type;

struct HotFixFileData {
  int32_t _id = 0;
  std::string _file_name;
  std::string _version;
  std::string _md5;
  int32_t _platform = 0;
  int32_t _file_size = 0;

  /// An entry from one JSON object holding all six keys with values of the right kind; else none.
  static Ref<HotFixFileData> Load(const boost::json::value& json);

  const std::string& GetServerFileName() const { return _file_name; }
  /// The server name without a final ".test" in any case; the file is stored under this name.
  std::string GetLocalFileName() const;
};

class AppVersionCode {
 public:
  /// Without a text (as a loader makes it), the empty version 0.0.0.
  explicit AppVersionCode(std::optional<std::string> code = std::nullopt);
  virtual ~AppVersionCode() = default;
  static void Describe(Type<AppVersionCode>& type);

  const std::string& Code() const { return _code; }
  virtual std::string ToString() const;

  std::string _code;
  int32_t _major = 0;
  int32_t _minor = 0;
  int32_t _revision = 0;
};

}  // namespace brevink
