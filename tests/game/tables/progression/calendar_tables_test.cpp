/*
 * Checks the date windows of activities and holidays and the stage lists of achievements, on small
 * CSV tables written by each test. Lookups take the moment to test as an argument, so the results
 * do not depend on the clock. A row with an unreadable date must be logged and skipped while the
 * other rows still answer.
 */
#include "game/tables/progression/calendar_tables.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/items/item_text_parser.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "game/tables/table_fixture.hpp"

namespace brevink {
namespace {

class CalendarTablesTest : public TableFixture {};

TEST_F(CalendarTablesTest, AnActivityIsListedFromItsBeginUntilItsShopCloses) {
  WriteTable("Activity.csv",
             "id,item_prefab,title,content,begin,end,shop_end,icon\n"
             "1,entry,New year,,2024-01-01,2024-01-20,2024-02-01 00:00:00,\n"
             "2,entry,Broken,,2024-13-01,2024-01-20,2024-02-01,\n"
             "3,entry,Morning,,2024-01-01 8:30:0,2024-01-02,2024-03-01,\n");
  ASSERT_TRUE(LoadTable<GlobalActivityTable>("Activity.csv"));
  GlobalActivityTable& table = GlobalActivityTable::Instance();
  // Hours and seconds may be written with one digit, and a date without a time means midnight.
  EXPECT_EQ(table.SeekData(3)->Begin(), DateTime(2024, 1, 1, 8, 30, 0));
  EXPECT_EQ(table.SeekData(1)->Begin(), DateTime(2024, 1, 1));

  auto ids_at = [&table](DateTime now) {
    std::vector<int32_t> ids;
    for (const auto& row : table.GetValidActivities(now)) ids.push_back(row->id);
    return ids;
  };
  // The window runs to shop_end and not to end: both activities ended earlier in January but are
  // still listed.
  EXPECT_EQ(ids_at(DateTime(2024, 1, 31, 23, 59, 59)), (std::vector<int32_t>{1, 3}));
  // The closing moment is excluded, so activity 1 is gone at exactly midnight on 1 February.
  EXPECT_EQ(ids_at(DateTime(2024, 2, 1)), (std::vector<int32_t>{3}));
  // Activity 3 begins at 08:30 and is not yet listed at 08:00.
  EXPECT_EQ(ids_at(DateTime(2024, 1, 1, 8, 0, 0)), (std::vector<int32_t>{1}));
  EXPECT_TRUE(ids_at(DateTime(2023, 12, 31)).empty());
  // The row with the impossible month is logged and left out each time; its getter raises.
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "activity 2"));
  log.Clear();
  EXPECT_THROW(table.SeekData(2)->Begin(), ParseError);
}

TEST_F(CalendarTablesTest, AHolidayCoversItsDaysAndNotTheDayAfter) {
  WriteTable("OfficialHoliday.csv",
             "id,begin,end,name\n1,2024-5-x,2024-05-02,broken\n2,2024-10-01,2024-10-08,national day\n");
  ASSERT_TRUE(LoadTable<GlobalOfficialHolidayTable>("OfficialHoliday.csv"));
  GlobalOfficialHolidayTable& table = GlobalOfficialHolidayTable::Instance();
  EXPECT_TRUE(table.IsHoliday(DateTime(2024, 10, 1)));
  EXPECT_TRUE(table.IsHoliday(DateTime(2024, 10, 7, 23, 59, 59)));
  // The end date is exclusive: the holiday lasts through the last second of 7 October.
  EXPECT_FALSE(table.IsHoliday(DateTime(2024, 10, 8)));
  EXPECT_FALSE(table.IsHoliday(DateTime(2024, 9, 30, 23, 59, 59)));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "holiday 1"));
  log.Clear();
}

TEST_F(CalendarTablesTest, EmptyTablesAnswerNo) {
  // Nothing is loaded here. The date lies inside the holiday of the test above, so rows left over
  // in the singleton would turn this answer to true.
  EXPECT_FALSE(GlobalOfficialHolidayTable::Instance().IsHoliday(DateTime(2024, 10, 1)));
  EXPECT_TRUE(GlobalActivityTable::Instance().GetValidActivities(DateTime(2024, 10, 1)).empty());
}

TEST_F(CalendarTablesTest, AchievementStagesSkipEmptyPiecesAndListByVisibility) {
  // The award cell needs a parser, and this fixture does not install one.
  DataParse::SetInstance(MakeRef<AwardTextParser>());
  WriteTable("Achievement.csv",
             "id,name,detail,progress_type,data,award,show_type,group_id\n"
             "1,Walker,,0,10||30,1^1^1^5|1^1^1^9,1,0\n"
             "2,Hidden,,1,5|five,,0,0\n"
             "3,Runner,,0,,,1,0\n");
  ASSERT_TRUE(LoadTable<GlobalAchievementTable>("Achievement.csv"));
  GlobalAchievementTable& table = GlobalAchievementTable::Instance();
  // Empty pieces vanish instead of becoming 0, so stage 2 is 30. A piece that is no number, such
  // as "five" in row 2, is dropped too, but logged.
  EXPECT_EQ(table.SeekData(1)->Data(), (std::vector<int32_t>{10, 30}));
  ASSERT_EQ(table.SeekData(1)->Award().size(), 2u);
  EXPECT_EQ(table.SeekData(1)->Award()[1]->_count, 9);
  EXPECT_EQ(table.SeekData(2)->Data(), (std::vector<int32_t>{5}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "five"));
  log.Clear();
  EXPECT_TRUE(table.SeekData(3)->Data().empty());
  std::vector<int32_t> visible;
  for (const auto& row : table.GetAll(eAchieveShowType::Visible)) visible.push_back(row->id);
  EXPECT_EQ(visible, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(table.GetAll(eAchieveShowType::Invisible).size(), 1u);
  DataParse::SetInstance(nullptr);
}

}  // namespace
}  // namespace brevink
