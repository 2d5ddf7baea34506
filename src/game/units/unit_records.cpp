// Text forms and queries of the small unit records.
#include "game/units/unit_records.hpp"

#include <algorithm>

#include "game/tables/table_parser_utils.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/tezhi_values.hpp"
#include "game/units/unit_data.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// Parses the small '^'-separated records, answers questions about skill loadouts and tests trait
// unlock conditions against a unit. The Load functions return null when the number of parts is
// wrong, so callers must check before storing the result. SkillSequenceSetting::Load also brings
// the heart-method list to its fixed slots, on which the slot accessors build. The trait
// constructors wrap table rows and take their texts, while IsSatisfied reads the wrapped row and
// the unit afresh on each call.
void SkillSequenceSetting::Describe(Type<SkillSequenceSetting>& type) {
  using S = SkillSequenceSetting;
  type.Field("_id", &S::_id)
      .Field("_jichu", &S::_jichu)
      .Field("_jueji", &S::_jueji)
      .Field("_xinfa", &S::_xinfa)
      .Method("Clone", &S::Clone)
      .Method("ContainsXinfa", &S::ContainsXinfa)
      .Method("FindEmptyXinFaSlot", &S::FindEmptyXinFaSlot)
      .Method("GetXinFaAtSlot", &S::GetXinFaAtSlot)
      .Method("SetXinFaAtSlot", &S::SetXinFaAtSlot);
}

Ref<QiYunData> QiYunData::Load(std::string_view text) {
  auto parts = Split(text, '^');
  if (parts.size() != 2) return nullptr;
  auto result = MakeRef<QiYunData>();
  int32_t type = 0;
  // Parsing into a local leaves _type at 0 when the text is no number; the entry itself is still
  // returned.
  if (TryParseInt32(parts[0], type)) result->_type = type;
  result->_value = TolerantInt(parts[1]);
  return result;
}

// "1#5^3^201" gives _eq 1, _lv 3 and _type 201; the first field after '#' is not read.
Ref<XinFaData> XinFaData::Load(std::string_view text) {
  auto parts = Split(text, '#');
  if (parts.size() != 2) return nullptr;
  auto result = MakeRef<XinFaData>();
  result->_eq = TolerantInt(parts[0]);
  auto fields = Split(parts[1], '^');
  // With another number of fields the record is still returned, with level and type left at 0.
  if (fields.size() == 3) {
    result->_lv = TolerantInt(fields[1]);
    result->_type = TolerantInt(fields[2]);
  }
  return result;
}

// "2^11#12^0#21^5#-1#7" gives id 2, basic attacks {11, 12}, ultimates {21} and heart methods {5,
// 0, 7, 0, 0, 0, 0, 0}.
Ref<SkillSequenceSetting> SkillSequenceSetting::Load(std::string_view text) {
  if (text.empty()) return nullptr;
  auto parts = Split(text, '^');
  if (parts.size() != 4) return nullptr;
  auto result = MakeRef<SkillSequenceSetting>();
  result->_id = TolerantInt(parts[0]);
  result->_jichu = ParseSkillSequence(parts[1], false);
  result->_jueji = ParseSkillSequence(parts[2], false);
  // Non-positive ids are kept here because a heart method's position is its slot: dropping the -1
  // from 5, -1, 7 would move 7 from slot 2 to slot 1.
  result->_xinfa = ParseSkillSequence(parts[3], true);
  NormalizeXinFaSequence(result->_xinfa);
  return result;
}

std::vector<int32_t> SkillSequenceSetting::ParseSkillSequence(std::string_view v, bool keep_below_zero) {
  auto ids = TableParserUtils::ParseIntList(v, '#');
  if (!keep_below_zero) std::erase_if(ids, [](int32_t id) { return id <= 0; });
  return ids;
}

// Growing the list first makes the indexing below valid for all eight slots. Negative ids become
// 0, the mark of an empty slot. Entries past the eighth are neither cut nor changed.
void SkillSequenceSetting::NormalizeXinFaSequence(std::vector<int32_t>& xinfa_sequence) {
  if (xinfa_sequence.size() < static_cast<size_t>(_xinfa_slot_count)) xinfa_sequence.resize(_xinfa_slot_count, 0);
  for (int32_t slot = 0; slot < _xinfa_slot_count; ++slot) xinfa_sequence[slot] = std::max(xinfa_sequence[slot], 0);
}

bool SkillSequenceSetting::IsSame(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  return &a == &b || a == b;
}

// Comparing the pointers first makes two nulls equal, and the next test then settles the case of a
// single null. Order and id both count, so {11, 12} differs from {12, 11}, and equal lists under
// different ids are not the same.
bool SkillSequenceSetting::IsSame(const Ref<SkillSequenceSetting>& a, const Ref<SkillSequenceSetting>& b) {
  if (a.Get() == b.Get()) return true;
  if (!a || !b) return false;
  return a->_id == b->_id && IsSame(a->_jichu, b->_jichu) && IsSame(a->_jueji, b->_jueji) &&
         IsSame(a->_xinfa, b->_xinfa);
}

// Searches the whole list, empty slots included, so asking for 0 is true while a slot is free.
bool SkillSequenceSetting::ContainsXinfa(int32_t xinfa_type) const {
  return std::ranges::count(_xinfa, xinfa_type) > 0;
}
bool SkillSequenceSetting::ContainsPuGong(int32_t pugong_type) const {
  return std::ranges::count(_jichu, pugong_type) > 0;
}
bool SkillSequenceSetting::ContainsJueJi(int32_t jueji_type) const {
  return std::ranges::count(_jueji, jueji_type) > 0;
}

