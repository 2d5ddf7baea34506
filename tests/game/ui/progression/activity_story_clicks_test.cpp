// The activity card's buttons that play a story, clicked through buttons wired by method name.
#include <gtest/gtest.h>

#include <string>

#include "game/player/data_control.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/progression/activity_widgets.hpp"
#include "game/ui/units/unit_views_fixture.hpp"
#include "platform/widgets/button.hpp"

namespace brevink {
namespace {

class ActivityStoryClicksTest : public StoryFixture {
 protected:
  ActivityStoryClicksTest() {
    Scripts({{"xinnian2024_skin", "coroutine.yield(Wait.Seconds(5))"},
             {"xinnian2024_have_skin", "coroutine.yield(Wait.Seconds(5))"},
             {"activity_chuji_xuanjing", "coroutine.yield(Wait.Seconds(5))"}});
    card = AddFilled<ActivityItem>(*engine.CreateObject("card"));
  }

  /// Clicks a button on the card whose click list names `method`; the story that then plays, or "".
  std::string StoryOf(const std::string& method) {
    runner->OnResetModule();
    Handle<Button> button = engine.CreateObject("button " + method)->AddComponent<Button>();
    button->OnClickList().push_back({Handle<GameObject>(&card->Object()), method, {}});
    button->OnClick();
    return runner->_cur_story ? runner->_cur_story->GetStoryId() : "";
  }

  Handle<ActivityItem> card;
};

TEST_F(ActivityStoryClicksTest, TheSkinOfferTellsItsStoryToAHeroWithoutASecondSkinAndTheEssenceButtonItsOwn) {
  EXPECT_EQ(StoryOf("OnClickBuySkin"), "xinnian2024_skin");
  EXPECT_EQ(StoryOf("OnClickLianZhiXuanJing"), "activity_chuji_xuanjing");
  EXPECT_EQ(log.Errors(), "");
}

/// The skin tables and the player's heroes, for the offer's second branch; the story runner has no scripts,
/// so the story asked for shows in the runner's complaint.
class ActivitySkinClicksTest : public UnitViewsFixture {};

TEST_F(ActivitySkinClicksTest, AMainHeroWithASecondSkinHearsTheOtherStory) {
  engine.CreateObject("stories")->AddComponent<StoryManager>();
  AddHero(1000);
  data->_account._skin_states[7] = 1;
  ASSERT_EQ(data->GetUnitUnlockedSkinCount(1000), 2);
  Handle<ActivityItem> card = AddFilled<ActivityItem>(*engine.CreateObject("card"));
  Handle<Button> button = engine.CreateObject("button")->AddComponent<Button>();
  button->OnClickList().push_back({Handle<GameObject>(&card->Object()), "OnClickBuySkin", {}});
  button->OnClick();
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "cannot create StoryScript for id: xinnian2024_have_skin"))
      << log.Errors();
  log.Clear();
}

}  // namespace
}  // namespace brevink
