#include "game/tables/map/quick_transport_tables.hpp"

#include "game/tables/table_parser_utils.hpp"
#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<MenPaiQuickTransportDataStatic>;
template class TableParser<VillageQuickTransportDataStatic>;
template class TableParser<MiJingQuickTransportDataStatic>;
template Routine LoadTableStep<GlobalMenPaiQuickTransportTable>(std::string file);
template Routine LoadTableStep<GlobalVillageQuickTransportTable>(std::string file);
template Routine LoadTableStep<GlobalMiJingQuickTransportTable>(std::string file);
template void RegisterTableScript<GlobalMenPaiQuickTransportTable>(ScriptHost& host);
template void RegisterTableScript<GlobalVillageQuickTransportTable>(ScriptHost& host);
template void RegisterTableScript<GlobalMiJingQuickTransportTable>(ScriptHost& host);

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
