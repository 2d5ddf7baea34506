// The unit component: description, set-up and the attribute sources.
#include "game/units/unit_control.hpp"

#include <numeric>

#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

void UnitControl::Describe(Type<UnitControl>& type) {
  type.Base<Component>().Field("_battle_obj", &UnitControl::_battle_obj);
}

void UnitControl::SetupUnit(Ref<UnitData> data, Ref<UnitState> state) {
  if (data) _data = std::move(data);
  if (state) _state = std::move(state);
  Unfinished("skill loading and heart-method validity of the unit");
  CalcUnitState();
}

void UnitControl::SetLevel(int32_t lv) {
  _data->_level = lv;
  SetupUnit(nullptr, nullptr);
}

bool UnitControl::IsPlayer() const { return UnitData::IsPlayer(_data->_id); }

bool UnitControl::MaleOrFemale() const {
  int32_t id = _data->_id;
  return id == 5 || id == 9 || id == UnitData::PlayerId;
}

bool UnitControl::IsStar5() const {
  static constexpr int32_t kTopStarGrade = 5;
  auto row = GlobalCharacterTable::Instance().SeekData(_data->_id);
  return row && row->star_grade == kTopStarGrade;
}

Ref<FaQi> UnitControl::EquipAt(int32_t slot) const { return _state->GetEquiped(_data->_suit_index, slot); }

UnitControl::Equips UnitControl::FetchEquips() const {
  Equips equips;
  for (int32_t slot = 0; slot < UnitState::SlotCount; ++slot) equips[slot] = EquipAt(slot);
  return equips;
}

int32_t UnitControl::GetPropertyValueFromEquip(eFaQiPropertyType property_type, const Ref<FaQi>& equip) {
  if (!equip || !equip->_properties) return 0;
  for (const auto& property : *equip->_properties)
    if (property->_id == property_type) return property->_value;
  return 0;
}

namespace {

/// Weapon, flying tool, then the other slots: the order in which tools are asked for a property.
constexpr int32_t kPropertySlotOrder[] = {0, 4, 2, 1, 3, 5};

}  // namespace

int32_t UnitControl::SumPropertyValueFromEquips(const Equips& equips, eFaQiPropertyType property_type) const {
  int32_t sum = 0;
  for (int32_t slot : kPropertySlotOrder) sum += GetPropertyValueFromEquip(property_type, equips[slot]);
  for (const auto& extra : _extra_properties)
    if (extra->_type == property_type) sum += extra->_value;
  return sum;
}

int32_t UnitControl::GetUniquePropertyValueFromEquips(const Equips& equips, eFaQiPropertyType property_type) const {
  for (int32_t slot : kPropertySlotOrder) {
    int32_t value = GetPropertyValueFromEquip(property_type, equips[slot]);
    if (value > 0) return value;
  }
  int32_t sum = 0;
  for (const auto& extra : _extra_properties)
    if (extra->_type == property_type) sum += extra->_value;
  return sum;
}

int32_t UnitControl::GetLingGenValue(eLingGen type) const {
  for (const auto& root : *_data->_linggens)
    if (root->_type == static_cast<int32_t>(type)) return root->_value;
  return 0;
}

int32_t UnitControl::GetTotalLingGenValue() const {
  int32_t sum = 0;
  for (const auto& root : *_data->_linggens) sum += root->_value;
  return sum;
}

int32_t UnitControl::CountEquipedXinFa(eDamageType damage_type) const {
  int32_t count = 0;
  for (const auto& xinfa : _data->_gongfa_xinfas) {
    auto row = GlobalGongFaTable::SeekCommonData(xinfa->_main_type, xinfa->_type);
    if (row && row->GetSkillType() == damage_type) ++count;
  }
  return count;
}

int32_t UnitControl::SumPropertyValueFromUnlockedTiXiTeZhi(eFaQiPropertyType) const { return 0; }

int32_t UnitControl::SumWuXingDamageEnhance(const Equips& equips, int32_t, eFaQiPropertyType faqi_wuxing_damage_enhance,
                                            int32_t all_wuxing_damage_enhance_from_tixi_tezhi, int32_t,
                                            int32_t corresponding_wuxing_damage_enhance_per_xinfa,
                                            eDamageType damage_type) const {
  return all_wuxing_damage_enhance_from_tixi_tezhi + SumPropertyValueFromEquips(equips, faqi_wuxing_damage_enhance) +
         corresponding_wuxing_damage_enhance_per_xinfa * CountEquipedXinFa(damage_type);
}

void UnitControl::CalcUnitState() { Unfinished("the unit's attribute computation"); }

}  // namespace brevink

BREVINK_TYPE(brevink::UnitControl)
