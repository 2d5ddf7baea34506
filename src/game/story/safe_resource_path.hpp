// Resource paths that come from scripts and table cells stay inside the resource root: no absolute
// path, no drive, no backslash and no ".." step.
#pragma once

#include <string_view>

namespace brevink {

bool IsSafeResourcePath(std::string_view path);

}  // namespace brevink
