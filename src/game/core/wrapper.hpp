// A mutable value passed by reference between subsystems.
#pragma once

#include <cstdint>

namespace brevink {

template <class T>
class Wrapper {
 public:
  const T& Value() const { return _value; }
  void SetValue(T value) { _value = std::move(value); }

 private:
  T _value{};
};

using IntWrapper = Wrapper<std::int32_t>;

}  // namespace brevink
