/*
 * Checks when a map asset's trigger may start its story. The fixture loads a quest table and three
 * trigger rows, two of which name quest 31, and tests then report assets through CheckAsset and
 * step time until the periodic check has run. Whether a story starts depends on the quests held at
 * that moment and on the map being idle.
 */
#include "game/quests/trigger_asset_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_fixture.hpp"
#include "game/story/stage_apis.hpp"
#include "game/tables/quests/story_tables.hpp"
#include "game/units/model/unit_model_control.hpp"

namespace brevink {
namespace {

class TriggerAssetManagerTest : public QuestFixture {
 protected:
  TriggerAssetManagerTest() {
    Tables("31,1,Gate,,,,1,,,,,5,0,,,,,,,,0\n", "", {"first_trigger", "second_trigger"});
    // The file has to be written before the table is loaded from it.
    folder.Write("content/GlobalTables/TriggerAsset.csv",
                 "id,trigger_type,data,story,cost\n"
                 "7001,1,31,first_trigger,\n"
                 "7002,1,31,second_trigger,\n"
                 "7003,2,30,never,\n");
    Load<GlobalTriggerAssetTable>("TriggerAsset.csv");
    triggers = engine.CreateObject("triggers")->AddComponent<TriggerAssetManager>();
  }

  Handle<TriggerAssetManager> triggers;
};

TEST_F(TriggerAssetManagerTest, OnlyTheFirstEligibleTriggerPlaysAtACheck) {
  quests->LoadAllQuest("31_1_2_1^1");
  triggers->CheckAsset(9999, eMapAssetState::Normal);  // no trigger, but the list is built
  ASSERT_EQ(triggers->_asset_list.size(), 3u);
  triggers->CheckAsset(7001, eMapAssetState::Normal);
  triggers->CheckAsset(7002, eMapAssetState::Normal);
  // The check falls between 4.5 s and 5.5 s. Both assets are eligible by then, yet only the first
  // one's story may start.
  StepSeconds(4.5f);
  EXPECT_TRUE(Stories().empty());
  StepSeconds(1);
  EXPECT_EQ(Stories(), std::vector<std::string>({"first_trigger"}));
  StepSeconds(6);  // the map is not idle while the story plays: no second check
  EXPECT_EQ(Stories(), std::vector<std::string>({"first_trigger"}));
}

TEST_F(TriggerAssetManagerTest, AQuestThatIsNoLongerHeldDoesNotTrigger) {
  quests->LoadAllQuest("");
  triggers->CheckAsset(7001, eMapAssetState::Normal);
  // Longer than the 5.5 s by which an eligible trigger would have played.
  StepSeconds(6);
  EXPECT_TRUE(Stories().empty());
  triggers->OnResetModule();
  EXPECT_TRUE(triggers->_asset_list.empty());
}

TEST_F(TriggerAssetManagerTest, AUnitModelGoneDuringTheStoryIsLeftAlone) {
  auto model = engine.CreateObject("hero")->AddComponent<UnitModelControl>();
  auto handle = MakeRef<stories::UnitModelApi>(model);
  // The API object was made while the model lived and now outlives it, so its calls must cope with
  // a handle whose target is gone.
  DestroyImmediate(model->Object());
  EXPECT_NO_THROW(handle->ResetAll());
  EXPECT_NO_THROW(handle->SetPosition(1, 2, 3));
}

}  // namespace
}  // namespace brevink
