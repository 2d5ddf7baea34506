// LoadAssetResult: where a file load delivers its outcome. The caller makes one, shares it with the
// loading routine and reads it once the routine has ended. No bytes (null) differs from empty bytes.
#pragma once

#include <optional>
#include <string>

#include "platform/base/bytes.hpp"

namespace brevink {

struct LoadAssetResult {
  std::optional<Bytes> _data;  // none when nothing was read
  std::string _path;           // the path or address that was read

  void Reset() {
    _data.reset();
    _path.clear();
  }
};

}  // namespace brevink
