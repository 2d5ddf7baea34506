// The activity card's buttons that play a story, clicked through buttons wired by method name.
#include <gtest/gtest.h>

#include <string>

#include "game/story/story_fixture.hpp"
#include "game/ui/progression/activity_widgets.hpp"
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

}  // namespace
}  // namespace brevink
