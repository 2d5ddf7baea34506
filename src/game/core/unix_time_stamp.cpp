/*
 * Converts between whole seconds and calendar date-times by tick arithmetic around one shared
 * epoch value, and reads stamps from text.
 */
#include "game/core/unix_time_stamp.hpp"

#include "platform/base/number.hpp"

namespace brevink {

const DateTime UnixTimeStamp::UnixEpoch = DateTime::FromTicks(DateTime::kUnixEpochTicks);

DateTime UnixTimeStamp::ToUtcDateTime() const { return DateTime::FromUnixSeconds(Value); }

DateTime UnixTimeStamp::ToLocalDateTime(int32_t offset_hours) const {
  return ToUtcDateTime().Add(TimeSpan::FromHours(offset_hours));
}

int64_t UnixTimeStamp::FromUtcDateTime(const DateTime& time) {
  return (time - UnixEpoch).Ticks() / TimeSpan::kTicksPerSecond;
}

// The offset is taken off before the division: 08:00 on 1970-01-01 with an offset of 8 gives 0.
int64_t UnixTimeStamp::FromLocalDateTime(const DateTime& time, int32_t offset_hours) {
  TimeSpan since_epoch = (time - UnixEpoch) - TimeSpan::FromHours(offset_hours);
  return since_epoch.Ticks() / TimeSpan::kTicksPerSecond;
}

UnixTimeStamp UnixTimeStamp::Parse(std::string_view text) { return UnixTimeStamp(ParseInt64(text)); }

bool UnixTimeStamp::TryParse(std::string_view text, UnixTimeStamp& stamp) {
  // The stamp is written even on failure, so the caller's earlier value is lost.
  int64_t value = 0;
  bool parsed = TryParseInt64(text, value);
  stamp = UnixTimeStamp(value);
  return parsed;
}

}  // namespace brevink