// Gives the first slot holding the type, or -1. For type 0 that is the first empty slot: 1 in {5,
// 0, 7, ...}.
int32_t SkillSequenceSetting::GetXinFaSlotIndex(int32_t type) const {
  auto found = std::ranges::find(_xinfa, type);
  return found == _xinfa.end() ? -1 : static_cast<int32_t>(found - _xinfa.begin());
}

// The category is ignored. The check against the real size matters for a loadout not built by
// Load, whose list may hold fewer than eight entries. A result of 0 can mean an empty slot or an
// index out of range.
int32_t SkillSequenceSetting::GetXinFaAtSlot(int32_t, int32_t slot_index) const {
  if (slot_index < 0 || slot_index >= _xinfa_slot_count || slot_index >= static_cast<int32_t>(_xinfa.size())) return 0;
  return _xinfa[slot_index];
}

// Returns false and changes nothing for an invalid slot. The id is stored as given, so the same
// method can end up in two slots.
bool SkillSequenceSetting::SetXinFaAtSlot(int32_t, int32_t slot_index, int32_t xinfa_id) {
  if (slot_index < 0 || slot_index >= _xinfa_slot_count || slot_index >= static_cast<int32_t>(_xinfa.size()))
    return false;
  _xinfa[slot_index] = xinfa_id;
  return true;
}

int32_t SkillSequenceSetting::FindEmptyXinFaSlot(int32_t) const { return -1; }
int32_t SkillSequenceSetting::CalculateTotalIndex(int32_t, int32_t slot_index) const { return slot_index; }
// The lists are held by value, so the copy can be edited without touching this loadout.
Ref<SkillSequenceSetting> SkillSequenceSetting::Clone() const { return MakeRef<SkillSequenceSetting>(*this); }

// Extra parts are tolerated, unlike in QiYunData::Load: "7^3^1" gives pill 7 taken 3 times.
Ref<UseDanYaoData> UseDanYaoData::Load(std::string_view text) {
  if (text.empty()) return nullptr;
  auto parts = Split(text, '^');
  if (parts.size() < 2) return nullptr;
  auto result = MakeRef<UseDanYaoData>();
  result->_id = TolerantInt(parts[0]);
  result->_count = TolerantInt(parts[1]);
  return result;
}

}  // namespace brevink

namespace brevink {

// _r is declared before _description and so is initialised first; the text must be read through _r
// because r has already been moved from. The row must not be null.
TeZhiPropertyData::TeZhiPropertyData(Ref<TeZhiProperty> r) : _r(std::move(r)), _description(_r->GetDescription()) {}

TeZhiUnlockRequirementData::TeZhiUnlockRequirementData(Ref<TeZhiUnlockRequirement> r)
    : _r(std::move(r)), _description(_r->GetDescription()) {}

// Wraps effects and conditions in row order and leaves _is_unlocked false; no condition is tested
// here.
GongFaTiXiTeZhiData::GongFaTiXiTeZhiData(Ref<GongFaTiXiTeZhiDataStatic> r) : _r(std::move(r)) {
  for (const auto& property : _r->_properties) _properties.push_back(MakeRef<TeZhiPropertyData>(property));
  for (const auto& requirement : _r->_requirements)
    _requirements.push_back(MakeRef<TeZhiUnlockRequirementData>(requirement));
}

}  // namespace brevink

namespace brevink {

namespace {

/// Heart methods of the unit whose technique row has the element; those without a row do not count.
int32_t CountXinFaOfElement(const UnitData& unit_data, eDamageType element) {
  int32_t count = 0;
  // Each list entry counts, so a method listed twice counts twice.
  for (const auto& xinfa : unit_data._gongfa_xinfas) {
    auto row = GlobalGongFaTable::SeekCommonData(xinfa->_main_type, xinfa->_type);
    if (row && row->GetSkillType() == element) ++count;
  }
  return count;
}

}  // namespace

bool TeZhiUnlockRequirementData::IsSatisfied(const UnitData& unit_data) const {
  static constexpr eDamageType kElements[] = {eDamageType::Jin, eDamageType::Mu, eDamageType::Shui, eDamageType::Huo,
                                              eDamageType::Tu};
  auto type = static_cast<int32_t>(_r->_type);
  // The index type - 1 requires the five count kinds to be numbered 1 to 5 in the order of
  // kElements. Kind 3, for example, picks kElements[2], Shui.
  if (type >= static_cast<int32_t>(eTeZhiUnlockType::EquipJinXinFaCount) &&
      type <= static_cast<int32_t>(eTeZhiUnlockType::EquipTuXinFaCount))
    return CountXinFaOfElement(unit_data, kElements[type - 1]) >= _r->_value;
  if (_r->_type == eTeZhiUnlockType::TiXiLevel) return unit_data._tixi_lv >= _r->_value;
  // Needs at least one heart method of each of the five elements; the condition's _value plays no
  // part.
  if (_r->_type == eTeZhiUnlockType::WuXingXinFaQiQuan)
    return std::ranges::all_of(kElements, [&](eDamageType e) { return CountXinFaOfElement(unit_data, e) > 0; });
  // A kind not handled above never counts as met.
  return false;
}

}  // namespace brevink
