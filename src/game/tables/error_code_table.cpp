#include "game/tables/error_code_table.hpp"

#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<ErrorCodeStatic>;
template Routine LoadTableStep<GlobalErrorCodeTable>(std::string file);
template void RegisterTableScript<GlobalErrorCodeTable>(ScriptHost& host);

std::string GlobalErrorCodeTable::GetMessage(int32_t code, std::string_view default_message) const {
  Ref<ErrorCodeStatic> row = SeekData(code);
  if (row && !row->client_message.empty()) return row->client_message;
  return std::string(default_message);
}

}  // namespace brevink
