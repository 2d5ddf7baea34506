/*
 * Fills table texts used as formats and writes scaled percentages; the one-value form wraps its
 * value in a list, so both forms handle a malformed format in one place.
 */
#include "game/tables/units/cell_text.hpp"

#include "game/core/scaled_integer.hpp"
#include "game/core/utils.hpp"
#include "platform/base/error.hpp"
#include "platform/base/log.hpp"

namespace brevink::cell_text {

std::string FormatCell(std::string_view format, const FormatArg& value) {
  return FormatCell(format, std::initializer_list<FormatArg>{value});
}

std::string FormatCell(std::string_view format, std::initializer_list<FormatArg> values) {
  try {
    return FormatList(format, std::span<const FormatArg>(values.begin(), values.size()));
  } catch (const FormatError& error) {
    LogError(std::string("malformed format in a table cell: ").append(format));
    return std::string(format);
  }
}

// 1250 gives "12.5" and 10000 gives "100".
std::string PercentText(int32_t scaled) { return Utils::ToString1(ScaledInteger::ConvertToPercent(scaled)); }

}  // namespace brevink::cell_text
