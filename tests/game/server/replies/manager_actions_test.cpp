/*
 * Sends action codes through Apply and checks that their records end up in the manager that owns
 * them. Apart from the area test, each test applies a loading code and then an updating or
 * removing one, and that order matters because the second code works on the state the first one
 * left. Some managers are reached through the handles of the progression fixture, others through
 * their Instance() accessor. The constructor supplies the table rows that the records refer to by
 * id.
 */
#include <gtest/gtest.h>

#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/progression_types.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_header.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "progression_reply_fixture.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// The reply actions whose records belong to the quest and progression managers reach them.
class ManagerActionsTest : public ProgressionReplyFixture {
 protected:
  ManagerActionsTest() {
    WriteTable("Achievement.csv",
               "id,name,detail,progress_type,data,award,show_type,group_id\n"
               "2,Hunter,Slay {0},0,10|50,1^1^0^1|1^1^0^2,1,1\n");
    EXPECT_TRUE(LoadTable<GlobalAchievementTable>("Achievement.csv"));
    // Together with the fixture's own row this gives treasures 1 and 6. Ids 7 and 9 must stay
    // without a row, since the treasure test expects them to be skipped.
    AddProgressionManagers("6,Lamp,,,100,,,2,1,0\n");
    StepFrames(1);
    // Drops the dialog calls made while the managers were set up, so a test starts with an empty
    // record.
    DialogRecorder::Current().Clear();
  }
};

TEST_F(ManagerActionsTest, TreasureActionsLoadAndUpdateAndSkipTreasuresWithoutARow) {
  // A record is the treasure id and its experience. Treasure 1 has the steps 100|300|600, so 100
  // experience reaches the first step and gives level 2.
  Apply({{25, "1^100|7^5"}});
  ASSERT_EQ(treasures->_shenbao_list.size(), 1u);
  EXPECT_EQ(treasures->GetShenBaoLevel(1), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "ShenBao without a table row is skipped: 7"));
  log.Clear();
  Apply({{26, "9^5"}});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "ShenBao without a table row is skipped: 9"));
  EXPECT_EQ(treasures->_shenbao_list.size(), 1u);
  log.Clear();
}

TEST_F(ManagerActionsTest, KillRewardActionsSetTheCountAndProgressAndIgnoreAShortRecord) {
  Apply({{37, "3^7"}});
  EXPECT_EQ(kills->_cur_reward_count, 3);
  EXPECT_EQ(kills->_kill_progress, 7);
  // The second record has no progress part and is ignored as a whole: the count stays 4 and does
  // not become 5.
  Apply({{38, "4^9"}, {38, "5"}});
  EXPECT_EQ(kills->_cur_reward_count, 4);
  EXPECT_EQ(kills->_kill_progress, 9);
}

TEST_F(ManagerActionsTest, AchievementActionsLoadAndUpdateProgress) {
  Handle<AchievementManager> achievements = AchievementManager::Instance();
  Apply({{350, "2^7^0^0"}});
  EXPECT_EQ(achievements->GetAchievementProgressById(2), 7);
  Apply({{351, "2^30^0^0"}});
  EXPECT_EQ(achievements->GetAchievementProgressById(2), 30);
}

TEST_F(ManagerActionsTest, QuestActionsLoadUpdateAndRemoveQuests) {
  Handle<QuestDataManager> quests = QuestDataManager::Instance();
  // The last part is progress and total, here 0 of 2. Quest 21 is the one row in the fixture's
  // quest table, so other ids would need a row first.
  Apply({{401, "21_1_1_0^2"}});
  ASSERT_TRUE(quests->FindQuestData(21));
  EXPECT_EQ(quests->FindQuestData(21)->_cur_progress, 0);
  Apply({{402, "21_1_1_1^2"}});
  EXPECT_EQ(quests->FindQuestData(21)->_cur_progress, 1);
  // Code 403 carries a complete record like the other two codes, yet it takes the quest out of the
  // manager.
  Apply({{403, "21_1_2_2^2"}});
  EXPECT_FALSE(quests->FindQuestData(21));
}

TEST_F(ManagerActionsTest, SectActionsLoadAndUpdateTheSectAndItsBuildings) {
  Apply({{604, "Cloud_2_40"}, {601, "800_Store_3_120_2,300_Hall_2_50__1"}});
  EXPECT_EQ(sect->_menpai->_name, "Cloud");
  EXPECT_EQ(sect->_menpai->_level, 2);
  ASSERT_EQ(sect->_menpai_buildings.size(), 2u);
  // The update names building 300, which is second in the loaded list. It is changed in place: the
  // size stays 2 and index 1 goes from level 2 to 3.
  Apply({{605, "Cloud_3_45"}, {602, "300_Hall_3_50__1"}});
  EXPECT_EQ(sect->_menpai->_level, 3);
  ASSERT_EQ(sect->_menpai_buildings.size(), 2u);
  EXPECT_EQ(sect->_menpai_buildings[1]->_level, 3);
}

TEST_F(ManagerActionsTest, TalismanActionsLoadAndRemoveTalismans) {
  Handle<FuLuManager> fulus = FuLuManager::Instance();
  Apply({{560, "101^0,102^0"}});
  EXPECT_EQ(fulus->GetFuLuCount(), 2);
  // Removal needs just the id, without the "^0" part that the loading records carry.
  Apply({{562, "101"}});
  EXPECT_EQ(fulus->GetFuLuCount(), 1);
}

TEST_F(ManagerActionsTest, AreaActionsLoadTheAreas) {
  // Commas separate the areas and underscores the fields; the empty fields between underscores
  // still hold their positions.
  Apply({{550, "3_0___1,4_0___2"}});
  ASSERT_EQ(areas->GetAllArea().size(), 2u);
  EXPECT_EQ(areas->GetAllArea()[1]->_id, 4);
}

}  // namespace
}  // namespace brevink
