// The terms of one attribute computation: each contribution query by its short name, the six tools
// fetched once, and the values that the first steps derive and the later ones read.
#pragma once

#include <array>
#include <cstdint>

#include "game/core/scaled_integer.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/number.hpp"

namespace brevink {

/// Elements in their fixed order: Jin, Mu, Shui, Huo, Tu.
inline constexpr int32_t kElementCount = 5;
/// Weapon kinds in their fixed order: Jian, Qiang, Chui, Qi.
inline constexpr int32_t kWeaponCount = 4;

/// percent n in scaled integers: n × 100.
inline int32_t Percent(int32_t n) { return ScaledInteger::FromPercent(n); }

/// additive scale of the percent sum × the flat sum, in single precision, truncated.
inline int32_t Scaled(int32_t percent_sum, int32_t flat_sum) {
  return FloatToInt(ScaledInteger::GetAdditiveScale(percent_sum) * static_cast<float>(flat_sum));
}
inline int64_t Scaled64(int32_t percent_sum, int32_t flat_sum) {
  return FloatToInt64(ScaledInteger::GetAdditiveScale(percent_sum) * static_cast<float>(flat_sum));
}

/// The short names by which the computation's terms name the five kinds of contribution; a source of
/// the computation brings them in with `using namespace attr_kinds;`.
namespace attr_kinds {
using P = eFaQiPropertyType;
using X = eXinFaAttr;
using G = eGongFaAttr;
using B = eBenMingAttrType;
using D = eDanYaoAttrType;
}  // namespace attr_kinds

class UnitControl::AttrTerms {
 public:
  /// Fetches the six tools of the current suit.
  explicit AttrTerms(const UnitControl& unit);
  /// Sums the tools and the extra properties by kind; called once the extra properties are set.
  void SumEquipment();
  AttrTerms(const AttrTerms&) = delete;
  AttrTerms& operator=(const AttrTerms&) = delete;

  /// Equip sum and unique equip value of a property kind, as the unit's queries give them.
  int32_t Equip(eFaQiPropertyType p) const;
  int32_t Unique(eFaQiPropertyType p) const;
  bool Has(eFaQiPropertyType p) const { return Unique(p) > 0; }
  int32_t Heart(eXinFaAttr a) const { return _unit.SumPropertyValueFromEquipedXinFa(a); }
  int32_t Passive(eGongFaAttr a) const { return _unit.SumPropertyValueFromSkillBeiDong(a); }
  int32_t Natal(eBenMingAttrType a) const { return _unit.SumValueFromBenMing(row, a); }
  int32_t Pill(eDanYaoAttrType a) const { return _unit.SumValueFromDanYao(a); }
  int32_t Count(eDamageType e) const { return _unit.CountEquipedXinFa(e); }
  /// Unique equip value of a property that counts per heart method of an element × that count.
  int32_t PerXinFa(eFaQiPropertyType p, eDamageType e) const { return Unique(p) * Count(e); }
  /// One root value by element index 0 (Jin) to 4 (Tu).
  int32_t Root(int32_t element) const { return roots[element]; }

  Ref<CharacterDataStatic> row_ref;  // keeps a synthetic enemy row alive for the computation
  const CharacterDataStatic* row = nullptr;
  std::array<int32_t, kElementCount> roots{};
  int32_t total_roots = 0;
  std::array<int32_t, kWeaponCount> masteries{};
  int32_t qi_sense = 0;
  int32_t g = 0;  // enemy resistance bonus: 2 × level for enemies
  int32_t h = 0;  // ShengShengBuXi, the root feeding of element damage

  int32_t& jin = roots[0];
  int32_t& mu = roots[1];
  int32_t& shui = roots[2];
  int32_t& huo = roots[3];
  int32_t& tu = roots[4];

 private:
  /// Property kinds below this are summed once, up front, instead of walking the tools for each term.
  static constexpr int32_t kTabledKinds = 400;
  struct KindValues {
    int32_t sum = 0;
    int32_t unique = 0;
  };
  static bool IsTabled(eFaQiPropertyType p) {
    return static_cast<int32_t>(p) >= 0 && static_cast<int32_t>(p) < kTabledKinds;
  }

  const UnitControl& _unit;
  Equips _equips;
  std::array<KindValues, kTabledKinds> _kinds{};
};

}  // namespace brevink
