/*
 * Remembers each call site by file and line in a set that lives for the whole run, under a mutex
 * so that threads can share it.
 */
#include "platform/base/unfinished.hpp"

#include <mutex>
#include <set>
#include <string>

#include "platform/base/log.hpp"

namespace brevink {

void Unfinished(std::string_view what, std::source_location where) {
  static std::mutex mutex;
  static std::set<std::pair<std::string, unsigned>> warned;
  std::lock_guard lock(mutex);
  if (!warned.emplace(where.file_name(), where.line()).second) return;
  LogWarning(std::string("not built yet: ") + std::string(what));
}

}  // namespace brevink
