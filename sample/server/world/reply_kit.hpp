// What every rule of the sample world builds its replies with: actions, reply envelopes, refusals, and
// readers of the request's body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

namespace brevink::sample {

constexpr int64_t kNoRuleCode = 1;
constexpr int64_t kResendCode = 18;

int64_t UnixNow();
/// Milliseconds since 2022-01-01 00:00 in the server's zone, now.
int64_t ServerNowMillis(int offset_hours);

/// One reply action: code and value text.
boost::json::object Action(int code, std::string value);
/// A reply that carries actions.
std::string Actions(int64_t w, int offset_hours, boost::json::array actions);
/// A reply without a body.
std::string Empty(int64_t w, int offset_hours);
/// An error reply with its code and a text for the log.
std::string Refusal(int64_t code, int64_t w, std::string_view text);

/// The body's text field `key`, empty when absent.
std::string BodyText(std::string_view request, std::string_view key);
/// The body's number field `key`, 0 when absent.
int64_t BodyInt(std::string_view request, std::string_view key);

/// Splits keeping empty pieces ("" gives none).
std::vector<std::string> Split(const std::string& text, char separator);
/// The number a text holds, -1 when it holds none.
int ToInt(const std::string& text);

/// Action 10: currency type 1 (spirit stones) ^ new total ^ gain.
boost::json::object Currency(int64_t total, int64_t gain);

}  // namespace brevink::sample
