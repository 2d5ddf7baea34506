// Texts of the progression widgets that come from tables and localisation: their formats arrive by
// download, so a malformed one is logged and shown as it stands rather than stopping the view. Beside them,
// the small pieces that several of these widgets show: a two-digit clock part and the share of a fill.
#pragma once

#include <cstdint>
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

/// A part of a date or clock in two digits.
inline std::string TwoDigits(int32_t value) { return Format("{0:D2}", value); }

/// A share of a whole for a fill; nothing of a zero whole.
inline float Share(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0.0f; }

}  // namespace brevink
