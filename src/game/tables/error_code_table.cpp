#include "game/tables/error_code_table.hpp"

namespace brevink {

std::string GlobalErrorCodeTable::GetMessage(int32_t code, std::string_view default_message) const {
  Ref<ErrorCodeStatic> row = SeekData(code);
  if (row && !row->client_message.empty()) return row->client_message;
  return std::string(default_message);
}

}  // namespace brevink
