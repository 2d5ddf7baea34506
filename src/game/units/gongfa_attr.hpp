// Values of technique rows: one attribute of a technique (kind, base, per-level step, unlock level)
// and one tag (kind and quality), parsed from the short texts of the technique tables' cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/units/technique_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

template <class T>
class Type;

struct GongFaAttr {
  /// "kind:base", "kind:base+step" or "kind:base-unlock level"; null for anything but two ':' parts.
  static Ref<GongFaAttr> Load(std::string_view text, eGongFaUnlockType unlock_type);
  Ref<GongFaAttr> Clone() const;

  int32_t GetValue(int32_t lv) const { return GetAttrValue(_type, _base_v, _add_v, lv); }
  /// base + step × (lv − 1), wrapping like the game's 32-bit sums.
  static int32_t GetAttrValue(eGongFaAttr type, int32_t base_v, int32_t add_v, int32_t lv);
  /// The kind's display key; empty when the kind has no row.
  static std::string GetAttrKey(eGongFaAttr type);
  static bool IsPercent(eGongFaAttr type);
  /// A percent kind as "12.5%"; another through its row's value format; a kind without a row as the
  /// bare number.
  static std::string GetAttrValueStr(eGongFaAttr type, int32_t v);
  std::string GetValueStr(int32_t lv, int32_t fahuidu) const;
  static std::string GetAttrValueStr(eGongFaAttr type, int32_t base_v, int32_t add_v, int32_t lv, int32_t fahuidu);
  /// The kinds that the skill view folds into one power figure.
  static bool IsPowerAttr(eGongFaAttr type);
  /// The kinds left out of attribute lists.
  static bool IsHideFromGongFaAttrShow(eGongFaAttr type);
  static void Describe(Type<GongFaAttr>& type);

  eGongFaAttr _type{};
  int32_t _base_v = 0;
  int32_t _add_v = 0;
  eGongFaUnlockType _unlock_type = eGongFaUnlockType::None;
  int32_t _unlock_lv = 0;  // 0: always
};

struct GongFaTag {
  /// "tag:quality"; null unless there are exactly two parts.
  static Ref<GongFaTag> Load(std::string_view text);
  static std::string GetTagKey(eGongFaTag type);
  /// The tag's key; an element or weapon tag adds its localised quality.
  std::string GetShowName() const;
  /// Tags carry no attribute.
  Ref<GongFaAttr> ConvertToAttr() const { return {}; }

  eGongFaTag _tag{};
  int32_t _value = 0;  // the tag's quality
};

}  // namespace brevink
