// The errors that the client raises for broken input and for use of what no longer exists.
// The engine catches them at the edge of every hook, routine step and callback, logs them and goes on.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace brevink {

/// Base of every error that the client raises on purpose.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Use of an empty reference, or of an object that was destroyed.
class NullReferenceError : public Error {
 public:
  using Error::Error;
};

/// Text that does not have the expected form.
class ParseError : public Error {
 public:
  using Error::Error;
};

/// An index, taken from data, outside its container.
class IndexError : public Error {
 public:
  using Error::Error;
};

/// An integer division by zero, where the divisor came from data.
class DivideByZeroError : public Error {
 public:
  using Error::Error;
};

/// An argument outside what an operation accepts.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

/// A "{0}" composite format, or a number or date format inside one, that is malformed or asks for a
/// missing argument. Formats come from tables and localisation, so this is a data error.
class FormatError : public Error {
 public:
  using Error::Error;
};

/// Raises IndexError unless `index` lies in [0, size).
inline std::size_t CheckIndex(long long index, std::size_t size) {
  if (index < 0 || static_cast<unsigned long long>(index) >= size) {
    throw IndexError("index " + std::to_string(index) + " out of range 0.." + std::to_string(size));
  }
  return static_cast<std::size_t>(index);
}

/// Element `index` of a container, raising IndexError when it has none.
template <class Container>
decltype(auto) At(Container& container, long long index) {
  return container[CheckIndex(index, container.size())];
}

/// Integer quotient that raises DivideByZeroError for a zero divisor; wraps like the game's 32-bit sums.
template <class Int>
Int CheckedDivide(Int dividend, Int divisor) {
  if (divisor == 0) throw DivideByZeroError("division by zero");
  if constexpr (static_cast<Int>(-1) < 0) {
    if (divisor == -1) return static_cast<Int>(0) - dividend;  // the one quotient that overflows wraps
  }
  return dividend / divisor;
}

}  // namespace brevink
