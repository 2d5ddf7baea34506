// UnixTimeStamp: a point in time as the game server gives it, in whole seconds since 1970-01-01
// 00:00:00 UTC, and its conversions to calendar date-times in UTC or in the server's time zone (a
// whole number of hours east of UTC). The device's own time zone never plays a part.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/base/date_time.hpp"
#include "platform/engine/field_codecs.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

class UnixTimeStamp {
 public:
  static const DateTime UnixEpoch;

  constexpr UnixTimeStamp() = default;
  constexpr explicit UnixTimeStamp(int64_t value) : Value(value) {}

  /// These raise ArgumentError when the date-time would leave the calendar's years 1 to 9999.
  DateTime ToUtcDateTime() const;
  /// The server's wall-clock time: the epoch plus Value seconds plus `offset_hours` hours.
  DateTime ToLocalDateTime(int32_t offset_hours) const;

  /// Whole seconds from the epoch to `time`, fractions truncated toward zero.
  static int64_t FromUtcDateTime(const DateTime& time);
  /// The same for a wall-clock time of the zone `offset_hours` east of UTC; raises ArgumentError for
  /// an offset beyond any date-time.
  static int64_t FromLocalDateTime(const DateTime& time, int32_t offset_hours);

  /// A decimal 64-bit integer, blanks around allowed; raises ParseError for other text.
  static UnixTimeStamp Parse(std::string_view text);
  /// False and a stamp of 0 for text that Parse refuses.
  static bool TryParse(std::string_view text, UnixTimeStamp& stamp);

  std::string ToString() const { return std::to_string(Value); }

  friend int64_t operator-(UnixTimeStamp a, UnixTimeStamp b) { return a.Value - b.Value; }
  friend UnixTimeStamp operator+(UnixTimeStamp a, int64_t seconds) { return UnixTimeStamp(a.Value + seconds); }
  friend constexpr auto operator<=>(UnixTimeStamp, UnixTimeStamp) = default;

  int64_t Value = 0;
};

/// A time stamp is its seconds wherever it is described or crosses to scripts, so that scripts
/// compare and subtract stamps as numbers.
template <>
struct FieldCodec<UnixTimeStamp> {
  static void Load(UnixTimeStamp& field, const boost::json::value& value, LoadContext& context) {
    field = UnixTimeStamp(
        detail::JsonInteger(value, context, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()));
  }
  static void Push(ScriptStack& stack, UnixTimeStamp value) { stack.PushInteger(value.Value); }
  static UnixTimeStamp Pull(ScriptStack& stack, int index, std::string_view name) {
    return UnixTimeStamp(stack.ToInteger(index, name));
  }
};

}  // namespace brevink

template <>
struct std::hash<brevink::UnixTimeStamp> {
  std::size_t operator()(brevink::UnixTimeStamp stamp) const noexcept { return std::hash<int64_t>{}(stamp.Value); }
};
