/*
 * Loads small tables, registers the script bindings and lets Lua seek rows by key and read their
 * columns by name. The bindings must be registered before a script runs, since the scripts reach
 * the tables through global names. Results come back as one text, and the last test confirms that
 * scripts cannot change a row.
 */
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/tables_scripts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/tables/error_code_table.hpp"
#include "game/tables/items/material_tables.hpp"
#include "platform/script/script_host.hpp"
#include "platform/script/script_routine.hpp"
#include "table_fixture.hpp"

namespace brevink {
namespace {

class TableRowScriptsTest : public TableFixture {
 protected:
  // The script's return value is read from the script stack inside the callback, which copies it
  // into a local text that outlives the stack access.
  std::string RunText(std::string_view source) {
    std::string text;
    WithScriptValue(engine.Service<ScriptHost>().Run(source, "probe"), [&text](ScriptStack& stack, int index) {
      text = FieldCodec<std::string>::Pull(stack, index, "result");
    });
    return text;
  }
};

TEST_F(TableRowScriptsTest, ScriptsSeekRowsByTheirKeyPartsAndReadTheirColumns) {
  WriteTable("ErrorCode.csv", "code,client_message\n7,out of stamina\n9,bag full\n");
  WriteTable("Mat.csv",
             "type,id,name,detail,v1,v2,source,batch_use\n"
             "19,2,spirit stone,shines,5,,shop,1\n"
             "2,19,iron ore,heavy,,,mine,0\n");
  ASSERT_TRUE(LoadTable<GlobalErrorCodeTable>("ErrorCode.csv"));
  ASSERT_TRUE(LoadTable<GlobalMatTable>("Mat.csv"));
  RegisterTableScripts(engine.Service<ScriptHost>());

  // The two material rows have the keys (19, 2) and (2, 19), so mixing up the parts would return
  // the other row's name. batch_use needs tostring because table.concat refuses booleans.
  EXPECT_EQ(RunText(R"(
    local error = GlobalErrorCodeTable.SeekData(9)
    local stone = GlobalMatTable.SeekData(19, 2)
    return table.concat({error.code, error.client_message, stone.name, stone.v1, tostring(stone.batch_use),
                         GlobalMatTable.SeekData(2, 19).name}, "|")
  )"),
            "9|bag full|spirit stone|5|true|iron ore");
  // A key that no row has, or a union key with its parts swapped against the file's rows, finds nothing.
  EXPECT_EQ(RunText(R"(
    return tostring(GlobalErrorCodeTable.SeekData(8)) .. "|" .. tostring(GlobalMatTable.SeekData(19, 19))
  )"),
            "nil|nil");
  // A look-up that finds nothing is an ordinary answer and must not be logged as an error.
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(TableRowScriptsTest, ARowIsReadOnlyToScripts) {
  WriteTable("ErrorCode.csv", "code,client_message\n7,out of stamina\n");
  ASSERT_TRUE(LoadTable<GlobalErrorCodeTable>("ErrorCode.csv"));
  RegisterTableScripts(engine.Service<ScriptHost>());

  // The refused assignment has to reach C++ as a ScriptError; being silently ignored would not be
  // enough.
  EXPECT_THROW(engine.Service<ScriptHost>().Run("GlobalErrorCodeTable.SeekData(7).client_message = 'x'", "write"),
               ScriptError);
  // Read from the C++ side, to show that the stored row itself kept its text.
  EXPECT_EQ(GlobalErrorCodeTable::Instance().SeekData(7)->client_message, "out of stamina");
}

}  // namespace
}  // namespace brevink
