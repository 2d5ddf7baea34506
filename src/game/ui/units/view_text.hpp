// Texts of the unit views built from table cells and localised texts used as "{0}" formats: such a
// text comes with the downloaded data, so a malformed one is logged and shown as it stands.
#pragma once

#include <string>
#include <string_view>

#include "game/core/localization_service.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"

namespace brevink::view_text {

template <class... A>
std::string FormatText(std::string_view format, const A&... args) {
  try {
    return Format(format, args...);
  } catch (const FormatError&) {
    LogError(std::string("malformed text format: ").append(format));
    return std::string(format);
  }
}

/// The localised text of `key` as the format.
template <class... A>
std::string FormatLocalized(std::string_view key, const A&... args) {
  return FormatText(LocalizationService::Get(key), args...);
}

}  // namespace brevink::view_text
