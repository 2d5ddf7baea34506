/*
 * Writes small CSV files into the fixture's folder, loads them into the table singletons and
 * checks what look-ups by key return for talk texts, stories and triggers. Each test loads its
 * file first and then asks through Instance(), so the rows it sees come from that load.
 */
#include "game/tables/quests/story_tables.hpp"

#include <gtest/gtest.h>

#include "game/tables/table_fixture.hpp"

namespace brevink {
namespace {

class StoryTablesTest : public TableFixture {};

TEST_F(StoryTablesTest, TalkKeysMatchExactly) {
  WriteTable("Talk.csv", "key,Value\ngreet,Hello {0}\n");
  ASSERT_TRUE(LoadTable<GlobalTalkTable>("Talk.csv"));
  EXPECT_EQ(GlobalTalkTable::Instance().GetText("greet"), "Hello {0}");
  // Keys are case-sensitive, and a key without a row gives an empty text instead of an error.
  EXPECT_EQ(GlobalTalkTable::Instance().GetText("Greet"), "");
  EXPECT_EQ(GlobalTalkTable::Instance().GetText("absent"), "");
}

TEST_F(StoryTablesTest, ADuplicateTalkKeyFailsTheWholeTable) {
  WriteTable("Talk.csv", "key,Value\ngreet,Hello\nbye,Bye\ngreet,Again\n");
  // True means only that the load routine ended; the failed parse shows in the log alone.
  ASSERT_TRUE(LoadTable<GlobalTalkTable>("Talk.csv"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Talk.csv") || log.Contains(eLogLevel::Exception, "Talk.csv"));
  log.Clear();
  // "bye" occurs once in the file, but the repeated "greet" keeps its row out as well.
  EXPECT_EQ(GlobalTalkTable::Instance().GetText("bye"), "");
}

TEST_F(StoryTablesTest, StoriesAndTriggersAreReadByTheirKeys) {
  WriteTable("Story.csv", "id,nodes\nintro,\"talk:a|talk:b\"\n");
  WriteTable("TriggerAsset.csv", "id,trigger_type,data,story,cost\n40,1,1001,intro,\n41,2,10,later,1^1^2^1\n");
  ASSERT_TRUE(LoadTable<GlobalStoryTable>("Story.csv"));
  ASSERT_TRUE(LoadTable<GlobalTriggerAssetTable>("TriggerAsset.csv"));
  EXPECT_EQ(GlobalStoryTable::Instance().SeekData("intro")->nodes, "talk:a|talk:b");
  const auto& triggers = GlobalTriggerAssetTable::Instance().GetAllAsset();
  ASSERT_EQ(triggers.Size(), 2u);
  EXPECT_EQ(&triggers, &GlobalTriggerAssetTable::Instance().Rows());  // the table's own rows
  EXPECT_EQ(triggers.At(41)->cost, "1^1^2^1");
  EXPECT_EQ(triggers.At(40)->trigger_type, 1);
}

TEST_F(StoryTablesTest, TriggersOfAMissingFileAreEmpty) {
  ASSERT_TRUE(LoadTable<GlobalTriggerAssetTable>("TriggerAsset.csv"));
  log.Clear();
  EXPECT_EQ(GlobalTriggerAssetTable::Instance().GetAllAsset().Size(), 0u);
}

}  // namespace
}  // namespace brevink
