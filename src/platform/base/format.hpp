// The one run-time "{0}" formatter. Format texts come from tables and localisation, written as
// composite formats: "{index[,alignment][:format]}", with "{{" and "}}" for braces. A malformed format, or an index
// past the arguments, raises FormatError; surplus arguments are fine. Nothing here reads the C locale: the point is
// ".", groups are ",", and bools are "True" and "False".
//
// Number formats: "D" and "Dn" (at least n digits), "Fn" (n decimals), "Nn" (n decimals with groups of
// thousands), "X" and "Xn" (hexadecimal), "G" and "R" (the plain form), and custom patterns of "0", "#"
// and "." such as "0.0", "0.00", "00" and "#.##". Floats without a format print their shortest form
// that reads back as the same float ("0.1", "1E+20"). Rounding goes half away from zero, applied to
// that shortest form, so 1.005 written "F2" gives "1.01" and 2.5 written "F0" gives "3". A result that
// rounds to zero has no minus sign.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/enum.hpp"

namespace brevink {

/// One argument of a format: an integer of any width, float, double, bool, text, or a described enum.
class FormatArg {
 public:
  FormatArg(bool value) : _kind(eKind::Bool), _bool(value) {}  // NOLINT(google-explicit-constructor)
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char> && !std::same_as<I, char8_t> &&
             !std::same_as<I, char16_t> && !std::same_as<I, char32_t> && !std::same_as<I, wchar_t>)
  FormatArg(I value)  // NOLINT(google-explicit-constructor)
      : _bits(static_cast<uint8_t>(sizeof(I) * 8)) {
    if constexpr (std::is_signed_v<I>) {
      _kind = eKind::Int;
      _int = value;
    } else {
      _kind = eKind::UInt;
      _uint = value;
    }
  }
  FormatArg(float value) : _kind(eKind::Float), _float(value) {}     // NOLINT(google-explicit-constructor)
  FormatArg(double value) : _kind(eKind::Double), _double(value) {}  // NOLINT(google-explicit-constructor)
  /// Characters write themselves, not their numbers; half of a UTF-16 pair writes U+FFFD.
  FormatArg(char value) : _kind(eKind::Text), _text(1, value) {}             // NOLINT(google-explicit-constructor)
  FormatArg(char16_t value) : FormatArg(static_cast<char32_t>(value)) {}     // NOLINT(google-explicit-constructor)
  FormatArg(char32_t value);                                                 // NOLINT(google-explicit-constructor)
  FormatArg(std::string_view value) : _kind(eKind::Text), _text(value) {}    // NOLINT(google-explicit-constructor)
  FormatArg(const std::string& value) : _kind(eKind::Text), _text(value) {}  // NOLINT(google-explicit-constructor)
  FormatArg(std::string&& value) : _kind(eKind::Text), _text(std::move(value)) {}  // NOLINT
  /// A null pointer writes nothing, like a missing text.
  FormatArg(const char* value) : _kind(eKind::Text), _text(value ? value : "") {}  // NOLINT
  template <DescribedEnum E>
  FormatArg(E value)  // NOLINT(google-explicit-constructor)
      : _kind(eKind::Enum),
        _int(static_cast<int32_t>(value)),
        _enum_name([](int32_t number) { return EnumName(static_cast<E>(number)); }) {}

  /// Appends the argument written with `format` (empty for the plain form); raises FormatError.
  void AppendTo(std::string& out, std::string_view format) const;
  std::string ToString(std::string_view format = {}) const {
    std::string out;
    AppendTo(out, format);
    return out;
  }

 private:
  enum class eKind : uint8_t { Bool, Int, UInt, Float, Double, Text, Enum };

  eKind _kind = eKind::Int;
  uint8_t _bits = 32;  // width of an integer, for hexadecimal of negative numbers
  bool _bool = false;
  int64_t _int = 0;
  uint64_t _uint = 0;
  float _float = 0;
  double _double = 0;
  std::string _text;
  std::string (*_enum_name)(int32_t) = nullptr;
};

/// `format` with each "{i...}" replaced by argument i; for argument lists built at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// `format` with each "{i...}" replaced by the i-th argument.
template <class... A>
std::string Format(std::string_view format, const A&... args) {
  if constexpr (sizeof...(A) == 0) {
    return FormatList(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(format, list);
  }
}

/// One value written with a number format ("F1", "0.00", "D2"), or plainly when `format` is empty.
template <class T>
std::string ToText(const T& value, std::string_view format = {}) {
  return FormatArg(value).ToString(format);
}

}  // namespace brevink
