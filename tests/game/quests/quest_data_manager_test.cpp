/*
 * Feeds server-style quest text to the quest manager and checks the stories it queues, the groups
 * it tracks and the errors it logs. An entry reads id_type_state_progress, with state 0 for valid,
 * 1 for in progress and 2 for completed, and progress as current^total. LoadAllQuest replaces the
 * held quests silently, while UpdateQuest compares the entries with them and queues stories for
 * what changed. The tests therefore load first, even if only an empty text, and update afterwards.
 */
#include "game/quests/quest_data_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/my_player_prefs.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_fixture.hpp"
#include "game/tables/quests/quest_table.hpp"

namespace brevink {
namespace {

class QuestDataManagerTest : public QuestFixture {
 protected:
  // Only 21 and 22 share a group row; a quest outside the group table gets a group under its own
  // id, which is why a test below can track group 24. Quest 26 has a completion story and stories
  // bound to the objects 2001 and 3001. Each story id used in the rows also appears in the last
  // list, which creates its script.
  QuestDataManagerTest() {
    // 21 main with stories on getting, filling and completing; 22 a side quest without; 23 a story quest;
    // 24 a StoryPreget quest with a story; 25 a story quest with two full-progress stories without an asset.
    Tables(
        "21,1,Crane,,,,1,101,get21,full21,done21,1,1,,,,,,,,0\n"
        "22,1,Herbs,,,,2,,,,,5,0,,,,,,,,0\n"
        "23,1,Dream,,,,1,,story23,,,7,0,,,,,,,,0\n"
        "24,1,Omen,,,,1,,get24,,,8,0,,,,,,,,0\n"
        "25,1,Report,,,,3,,,,,7,0,,,,,,auto_a|auto_b,,0\n"
        "26,1,Lanterns,,,,1,,,,done26,5,1,,2001:valid26,2001,,,3001:full26,,0\n",
        "1,21|22,Road\n",
        {"get21", "full21", "done21", "story23", "get24", "auto_a", "auto_b", "done26", "valid26", "full26"});
  }
};

TEST_F(QuestDataManagerTest, GettingAQuestPlaysItsStoryAndRecordsIt) {
  quests->LoadAllQuest("21_1_0_0^2");
  EXPECT_TRUE(Stories().empty());  // a full load plays nothing
  quests->UpdateQuest("21_1_1_0^2");
  EXPECT_EQ(Stories(), std::vector<std::string>({"get21"}));
  EXPECT_TRUE(quests->_new_get_quests.Contains(21));
  // Only the progress moves, from 0 to 1 of 2, so the state stays the same and no story is due.
  quests->UpdateQuest("21_1_1_1^2");  // already in progress: nothing new
  EXPECT_EQ(Stories(), std::vector<std::string>({"get21"}));
}

TEST_F(QuestDataManagerTest, AQuestWithoutARowIsKeptAndCountsAsGotWithoutAStory) {
  quests->LoadAllQuest("");
  // The quest without a row comes first on purpose: if it stopped the update, get21 would not be
  // queued.
  quests->UpdateQuest("99_1_1_0^2,21_1_1_0^2");
  EXPECT_TRUE(quests->FindQuestData(99));
  EXPECT_TRUE(quests->_new_get_quests.Contains(99));
  EXPECT_EQ(Stories(), std::vector<std::string>({"get21"}));  // the rest of the reply goes on
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "quest without a table row: 99"));
  log.Clear();
}

TEST_F(QuestDataManagerTest, AnUnknownQuestArrivingFullQueuesGetThenFull) {
  quests->LoadAllQuest("");
  // The entry says in progress, but 2 of 2 makes it full. As the quest was not held before, one
  // update covers both steps, and the getting story must come before the filling one.
  quests->UpdateQuest("21_1_1_2^2");
  EXPECT_EQ(Stories(), std::vector<std::string>({"get21", "full21"}));
  quests->UpdateQuest("21_1_1_2^2");
  EXPECT_EQ(Stories(), std::vector<std::string>({"get21", "full21"}));
}

TEST_F(QuestDataManagerTest, AutoSubmissionLooksOnlyAtTheFirstStoryWithoutAnAsset) {
  quests->LoadAllQuest("");
  quests->UpdateQuest("25_1_1_1^1");
  EXPECT_EQ(Stories(), std::vector<std::string>({"auto_a"}));
  // The script of auto_a is still waiting here, so the check must neither queue it again nor move
  // on to auto_b.
  quests->CheckAutoSubmitQuest();
  EXPECT_EQ(Stories(), std::vector<std::string>({"auto_a"}));
}

TEST_F(QuestDataManagerTest, ASecondSubmissionDoesNotReplayTheFirstOnesCompletionStory) {
  quests->LoadAllQuest("26_1_1_0^1");
  // This completes quest 26. However often the end of a submission is reported afterwards, done26
  // may be in the list just once.
  quests->UpdateQuest("26_1_2_1^1");
  quests->OnSubmitQuestOver(0);
  quests->OnSubmitQuestOver(0);
  EXPECT_EQ(Stories(), std::vector<std::string>({"done26"}));
}

