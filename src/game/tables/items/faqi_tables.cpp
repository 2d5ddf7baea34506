#include "game/tables/items/faqi_tables.hpp"

#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/character_table.hpp"

#include "platform/base/enum.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<FaQiDataStatic>;
template class TableParser<FaQiPropertyStatic>;
template class TableParser<FaQiPropertyScoreWeightDataStatic>;
template class TableParser<EquipMaxLvDataStatic>;
template Routine LoadTableStep<GlobalFaQiTable>(std::string file);
template Routine LoadTableStep<GlobalFaQiPropertyTable>(std::string file);
template Routine LoadTableStep<GlobalFaQiPropertyScoreWeightTable>(std::string file);
template Routine LoadTableStep<GlobalEquipMaxLvTable>(std::string file);
template void RegisterTableScript<GlobalFaQiTable>(ScriptHost& host);
template void RegisterTableScript<GlobalFaQiPropertyTable>(ScriptHost& host);
template void RegisterTableScript<GlobalFaQiPropertyScoreWeightTable>(ScriptHost& host);
template void RegisterTableScript<GlobalEquipMaxLvTable>(ScriptHost& host);

const std::vector<std::string>& FaQiDataStatic::Value() const {
  if (!_value_cache) _value_cache = value.empty() ? std::vector<std::string>() : Split(value, '|');
  return *_value_cache;
}

bool FaQiDataStatic::ContainsProperty(std::string_view property_type) const {
  for (const std::string& item : Value()) {
    std::string_view kind(item);
    kind = kind.substr(0, kind.find('-'));
    if (kind == property_type) return true;
  }
  return false;
}

bool GlobalFaQiTable::CheckUniIdRange(int32_t uni_id) {
  if (uni_id >= 0 && uni_id <= kMaxUniId) return true;
  LogError(Format("FaQi uni_id({0}) is out of range.", uni_id));
  return false;
}

int32_t GlobalFaQiTable::MakeFullId(int32_t type, int32_t uni_id) {
  // Compiled with wrapping arithmetic: an absurd type wraps instead of overflowing.
  return type * kFullIdFactor + uni_id;
}

Ref<FaQiDataStatic> GlobalFaQiTable::SeekData(int32_t type, int32_t uni_id) const {
  if (!CheckUniIdRange(uni_id)) return {};
  return SeekData(MakeFullId(type, uni_id));
}

bool FaQiPropertyStatic::IsQiWenProperty(const Ref<FaQiPropertyStatic>& p) { return p && p->quality == kQiWenQuality; }

std::vector<Ref<FaQiPropertyStatic>> GlobalFaQiPropertyTable::GetAllQiWenProperty() const {
  std::vector<Ref<FaQiPropertyStatic>> rows;
  for (const auto& [key, row] : _table) {
    if (row->quality == FaQiPropertyStatic::kQiWenQuality) rows.push_back(row);
  }
  return rows;
}

const std::set<eFaQiPropertyType>& FaQiPropertyScoreWeightDataStatic::W0() const {
  if (!_w0_cache) _w0_cache = ParseTypes(w0);
  return *_w0_cache;
}

const std::set<eFaQiPropertyType>& FaQiPropertyScoreWeightDataStatic::W2() const {
  if (!_w2_cache) _w2_cache = ParseTypes(w2);
  return *_w2_cache;
}

int32_t FaQiPropertyScoreWeightDataStatic::GetWeight(eFaQiPropertyType type) const {
  if (W0().contains(type)) return kWeightW0;
  if (W2().contains(type)) return kWeightW2;
  return kWeightOther;
}

std::set<eFaQiPropertyType> FaQiPropertyScoreWeightDataStatic::ParseTypes(std::string_view s) {
  std::set<eFaQiPropertyType> types;
  if (s.empty()) return types;
  for (const std::string& item : Split(s, '|')) {
    if (item.empty()) continue;
    const std::size_t dash = item.find('-');
    if (dash == std::string::npos) {
      const int32_t kind = TolerantInt(item);
      AppendTypes(types, kind, kind);
    } else {
      std::string_view rest = std::string_view(item).substr(dash + 1);
      rest = rest.substr(0, rest.find('-'));
      AppendTypes(types, TolerantInt(std::string_view(item).substr(0, dash)), TolerantInt(rest));
    }
  }
  return types;
}

void FaQiPropertyScoreWeightDataStatic::AppendTypes(std::set<eFaQiPropertyType>& types, int32_t low, int32_t high) {
  if (low > high) return;
  const std::vector<EnumMember<eFaQiPropertyType>>& members = EnumMembers<eFaQiPropertyType>();
  // Counted in 64 bits so that a range ending at the largest integer ends.
  const int64_t span = static_cast<int64_t>(high) - low + 1;
  if (span <= static_cast<int64_t>(members.size())) {
    for (int64_t kind = low; kind <= high; ++kind) types.insert(static_cast<eFaQiPropertyType>(kind));
    return;
  }
  // A range wider than the whole enumeration (such as "0-2147483647") would fill the memory one number
  // at a time: it adds the declared kinds inside it, which are all the kinds a property can have.
  for (const EnumMember<eFaQiPropertyType>& member : members) {
    const int32_t kind = static_cast<int32_t>(member.value);
    if (kind >= low && kind <= high) types.insert(member.value);
  }
}

void GlobalFaQiPropertyScoreWeightTable::Check() const { Check(GlobalCharacterTable::Instance().GetAllUnitIds()); }

void GlobalFaQiPropertyScoreWeightTable::Check(const std::vector<int32_t>& unit_ids) const {
  for (int32_t unit_id : unit_ids) {
    if (unit_id > kMaxHeroUnitId) continue;
    if (!SeekData(unit_id)) {
      LogError(Format("can not find FaQiPropertyScoreWeightDataStatic for unit id: {0}.", unit_id));
    }
  }
}

const std::vector<int32_t>& EquipMaxLvDataStatic::EquipType() const {
  if (!_equip_type_cache) {
    std::vector<int32_t> types;
    if (!equip_type.empty()) {
      for (const std::string& item : Split(equip_type, '|')) {
        int32_t type = 0;
        if (TryParseInt32(item, type)) types.push_back(type);
      }
    }
    _equip_type_cache = std::move(types);
  }
  return *_equip_type_cache;
}

Ref<EquipMaxLvDataStatic> GlobalEquipMaxLvTable::SeekData(int32_t type, int32_t level) const {
  for (const auto& [key, row] : _table) {
    if (row->level != level) continue;
    for (int32_t covered : row->EquipType()) {
      if (covered == type) return row;
    }
  }
  return {};
}

}  // namespace brevink
