// GlobalUtils: a date ordinal, an empty share hook, and the routine that reads today's date from the
// time-reference page, whose address is a setting.
#pragma once

#include <cstdint>
#include <string>

#include "game/server/self_date.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class Engine;

/// Where the time-reference page lives: scheme and host, e.g. "https://example.org"; set from the
/// configuration. The page's path is fixed.
struct TimePageSetting {
  explicit TimePageSetting(Engine&) {}
  std::string _host;
};

class GlobalUtils {
 public:
  /// An ordinal that orders dates (31-day months, 372-day years) without being a day count.
  static std::int32_t GetDay(std::int32_t year, std::int32_t month, std::int32_t day);
  static void ShareToWechat(bool fromTitleScene);
  /// Resets `svr_time`, then fills it from the time-reference page; a failed read leaves it reset.
  static Routine GetTime(Ref<SelfDate> svr_time);

  static constexpr const char* kTimePagePath = "/rb";
};

}  // namespace brevink
