// Spiritual roots: one root (its element and strength) and the five roots of a character at one realm,
// with the compact texts in which tables and the server write them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

struct LingGenData {
  LingGenData() = default;
  LingGenData(int32_t type, int32_t value) : _type(type), _value(value) {}
  static void Describe(Type<LingGenData>& type);

  /// "type^value"; null unless there are exactly two parts; a part that is no number reads as 0.
  static Ref<LingGenData> Load(std::string_view text);
  Ref<LingGenData> Clone() const;

  int32_t _type = 0;  // eLingGen
  int32_t _value = 0;
};

/// A list of roots, shared by reference between a unit and the techniques that read it.
using LingGenList = std::vector<Ref<LingGenData>>;

struct LingGenCollect {
  static void Describe(Type<LingGenCollect>& type);

  /// "jin-mu-shui-huo-tu": part i is the root of element i + 1. Other than five parts logs and gives
  /// null; a part that is no number logs and is left out.
  static Ref<LingGenCollect> Load(std::string_view text);
  /// Five roots of strength 0.
  static Ref<LingGenCollect> Zero();
  /// A copy of the list and of every root in it.
  Ref<LingGenCollect> Clone() const;

  LingGenList _lg;
};

}  // namespace brevink
