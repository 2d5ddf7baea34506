/*
 * Writes small CSV texts, loads them into tables derived from GlobalTable and checks look-up by
 * key, the order of the rows, the logged errors and the after-load hook. A test writes its file
 * through the fixture, loads it with LoadTable and then asks the table object that Instance()
 * returns for the current engine. The row structs tie header names to members in kColumns and name
 * the key in kKey, which covers a single number, a text and unions of two and three parts. Tests
 * that provoke errors look for them in the fixture's log and clear it before they end.
 */
#include "game/tables/global_table.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "game/items/item_types.hpp"
#include "table_fixture.hpp"

namespace brevink {
namespace {

// kColumns pairs a header name with the member it fills; kKey selects the member that look-ups go
// by, here the integer id.
struct SampleRow {
  int32_t id = 0;
  std::string name;
  static constexpr auto kColumns = std::tuple(Column("id", &SampleRow::id), Column("name", &SampleRow::name));
  static constexpr auto kKey = TableKey(&SampleRow::id);
};

/// Counts its after-load hooks and the rows each saw; throws from it on request.
class SampleTable : public GlobalTable<int32_t, SampleRow, SampleTable> {
 public:
  int hooks = 0;
  std::size_t rows_seen = 0;
  // Stays -1 until the hook runs, so a hook that did not run cannot pass for one that ran in frame
  // 0.
  int64_t hook_frame = -1;
  bool throw_in_hook = false;

 protected:
  // Records everything before it throws, so a test can still see that a throwing hook ran and how
  // many rows it found.
  void OnLoaded() override {
    ++hooks;
    rows_seen = _table.Size();
    hook_frame = Engine::Current().Time().FrameCount();
    if (throw_in_hook) throw std::runtime_error("bad group");
  }
};

// Three of the four columns form the key; value is only the payload.
struct PriceRow {
  eItemType item_type = eItemType::None;
  int32_t level = 0;
  int32_t uid_min = 0;
  int32_t value = 0;
  static constexpr auto kColumns =
      std::tuple(Column("item_type", &PriceRow::item_type), Column("level", &PriceRow::level),
                 Column("uid_min", &PriceRow::uid_min), Column("value", &PriceRow::value));
  static constexpr auto kKey = TableKey(&PriceRow::item_type, &PriceRow::level, &PriceRow::uid_min);
};

class PriceTable : public GlobalTable<UnionKey<eItemType, int32_t, int32_t>, PriceRow, PriceTable> {
 public:
  // The parts go on in the order of kKey. level and uid_min are both int32_t, so swapping them
  // would compile and simply look up another key.
  Ref<PriceRow> SeekData(eItemType item_type, int32_t level, int32_t uid_min) const {
    return InternalSeekData(item_type, level, uid_min);
  }
};

struct PairRow {
  int32_t id = 0;
  int32_t lv = 0;
  static constexpr auto kColumns = std::tuple(Column("id", &PairRow::id), Column("lv", &PairRow::lv));
  static constexpr auto kKey = TableKey(&PairRow::id, &PairRow::lv);
};

class PairTable : public GlobalTable<UnionKey<int32_t, int32_t>, PairRow, PairTable> {
 public:
  Ref<PairRow> SeekData(int32_t id, int32_t lv) const { return InternalSeekData(id, lv); }
};

struct TalkRow {
  std::string key;
  std::string text;
  static constexpr auto kColumns = std::tuple(Column("key", &TalkRow::key), Column("text", &TalkRow::text));
  static constexpr auto kKey = TableKey(&TalkRow::key);
};

// Adds no look-up of its own: the inherited SeekData takes the std::string key.
class TalkTable : public GlobalTable<std::string, TalkRow, TalkTable> {};

class GlobalTableTest : public TableFixture {};

TEST_F(GlobalTableTest, ATableIsEmptyUntilLoadedAndOneObjectPerEngine) {
  SampleTable& table = SampleTable::Instance();
  EXPECT_EQ(&SampleTable::Instance(), &table);
  EXPECT_FALSE(table.SeekData(1));
  EXPECT_EQ(table.Rows().Size(), 0u);
  {
    Engine other;  // a fresh engine has a fresh table
    EXPECT_NE(&SampleTable::Instance(), &table);
  }
  // Instance() follows the current engine. Once the inner engine is gone the outer one is current
  // again, with the same table object as before.
  EXPECT_EQ(&SampleTable::Instance(), &table);
}

TEST_F(GlobalTableTest, LoadingFillsTheRowsAndRunsTheHookOneFrameLater) {
  WriteTable("Sample.csv", "id,name\n2,b\n1,a\n");
  SampleTable& table = SampleTable::Instance();
  // Must be read before loading, because LoadTable runs the engine on until the hook has been
  // called, one frame later.
  int64_t start_frame = engine.Time().FrameCount();
  ASSERT_TRUE(LoadTable<SampleTable>("Sample.csv"));
  EXPECT_EQ(table.SeekData(1)->name, "a");
  EXPECT_FALSE(table.SeekData(3));
  EXPECT_EQ(table.hooks, 1);
  EXPECT_EQ(table.rows_seen, 2u);
  EXPECT_EQ(table.hook_frame, start_frame + 1);
  EXPECT_EQ((*table.Rows().begin()).key, 2);  // file order
}

TEST_F(GlobalTableTest, AFileThatDoesNotParseIsLoggedAndLeavesTheTableEmpty) {
  WriteTable("Sample.csv", "id,name\n1,a\n1,b\n");  // the second record repeats the key
  // LoadTable returns true although the file is rejected, so its result does not tell whether
  // there are rows.
  ASSERT_TRUE(LoadTable<SampleTable>("Sample.csv"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "file parse error: Sample.csv"));
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "an entry with the key 1 already exists"));
  EXPECT_FALSE(SampleTable::Instance().SeekData(1));  // not even the first record
  // The hook also runs after a failed parse, so it has to cope with an empty table.
  EXPECT_EQ(SampleTable::Instance().hooks, 1);
  log.Clear();
}

