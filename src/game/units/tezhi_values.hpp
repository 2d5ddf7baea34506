// Values of technique-system traits: one property of a trait and one condition that unlocks it, with
// their texts from the trait tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/units/technique_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

template <class T>
class Type;

struct TeZhiProperty {
  static void Describe(Type<TeZhiProperty>& type);
  /// "kind^value", further parts ignored; null for fewer than two parts.
  static Ref<TeZhiProperty> Load(std::string_view text);
  static std::vector<Ref<TeZhiProperty>> LoadMulti(std::string_view text, char separator);
  /// The row's format with the value (a percent row as a whole percentage); logs a kind without a row.
  std::string GetDescription() const;

  eTeZhiPropertyType _type{};
  int32_t _value = 0;
};

struct TeZhiUnlockRequirement {
  static void Describe(Type<TeZhiUnlockRequirement>& type);
  /// "kind" or "kind^value"; null for the empty text.
  static Ref<TeZhiUnlockRequirement> Load(std::string_view text);
  static std::vector<Ref<TeZhiUnlockRequirement>> LoadMulti(std::string_view text, char separator);
  std::string GetDescription() const;

  eTeZhiUnlockType _type{};
  int32_t _value = 0;
};

}  // namespace brevink
