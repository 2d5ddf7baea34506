// What a story script does with the screen: the dialogs it opens without waiting for them, the black mask
// with and without waiting, and the item picture on the talk panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/utils.hpp"
#include "game/quests/talk.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/widget.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class UiApiPathsTest : public StoryFixture {
 protected:
  UiApiPathsTest() { StepFrames(1); }

  double Phase() { return Global("phase"); }

  /// Steps until the script reaches `phase`; the seconds that took, or -1 when it did not within 5 s.
  float SecondsUntilPhase(double phase) {
    for (int frame = 1; frame <= 150; ++frame) {
      StepFrames(1);
      if (Phase() == phase) return static_cast<float>(frame) * kFrame;
    }
    return -1;
  }

  /// The mask and its story label: the filled stand-ins are the helpers' children named like their fields.
  GameObject& Mask() { return Utils::Instance()->GetTransform().Find("_black_mask")->Object(); }
  Label& MaskStory() {
    return *Utils::Instance()->GetTransform().Find("_black_mask_story")->Object().GetComponent<Label>();
  }
  bool MaskShown() { return Mask().ActiveSelf(); }
};

TEST_F(UiApiPathsTest, EachDialogCallOpensItsDialogAndTheStoryGoesOnAtOnce) {
  Scripts({{"dialogs", R"(
    local ui = self.ui
    ui:ShowShop({3, 4})
    ui:ShowUnitShop()
    ui:ShowBuGaoLan(7, "Notice")
    ui:ShowLianDanLu()
    ui:ShowLianQiFang()
    ui:ShowLianQiFeiXing()
    ui:ShowDengXianTai()
    ui:ShowShenNvXiang()
    ui:ShowLianHuaXuanJing()
    ui:ShowLianHuaLingShi()
    ui:ShowTutorialMove()
    ui:ShowJiuYouZhiMen()
    ui:CloseYouMing()
    done = 1)"}});
  DialogRecorder::Current().Clear();
  runner->Play("dialogs", nullptr);
  StepFrames(2);
  EXPECT_EQ(Global("done"), 1) << log.Errors();
  EXPECT_EQ(DialogRecorder::Current().Texts(), (std::vector<std::string>{
                                                   "ShopDlg.ShowShop([3, 4])",
                                                   "ShopUnitDlg.ShowUp()",
                                                   "BuGaoLanDlg.ShowUp(7, \"Notice\")",
                                                   "LianDanDlg.ShowUp()",
                                                   "LianQiDlg.ShowUp()",
                                                   "LianQiFeiXingDlg.ShowUp()",
                                                   "DengXianTaiDlg.ShowUp()",
                                                   "AreaDlg.ShowUp(1)",
                                                   "LianHuaXuanJingDlg.ShowUp()",
                                                   "HeChengLingShiDlg.ShowUp()",
                                                   "TutorialMoveDlg.ShowUp()",
                                                   "JiuYouZhiMenDlg.ShowUp()",
                                                   "YouMingXuanFuDlg.CloseDlg()",
                                               }));
}

TEST_F(UiApiPathsTest, ADialogThatTheHotUpdateSideNeverRegisteredIsLoggedAndSkipped) {
  ShopDlg::SetInstance(nullptr);
  AreaDlg::SetInstance(nullptr);
  Scripts({{"missing", R"(
    self.ui:ShowShop({3})
    self.ui:ShowShenNvXiang()
    self.ui:ShowUnitShop()
    done = 1)"}});
  DialogRecorder::Current().Clear();
  runner->Play("missing", nullptr);
  StepFrames(2);
  EXPECT_EQ(Global("done"), 1);
  EXPECT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{"ShopUnitDlg.ShowUp()"});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "HotFixSingleton<ShopDlg> is not initialized"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "HotFixSingleton<AreaDlg> is not initialized"));
  log.Clear();
}

TEST_F(UiApiPathsTest, TheBlackMaskHoldsTheStoryOnlyInItsNodeForms) {
  // Each phase is followed by a plain wait, so that the mask is seen before the next node acts on it.
  Scripts({{"mask", R"(
    local ui = self.ui
    ui:ShowBlackMask(0.5)
    phase = 1
    coroutine.yield(Wait.Seconds(1))
    phase = 2
    coroutine.yield(Wait.Seconds(0.2))
    coroutine.yield(ui:ShowBlackMaskAsync(1))
    phase = 3
    coroutine.yield(Wait.Seconds(0.5))
    phase = 4
    coroutine.yield(Wait.Seconds(0.2))
    coroutine.yield(ui:EnterBlackMaskAsync(0.5))
    phase = 5
    coroutine.yield(Wait.Seconds(0.2))
    coroutine.yield(ui:ShowBlackScreenStory(0.5, "Years later"))
    phase = 6
    coroutine.yield(Wait.Seconds(0.2))
    coroutine.yield(ui:ExitBlackMaskAsync(0.2))
    phase = 7
    coroutine.yield(Wait.Seconds(0.2))
    ui:EnterBlackMask(0.3)
    phase = 8
    coroutine.yield(Wait.Seconds(0.5))
    ui:ExitBlackMask(0.2)
    phase = 9
    coroutine.yield(Wait.Seconds(0.5))
    phase = 10)"}});
  MaskStory().SetText("old");
  runner->Play("mask", nullptr);
  ASSERT_GE(SecondsUntilPhase(1), 0) << log.Errors();
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(MaskStory().Text(), "");

  struct Step {
    double phase;
    float seconds;  // from the phase before, without the runner's hand-over frames
    bool shown;     // the mask when the phase begins
    const char* text;
  };
  const Step steps[] = {
      {2, 1.0f, false, ""},              // the plain mask is gone 0.3 s after its 0.5 s hold
      {3, 1.2f, true, ""},               // its node ends with the hold, while the mask fades out
      {4, 0.5f, false, ""},              // gone 0.3 s after the hold
      {5, 0.7f, true, ""},               // the entry's node waits for the entry; its text stays empty
      {6, 0.7f, true, "Years later"},    // the story's text comes after the entry and the node ends
      {7, 0.45f, false, "Years later"},  // the exit's node waits until the mask is hidden
      {8, 0.2f, true, ""},               // the plain entry shows the mask at once
      {9, 0.5f, true, ""},               // the plain exit has only begun
      {10, 0.5f, false, ""},
  };
  for (const Step& step : steps) {
    // Handing over to and back from a node takes the runner a few frames on top of the node's wait.
    const float seconds = SecondsUntilPhase(step.phase);
    EXPECT_GE(seconds, step.seconds - 0.05f) << step.phase;
    EXPECT_LE(seconds, step.seconds + 0.2f) << step.phase;
    EXPECT_EQ(MaskShown(), step.shown) << step.phase;
    EXPECT_EQ(MaskStory().Text(), step.text) << step.phase;
  }
}

TEST_F(UiApiPathsTest, TheTalkPanelShowsAndHidesTheItemPicture) {
  talk->_talk_item_part = engine.CreateObject("item part");
  Handle<Panel> part = talk->_talk_item_part->AddComponent<Panel>();
  Handle<GameObject> holder = engine.CreateObject("name holder", &talk->_talk_item_part->Transform());
  talk->_talk_item_name = engine.CreateObject("name", &holder->Transform())->AddComponent<Label>();
  talk->_talk_item_part->SetActive(false);
  Scripts({{"item", R"(
    self.ui:ShowTalkItem("Items/Sword", "Jade Sword")
    coroutine.yield(Wait.Seconds(1))
    self.ui:HideTalkItem()
    coroutine.yield(Wait.Seconds(1)))"}});
  runner->Play("item", nullptr);
  StepSeconds(0.8f);
  EXPECT_TRUE(talk->_talk_item_part->ActiveSelf());
  EXPECT_EQ(talk->_talk_item_name->Text(), "Jade Sword");
  EXPECT_TRUE(holder->ActiveSelf());
  EXPECT_NEAR(part->Alpha(), 1, 0.01f);
  StepSeconds(1);
  EXPECT_NEAR(part->Alpha(), 0, 0.01f);
}

}  // namespace
}  // namespace brevink
