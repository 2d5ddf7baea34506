/*
 * Checks the talisman tables: property values by level, id groups, reward steps, limit additions,
 * listing by category, and the properties and material of a row. Most tests fill a row by hand and
 * call the accessors that turn its text cells into lists. They fix which pieces are dropped
 * silently, which are dropped with a logged error, and that a list is built on the first call and
 * then reused.
 */
#include "game/tables/items/fulu_tables.hpp"

#include <gtest/gtest.h>

#include "../../items/item_text_parser.hpp"
#include "../table_fixture.hpp"
#include "game/items/fulu_property.hpp"

namespace brevink {
namespace {

// Does not install the item parser, unlike a fixture that needs it throughout; the one test that
// reads an item text installs it itself.
class FuLuTablesTest : public TableFixture {};

TEST_F(FuLuTablesTest, APropertyValueGrowsByItsAdditionPerLevelAboveOne) {
  FuLuPropertyStatic property;
  property.base_value = 5;
  property.add_value = 2;
  // The value is base + addition × (level - 1): level 3 gives 5 + 2 × 2 = 9. Level 0 is not
  // clamped and gives 5 - 2 = 3.
  EXPECT_EQ(property.GetValue(1), 5);
  EXPECT_EQ(property.GetValue(3), 9);
  EXPECT_EQ(property.GetValue(0), 3);
}

TEST_F(FuLuTablesTest, IdsComeInGroupsOfTen) {
  // The expected groups agree with (id - 1) / 10 + 1 in integer division, which truncates toward
  // zero: id 0 gives 0 + 1 = 1, and id -9 gives -1 + 1 = 0.
  const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {10, 1}, {11, 2}, {101, 11}, {201, 21}, {0, 1}, {-9, 0}};
  for (auto [id, group] : cases) EXPECT_EQ(FuLuDataStatic::GetGroupType(id), group) << id;
}

TEST_F(FuLuTablesTest, RewardStepsAreNumberedAndOnlyTheLastIsMarked) {
  FuLuDataStatic row;
  // A piece is percent^scale^name^icon. The one with five parts and the empty one are left out
  // before numbering, so the last piece gets index 2.
  row.reward_scale = "80^1^a^ia|50^2^b^ib|1^2^3^4^5||0^3^c^ic";
  const auto& steps = row.RewardScale();
  ASSERT_EQ(steps.size(), 3u);  // the piece of five parts takes no index
  for (int32_t index = 0; index < 3; ++index) EXPECT_EQ(steps[index]->_state, index);
  EXPECT_FALSE(steps[0]->_is_last);
  EXPECT_FALSE(steps[1]->_is_last);
  EXPECT_TRUE(steps[2]->_is_last);
  EXPECT_EQ(steps[1]->percent, 50);
  EXPECT_EQ(steps[1]->scale, 2);
  EXPECT_EQ(steps[2]->name, "c");
  EXPECT_EQ(steps[2]->icon, "ic");
  EXPECT_EQ(&row.RewardScale(), &steps);  // built once
}

TEST_F(FuLuTablesTest, ABadNumberLeavesItsPieceOutAndKeepsTheRest) {
  FuLuDataStatic row;
  row.id = 7;
  row.reward_scale = "x^1^a^ia|50^2^b^ib";
  row.sw_add = "1^5|2^y|3^4";
  row.achieve_add = "103^1|zz^1";
  ASSERT_EQ(row.RewardScale().size(), 1u);
  // The first piece is dropped for its "x", so the second is numbered 0 and, being the only one
  // kept, is also the last.
  EXPECT_EQ(row.RewardScale()[0]->_state, 0);
  EXPECT_TRUE(row.RewardScale()[0]->_is_last);
  ASSERT_EQ(row.SwAdd().size(), 2u);
  EXPECT_EQ(row.SwAdd()[1]->sw_id, 3);
  EXPECT_EQ(row.SwAdd()[1]->add, 4);
  ASSERT_EQ(row.AchieveAdd().size(), 1u);
  EXPECT_EQ(row.AchieveAdd()[0]->achieve_id, 103);
  // One error for each unreadable number, one per list here.
  EXPECT_EQ(log.Count(eLogLevel::Error), 3);
  log.Clear();
  EXPECT_EQ(row.SwAdd().size(), 2u);  // the same list on the next call, nothing logged again
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(FuLuTablesTest, LimitAdditionsNeedExactlyTwoParts) {
  EXPECT_FALSE(AddLimitByShengWangDataStatic::Load(""));
  EXPECT_FALSE(AddLimitByShengWangDataStatic::Load("1"));
  EXPECT_FALSE(AddLimitByAchieveDataStatic::Load("1^2^3"));
  // A wrong number of parts gives null, but a part that is no number throws. The list accessors of
  // the row catch this, log it and go on with the next piece.
  EXPECT_THROW(AddLimitByAchieveDataStatic::Load("1^ 2x"), ParseError);
  FuLuDataStatic row;
  EXPECT_TRUE(row.SwAdd().empty());
  row.achieve_add = "5";
  EXPECT_TRUE(row.AchieveAdd().empty());
}

TEST_F(FuLuTablesTest, TalismansAreListedByCategoryInFileOrder) {
  WriteTable("FuLu.csv",
             "id,name,icon,attr,category,daily_limit,item,reward_scale,sw_add,state,achieve_add\n"
             "21,B,ib,,2,5,,,,0,\n"
             "1,A,ia,,0,0,,,,0,\n"
             "11,C,ic,,2,3,,,,1,\n");
  ASSERT_TRUE(LoadTable<GlobalFuLuTable>("FuLu.csv"));
  const GlobalFuLuTable& table = GlobalFuLuTable::Instance();
  std::vector<Ref<FuLuDataStatic>> daily = table.GetAllByCategory(eFuLuCategory::DailyLimit);
  // Ids 21 and 11 have category 2 and are listed in file order, not by id.
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(daily[0]->id, 21);
  EXPECT_EQ(daily[1]->id, 11);
  EXPECT_TRUE(table.GetAllByCategory(eFuLuCategory::MultiLingQi).empty());
  EXPECT_FALSE(table.SeekData(1)->Item());  // an empty item cell is null, without asking the parser
  EXPECT_FALSE(table.SeekData(1)->Item());
  EXPECT_EQ(log.Count(eLogLevel::Warning), 0);
}

TEST_F(FuLuTablesTest, PropertiesAndTheMaterialComeFromTheirTexts) {
  // Has to come before the first call of Item(), which needs the parser to read the cell.
  ItemTextParser::Install();
  FuLuDataStatic row;
  // The empty piece and "bad" are left out, while "999:1" is kept and yields a property of type
  // Duration.
  row.attr = "1:2||bad|999:1";
  row.item = "17^1^3^1";
  const auto& attr = row.Attr();
  ASSERT_EQ(attr.size(), 2u);
  EXPECT_EQ(attr[0]->_type, eFuLuPropertyType::AddMapSpeed);
  EXPECT_EQ(attr[1]->_type, eFuLuPropertyType::Duration);
  Ref<ItemBase> item = row.Item();
  ASSERT_TRUE(item);
  // The item is built once, so callers of the same row share one object and a change to it would
  // be visible to them all.
  EXPECT_EQ(row.Item(), item);
  log.Clear();
}

}  // namespace
}  // namespace brevink
