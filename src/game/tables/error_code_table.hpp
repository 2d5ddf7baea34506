// The error-code table: the text shown for each result code of the server ("ErrorCode.csv").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"

namespace brevink {

struct ErrorCodeStatic {
  int32_t code = 0;            // the server's result code
  std::string client_message;  // the text shown for it

  static constexpr auto kKey = TableKey(&ErrorCodeStatic::code);
};

using ErrorCodeStaticParser = TableParser<ErrorCodeStatic>;
BREVINK_TABLE_ROW_EXTERN(ErrorCodeStatic);

class GlobalErrorCodeTable : public GlobalTable<int32_t, ErrorCodeStatic, GlobalErrorCodeTable> {
 public:
  static constexpr std::string_view _table_file_name = "ErrorCode.csv";

  /// The code's text when the table has one that is not empty; `default_message` otherwise.
  std::string GetMessage(int32_t code, std::string_view default_message) const;
};
BREVINK_TABLE_EXTERN(GlobalErrorCodeTable);

}  // namespace brevink
