// Texts of the progression widgets that come from tables and localisation: their formats arrive by
// download, so a malformed one is logged and shown as it stands rather than stopping the view.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"

namespace brevink {

template <class... A>
std::string FormatText(std::string_view format, const A&... args) {
  try {
    return Format(format, args...);
  } catch (const FormatError& error) {
    LogError(std::string("bad text format \"") + std::string(format) + "\": " + error.what());
    return std::string(format);
  }
}

}  // namespace brevink
