// The equipment terms of one computation, summed over the six tools once: each tool counts the first
// property of a kind that it carries, in the slot order of the unit's queries, and the enemy's extra
// properties follow. A term then reads its kind's sum and unique value instead of walking the tools again.
#include "game/units/unit_attr_terms.hpp"

#include <bitset>

#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/tables/units/battle_tables.hpp"

namespace brevink {

namespace {

/// Weapon, flying tool, then the other slots: the order in which tools are asked for a property.
constexpr int32_t kPropertySlotOrder[] = {0, 4, 2, 1, 3, 5};

}  // namespace

UnitControl::AttrTerms::AttrTerms(const UnitControl& unit) : _unit(unit), _equips(unit.FetchEquips()) {}

void UnitControl::AttrTerms::SumEquipment() {
  std::array<bool, kTabledKinds> has_unique{};
  for (int32_t slot : kPropertySlotOrder) {
    const Ref<FaQi>& tool = _equips[slot];
    if (!tool || !tool->_properties) continue;
    std::bitset<kTabledKinds> seen;
    for (const auto& property : *tool->_properties) {
      if (!IsTabled(property->_id)) continue;
      const auto kind = static_cast<std::size_t>(property->_id);
      if (seen[kind]) continue;  // a tool gives the first property of a kind only
      seen[kind] = true;
      _kinds[kind].sum += property->_value;
      if (!has_unique[kind] && property->_value > 0) {
        _kinds[kind].unique = property->_value;
        has_unique[kind] = true;
      }
    }
  }
  std::array<int32_t, kTabledKinds> extras{};
  for (const auto& extra : _unit._extra_properties) {
    if (!IsTabled(extra->_type)) continue;
    const auto kind = static_cast<std::size_t>(extra->_type);
    _kinds[kind].sum += extra->_value;
    extras[kind] += extra->_value;
  }
  for (std::size_t kind = 0; kind < _kinds.size(); ++kind)
    if (!has_unique[kind]) _kinds[kind].unique = extras[kind];
}

int32_t UnitControl::AttrTerms::Equip(eFaQiPropertyType p) const {
  return IsTabled(p) ? _kinds[static_cast<std::size_t>(p)].sum : _unit.SumPropertyValueFromEquips(_equips, p);
}

int32_t UnitControl::AttrTerms::Unique(eFaQiPropertyType p) const {
  return IsTabled(p) ? _kinds[static_cast<std::size_t>(p)].unique : _unit.GetUniquePropertyValueFromEquips(_equips, p);
}

}  // namespace brevink
