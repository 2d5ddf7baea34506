// What a story script reads of the game and asks of the server through its data, asset, achievement and
// sound objects; and that a record or part of the game that is missing reads as 0, false or none.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/core/sound_manager.hpp"
#include "game/items/item_types.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "platform/base/enum.hpp"
#include "support/queued_requests.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// Adds an achievement record to the story world and empties the request queue and the dialog
// record, so that the tests can compare both against exactly what their script caused.
class DataApiPathsTest : public StoryFixture {
 protected:
  DataApiPathsTest() {
    achievements = engine.CreateObject("achievements")->AddComponent<AchievementManager>();
    achievements->SetEnabled(false);
    // The one record is 1005 with the value 12, which the test reads back as its level and as its
    // progress. No record has id 9, so that id stands for a missing one.
    achievements->_achievements = {MakeRef<AchievementData>(1005, 12, 0, 0)};
    // The frame runs before the clearing below: whatever the world queues or calls while starting
    // is dropped, and would otherwise turn up in the exact request list or as Calls()[0].
    StepFrames(1);
    CloudSave::Instance()._sending_queue.clear();
    DialogRecorder::Current().Clear();
  }

  /// Each queued request as "name body".

  Handle<AchievementManager> achievements;
};

TEST_F(DataApiPathsTest, AScriptReadsTheGameAndAsksForAssetsWithoutWaiting) {
  DialogRecorder::Current().SetResult("EquipBag", "GetItemCount", int32_t{4});
  // Global() gives -99 for nil and false, so booleans and nil checks become 1 or 0 with `and 1 or
  // 0`. A result of 0 then means the call answered, not that the line never ran.
  Scripts({{"reads", R"(
    local data = self.data
    self.asset:SubmitAsset(5001)
    data:GetAsset(6801, 2)
    bag = data:GetBagItemCount(2, 1, 7)
    level = data:GetAchievementLevel(1005)
    progress = self.achievement:GetProgress(1005)
    unlocked = self.achievement:IsUnlocked(1005) and 1 or 0
    missing_level = data:GetAchievementLevel(9)
    missing_unlocked = self.achievement:IsUnlocked(9) and 1 or 0
    missing_progress = self.achievement:GetProgress(9)
    heroes = data:GetHeroCountInCurrentZhenXing()
    chest = data:GetRecordChestState(80001)
    realm = data:GetCurrentHuanQingMiJingLevel()
    data:SetHuanQingMiJingLevel(3)
    story_asset = self.env:GetStoryAsset() == nil and 1 or 0
    name = data:QueryMainPlayerName()
    done = 1)"}});
  runner->Play("reads", nullptr);
  StepFrames(2);
  // `done` is the script's last statement, so 1 means that no call before it raised an error or
  // held the script up for longer than two frames.
  ASSERT_EQ(Global("done"), 1) << log.Errors();
  // The whole queue is compared, in script order: an amount of 2 is joined to the id as "6801^2",
  // and the other calls must queue nothing.
  EXPECT_EQ(QueuedRequests(),
            (std::vector<std::string>{R"(GetMapAsset {"bl":"5001"})", R"(GetMapAsset {"bl":"6801^2"})"}));
  EXPECT_EQ(Global("bag"), 4);
  ASSERT_FALSE(DialogRecorder::Current().Calls().empty());
  EXPECT_EQ(DialogRecorder::Current().Calls()[0].Text(),
            "EquipBag.GetItemCount(" + std::string(EnumName(static_cast<eItemType>(2))) + ", 1, 7)");
  EXPECT_EQ(Global("level"), 12);
  EXPECT_EQ(Global("progress"), 12);
  EXPECT_EQ(Global("unlocked"), 1) << "no stage threshold: unlocked";
  // What is missing reads as nothing: no record, no active formation, no map, no realm.
  EXPECT_EQ(Global("missing_level"), 0);
  EXPECT_EQ(Global("missing_unlocked"), 0);
  EXPECT_EQ(Global("missing_progress"), 0);
  EXPECT_EQ(Global("heroes"), 0);
  EXPECT_EQ(Global("chest"), static_cast<double>(eMapAssetState::Normal));
  // The realm is read before the script sets it to 3, so 0 is the value with no realm.
  EXPECT_EQ(Global("realm"), 0);
  EXPECT_EQ(Global("story_asset"), 1);
  EXPECT_EQ(GlobalText("name"), "") << "no player unit yet";
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "QueryMainPlayerName: "));
}

// The story runs over music that is already playing, and each check is made while the script is
// held in a known wait.
TEST_F(DataApiPathsTest, TheStoryChangesTheMusicAndItsEndPutsTheMapsBack) {
  Handle<SoundManager> sound = SoundManager::Instance();
  sound->PlayBackGround("Map");
  Scripts({{"music", R"(
    self.sound:PlayBackground("Village")
    music = 1
    coroutine.yield(Wait.Seconds(0.5))
    self.sound:StopBackground()
    self.sound:PlaySound("Bell", 0.2)
    stopped = 1
    coroutine.yield(Wait.Seconds(0.5)))"}});
  runner->Play("music", nullptr);
  ASSERT_TRUE(StepUntil([&] { return Global("music") == 1; }, 10)) << log.Errors();
  EXPECT_EQ(sound->CurrentBgmName(), "Village");
  ASSERT_TRUE(StepUntil([&] { return Global("stopped") == 1; }, 30));
  // The script is still in its second wait here, so the empty name is the work of StopBackground
  // and "Map" can come back only later, from the story's end.
  EXPECT_EQ(sound->CurrentBgmName(), "");
  ASSERT_TRUE(StepUntil([&] { return !runner->IsPlaying(); }, 60));
  EXPECT_EQ(sound->CurrentBgmName(), "Map") << "the story's end puts the map's music back";
}

}  // namespace
}  // namespace brevink
