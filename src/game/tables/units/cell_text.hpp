// Small readings shared by the unit and technique tables' getters: a table cell used as a "{0}" format, and a scaled
// percentage written with one decimal.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/format.hpp"
#include "platform/base/number.hpp"

namespace brevink::cell_text {

/// `format` with {0} = `value`. A malformed format from a table is logged and shown as it stands.
std::string FormatCell(std::string_view format, const FormatArg& value);
/// The same with several values, {0} first.
std::string FormatCell(std::string_view format, std::initializer_list<FormatArg> values);

/// A scaled integer (10000 for 100 %) as its percentage with one decimal, a trailing ".0" dropped.
std::string PercentText(int32_t scaled);

}  // namespace brevink::cell_text
