/*
 * Keeps the entries in a vector and searches it from the front, so each lookup is a linear pass.
 */
#include "platform/tween/tween_arguments.hpp"

#include "platform/base/error.hpp"

namespace brevink {

void TweenArguments::Add(std::string key, TweenArgument value) {
  if (Has(key)) throw ArgumentError("tween argument \"" + key + "\" given twice");
  _entries.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into `_entries`, so a later Add that makes the vector grow invalidates it.
const TweenArgument* TweenArguments::Find(std::string_view key) const {
  for (const auto& [name, value] : _entries) {
    if (name == key) return &value;
  }
  return nullptr;
}

void TweenArguments::WrongKind(std::string_view key) {
  throw ArgumentError("tween argument \"" + std::string(key) + "\" has the wrong kind of value");
}

}  // namespace brevink
