// TweenArguments: a tween described by a table of named values, as authored data gives it
// ("name", "position", "time", ...). Keys keep the order they were added in.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/vector.hpp"

namespace brevink {

using TweenArgument = std::variant<bool, float, std::string, Vector3>;

class TweenArguments {
 public:
  /// Adds `key`; raises ArgumentError when the table already holds it.
  void Add(std::string key, TweenArgument value);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// The value of `key`, or null.
  const TweenArgument* Find(std::string_view key) const;
  /// The value of `key` as a T; `fallback` when it is absent; ArgumentError when it holds another kind.
  template <class T>
  T Get(std::string_view key, T fallback) const;
  const std::vector<std::pair<std::string, TweenArgument>>& Entries() const { return _entries; }

 private:
  [[noreturn]] static void WrongKind(std::string_view key);
  std::vector<std::pair<std::string, TweenArgument>> _entries;
};

template <class T>
T TweenArguments::Get(std::string_view key, T fallback) const {
  const TweenArgument* found = Find(key);
  if (!found) return fallback;
  if (const T* value = std::get_if<T>(found)) return *value;
  WrongKind(key);
}

}  // namespace brevink
