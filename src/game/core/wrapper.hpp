// A mutable value passed by reference between subsystems.
#pragma once

#include <cstdint>

namespace brevink {

template <class T>
class Type;

template <class T>
class Wrapper {
 public:
  /// Scripts read the value with `Value()` and write it with `SetValue(v)`.
  static void Describe(Type<Wrapper>& type) {
    type.Method("Value", &Wrapper::Value).Method("SetValue", &Wrapper::SetValue);
  }

  const T& Value() const { return _value; }
  void SetValue(T value) { _value = std::move(value); }

 private:
  T _value{};
};

using IntWrapper = Wrapper<std::int32_t>;

}  // namespace brevink
