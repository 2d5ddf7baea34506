/*
 * Runs the CSV reader over literal texts and compares whole record lists, so that one table row
 * states one parsing rule. ReadAll drains the reader through ForEach for the table, while the
 * second test steps by hand with Next and Cells to pin down what happens between records and after
 * the last one.
 */
#include "platform/base/csv.hpp"

#include <gtest/gtest.h>

namespace brevink {
namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(std::string_view text) {
  Bytes bytes = ToBytes(text);
  CsvReader reader(bytes);
  Records records;
  // The cells arrive as string views, so each is copied into an owned string before the callback
  // returns and the reader moves on.
  reader.ForEach([&](std::span<const std::string_view> cells) { records.emplace_back(cells.begin(), cells.end()); });
  return records;
}

struct CsvCase {
  const char* what;
  std::string input;
  Records expected;
};

TEST(CsvReader, ReadsRecordsByTheFileRules) {
  // In the doubled-quote case the comma inside the quotes is text and each pair of quotes yields
  // one, giving a,"w" as the first cell. Literals such as "\x1f" "b\n" are split in two because a
  // hex escape would otherwise take the following b as another digit.
  const std::vector<CsvCase> cases = {
      {"records end at CR or LF", "a,b\r\nc,d\ne\rf", {{"a", "b"}, {"c", "d"}, {"e"}, {"f"}}},
      {"control bytes and blank lines before a record are skipped",
       "\r\n\t\x01 a\n\n\n\x1f"
       "b\n",
       {{" a"}, {"b"}}},
      {"only line breaks hold no record", "\r\n\r\n\t", {}},
      {"nothing holds no record", "", {}},
      {"blanks belong to the cells", " a , b ", {{" a ", " b "}}},
      {"backslash n is a line break", "a\\nb,c\\n", {{"a\nb", "c\n"}}},
      {"backslash n is a line break inside quotes too", "\"x\\ny\"", {{"x\ny"}}},
      {"the pair is found from the left", "\\\\n,\\", {{"\\\n", "\\"}}},
      {"a middle cell may be empty", "1,,3", {{"1", "", "3"}}},
      {"a final comma gives an empty last cell", "1,2,\n", {{"1", "2", ""}}},
      {"a lone comma gives two empty cells", ",", {{"", ""}}},
      {"a quoted cell holds commas and doubled quotes", "\"a,\"\"w\"\"\",b", {{"a,\"w\"", "b"}}},
      {"an empty quoted cell", "\"\",x\n\"\"", {{"", "x"}, {""}}},
      {"a quoted cell followed by a final comma", "\"a\",", {{"a", ""}}},
      {"a quoted cell spans lines", "\"a\nb\nc\",d\ne", {{"a\nb\nc", "d"}, {"e"}}},
      {"CR LF inside quotes gives two line breaks", "\"a\r\nb\"", {{"a\n\nb"}}},
      {"a doubled quote just before a line end stays inside", "\"a\"\"\nb\"", {{"a\"\nb"}}},
      {"a quoted cell may begin with a line end", "\"\nb\",c\nd", {{"\nb", "c"}, {"d"}}},
      {"a later quoted cell may begin with CR LF", "x,\"\r\ny\"", {{"x", "\n\ny"}}},
      {"an unclosed quote drops its record", "a\n\"b,c\nd", {{"a"}}},
      {"an unclosed quote in a later cell drops its record", "a\nb,\"c", {{"a"}}},
      {"a byte-order mark stays in the first cell", "\xEF\xBB\xBFKEY,v", {{"\xEF\xBB\xBFKEY", "v"}}},
      {"text starting with Chinese keeps its bytes",
       "\n\xE4\xB8\xAD\xE6\x96\x87,x",
       {{"\xE4\xB8\xAD\xE6\x96\x87", "x"}}},
      {"an invalid UTF-8 byte becomes U+FFFD",
       "a\xFF"
       "b,c",
       {{"a\xEF\xBF\xBD"
         "b",
         "c"}}},
      {"text after a closing quote joins the cell", "\"a\"b,c", {{"ab", "c"}}},
      {"a quote inside an unquoted cell is text", "a\"b,c", {{"a\"b", "c"}}},
  };
  for (const CsvCase& test : cases) {
    EXPECT_EQ(ReadAll(test.input), test.expected) << test.what;
  }
}

TEST(CsvReader, CellsStayValidUntilTheNextRecordAndEndIsFinal) {
  Bytes bytes = ToBytes("k,\"long text, quoted\"\nk2,v2\n");
  CsvReader reader(bytes);
  ASSERT_TRUE(reader.Next());
  ASSERT_EQ(reader.Cells().size(), 2u);
  // The views are checked before the next call to Next, since they are promised only up to that
  // point.
  EXPECT_EQ(reader.Cells()[1], "long text, quoted");
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Cells()[0], "k2");
  EXPECT_EQ(reader.Cells()[1], "v2");
  EXPECT_FALSE(reader.Next());
  // Reaching the end clears the cells as well as returning false, and a further call returns false
  // again instead of starting over.
  EXPECT_TRUE(reader.Cells().empty());
  EXPECT_FALSE(reader.Next());
}

}  // namespace
}  // namespace brevink
