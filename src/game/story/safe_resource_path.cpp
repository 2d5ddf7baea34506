/*
 * Accepts only relative, forward-slash paths; parts are compared whole after splitting, so
 * "a/../b" is refused while "a..b/c" passes.
 */
#include "game/story/safe_resource_path.hpp"

#include <string>

#include "platform/base/text.hpp"

namespace brevink {

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos) {
    return false;
  }
  for (const std::string& part : Split(path, '/')) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace brevink
