// The table of how much each kind of magic-tool property weighs in a hero's score
// ("FaQiPropertyScoreWeight.csv"), declared in faqi_tables.hpp; its check reads the character table.
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/character_table.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The table's columns: only the parser and script form below read them, so the header, which many
// files include, does not build them.
template <>
constexpr auto kColumnsOf<FaQiPropertyScoreWeightDataStatic> = std::tuple(
    Column("unit_id", &FaQiPropertyScoreWeightDataStatic::unit_id),
    Column("w0", &FaQiPropertyScoreWeightDataStatic::w0), Column("w2", &FaQiPropertyScoreWeightDataStatic::w2));

// The row parser and script form, the table's storage, load step and script binding, compiled here
// once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(FaQiPropertyScoreWeightDataStatic);
BREVINK_TABLE_COMPILED(GlobalFaQiPropertyScoreWeightTable);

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

}  // namespace brevink
