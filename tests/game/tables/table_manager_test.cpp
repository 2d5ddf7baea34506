/*
 * Runs the table manager's load routines over written, missing and damaged files and checks the
 * log and the rows that remain. A bad or missing file does not stop a load, so the log is where
 * its failure is seen, and tests clear it once they have read what they need. Damaged input is
 * tried twice: as a file through the load routine, and as bytes given straight to the parser.
 */
#include "game/tables/table_manager.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <tuple>

#include "game/tables/error_code_table.hpp"
#include "platform/base/number.hpp"
#include "table_fixture.hpp"

namespace brevink {
namespace {

struct FuzzRow {
  int32_t id = 0;
  std::string name;
  bool flag = false;
  static constexpr auto kColumns =
      std::tuple(Column("id", &FuzzRow::id), Column("name", &FuzzRow::name), Column("flag", &FuzzRow::flag));
  static constexpr auto kKey = TableKey(&FuzzRow::id);
};

// The rows live in the singleton, so they stay from one fuzz round to the next until another file
// parses.
class FuzzTable : public GlobalTable<int32_t, FuzzRow, FuzzTable> {
 public:
  static constexpr std::string_view _table_file_name = "Fuzz.csv";
};

// The error code table follows the damaged one, so its text can only be found if the load goes on
// after a failure.
constexpr TableLoadStep kFuzzThenErrorCodes[] = {TableStep<FuzzTable>("Fuzz.csv"),
                                                 TableStep<GlobalErrorCodeTable>("ErrorCode.csv")};

class TableManagerTest : public TableFixture {};

TEST_F(TableManagerTest, TheErrorCodeTableLoadsFirstAndAnswersWithItsTextOrTheDefault) {
  ASSERT_FALSE(GlobalTableManager::LoadOrder().empty());
  EXPECT_EQ(GlobalTableManager::LoadOrder()[0].file, "ErrorCode.csv");
  WriteTable("ErrorCode.csv", "code,client_message\n1001,ui_error_token\n1002,\n-5,\"bad, very\"\n");
  ASSERT_TRUE(Run(manager->Load()));
  log.Clear();  // the files of the other tables are not written here, and each missing one is logged
  const GlobalErrorCodeTable& table = GlobalErrorCodeTable::Instance();
  EXPECT_EQ(table.GetMessage(1001, "server text"), "ui_error_token");
  EXPECT_EQ(table.GetMessage(1002, "server text"), "server text");  // an empty text gives the default
  EXPECT_EQ(table.GetMessage(7, "server text"), "server text");
  EXPECT_EQ(table.GetMessage(-5, ""), "bad, very");
}

TEST_F(TableManagerTest, TheEndLineGivesTheCostAsTheDifferenceOfTheTwoTimes) {
  // Three frames at 30 a second put the begin time at 0.1, so a cost printed as the end time alone
  // would be noticed.
  StepFrames(3);
  ASSERT_TRUE(Run(manager->Load()));
  std::string begin_text;
  std::string end_text;
  for (const LogEntry& entry : log.Entries()) {
    // The numbers 17 and 15 are the lengths of the two prefixes, including the space at the end.
    if (entry.text.starts_with("load begin time: ")) begin_text = entry.text.substr(17);
    if (entry.text.starts_with("load end time: ")) end_text = entry.text.substr(15);
  }
  std::size_t comma = end_text.find(", total cost: ");
  ASSERT_NE(comma, std::string::npos) << end_text;
  ASSERT_TRUE(end_text.ends_with(" seconds"));
  float begin = ParseFloat(begin_text);
  float end = ParseFloat(end_text.substr(0, comma));
  // Skips the 14 characters of ", total cost: " and drops the 8 of " seconds". For "0.2, total
  // cost: 0.1 seconds" the comma is at 3 and the size is 28, so 3 characters from position 17
  // remain: "0.1".
  std::string cost = end_text.substr(comma + 14, end_text.size() - comma - 14 - 8);
  EXPECT_FLOAT_EQ(begin, 3.0f / 30.0f);
  EXPECT_GT(end, begin);  // every table waits a frame
  // Compared exactly, so the times must be printed with enough digits to read back as the same
  // floats.
  EXPECT_EQ(ParseFloat(cost), end - begin);
  log.Clear();  // the missing file
}

TEST_F(TableManagerTest, AnyBytesAsATableEndInRowsOrInTheParseErrorAndTheNextTableLoads) {
  const std::string seeds[] = {
      "id,name,flag\n1,a,1\n2,\"b,\"\"c\"\"\",0\n",
      "flag,name,id\r\n\r\n0,\"multi\nline\",7\r\n",
      "id,name,flag\n",
  };
  const char alphabet[] = {',', '"', '\n', '\r', '\\', 'n', '1', '2', 'a', '\0', '\t', '\xe9', '\xff', 'i', 'd'};
  // The fixed seed makes each run produce the same edits, so a round number in a failure message
  // can be reproduced.
  std::mt19937 random(20261228);
  WriteTable("ErrorCode.csv", "code,client_message\n1,one\n");
  int failures = 0;
  for (int round = 0; round < 40; ++round) {
    std::string text = seeds[round % 3];
    int edits = 1 + static_cast<int>(random() % 6);
    // Erasing may empty the text, and the remainder by its size would then divide by zero, so the
    // edits stop there.
    for (int edit = 0; edit < edits && !text.empty(); ++edit) {
      std::size_t at = random() % text.size();
      // Rounds 4, 9, 14 and so on draw from all 256 byte values; the others draw from characters
      // that matter to the format, which break quotes and records more often.
      char c = round % 5 == 4 ? static_cast<char>(random() & 0xFF) : alphabet[random() % sizeof alphabet];
      switch (random() % 3) {
        case 0: text[at] = c; break;
        case 1: text.insert(at, 1, c); break;
        default: text.erase(at, 1); break;
      }
    }
    WriteTable("Fuzz.csv", text);
    FuzzTable& fuzz = FuzzTable::Instance();
    // Taken before the load, because a failed round must leave the rows of the last round that
    // parsed.
    const std::size_t before = fuzz.Rows().Size();
    ASSERT_TRUE(Run(GlobalTableManager::LoadSteps(kFuzzThenErrorCodes))) << round;
    const bool failed = log.Contains(eLogLevel::Error, "file parse error: Fuzz.csv");
    failures += failed ? 1 : 0;
    if (failed) {
      EXPECT_EQ(fuzz.Rows().Size(), before) << "a failed file keeps the table as it was, round " << round;
    } else {
      // A direct parse of the same text serves as the expected result.
      EXPECT_EQ(fuzz.Rows().Size(), TableParser<FuzzRow>::Parse(ToBytes(text)).Size()) << round;
    }
    EXPECT_EQ(GlobalErrorCodeTable::Instance().GetMessage(1, ""), "one") << round;
    EXPECT_EQ(log.Count(eLogLevel::Error), failed ? 1 : 0) << log.Errors();
    log.Clear();
  }
  EXPECT_GT(failures, 0);  // both endings are reached
  EXPECT_LT(failures, 40);
}

TEST(TableParserFuzzTest, RandomBytesParseOrThrowTheClientsErrors) {
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes(random() % 64);
    // About one byte in four comes from the 15 characters of the header, the quote and the
    // carriage return, so that some input looks like a table.
    for (auto& byte : bytes)
      byte = static_cast<std::uint8_t>(random() % 4 == 0 ? "id,name,flag\n\"\r"[random() % 15] : random());
    // Without a valid header, random bytes would rarely get as far as the records, so every second
    // round is given one.
    if (round % 2 == 0) {
      Bytes header = ToBytes("id,name,flag\n");
      bytes.insert(bytes.begin(), header.begin(), header.end());
    }
    // Only Error is accepted; an exception of another type leaves the test body and fails it.
    try {
      TableParser<FuzzRow>::Parse(bytes);
    } catch (const Error&) {
      // a malformed file: the load routine logs it
    }
  }
}

}  // namespace
}  // namespace brevink