TEST_F(QuestDataManagerTest, SubmittingAnUnknownQuestSendsNothing) {
  quests->LoadAllQuest("");
  quests->SubmitQuest(77, nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Quest Id Invalid: 77"));
  log.Clear();
}

TEST_F(QuestDataManagerTest, TheMainSlotTakesTheFirstMainGroupAndIsSaved) {
  // Group 1 (with 21 and 22) and group 26 both hold a main quest. Group 1 gets the slot although
  // its main quest 21 comes last in the text.
  quests->LoadAllQuest("22_1_1_0^1,26_1_0_0^1,21_1_1_0^2");
  ASSERT_TRUE(quests->GetTrackingQuestGroup(0));
  EXPECT_EQ(quests->GetTrackingQuestGroup(0)->_id, 1);
  EXPECT_FALSE(quests->GetTrackingQuestGroup(1));
  // The default of -1 tells a missing preference apart from a saved group id.
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetInt("quest_group_tracking_id_0", -1), 1);
  quests->StopTrackingQuestGroup(0);
  EXPECT_TRUE(quests->GetTrackingQuestGroup(0));
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "stop tracking main quest group is prohibited."));
}

TEST_F(QuestDataManagerTest, AReloadThatDropsTheSideGroupEmptiesItsSlotButKeepsTheChoice) {
  quests->LoadAllQuest("24_1_1_0^1,21_1_1_0^2");
  quests->SetTrackingQuestGroup(1, 24);
  ASSERT_TRUE(quests->GetTrackingQuestGroup(1));
  // The reload no longer contains quest 24, so slot 1 has nothing to show. The saved id must
  // survive, or the player's choice would be lost for a later load that brings the group back.
  quests->LoadAllQuest("21_1_1_0^2");
  EXPECT_FALSE(quests->GetTrackingQuestGroup(1));
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetInt("quest_group_tracking_id_1", -1), 24);
}

TEST_F(QuestDataManagerTest, TrackIdsCombineTheKindAndTheObject) {
  // For kinds 0 to 2 the track id is (kind + 1) * 10,000,000,000 + object id, so kind 1 gives
  // 20,000,000,000 + 2001. Kind 3 leaves the object id as it is. The values need 64 bits.
  EXPECT_EQ(QuestDataManager::ToTrackId(2001, 0), 10'000'002'001);
  EXPECT_EQ(QuestDataManager::ToTrackId(2001, 1), 20'000'002'001);
  EXPECT_EQ(QuestDataManager::ToTrackId(2001, 2), 30'000'002'001);
  EXPECT_EQ(QuestDataManager::ToTrackId(2001, 3), 2001);
  int32_t id = 0;
  int32_t kind = 0;
  // Decoding reverses this: the quotient 2 means kind 1, and the remainder is object 2001.
  QuestDataManager::FromTrackId(20'000'002'001, id, kind);
  EXPECT_EQ(id, 2001);
  EXPECT_EQ(kind, 1);
}

TEST_F(QuestDataManagerTest, ATouchedObjectPlaysTheTrackedValidStoryBeforeAnUntrackedFullOne) {
  // Quest 26 is a main quest and the only one loaded, so its group takes slot 0 and counts as
  // tracked, which is part of the order value checked below.
  quests->LoadAllQuest("26_1_0_0^1");
  Ref<QuestStatefulStoryData> valid = quests->GetQuestStatefulStoryDataByMapAsset(2001).front();
  EXPECT_EQ(QuestDataManager::CalculateQuestStoryTriggerOrder(*valid), 12);
  EXPECT_TRUE(quests->CheckQuestStory(2001, nullptr, nullptr));
  EXPECT_EQ(Stories(), std::vector<std::string>({"valid26"}));
  // No story is bound to object 9999, so the call returns false and the touch can be handled
  // otherwise.
  EXPECT_FALSE(quests->CheckQuestStory(9999, nullptr, nullptr));
}

TEST_F(QuestDataManagerTest, AtLoginAStoryQuestNotCompletedQueuesItsStoryAgain) {
  quests->LoadAllQuest("23_1_0_0^1");
  // The load itself queued nothing; the story comes from this call, made once the map assets are
  // ready.
  quests->CheckQuestsOnAssetInitDone();
  EXPECT_EQ(Stories(), std::vector<std::string>({"story23"}));
}

TEST_F(QuestDataManagerTest, ResetForgetsTheQuestsAndTheSlots) {
  quests->LoadAllQuest("21_1_1_0^2");
  quests->OnResetModule();
  EXPECT_TRUE(quests->_quest_groups.empty());
  EXPECT_FALSE(quests->GetTrackingQuestGroup(0));
  // Asking for a quest that is no longer held gives None, not an error.
  EXPECT_EQ(quests->GetQuestState(21), eQuestState::None);
}

}  // namespace
}  // namespace brevink
