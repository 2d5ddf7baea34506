/*
 * Checks how a server entry becomes a quest record, how a group sums up the states of its quests,
 * and how kills and spring unlocks move the progress. Single entries go through LoadQuestFromStr,
 * which needs no loaded quests, while the progress tests fill the manager with LoadAllQuest first.
 * Being full is not stored: GetState derives it from the current and total progress on each call.
 * Most cases therefore compare the stored and the derived state side by side.
 */
#include "game/quests/quest_data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_fixture.hpp"

namespace brevink {
namespace {

class QuestDataTest : public QuestFixture {
 protected:
  // Quests 12 and 13 list the same two enemies, but the cell of 13 has an empty part in the
  // middle. Quest 14 waits for spring 7 and has no group row.
  QuestDataTest() {
    Tables(
        "12,1,Wolves,,,,1,101|102,,,,1,1,,,,,,,,0\n"
        "13,1,Bounty,,,,2,101||102,,,,2,0,,,,,,,,0\n"
        "14,1,Spring,,,,2,7,,,,3,0,,,,,,,,0\n",
        "1,12|13,Hunt\n");
  }
};

TEST_F(QuestDataTest, ServerEntriesReadAsRecordsOrAreSkipped) {
  struct Case {
    std::string entry;
    bool parses;
    eQuestType type;
    eQuestState stored;
    eQuestState derived;
    int32_t cur;
    int32_t total;
  };
  // An entry needs four fields and a positive id. Progress without a ^ reads as 0 of 1, and a part
  // that is not a number reads as 0, so 3^x is 3 of 0 and already full. For the item type the
  // total is the sum of the last numbers, 4 + 3 = 7, and unreadable items leave 0 of 0, also full.
  // The unknown state 9 becomes None.
  const std::vector<Case> cases = {
      {"12_1_1_3^5", true, eQuestType::Normal, eQuestState::InProgress, eQuestState::InProgress, 3, 5},
      {"12_1_1_5^5", true, eQuestType::Normal, eQuestState::InProgress, eQuestState::ProgressFull, 5, 5},
      {"12_1_1_7^5", true, eQuestType::Normal, eQuestState::InProgress, eQuestState::ProgressFull, 7, 5},
      {"12_1_1_3", true, eQuestType::Normal, eQuestState::InProgress, eQuestState::InProgress, 0, 1},
      {"12_1_1_3^x", true, eQuestType::Normal, eQuestState::InProgress, eQuestState::ProgressFull, 3, 0},
      {"12_2_1_bad|worse", true, eQuestType::SubmitItem, eQuestState::InProgress, eQuestState::ProgressFull, 0, 0},
      {"12_2_0_17^1^5^4|17^1^6^3", true, eQuestType::SubmitItem, eQuestState::Valid, eQuestState::Valid, 0, 7},
      {"12_1_9_0^1", true, eQuestType::Normal, eQuestState::None, eQuestState::None, 0, 1},
      {"12_1_2_1^1", true, eQuestType::Normal, eQuestState::Completed, eQuestState::Completed, 1, 1},
      {"0_1_1_3^5", false, {}, {}, {}, 0, 0},
      {"-3_1_1_3^5", false, {}, {}, {}, 0, 0},
      {"12_1_1", false, {}, {}, {}, 0, 0},
      {"", false, {}, {}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    Ref<QuestData> quest = QuestDataManager::LoadQuestFromStr(c.entry);
    ASSERT_EQ(static_cast<bool>(quest), c.parses) << c.entry;
    // A rejected entry is null and has no fields to compare.
    if (!quest) continue;
    EXPECT_EQ(quest->_type, c.type) << c.entry;
    EXPECT_EQ(quest->_state, c.stored) << c.entry;
    EXPECT_EQ(quest->GetState(), c.derived) << c.entry;
    EXPECT_EQ(quest->_cur_progress, c.cur) << c.entry;
    EXPECT_EQ(quest->_total_progress, c.total) << c.entry;
  }
}

TEST_F(QuestDataTest, GroupStatesFollowTheirQuests) {
  auto group = MakeRef<QuestGroupData>();
  // An empty group is invalid and has no active quest, yet both "all" questions answer true
  // because no quest contradicts them. Callers cannot take true as proof that the group has
  // quests.
  EXPECT_EQ(group->GroupState(), eQuestState::InValid);
  EXPECT_FALSE(group->GetActiveSubQuest());
  EXPECT_TRUE(group->IsAllCompleted());
  EXPECT_TRUE(group->IsAllValid());
  group->_sub_quests = {QuestDataManager::LoadQuestFromStr("12_1_2_1^1"),
                        QuestDataManager::LoadQuestFromStr("13_1_0_0^1")};
  EXPECT_EQ(group->GroupState(), eQuestState::Valid);
  // The completed quest 12 is passed over, so the active one is the valid quest 13.
  EXPECT_EQ(group->GetActiveSubQuest()->_id, 13);
  // A quest with an unknown state counts for nothing: alone it leaves the group invalid, and
  // beside a completed quest, as in the second case below, the group is completed.
  group->_sub_quests = {QuestDataManager::LoadQuestFromStr("12_1_9_0^1")};
  EXPECT_EQ(group->GroupState(), eQuestState::InValid);
  // An active quest anywhere in the group wins, a full one too; a valid one wins over a completed one.
  const std::pair<std::vector<const char*>, eQuestState> cases[] = {
      {{"12_1_2_1^1"}, eQuestState::Completed},
      {{"12_1_2_1^1", "13_1_9_0^1"}, eQuestState::Completed},
      {{"12_1_2_1^1", "13_1_0_0^1", "14_1_1_0^2"}, eQuestState::InProgress},
      {{"12_1_0_0^1", "13_1_1_2^2"}, eQuestState::InProgress},
  };
  for (const auto& [entries, state] : cases) {
    // The same group object serves all cases, so its state must be worked out from the current
    // list on each call.
    group->_sub_quests.clear();
    for (const char* entry : entries) group->_sub_quests.push_back(QuestDataManager::LoadQuestFromStr(entry));
    EXPECT_EQ(group->GroupState(), state) << entries.size();
  }
}

TEST_F(QuestDataTest, KillsCountAsTextForEveryListedQuestAndStopAtFull) {
  // One kill of 101 counts for both quests: 12 needs two and 13 needs one.
  quests->LoadAllQuest("12_1_1_0^2,13_1_1_0^1");
  for (const char* cell : {"101|102", "101||102"}) {
    EXPECT_TRUE(QuestDataManager::IsEnemyIdInQuest(cell, 102)) << cell;
    // Whole parts of the cell are compared, so 10 does not match although 101 begins with it.
    EXPECT_FALSE(QuestDataManager::IsEnemyIdInQuest(cell, 10)) << cell;
  }
  // The comparison is on text, not on numbers: "07" and "7" differ.
  EXPECT_FALSE(QuestDataManager::IsEnemyIdInQuest("07", 7));
  quests->CheckEnemyKill(101);
  EXPECT_EQ(quests->FindQuestData(12)->_cur_progress, 1);
  EXPECT_EQ(quests->FindQuestData(13)->GetState(), eQuestState::ProgressFull);
  quests->CheckEnemyKill(101);
  // By now 12 is at 2 of 2 and 13 has been full since the first kill; a further kill must not push
  // either past its total.
  quests->CheckEnemyKill(101);
  EXPECT_EQ(quests->FindQuestData(12)->_cur_progress, 2);
  EXPECT_EQ(quests->FindQuestData(13)->_cur_progress, 1);
}

TEST_F(QuestDataTest, ASpringUnlockFillsTheSpringQuestOnly) {
  quests->LoadAllQuest("14_1_1_0^3,12_1_1_0^3");
  // One unlock sets the progress to the full 3 of 3 instead of adding 1. Quest 12 has the same
  // numbers but another kind of goal and stays at 0.
  quests->CheckLingQuanUnlock(7);
  EXPECT_EQ(quests->FindQuestData(14)->_cur_progress, 3);
  EXPECT_EQ(quests->FindQuestData(12)->_cur_progress, 0);
}

TEST_F(QuestDataTest, QuestsJoinTheirTableGroupInItsOrder) {
  // The text lists 13 before 12, but the group row says 12|13 and decides the order. Quest 99 has
  // no row and gets a group of its own with id 99.
  quests->LoadAllQuest("13_1_1_0^1,12_1_1_0^1,99_1_1_0^1");
  ASSERT_EQ(quests->_quest_groups.size(), 2u);
  const auto& hunt = quests->_quest_groups[0]->_sub_quests;
  ASSERT_EQ(hunt.size(), 2u);
  EXPECT_EQ(hunt[0]->_id, 12);
  EXPECT_EQ(quests->_quest_groups[1]->_id, 99);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "unknown quest for id: 99"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
