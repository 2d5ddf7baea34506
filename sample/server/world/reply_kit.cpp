/*
 * Builds the JSON reply strings that the rules return and reads fields out of request bodies.
 * Replies share one envelope, in which "c" is 0 for success and actions travel as code and text
 * pairs under "d". The readers parse the request anew on each call and fall back to an empty text
 * or 0.
 */
#include "reply_kit.hpp"

#include <chrono>
#include <sstream>
#include <stdexcept>

#include "platform/base/json.hpp"

namespace brevink::sample {

namespace {
constexpr int64_t kEpoch2022UnixSeconds = 1'640'995'200;

// The result points into `parsed`, so the caller must keep that object alive while using it.
const boost::json::value* Body(const JsonParseResult& parsed) {
  return parsed.value ? FindField(*parsed.value, "d") : nullptr;
}
}  // namespace

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t ServerNowMillis(int offset_hours) {
  const int64_t unix_millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // An offset of 8 hours adds 28,800,000 ms, so one second after the 2022 epoch gives 28,801,000.
  return unix_millis + offset_hours * int64_t{3'600'000} - kEpoch2022UnixSeconds * 1000;
}

boost::json::object Action(int code, std::string value) { return {{"a", code}, {"v", std::move(value)}}; }

std::string Actions(int64_t w, int offset_hours, boost::json::array actions) {
  boost::json::object reply{
      {"c", 0}, {"p", ServerNowMillis(offset_hours)}, {"w", w}, {"t", 11}, {"d", {{"al", std::move(actions)}}}};
  return WriteJson(reply);
}

std::string Empty(int64_t w, int offset_hours) {
  return WriteJson(boost::json::object{{"c", 0}, {"p", ServerNowMillis(offset_hours)}, {"w", w}});
}

std::string Refusal(int64_t code, int64_t w, std::string_view text) {
  return WriteJson(boost::json::object{{"c", code}, {"w", w}, {"m", text}});
}

std::string BodyText(std::string_view request, std::string_view key) {
  JsonParseResult parsed = ParseJson(request);
  const boost::json::value* body = Body(parsed);
  return body ? GetString(*body, key) : std::string();
}

int64_t BodyInt(std::string_view request, std::string_view key) {
  JsonParseResult parsed = ParseJson(request);
  const boost::json::value* body = Body(parsed);
  return body ? GetInt(*body, key, 0) : 0;
}

// Empty text gives no parts, and a trailing separator adds none: "a,b," gives two, while "a,,b"
// gives three with an empty middle.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::stringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

// Reads leading digits, so "12x" gives 12; text without a number, or one out of range, gives -1.
int ToInt(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return -1;
  }
}

// `total` is the balance after the gain, so callers add first: 500 plus 20 is sent as "1^520^20".
boost::json::object Currency(int64_t total, int64_t gain) {
  return Action(10, "1^" + std::to_string(total) + "^" + std::to_string(gain));
}

}  // namespace brevink::sample
