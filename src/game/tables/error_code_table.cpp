#include "game/tables/error_code_table.hpp"

#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<ErrorCodeStatic> =
    std::tuple(Column("code", &ErrorCodeStatic::code), Column("client_message", &ErrorCodeStatic::client_message));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(ErrorCodeStatic);
BREVINK_TABLE_COMPILED(GlobalErrorCodeTable);

std::string GlobalErrorCodeTable::GetMessage(int32_t code, std::string_view default_message) const {
  Ref<ErrorCodeStatic> row = SeekData(code);
  if (row && !row->client_message.empty()) return row->client_message;
  return std::string(default_message);
}

}  // namespace brevink