TEST_F(GlobalTableTest, AMissingFileLeavesTheTableEmptyAndStillRunsTheHook) {
  ASSERT_TRUE(LoadTable<SampleTable>("Sample.csv"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "load asset error: "));
  // A missing file is reported as a load error and does not reach the parser.
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "file parse error"));
  EXPECT_EQ(SampleTable::Instance().hooks, 1);
  log.Clear();
}

TEST_F(GlobalTableTest, AHookThatThrowsIsLoggedWithTheClassNameAndKeepsTheRows) {
  WriteTable("Sample.csv", "id,name\n1,a\n");
  // Set on the object that LoadTable is about to fill, so it has to happen before the load.
  SampleTable::Instance().throw_in_hook = true;
  ASSERT_TRUE(LoadTable<SampleTable>("Sample.csv"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "SampleTable OnLoaded throw error: bad group"));
  EXPECT_TRUE(SampleTable::Instance().SeekData(1));
  log.Clear();
}

TEST_F(GlobalTableTest, ATextKeyIsMatchedExactlyEvenWhenRecordsStartWithChineseText) {
  // The quoted cell contains a comma that belongs to the text and does not split the record.
  WriteTable("Talk.csv", "key,text\n青云_1,你好\n青云_2,\"再见, 道友\"\nqingyun_1,hello\n");
  ASSERT_TRUE(LoadTable<TalkTable>("Talk.csv"));
  const TalkTable& table = TalkTable::Instance();
  ASSERT_EQ(table.Rows().Size(), 3u);
  EXPECT_EQ(table.SeekData("青云_2")->text, "再见, 道友");
  // A mere prefix of a key finds nothing, and neither does a key that differs in case.
  EXPECT_FALSE(table.SeekData("青云"));
  EXPECT_FALSE(table.SeekData("Qingyun_1"));
}

TEST_F(GlobalTableTest, AUnionKeyFindsAnEnumerationPartByItsMemberOnly) {
  WriteTable("Price.csv", "item_type,level,uid_min,value\n901,3,0,50\n123456,3,0,70\n");
  ASSERT_TRUE(LoadTable<PriceTable>("Price.csv"));
  const PriceTable& table = PriceTable::Instance();
  // The text form of a union key joins its parts with commas and writes an enumeration by its
  // member name: 901 in the file becomes ZhenFa.
  EXPECT_TRUE(table.Rows().Contains(std::string("ZhenFa,3,0")));
  EXPECT_EQ(table.SeekData(eItemType::ZhenFa, 3, 0)->value, 50);
  // uid_min is compared for equality like the other parts; 1 does not fall back to the row that
  // starts at 0.
  EXPECT_FALSE(table.SeekData(eItemType::ZhenFa, 3, 1));
  // A value that names no member is stored and found under its number.
  EXPECT_EQ(table.SeekData(static_cast<eItemType>(123456), 3, 0)->value, 70);
}

TEST_F(GlobalTableTest, AUnionKeyKeepsTheSignOfEachPart) {
  // The header lists lv before id, the reverse of kColumns. Cells are matched by header name, so
  // this row has id 5 and lv -1.
  WriteTable("Pair.csv", "lv,id\n-1,5\n");
  ASSERT_TRUE(LoadTable<PairTable>("Pair.csv"));
  EXPECT_TRUE(PairTable::Instance().SeekData(5, -1));
  EXPECT_FALSE(PairTable::Instance().SeekData(5, 1));
  EXPECT_TRUE(PairTable::Instance().Rows().Contains(std::string("5,-1")));
}

}  // namespace
}  // namespace brevink
