#include "game/tables/map/quick_transport_tables.hpp"

#include "game/tables/table_parser_utils.hpp"
#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<MenPaiQuickTransportDataStatic> =
    std::tuple(Column("id", &MenPaiQuickTransportDataStatic::id),
               Column("description", &MenPaiQuickTransportDataStatic::description),
               Column("quest_ids", &MenPaiQuickTransportDataStatic::quest_ids),
               Column("liangongtai_id", &MenPaiQuickTransportDataStatic::liangongtai_id),
               Column("priority", &MenPaiQuickTransportDataStatic::priority));
template <>
constexpr auto kColumnsOf<VillageQuickTransportDataStatic> =
    std::tuple(Column("id", &VillageQuickTransportDataStatic::id),
               Column("description", &VillageQuickTransportDataStatic::description),
               Column("priority", &VillageQuickTransportDataStatic::priority),
               Column("pre_quest_id", &VillageQuickTransportDataStatic::pre_quest_id));
template <>
constexpr auto kColumnsOf<MiJingQuickTransportDataStatic> = std::tuple(
    Column("map_id", &MiJingQuickTransportDataStatic::map_id), Column("name", &MiJingQuickTransportDataStatic::name),
    Column("description", &MiJingQuickTransportDataStatic::description),
    Column("pre_quest_id", &MiJingQuickTransportDataStatic::pre_quest_id));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(MenPaiQuickTransportDataStatic);
BREVINK_TABLE_ROW_COMPILED(VillageQuickTransportDataStatic);
BREVINK_TABLE_ROW_COMPILED(MiJingQuickTransportDataStatic);
BREVINK_TABLE_COMPILED(GlobalMenPaiQuickTransportTable);
BREVINK_TABLE_COMPILED(GlobalVillageQuickTransportTable);
BREVINK_TABLE_COMPILED(GlobalMiJingQuickTransportTable);

namespace {

template <class Dictionary, class Row>
std::vector<Ref<Row>> AllRows(const Dictionary& table) {
  std::vector<Ref<Row>> rows;
  rows.reserve(table.Size());
  for (auto [key, row] : table) rows.push_back(row);
  return rows;
}

}  // namespace

const std::vector<int32_t>& MenPaiQuickTransportDataStatic::QuestIds() {
  if (!_is_quest_ids_cached) {
    _quest_ids_cache = TableParserUtils::ParseIntList(quest_ids, '|');
    _is_quest_ids_cached = true;
  }
  return _quest_ids_cache;
}

std::vector<Ref<MenPaiQuickTransportDataStatic>> GlobalMenPaiQuickTransportTable::GetAll() const {
  return AllRows<Dictionary, MenPaiQuickTransportDataStatic>(_table);
}

std::vector<Ref<VillageQuickTransportDataStatic>> GlobalVillageQuickTransportTable::GetAll() const {
  return AllRows<Dictionary, VillageQuickTransportDataStatic>(_table);
}

std::vector<Ref<MiJingQuickTransportDataStatic>> GlobalMiJingQuickTransportTable::GetAll() const {
  return AllRows<Dictionary, MiJingQuickTransportDataStatic>(_table);
}

}  // namespace brevink
