// XinFaAttr: one attribute of a heart method, which either grows with the heart method's level or is
// a fixed amount from an unlock level on, both scaled by the heart method's quality.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/units/technique_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

template <class T>
class Type;

struct XinFaAttr {
  /// "kind" or "unlock level:kind"; null for the empty text or more parts. A number that is no
  /// integer raises ParseError.
  static Ref<XinFaAttr> Load(std::string_view text, eXinFaAttrUnlockType unlock_type, int32_t quality);
  int32_t GetValue(int32_t level) const;
  /// The value as text (a percent kind with one decimal, no sign); empty when the kind has no row.
  std::string GetValueStr(int32_t level) const;
  static void Describe(Type<XinFaAttr>& type);

  eXinFaAttr _id{};
  eXinFaAttrUnlockType _unlock_type = eXinFaAttrUnlockType::Growth;
  int32_t _unlock_level = 0;
  int32_t _quality = 0;
};

}  // namespace brevink
