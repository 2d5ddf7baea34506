// Thin helpers over Boost.JSON: a parse that says where it failed, the compact writer, and typed
// reads of object fields with defaults. Boost.JSON's objects keep their keys in insertion order
// and its numbers keep 64-bit integers exact. To remove a key without reordering the others use
// RemoveField (the object's own `erase` moves the last key into the gap).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace brevink {

/// The outcome of ParseJson: a value, or the reason and place of the failure.
struct JsonParseResult {
  std::optional<boost::json::value> value;
  /// Empty on success, else for instance "expected comma at line 3, column 7".
  std::string error;

  explicit operator bool() const { return value.has_value(); }
};

/// Nesting deeper than this fails to parse rather than exhausting the stack on destruction.
constexpr std::size_t kJsonMaxDepth = 256;

/// Parses one JSON text (RFC 8259), white space around it allowed; no comments, no trailing commas,
/// strings must be valid UTF-8. Integers stay exact in 64 bits (signed, or unsigned above the signed
/// range); other numbers become doubles.
JsonParseResult ParseJson(std::string_view text);

/// The compact text of `value`: no spaces or line breaks, keys in insertion order, integers exact.
/// A string holding invalid UTF-8 has each bad byte written as U+FFFD, so the text is always UTF-8.
std::string WriteJson(const boost::json::value& value);

/// Field `key` of `value` when `value` is an object that has it, else null.
const boost::json::value* FindField(const boost::json::value& value, std::string_view key);
bool HasField(const boost::json::value& value, std::string_view key);

/// Field `key` as an integer when it is a number that is exactly one in range, else `fallback`.
std::int64_t GetInt(const boost::json::value& value, std::string_view key, std::int64_t fallback = 0);
/// Field `key` when it is a number (of any kind), else `fallback`.
double GetNumber(const boost::json::value& value, std::string_view key, double fallback = 0);
/// Field `key` when it is a string, else `fallback`.
std::string GetString(const boost::json::value& value, std::string_view key, std::string_view fallback = {});
/// Field `key` when it is an object, else null.
const boost::json::object* GetObject(const boost::json::value& value, std::string_view key);
/// Field `key` when it is an array, else null.
const boost::json::array* GetArray(const boost::json::value& value, std::string_view key);

/// Removes `key` from `object`, keeping the others in order; false when it was absent.
bool RemoveField(boost::json::object& object, std::string_view key);

}  // namespace brevink
