// Numbers from text and from floats: the one tolerant and one strict parse of integers and decimals,
// and the one safe float-to-integer cast. All of it ignores the C locale: "." is always the point.
#pragma once

#include <cstdint>
#include <string_view>

namespace brevink {

/// Tolerant integer parse: blanks around, an optional "+" or "-", decimal digits, nothing else.
/// Malformed text or a value beyond the type gives false and sets `value` to 0.
bool TryParseInt32(std::string_view text, int32_t& value);
bool TryParseInt64(std::string_view text, int64_t& value);

/// Tolerant decimal parse: blanks around, an optional sign, digits with an optional "." (at least one
/// digit on either side), an optional exponent ("e" or "E", optional sign, digits). No NaN, no infinity,
/// no hexadecimal. A value too large for the type fails (false and 0); one too small gives zero.
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);

/// The tolerant parses as a value: the number, or `fallback` for malformed text or a value beyond the type.
int32_t TolerantInt(std::string_view text, int32_t fallback = 0);
float TolerantFloat(std::string_view text, float fallback = 0);

/// Strict forms of the parses above: they raise ParseError instead of returning false.
int32_t ParseInt32(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// The safe float-to-integer cast: truncates toward zero, saturates at the limits of the result, and
/// gives 0 for NaN. A float argument converts to double exactly, so one form serves both.
int32_t FloatToInt(double value);
int64_t FloatToInt64(double value);

/// Nearest integer, halves to even (2.5 gives 2, 3.5 gives 4), through FloatToInt.
int32_t RoundToInt(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);

}  // namespace brevink
