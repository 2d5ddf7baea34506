// Marks a body that waits for a part of the client not yet written. Logs one warning per call site
// and lets the caller return a neutral value. One search for "Unfinished(" finds them all.
#pragma once

#include <source_location>
#include <string_view>

namespace brevink {

void Unfinished(std::string_view what, std::source_location where = std::source_location::current());

}  // namespace brevink
