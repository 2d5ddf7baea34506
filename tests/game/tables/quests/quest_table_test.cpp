/*
 * Checks how quest rows are parsed, cached and grouped. Tests build rows with QuestRow, load them
 * through the fixture and read them back from GlobalQuest, while the group tests then load
 * GlobalQuestGroupTable on top. That order matters, because the group table reads the loaded
 * quests to give a group to those that no group lists. Several checks compare references and not
 * just contents, to show that a cell is parsed once and its result shared.
 */
#include "game/tables/quests/quest_table.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/items/item_base.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/table_fixture.hpp"

namespace brevink {
namespace {

// Serves both as the header that LoadQuests writes and as the cell order in QuestRow, so the two
// stay aligned. A column added here reaches both.
const std::vector<std::string> kQuestColumns = {"id",
                                                "unit_id",
                                                "name",
                                                "desc",
                                                "desc_valid",
                                                "desc_complete",
                                                "complete_type",
                                                "kill_enemy_type",
                                                "talk_after_get",
                                                "talk_after_full",
                                                "talk_after_complete",
                                                "quest_type",
                                                "is_main",
                                                "award",
                                                "valid_story",
                                                "valid_track",
                                                "inprogress_story",
                                                "inprogress_track",
                                                "full_progress_story",
                                                "full_progress_track",
                                                "hide_in_list"};

/// A quest record with the given cells and the rest empty.
std::string QuestRow(std::initializer_list<std::pair<std::string, std::string>> cells) {
  // Every column gets a cell, so a row with only an id is that id followed by 20 commas. Column
  // names must match kQuestColumns exactly, as a name found nowhere is ignored. Values are joined
  // without quoting and so must not contain a comma.
  std::vector<std::string> record(kQuestColumns.size());
  for (const auto& [column, value] : cells) {
    for (std::size_t i = 0; i < kQuestColumns.size(); ++i) {
      if (kQuestColumns[i] == column) record[i] = value;
    }
  }
  return Join(record, ",") + "\n";
}

// Loads quest and group tables from text given by the test. Call LoadQuests before LoadGroups
// unless the test is about missing quests. No item parser is installed here; the award test sets
// its own.
class QuestTableTest : public TableFixture {
 protected:
  // The ASSERT leaves only this helper when loading fails, and the test body carries on after the
  // call.
  void LoadQuests(std::string_view rows) {
    WriteTable("Quest.csv", Join(kQuestColumns, ",") + "\n" + std::string(rows));
    ASSERT_TRUE(LoadTable<GlobalQuest>("Quest.csv"));
  }
  void LoadGroups(std::string_view contents) {
    WriteTable("QuestGroup.csv", contents);
    ASSERT_TRUE(LoadTable<GlobalQuestGroupTable>("QuestGroup.csv"));
  }
  Ref<QuestDataStatic> Quest(int32_t id) { return GlobalQuest::Instance().SeekData(id); }
  // Accepts either level, so a test need not know whether a message was logged as an error or as
  // an exception.
  bool Logged(std::string_view text) const {
    return log.Contains(eLogLevel::Error, text) || log.Contains(eLogLevel::Exception, text);
  }
};

TEST_F(QuestTableTest, TrackCellsAreParsedOnceWithBadOrTrailingPiecesAsZero) {
  LoadQuests(QuestRow({{"id", "1"},
                       {"complete_type", "1"},
                       {"quest_type", "1"},
                       {"is_main", "1"},
                       {"valid_track", "12|"},
                       {"inprogress_track", "x|8"}}));
  Ref<QuestDataStatic> quest = Quest(1);
  // Track lists keep a slot for each piece: the empty one after the trailing separator and the
  // unreadable "x" both become 0, so positions do not shift.
  EXPECT_EQ(*quest->ValidTrack(), (std::vector<int32_t>{12, 0}));
  EXPECT_EQ(quest->ValidTrack(), quest->ValidTrack());  // the same cached array
  EXPECT_EQ(*quest->InprogressTrack(), (std::vector<int32_t>{0, 8}));
  // An empty cell gives an empty list, not a list with one 0. That list is cached as well, so a
  // second call returns the same array and never null.
  QuestTrackArray empty = quest->FullProgressTrack();
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(empty, quest->FullProgressTrack());
  EXPECT_TRUE(quest->FullProgressStory()->empty());
  EXPECT_EQ(quest->FullProgressStory(), quest->FullProgressStory());
  EXPECT_TRUE(quest->is_main);
  EXPECT_EQ(quest->quest_type, eQuestDetailType::XiaoMie);
  EXPECT_EQ(quest->complete_type, eQuestCompleteType::NPC);
  EXPECT_EQ(quest->GetDetailTypeName(), "ui_questtype1");  // no localisation table: the key itself
}

TEST_F(QuestTableTest, StoryItemsShareTheirStatesTrackArray) {
  // The four pieces cover the accepted shapes: asset and story, story alone, and asset with an
  // empty story. "1:2:3" has too many parts and is dropped, which leaves three stories.
  LoadQuests(QuestRow({{"id", "1"}, {"valid_story", "5:talk_a|story_b|6:|1:2:3"}, {"valid_track", "5|9"}}));
  Ref<QuestDataStatic> quest = Quest(1);
  QuestStoryArray stories = quest->ValidStory();
  ASSERT_EQ(stories->size(), 3u);
  EXPECT_EQ((*stories)[0]->_map_asset_id, 5);
  EXPECT_EQ((*stories)[0]->_story_id, "talk_a");
  EXPECT_EQ((*stories)[1]->_map_asset_id, 0);
  EXPECT_EQ((*stories)[1]->_story_id, "story_b");
  EXPECT_EQ((*stories)[2]->_map_asset_id, 6);
  EXPECT_EQ((*stories)[2]->_story_id, "");
  for (const auto& story : *stories) {
    // Each story points to the very array that ValidTrack() returns, not to a copy with the same
    // numbers.
    EXPECT_EQ(story->_tracks, quest->ValidTrack());
    EXPECT_EQ(story->_state, eQuestState::Valid);
  }
  // The track list is 5, 9. The first story's asset 5 is in it; the third story's asset 6 is not.
  EXPECT_TRUE((*stories)[0]->IsTrackContainsCurrentMapAssetId());
  EXPECT_FALSE((*stories)[2]->IsTrackContainsCurrentMapAssetId());
  EXPECT_EQ(quest->GetStatefulStory(eQuestState::Valid), stories);
  // States without a story or track column give an empty array that can be dereferenced without a
  // null check.
  EXPECT_TRUE(quest->GetStatefulStory(eQuestState::None)->empty());
  EXPECT_TRUE(quest->GetStatefulStory(eQuestState::Completed)->empty());
  EXPECT_TRUE(quest->GetStatefulTrack(eQuestState::InValid)->empty());
}

TEST_F(QuestTableTest, AStoryWithoutAssetCountsAsTrackedWhenATrailingSeparatorAddsZero) {
  Ref<QuestStatefulStoryData> item = QuestStatefulStoryData::ParseItem("intro");
  // ParseItem sees only the story text, so the tracks are set by hand. "12|" parses to 12, 0, and
  // "intro" without an asset has id 0, which therefore matches.
  item->_tracks = MakeRef<std::vector<int32_t>>(QuestDataStatic::ParseIntList("12|", '|'));
  EXPECT_TRUE(item->IsTrackContainsCurrentMapAssetId());
  EXPECT_FALSE(QuestStatefulStoryData::ParseItem(""));
  EXPECT_FALSE(QuestStatefulStoryData::ParseItem("1:2:3"));
  // An unreadable asset id becomes 0 and the story is kept, whereas a wrong number of parts gives
  // null.
  EXPECT_EQ(QuestStatefulStoryData::ParseItem("x:s")->_map_asset_id, 0);
}

TEST_F(QuestTableTest, StateAffectedAssetsAreDistinctInOrderOfFirstAppearance) {
  LoadQuests(
      QuestRow({{"id", "1"}, {"valid_track", "4|2"}, {"inprogress_track", "2|9"}, {"full_progress_track", "4|7|9"}}));
  Ref<QuestDataStatic> quest = Quest(1);
  // The lists are walked as valid, in progress, full: 4, 2, then 9 from "2|9", then 7 from
  // "4|7|9". Repeated ids keep their first place.
  EXPECT_EQ(*quest->StateAffectedMapAssetIds(), (std::vector<int32_t>{4, 2, 9, 7}));
  EXPECT_EQ(quest->StateAffectedMapAssetIds(), quest->StateAffectedMapAssetIds());
}

TEST_F(QuestTableTest, WhetherAStateTracksAnythingAgreesWithItsList) {
  // Quests 2 to 5 track something in one state only, through a piece that parses, a bad one or none.
  LoadQuests(QuestRow({{"id", "1"}}) + QuestRow({{"id", "2"}, {"valid_track", "x"}}) +
             QuestRow({{"id", "3"}, {"inprogress_track", "|"}}) +
             QuestRow({{"id", "4"}, {"full_progress_track", "0"}}) + QuestRow({{"id", "5"}, {"valid_track", "4|2"}}));
  for (int32_t id = 1; id <= 5; ++id) {
    Ref<QuestDataStatic> quest = Quest(id);
    // Asked before and after the lists are made: both orders give the same answers.
    for (int pass = 0; pass < 2; ++pass) {
      for (eQuestState state : {eQuestState::None, eQuestState::Valid, eQuestState::InProgress,
                                eQuestState::ProgressFull, eQuestState::Completed, eQuestState::InValid}) {
        SCOPED_TRACE(testing::Message() << "quest " << id << ", state " << static_cast<int>(state));
        // Taken before GetStatefulTrack is called, so that in the first pass the answer cannot
        // lean on a list made by the next line.
        const bool tracks = quest->HasStatefulTrack(state);
        EXPECT_EQ(tracks, !quest->GetStatefulTrack(state)->empty());
        EXPECT_EQ(GlobalQuest::Instance().HasStatefulTrack(id, state), tracks);
      }
      // Quest 1 is the one row whose three track cells are all empty.
      EXPECT_EQ(quest->AffectsMapAssets(), id != 1);
      EXPECT_EQ(quest->AffectsMapAssets(), !quest->StateAffectedMapAssetIds()->empty());
      EXPECT_EQ(GlobalQuest::Instance().AffectsMapAssets(id), id != 1);
    }
  }
  EXPECT_FALSE(GlobalQuest::Instance().AffectsMapAssets(6));  // no such quest
  EXPECT_FALSE(GlobalQuest::Instance().HasStatefulTrack(6, eQuestState::Valid));
}

TEST_F(QuestTableTest, WhatTracksFollowsAReloadedTable) {
  EXPECT_FALSE(GlobalQuest::Instance().AffectsMapAssets(1));  // nothing loaded yet
  LoadQuests(QuestRow({{"id", "1"}, {"inprogress_track", "3"}}) + QuestRow({{"id", "2"}}));
  EXPECT_TRUE(GlobalQuest::Instance().HasStatefulTrack(1, eQuestState::InProgress));
  EXPECT_FALSE(GlobalQuest::Instance().AffectsMapAssets(2));
  // The second load swaps the roles: quest 1 loses its track and quest 2 gains one in another
  // state. Anything remembered from the first load would make one of the checks below fail.
  LoadQuests(QuestRow({{"id", "1"}}) + QuestRow({{"id", "2"}, {"valid_track", "3"}}));
  EXPECT_FALSE(GlobalQuest::Instance().AffectsMapAssets(1));
  EXPECT_TRUE(GlobalQuest::Instance().HasStatefulTrack(2, eQuestState::Valid));
  EXPECT_FALSE(GlobalQuest::Instance().HasStatefulTrack(2, eQuestState::InProgress));
}

TEST_F(QuestTableTest, DescriptionFollowsTheState) {
  LoadQuests(QuestRow({{"id", "1"}, {"desc", "plain"}, {"desc_valid", "while valid"}, {"desc_complete", "done"}}) +
             QuestRow({{"id", "2"}, {"desc", "plain"}, {"desc_complete", "done"}}));
  EXPECT_EQ(Quest(1)->GetStatefulDescription(eQuestState::Valid), "while valid");
  // A state without a text of its own falls back to desc. The same happens for quest 2, whose
  // desc_valid cell is empty.
  EXPECT_EQ(Quest(1)->GetStatefulDescription(eQuestState::InProgress), "plain");
  EXPECT_EQ(Quest(1)->GetStatefulDescription(eQuestState::Completed), "done");
  EXPECT_EQ(Quest(2)->GetStatefulDescription(eQuestState::Valid), "plain");
}

TEST_F(QuestTableTest, KillListSkipsEmptyPiecesAndLogsOnesThatAreNoNumber) {
  LoadQuests(QuestRow({{"id", "1"}, {"kill_enemy_type", "3||40"}}) +
             QuestRow({{"id", "2"}, {"kill_enemy_type", "3|wolf|5"}}));
  // Unlike track lists, kill lists close up over pieces they cannot use: "3||40" gives two entries
  // and "3|wolf|5" drops the word instead of storing 0. An index here is therefore not the
  // position in the cell.
  EXPECT_EQ(Quest(1)->GetKillEnemyList(), (std::vector<int32_t>{3, 40}));
  EXPECT_EQ(Quest(2)->GetKillEnemyList(), (std::vector<int32_t>{3, 5}));
  EXPECT_TRUE(Logged("wolf"));
  log.Clear();
}

TEST_F(QuestTableTest, ShowOrderAndKillKinds) {
  // The ranks do not follow the course of a quest: a full quest ranks highest, then a valid one,
  // then one in progress. Completed and None share 0, below InValid.
  EXPECT_EQ(GlobalQuest::QuestStateShowOrder(eQuestState::ProgressFull), 10);
  EXPECT_EQ(GlobalQuest::QuestStateShowOrder(eQuestState::Valid), 9);
  EXPECT_EQ(GlobalQuest::QuestStateShowOrder(eQuestState::InProgress), 8);
  EXPECT_EQ(GlobalQuest::QuestStateShowOrder(eQuestState::Completed), 0);
  EXPECT_EQ(GlobalQuest::QuestStateShowOrder(eQuestState::InValid), 1);
  EXPECT_EQ(GlobalQuest::QuestStateShowOrder(eQuestState::None), 0);
  EXPECT_TRUE(GlobalQuest::IsKillEnemyType(eQuestDetailType::XiaoMie));
  EXPECT_TRUE(GlobalQuest::IsKillEnemyType(eQuestDetailType::XuanShang));
  EXPECT_FALSE(GlobalQuest::IsKillEnemyType(eQuestDetailType::LingQuan));
}

TEST_F(QuestTableTest, AwardIsParsedOnceByTheHotUpdateParser) {
  // The local reference keeps the parser at hand so that its call counter can be read at the end.
  auto parser = MakeRef<AwardTextParser>();
  DataParse::SetInstance(parser);
  LoadQuests(QuestRow({{"id", "1"}, {"award", "1^1^3^20|bad"}}));
  const std::vector<Ref<ItemBase>>& award = Quest(1)->Award();
  ASSERT_EQ(award.size(), 1u);
  EXPECT_EQ(award[0]->_count, 20);
  // Called only for its effect on the counter: the count must stay at 1, so the second call has to
  // use the stored items.
  Quest(1)->Award();
  EXPECT_EQ(parser->calls, 1);
  DataParse::SetInstance(nullptr);
}

TEST_F(QuestTableTest, EveryQuestBelongsToAGroupAndTheLastListingGroupWins) {
  LoadQuests(QuestRow({{"id", "1"}, {"name", "First"}}) + QuestRow({{"id", "2"}, {"name", "Second"}}) +
             QuestRow({{"id", "3"}, {"name", "Third"}}) + QuestRow({{"id", "4"}, {"name", "Fourth"}}));
  // Quest 2 is listed twice, quest 4 nowhere, and group 102 names quests 5 and 6, which are not in
  // the quest table, with 5 repeated.
  LoadGroups("id,sub_ids,name\n100,1|2,early\n101,2|x|3,late\n102,5|6|5,twice\n");
  log.Clear();  // the bad piece of group 101 is logged
  GlobalQuestGroupTable& groups = GlobalQuestGroupTable::Instance();
  EXPECT_EQ(groups.FindBelongGroup(1)->id, 100);
  EXPECT_EQ(groups.FindBelongGroup(2)->id, 101);
  EXPECT_EQ(groups.FindBelongGroup(3)->id, 101);  // the groups after a bad piece still map
  // No group lists quest 4, so loading made one for it, with the quest's id as group id and sole
  // member and the quest's name as its own.
  Ref<QuestGroupDataStatic> own = groups.SeekData(4);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->name, "Fourth");
  EXPECT_EQ(own->sub_ids, "4");
  EXPECT_EQ(groups.FindBelongGroup(4), own);
  // What placing a quest reads: the group's id and size, and where the quest first stands in it.
  struct Case {
    int32_t quest_id, group_id, group_size, position;
  };
  // Group 101 has size 2 because the bad "x" is not counted, which also puts quest 3 at position
  // 1. Group 102 has size 3 because the repeated 5 is counted, yet quest 5 keeps its first
  // position, 0.
  for (const Case& c : {Case{1, 100, 2, 0}, Case{2, 101, 2, 0}, Case{3, 101, 2, 1}, Case{4, 4, 1, 0},
                        Case{5, 102, 3, 0}, Case{6, 102, 3, 1}}) {
    SCOPED_TRACE(c.quest_id);
    const GlobalQuestGroupTable::Belonging& belonging = groups.FindBelonging(c.quest_id);
    EXPECT_EQ(groups.FindBelongGroup(c.quest_id)->id, c.group_id);
    EXPECT_EQ(belonging.group_id, c.group_id);
    EXPECT_EQ(belonging.group_size, c.group_size);
    EXPECT_EQ(belonging.position, c.position);
  }
}

TEST_F(QuestTableTest, WithoutAGroupFileEveryQuestHasItsOwnGroup) {
  LoadQuests(QuestRow({{"id", "1"}, {"name", "First"}}) + QuestRow({{"id", "2"}, {"name", "Second"}}));
  // Succeeds although no group file was written; the two rows found below are built from the
  // quests loaded just before.
  ASSERT_TRUE(LoadTable<GlobalQuestGroupTable>("QuestGroup.csv"));
  log.Clear();  // the missing file
  EXPECT_EQ(GlobalQuestGroupTable::Instance().Rows().Size(), 2u);
  EXPECT_EQ(GlobalQuestGroupTable::Instance().SeekData(2)->name, "Second");
}

TEST_F(QuestTableTest, AnEmptyQuestTableIsReportedAndUnknownQuestsStillGetAGroup) {
  // Groups are loaded without quests on purpose. The mistake is reported, but the rows of the file
  // still take effect, so quest 1 finds group 100.
  LoadGroups("id,sub_ids,name\n100,1,early\n");
  EXPECT_TRUE(
      Logged("GlobalQuestGroupTable OnLoaded throw error: all_quests.Count <= 0. should call "
             "BuildAllGroups after load GlobalQuest."));
  log.Clear();
  GlobalQuestGroupTable& groups = GlobalQuestGroupTable::Instance();
  EXPECT_EQ(groups.FindBelongGroup(1)->id, 100);
  // The lookup itself creates the group when neither table knows the id, naming it "Quest" plus
  // the id and logging the unknown quest.
  Ref<QuestGroupDataStatic> made = groups.FindBelongGroup(77);
  EXPECT_EQ(made->name, "Quest77");
  EXPECT_TRUE(Logged("unknown quest for id: 77"));
  log.Clear();
  // The new group is stored in the table, so later lookups find the same object, and its belonging
  // is that of a group with one member.
  EXPECT_EQ(groups.SeekData(77), made);
  EXPECT_EQ(groups.FindBelonging(77).group_id, 77);
  EXPECT_EQ(groups.FindBelonging(77).group_size, 1);
  EXPECT_EQ(groups.FindBelonging(77).position, 0);
}

}  // namespace
}  // namespace brevink
