/*
 * Gives CSV text straight to the parser, without files or an engine, and checks how cells convert,
 * how records are split and what makes a file fail. There are two levels of failure. A cell that
 * cannot be converted becomes zero and its row stays, while a record of the wrong size, a repeated
 * key or a missing column throws, so no rows come back at all. ParseFailure turns that exception
 * into its message so that tests can compare it.
 */
#include "game/tables/table_parser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/items/item_types.hpp"
#include "game/tables/template_table_row.hpp"

namespace brevink {
namespace {

// Seven columns mean that each record needs exactly six commas. Records below such as
// "1,0,0,0,a,0," end in a comma because their last cell, the vector, is empty.
constexpr std::string_view kHeader = "id,bool_field,int_field,float_field,string_field,enum_field,vector3_field\n";

TemplateTableParser::Dictionary ParseText(std::string_view text) { return TemplateTableParser::Parse(ToBytes(text)); }

/// The message of what parsing `text` throws; empty when it parses.
std::string ParseFailure(std::string_view text) {
  // Catches only Error, so an exception of another type still fails the test.
  try {
    ParseText(text);
  } catch (const Error& error) {
    return error.what();
  }
  return {};
}

TEST(TableParserTest, EachKindOfCellConvertsOrKeepsZero) {
  // The doubled quotes in record 1 stand for one quote each. Record 2 holds a backslash followed
  // by the letter n, which the parser turns into a line break, and its "1.0" is not accepted as an
  // integer. In record 3 the bad middle part of "1|x|3" becomes zero without spoiling its
  // neighbours.
  auto rows = ParseText(std::string(kHeader) +
                        "1, 12 ,2,1.5e2,\"say \"\"hi\"\"\",901,1.5|-2|3\n"
                        "2,true,1.0,abc,a\\nb,-7,1|2\n"
                        "3,0,abc,,,x,1|x|3\n"
                        "4,,,-0.25,\" a , b \",,\n");
  ASSERT_EQ(rows.Size(), 4u);
  const TemplateTableRow& first = **rows.Find(1);
  EXPECT_TRUE(first.bool_field);  // " 12 " is 12, not zero
  EXPECT_EQ(first.int_field, 2);
  EXPECT_EQ(first.float_field, 150.0f);
  EXPECT_EQ(first.string_field, "say \"hi\"");
  EXPECT_EQ(static_cast<int32_t>(first.enum_field), 901);  // no member has it, the number is kept
  EXPECT_EQ(first.vector3_field, Vector3(1.5f, -2.0f, 3.0f));

  const TemplateTableRow& second = **rows.Find(2);
  EXPECT_FALSE(second.bool_field);  // the word is no number
  EXPECT_EQ(second.int_field, 0);
  EXPECT_EQ(second.float_field, 0.0f);
  EXPECT_EQ(second.string_field, "a\nb");
  EXPECT_EQ(static_cast<int32_t>(second.enum_field), -7);
  EXPECT_EQ(second.vector3_field, Vector3(0.0f));  // two parts are no vector

  const TemplateTableRow& third = **rows.Find(3);
  EXPECT_EQ(third.int_field, 0);
  EXPECT_EQ(third.string_field, "");
  EXPECT_EQ(third.enum_field, eTemplateEnumField::None);
  EXPECT_EQ(third.vector3_field, Vector3(1.0f, 0.0f, 3.0f));

  const TemplateTableRow& fourth = **rows.Find(4);
  EXPECT_EQ(fourth.float_field, -0.25f);
  EXPECT_EQ(fourth.string_field, " a , b ");  // no trimming, commas inside quotes are text
}

TEST(TableParserTest, RowsKeepFileOrderAndColumnsMayComeInAnyOrder) {
  // The column "extra" belongs to no field and is ignored, and blank lines between records are
  // skipped. The ids run 30, 10, 20, so "cab" is file order, where order by id would give "abc".
  auto rows = ParseText(
      "extra,vector3_field,enum_field,string_field,float_field,int_field,bool_field,id\r\n"
      "x,,,c,,,,30\r\n"
      "\r\n"
      "y,,,a,,,,10\r\n"
      "z,,,b,,,,20\r\n\r\n");
  std::string order;
  for (auto [id, row] : rows) order += row->string_field;
  EXPECT_EQ(order, "cab");
}

TEST(TableParserTest, QuotedCellsMaySpanLinesAndCountAsOneRecord) {
  // The quoted cell of record 2 starts with a line break and spans three lines; record 3 is short.
  std::string text = std::string(kHeader) + "1,0,0,0,\"\nfirst\r\nsecond\",0,\n2,0\n";
  EXPECT_EQ(ParseFailure(text), "columns size is not match to header size at line 3.");

  auto rows = ParseText(std::string(kHeader) + "1,0,0,0,\"\nfirst\r\nsecond\",0,\n");
  EXPECT_EQ((*rows.Find(1))->string_field, "\nfirst\n\nsecond");  // CR LF inside quotes is two breaks
}

TEST(TableParserTest, AnOpenQuoteAtTheEndDropsOnlyItsRecord) {
  // The open quote takes in the rest of the text, including the last line break, so record 2 is
  // never completed and its size is never compared with the header.
  auto rows = ParseText(std::string(kHeader) + "1,0,0,0,a,0,\n2,0,0,0,\"never closed,0,\n");
  ASSERT_EQ(rows.Size(), 1u);
  EXPECT_TRUE(rows.Contains(1));
}

TEST(TableParserTest, EmptyCellsAtTheEndAndInTheMiddleCount) {
  // If empty cells were skipped, the "3" of the first record would slide into int_field, and the
  // record would be too short as well.
  auto rows =
      TableParser<TemplateTableRow>::Parse(ToBytes("id,int_field,string_field,bool_field,float_field,"
                                                   "enum_field,vector3_field\n1,,3,,,,\n2,2,,,,,\n"));
  EXPECT_EQ((*rows.Find(1))->string_field, "3");
  EXPECT_EQ((*rows.Find(2))->int_field, 2);
}

TEST(TableParserTest, MalformedFilesFailWhole) {
  struct Case {
    std::string_view what;
    std::string text;
    std::string_view message;  // empty: any message
  };
  // Sizes are compared in both directions, so one cell too many fails like one too few. The
  // byte-order mark becomes part of the first column's name, which is why "id" is then reported as
  // missing.
  const Case cases[] = {
      {"no header", "", "the table file has no header record"},
      {"only line breaks", "\r\n\n\t\r", "the table file has no header record"},
      {"a short record", std::string(kHeader) + "1,0,0,0,a,0,\n2,0,0,0,a,0\n",
       "columns size is not match to header size at line 3."},
      {"a long record", std::string(kHeader) + "1,0,0,0,a,0,,\n",
       "columns size is not match to header size at line 2."},
      {"a duplicate key", std::string(kHeader) + "1,0,0,0,a,0,\n1,0,0,0,b,0,\n",
       "an entry with the key 1 already exists"},
      {"a duplicate column", "id,id,bool_field,int_field,float_field,string_field,enum_field,vector3_field\n", ""},
      {"a byte-order mark before the header", "\xEF\xBB\xBF" + std::string(kHeader) + "1,0,0,0,a,0,\n",
       "no entry with the key \"id\""},
      {"a missing column", "id,bool_field,int_field,float_field,string_field,enum_field\n1,0,0,0,a,0\n",
       "no entry with the key \"vector3_field\""},
  };
  // Each case has to fail with some message; the second loop compares the exact text where one is
  // given.
  for (const Case& c : cases) EXPECT_NE(ParseFailure(c.text), "") << c.what;
  for (const Case& c : cases) {
    if (!c.message.empty()) EXPECT_EQ(ParseFailure(c.text), c.message) << c.what;
  }
}

TEST(TableParserTest, AHeaderAloneLoadsEmptyEvenWithoutTheRowsColumns) {
  EXPECT_EQ(ParseText(kHeader).Size(), 0u);
  EXPECT_EQ(ParseText("id\n").Size(), 0u);  // nothing asks for the missing columns
}

TEST(TableParserTest, UnionKeyTextNamesEnumerationsAndKeepsTexts) {
  // Parts are joined with commas. A number that has a member in the enumeration is written as that
  // member's name, any other as its digits, and a text part goes in unchanged, with its own
  // separators. The last case covers both ends of the 32-bit range.
  EXPECT_EQ(UnionKeyText(eItemType::ZhenFa, 3, 0), "ZhenFa,3,0");
  EXPECT_EQ(UnionKeyText(static_cast<eItemType>(123456), 3, 0), "123456,3,0");
  EXPECT_EQ(UnionKeyText(5, -1), "5,-1");
  EXPECT_EQ(UnionKeyText(std::string("101|102"), 7), "101|102,7");
  EXPECT_EQ(UnionKeyText(INT32_MIN, INT32_MAX), "-2147483648,2147483647");
}

}  // namespace
}  // namespace brevink
