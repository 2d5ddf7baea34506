#include "platform/base/json.hpp"

#include <utf8.h>

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace brevink {

namespace {

std::string PlaceOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::string_view before = text.substr(0, offset);
  std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  std::size_t line_start = before.rfind('\n');
  std::size_t column = offset - (line_start == std::string_view::npos ? 0 : line_start + 1) + 1;
  return fmt::format("line {}, column {}", line, column);
}

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
  boost::json::parse_options options;
  options.max_depth = kJsonMaxDepth;
  boost::json::stream_parser parser({}, options);
  boost::system::error_code error;
  std::size_t used = parser.write(text.data(), text.size(), error);
  if (!error) parser.finish(error);
  JsonParseResult result;
  if (error) {
    result.error = fmt::format("{} at {}", error.message(), PlaceOf(text, used));
  } else {
    result.value = parser.release();
  }
  return result;
}

std::string WriteJson(const boost::json::value& value) {
  std::string text = boost::json::serialize(value);
  // The writer copies string bytes as they are; only they can be invalid, and a replacement
  // character inside a string literal keeps the text valid JSON.
  if (utf8::is_valid(text.begin(), text.end())) return text;
  std::string valid;
  valid.reserve(text.size());
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  return valid;
}

const boost::json::value* FindField(const boost::json::value& value, std::string_view key) {
  const boost::json::object* object = value.if_object();
  return object ? object->if_contains(key) : nullptr;
}

bool HasField(const boost::json::value& value, std::string_view key) { return FindField(value, key) != nullptr; }

std::int64_t GetInt(const boost::json::value& value, std::string_view key, std::int64_t fallback) {
  const boost::json::value* field = FindField(value, key);
  if (!field || !field->is_number()) return fallback;
  boost::system::error_code error;
  std::int64_t number = field->to_number<std::int64_t>(error);
  return error ? fallback : number;
}

double GetNumber(const boost::json::value& value, std::string_view key, double fallback) {
  const boost::json::value* field = FindField(value, key);
  return field && field->is_number() ? field->to_number<double>() : fallback;
}

std::string GetString(const boost::json::value& value, std::string_view key, std::string_view fallback) {
  const boost::json::value* field = FindField(value, key);
  return field && field->is_string() ? std::string(field->get_string()) : std::string(fallback);
}

const boost::json::object* GetObject(const boost::json::value& value, std::string_view key) {
  const boost::json::value* field = FindField(value, key);
  return field ? field->if_object() : nullptr;
}

const boost::json::array* GetArray(const boost::json::value& value, std::string_view key) {
  const boost::json::value* field = FindField(value, key);
  return field ? field->if_array() : nullptr;
}

bool RemoveField(boost::json::object& object, std::string_view key) { return object.stable_erase(key) > 0; }

}  // namespace brevink
