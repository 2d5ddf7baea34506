// Copies of request and reply texts fit for the log: credential values are replaced by "***" at
// any depth, and a text that is not JSON is told only by its length, since it may quote a secret.
#pragma once

#include <string>
#include <string_view>

#include <boost/json/value.hpp>

namespace brevink {

/// The compact text of `value` with every credential field masked.
std::string MaskedJson(const boost::json::value& value);
/// The same for a JSON text; for anything else "(N bytes, not JSON)".
std::string MaskedText(std::string_view text);

}  // namespace brevink
