// The unit component's attribute sources: what equipment, heart methods, passives, natal treasure, pills,
// spirit beast and roots contribute to one attribute kind. Every query walks its list afresh.
#include <algorithm>
#include <numeric>

#include "game/core/scaled_integer.hpp"
#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/xinfa_attr.hpp"
#include "platform/base/number.hpp"

#include "game/ui/dialogs/hero.hpp"

namespace brevink {

// Reads the suit currently selected by _suit_index; the other suits do not count.
Ref<FaQi> UnitControl::EquipAt(int32_t slot) const { return _state->GetEquiped(_data->_suit_index, slot); }

// Takes one snapshot of the suit so that several property queries can share it. Array positions
// equal slot numbers, which the slot order used by those queries depends on.
UnitControl::Equips UnitControl::FetchEquips() const {
  Equips equips;
  for (int32_t slot = 0; slot < UnitState::SlotCount; ++slot) equips[slot] = EquipAt(slot);
  return equips;
}

// Takes the first property with this id and ignores later ones. An empty slot, a tool without
// properties and a missing property all give 0.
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

// Adds the extra properties to those of the tools. Values of 5 and 3 on two tools and an extra of
// 2 give 10.
int32_t UnitControl::SumPropertyValueFromEquips(const Equips& equips, eFaQiPropertyType property_type) const {
  int32_t sum = 0;
  for (int32_t slot : kPropertySlotOrder) sum += GetPropertyValueFromEquip(property_type, equips[slot]);
  for (const auto& extra : _extra_properties)
    if (extra->_type == property_type) sum += extra->_value;
  return sum;
}

// Tools do not add up here: the first positive value in slot order wins. With 0 in slot 0, 5 in
// slot 4 and 9 in slot 2 the result is 5, because slot 4 is asked before slot 2.
int32_t UnitControl::GetUniquePropertyValueFromEquips(const Equips& equips, eFaQiPropertyType property_type) const {
  for (int32_t slot : kPropertySlotOrder) {
    int32_t value = GetPropertyValueFromEquip(property_type, equips[slot]);
    if (value > 0) return value;
  }
  // Extra properties are a fallback, reached when no tool has a positive value, and they do add
  // up.
  int32_t sum = 0;
  for (const auto& extra : _extra_properties)
    if (extra->_type == property_type) sum += extra->_value;
  return sum;
}

// The first root of this kind decides; a unit without it has 0. _linggens itself must not be null,
// here and in the total below.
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

// Goes through the unit's whole heart-method list, without looking at validity or the active
// loadout. Methods without a table row are left out.
int32_t UnitControl::CountEquipedXinFa(eDamageType damage_type) const {
  int32_t count = 0;
  for (const auto& xinfa : _data->_gongfa_xinfas) {
    auto row = GlobalGongFaTable::SeekCommonData(xinfa->_main_type, xinfa->_type);
    if (row && row->GetSkillType() == damage_type) ++count;
  }
  return count;
}

// The same for each property type, so adding it to a total has no effect.
int32_t UnitControl::SumPropertyValueFromUnlockedTiXiTeZhi(eFaQiPropertyType) const { return 0; }

// Sums three sources; the two unnamed parameters play no part. A trait bonus of 10, tools worth 15
// and 3 per heart method with two matching methods give 10 + 15 + 6 = 31.
int32_t UnitControl::SumWuXingDamageEnhance(const Equips& equips, int32_t, eFaQiPropertyType faqi_wuxing_damage_enhance,
                                            int32_t all_wuxing_damage_enhance_from_tixi_tezhi, int32_t,
                                            int32_t corresponding_wuxing_damage_enhance_per_xinfa,
                                            eDamageType damage_type) const {
  return all_wuxing_damage_enhance_from_tixi_tezhi + SumPropertyValueFromEquips(equips, faqi_wuxing_damage_enhance) +
         corresponding_wuxing_damage_enhance_per_xinfa * CountEquipedXinFa(damage_type);
}

int32_t UnitControl::SumPropertyValueFromXinFaAttrs(eXinFaAttr type, const std::vector<Ref<XinFaAttr>>& attrs,
                                                    int32_t lv) {
  int32_t sum = 0;
  for (const auto& attr : attrs) {
    if (attr->_id != type) continue;
    // Growth attributes count from the start, Level ones once lv reaches the unlock level, and
    // other unlock types add nothing. With an unlock level of 5, lv 4 gives nothing and lv 5 gives
    // GetValue(5).
    const bool unlocked = attr->_unlock_type == eXinFaAttrUnlockType::Growth ||
                          (attr->_unlock_type == eXinFaAttrUnlockType::Level && lv >= attr->_unlock_level);
    if (unlocked) sum += attr->GetValue(lv);
  }
  return sum;
}

// Counts Valid heart methods alone, so RefreshXinFaValidity has to run first whenever the loadout
// or the slots change.
int32_t UnitControl::SumPropertyValueFromEquipedXinFa(eXinFaAttr type) const {
  int32_t sum = 0;
  for (const auto& xinfa : _data->_gongfa_xinfas) {
    if (xinfa->_validity != eXinFaValidity::Valid) continue;
    auto row = GlobalXinFaTable::Instance().SeekData(xinfa->_type);
    if (!row) continue;
    sum += SumPropertyValueFromXinFaAttrs(type, row->Attr(), xinfa->_lv);
    sum += SumPropertyValueFromXinFaAttrs(type, row->TeXiaoLv(), xinfa->_lv);
  }
  return sum;
}

int32_t UnitControl::SumPropertyValueFromSkillBeiDong(eGongFaAttr type, const std::vector<Ref<GongFaAttr>>& attrs,
                                                      int32_t lv) {
  int32_t sum = 0;
  for (const auto& attr : attrs) {
    if (attr->_type != type) continue;
    // Just the technique-level gate is tested here; attributes with another unlock type count at
    // any level.
    if (attr->_unlock_type == eGongFaUnlockType::GongFaLevel && lv < attr->_unlock_lv) continue;
    sum += attr->GetValue(lv);
  }
  return sum;
}

// Passives work without being put in a loadout: each one in the list contributes through its Attr
// and TeXiao lists.
int32_t UnitControl::SumPropertyValueFromSkillBeiDong(eGongFaAttr type) const {
  int32_t sum = 0;
  for (const auto& beidong : _data->_gongfa_beidongs) {
    auto row = GlobalGongFaTable::SeekData(beidong->_main_type, beidong->_type);
    if (!row) continue;
    sum += SumPropertyValueFromSkillBeiDong(type, row->Attr(), beidong->_lv);
    sum += SumPropertyValueFromSkillBeiDong(type, row->TeXiao(), beidong->_lv);
  }
  return sum;
}

// Accepts a null row and gives 0, which lets the overload below pass on a failed table lookup
// unchecked.
int32_t UnitControl::SumValueFromBenMing(const CharacterDataStatic* unit_static, eBenMingAttrType attr_type) const {
  return unit_static ? unit_static->SumValueFromBenMing(_data->_benming_lv, attr_type) : 0;
}

int32_t UnitControl::SumValueFromBenMing(eBenMingAttrType attr_type) const {
  auto row = GlobalCharacterTable::Instance().SeekData(_data->_id);
  return SumValueFromBenMing(row.Get(), attr_type);
}

// Each pill counts once per use, so a value of 4 taken three times adds 12. Pills whose required
// level is above the unit's are skipped.
int32_t UnitControl::SumValueFromDanYao(eDanYaoAttrType type) const {
  int32_t sum = 0;
  for (const auto& usage : _data->_danyao_usage) {
    auto row = GlobalDanYaoTable::Instance().SeekData(usage->_id);
    if (!row || row->require_lv > _data->_level) continue;
    auto attr = row->AddAttr();
    if (attr && attr->_type == type) sum += attr->_value * usage->_count;
  }
  return sum;
}

// The flat parts are summed first and the beast's percentage scales the whole sum. A level value
// of 40, pills worth 10 and a Tu root of 20 at 1 per point make 70; a scale of 1.5 turns that into
// 105.
int32_t UnitControl::GetGongFaJingTongValue(eGongFaJingTong type) const {
  for (const auto& jingtong : _data->_gongfa_jingtongs) {
    if (jingtong->_type != type) continue;
    int32_t base = jingtong->GetLvValue(_data->_level) + SumValueFromDanYao(eDanYaoAttrType::ZaoYi) +
                   GetLingGenValue(eLingGen::Tu) * SumValueFromEquipedLingShou(eLingShouAttr::ZaoYiPerTuLingGen);
    float scale = ScaledInteger::GetAdditiveScale(SumValueFromEquipedLingShou(eLingShouAttr::ZaoYiPercent));
    return FloatToInt(scale * static_cast<float>(base));
  }
  // Without an entry of this kind, the pill and beast bonuses do not count either.
  return 0;
}

// Counts the whole list; GetEquipedXinFaCount narrows this to methods held by the active loadout.
int32_t UnitControl::GetXinFaCount(eXinFaType xinfa_category) const {
  int32_t count = 0;
  for (const auto& xinfa : _data->_gongfa_xinfas)
    if (GlobalXinFaTable::GetXinFaTypeById(xinfa->_type) == xinfa_category) ++count;
  return count;
}

int32_t UnitControl::GetEquipedXinFaCount(eXinFaType xinfa_category) const {
  auto setting = _data->GetActiveSkillSequenceSetting();
  if (!setting) return 0;
  int32_t count = 0;
  for (const auto& xinfa : _data->_gongfa_xinfas)
    if (GlobalXinFaTable::GetXinFaTypeById(xinfa->_type) == xinfa_category && setting->ContainsXinfa(xinfa->_type))
      ++count;
  return count;
}

// An unknown character gives an empty list, so callers can sum over the result without a test.
std::vector<Ref<BenMingAttr>> UnitControl::GetActiveBenMingAttrs() const {
  auto row = GlobalCharacterTable::Instance().SeekData(_data->_id);
  return row ? row->GetBenMingAttrs(_data->_benming_lv) : std::vector<Ref<BenMingAttr>>();
}

// Does no unlock filtering, so whoever uses the attributes must test levels, as LoadSkillData does
// when it counts style levels.
std::vector<Ref<GongFaAttr>> UnitControl::GetPassiveSkillGongFaAttrs() const {
  std::vector<Ref<GongFaAttr>> attrs;
  for (const auto& beidong : _data->_gongfa_beidongs) {
    auto row = GlobalGongFaTable::SeekData(beidong->_main_type, beidong->_type);
    if (!row) continue;
    attrs.insert(attrs.end(), row->Attr().begin(), row->Attr().end());
    attrs.insert(attrs.end(), row->TeXiao().begin(), row->TeXiao().end());
  }
  return attrs;
}

// Handles two kinds of attribute: one that grows with the beast, and a fixed one that the beast
// must have as a trait and that scales with how well beast and unit fit. A negative index means no
// beast is equipped.
int32_t UnitControl::SumValueFromEquipedLingShou(eLingShouAttr type) const {
  if (_data->_lingshou_index < 0) return 0;
  // The beast is looked up through the dialog, so without it the contribution is 0.
  auto dialog = HotFixSingleton<ShenBaoDlg>::Instance();
  Ref<LingShouData> beast = dialog ? dialog->FindLingShou(_data->_lingshou_index) : nullptr;
  if (!beast) return 0;
  auto row = GlobalLingShouAttrTable::Instance().SeekData(type);
  if (!row) return 0;
  if (!row->is_fixed) {
    auto attr = std::ranges::find_if(beast->_attrs, [type](const LingShouAttrData& a) { return a._type == type; });
    if (attr == beast->_attrs.end()) return 0;
    int32_t per_level = 0;
    int32_t final_value = 0;
    // Both outputs are filled by the call; just the final value matters here.
    row->CalculateGrowAttrValue(*attr, beast, per_level, final_value);
    return final_value;
  }
  if (std::ranges::find(beast->_tezhis, type) == beast->_tezhis.end()) return 0;
  // The handle needs a non-const pointer, although this method is const.
  const Handle<UnitControl> self(const_cast<UnitControl*>(this));
  const float rate = LingShouAttrDataStatic::GetQiHeRateFromGrade(row->CalculateQiHeGrade(self, beast));
  // A base value of 20 at a rate of 0.5 contributes 10.
  return FloatToInt(static_cast<float>(row->base_value) * rate);
}

}  // namespace brevink
