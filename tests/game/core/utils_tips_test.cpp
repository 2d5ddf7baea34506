/*
 * Builds a start-up object from JSON and drives its Utils through tips, dialog popups, the black
 * mask and delayed activation. The fixture writes the tip templates to a temporary resource
 * folder, builds the object tree and takes the Utils singleton from it. Each test then calls
 * Utils, steps frames or seconds, and reads the result back from the widgets, the tip list or the
 * log. The delays and fades run over stepped time, so the order of calls and steps decides what a
 * check sees.
 */
#include <gtest/gtest.h>

#include "game/core/sound_manager.hpp"
#include "game/core/tip_control.hpp"
#include "game/core/utils.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/typewriter.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// A tip template with a grey background, and a start-up object with the tip layer and the mask.
constexpr std::string_view kTipTemplate = R"({"name": "Tip", "components": [{"type": "Widget"},
    {"type": "TipControl", "_tip": "label", "_bg": "bg", "_icon": "icon"}], "children": [
    {"name": "Label", "id": "label", "components": [{"type": "Label"}]},
    {"name": "Icon", "id": "icon", "components": [{"type": "TextureWidget"}]},
    {"name": "Bg", "id": "bg", "components": [{"type": "TextureWidget", "_color": [0.5, 0.5, 0.5, 1]}]}]})";
// The names in the fields are links: "tips", "mask" and "story" match the ids of the children
// below, and "@UI/Tip" names the resource written as UI/Tip.json. The order of the children
// matters too, since the fixture finds the mask as child 1 of the root and the story as child 0 of
// the mask.
constexpr std::string_view kStartUp = R"({"name": "Utils", "components": [{"type": "Utils", "_tip_dlg": "tips",
    "_tip_obj": "@UI/Tip", "_tip_buff_obj": "@UI/TipBuff", "_black_mask": "mask", "_black_mask_story": "story"},
    {"type": "SoundManager", "_start_delay": 0}],
    "children": [{"name": "Tips", "id": "tips", "layer": 5},
                 {"name": "Mask", "id": "mask", "active": false, "components": [{"type": "Widget"}], "children": [
                   {"name": "Story", "id": "story", "components": [{"type": "Label"}, {"type": "TypewriterEffect"}]}]}]})";

class UtilsTipsTest : public EngineFixture {
 protected:
  // The resource root and both templates have to be in place before the objects are built, because
  // the start-up object refers to the templates by path. TipBuff takes its components and children
  // from UI/Tip through "base" and changes just the name, so its label and icon links work as in
  // the plain tip.
  UtilsTipsTest() {
    engine.Service<Resources>().SetRoot(folder.Path());
    folder.Write("UI/Tip.json", kTipTemplate);
    folder.Write("UI/TipBuff.json", R"({"base": "UI/Tip", "name": "TipBuff"})");
    root = &BuildObjects(engine, boost::json::parse(kStartUp), "start", false);
    utils = Utils::Instance();
    StepFrames(1);
  }
  std::string TextOf(const Handle<TipControl>& tip) { return tip->_tip->Text(); }
  float HeightOf(const Handle<TipControl>& tip) { return tip->GetTransform().LocalPosition().y; }
  // The mask starts inactive, so it is reached by its position under the root rather than by a
  // search.
  Handle<GameObject> Mask() { return Handle<GameObject>(&root->Transform().Child(1).Object()); }
  Handle<Label> Story() { return Mask()->Transform().Child(0).Object().GetComponent<Label>(); }

  TempFolder folder;
  GameObject* root = nullptr;
  Handle<Utils> utils;
};

// TipControls() lists the newest tip first. Each new tip pushes the older ones up by 110, so after
// three tips the oldest has moved two steps, to 220.
TEST_F(UtilsTipsTest, TipsStackNewestLowestEachOneStepAboveTheNext) {
  utils->ShowTip("a");
  utils->ShowTip("b");
  utils->ShowTip("c");
  const auto tips = utils->TipControls();
  ASSERT_EQ(tips.size(), 3u);
  // Each asked for the tip sound; the same-sound window let the first one through.
  EXPECT_EQ(SoundManager::Instance()->_sametime_sound_list, (std::vector<std::string>{"tip"}));
  EXPECT_EQ(TextOf(tips[0]), "c");
  EXPECT_EQ(TextOf(tips[2]), "a");
  EXPECT_EQ(tips[0]->Object().Layer(), 5);  // the tip layer's
  EXPECT_TRUE(tips[0]->GetTransform().Parent()->Object().Name() == "Tips");
  // The older tips reach their heights over time, so the positions are read after half a second.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(HeightOf(tips[0]), 0);
  EXPECT_FLOAT_EQ(HeightOf(tips[1]), 110);
  EXPECT_FLOAT_EQ(HeightOf(tips[2]), 220);
}

TEST_F(UtilsTipsTest, OpaqueBlackKeepsTheTemplateColourAndAnyOtherPaintsIt) {
  // Opaque black acts as the value for "no colour given". An alpha of 0.99 is enough to make it a
  // real colour, which is then painted on the background.
  utils->ShowTip("kept", Color(0, 0, 0, 1));
  EXPECT_EQ(utils->TipControls()[0]->_bg->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  utils->ShowTip("painted", Color(0, 0, 0, 0.99f));
  EXPECT_EQ(utils->TipControls()[0]->_bg->GetColor(), Color(0, 0, 0, 0.99f));
  // A float as second argument picks the overload with a delay, which takes no colour and leaves
  // the template's grey.
  utils->ShowTip("plain", 0.0f);
  EXPECT_EQ(utils->TipControls()[0]->_bg->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(UtilsTipsTest, ErrorTipsJoinCodeAndMessage) {
  utils->ShowErrorTip(404, "x");
  EXPECT_EQ(TextOf(utils->TipControls()[0]), "404: x");
  utils->ShowErrorTip("E7", "网络错误");
  EXPECT_EQ(TextOf(utils->TipControls()[0]), "E7: 网络错误");
}

TEST_F(UtilsTipsTest, ADelayedTipWaitsGameTimeAndEveryTipHoldsOneAndAHalfRealSeconds) {
  utils->ShowTip("late", 1.0f);
  // The tip is due at 1.0 s: absent at 0.9 s, present at 1.1 s.
  StepSeconds(0.9f);
  EXPECT_TRUE(utils->TipControls().empty());
  StepSeconds(0.2f);
  ASSERT_EQ(utils->TipControls().size(), 1u);

  engine.Time().SetTimeScale(2);
  // The newest tip is at index 0, so the handle taken next is that of "fast", not of "late", which
  // is still on screen.
  utils->ShowTip("fast");
  Handle<TipControl> fast = utils->TipControls()[0];
  // Held 1.5 real seconds at double speed, then 0.5 game seconds (0.25 real) of fading.
  StepSeconds(1.6f);
  EXPECT_TRUE(fast);
  // Now 1.9 real seconds have passed since "fast" was shown, beyond its 1.75. The "late" tip was
  // shown earlier and has gone as well, so the list is empty.
  StepSeconds(0.3f);
  EXPECT_FALSE(fast);
  EXPECT_TRUE(utils->TipControls().empty());
}

TEST_F(UtilsTipsTest, ABuffTipShowsItsIcon) {
  auto icon = MakeRef<Texture>(2, 2);
  utils->ShowTipBuff(icon, "灵力");
  Handle<TipControl> tip = utils->TipControls()[0];
  EXPECT_EQ(tip->Object().Name(), "TipBuff");
  EXPECT_EQ(TextOf(tip), "灵力");
  EXPECT_EQ(tip->_icon->Picture(), icon);
}

TEST_F(UtilsTipsTest, PopupWaitsForTheFrameEndThenFadesAndScalesIn) {
  Handle<GameObject> dlg = engine.CreateObject("Dlg");
  Handle<Panel> panel = dlg->AddComponent<Panel>();
  dlg->SetActive(false);
  utils->PopupDialog(dlg, false, false, false);
  // The call itself changes nothing yet; the dialog becomes active once the frame has run, already
  // at the first values of its animation.
  EXPECT_FALSE(dlg->ActiveSelf());
  StepFrames(1);
  EXPECT_TRUE(dlg->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.1f);
  EXPECT_EQ(dlg->Transform().LocalScale(), (Vector3{1.1f, 1.1f, 1}));
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1);
  EXPECT_EQ(dlg->Transform().LocalScale(), (Vector3{1, 1, 1}));

  // With the second and third arguments true, the panel keeps its full alpha and the scale starts
  // from 0.9 instead of 1.1.
  utils->PopupDialog(dlg, true, true, false);
  StepFrames(1);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1);
  EXPECT_EQ(dlg->Transform().LocalScale(), (Vector3{0.9f, 0.9f, 1}));
}

TEST_F(UtilsTipsTest, PopupOfAnObjectWithoutPanelOnlyActivatesItAndAClosedOneIsLeftAlone) {
  Handle<GameObject> plain = engine.CreateObject("Plain");
  plain->SetActive(false);
  plain->Transform().SetLocalScale({2, 2, 2});
  utils->PopupDialog(plain, false, false, true);
  Handle<GameObject> closed = engine.CreateObject("Closed");
  closed->AddComponent<Panel>();
  utils->PopupDialog(closed, false, false, false);
  // The dialog goes away between the request and the frame end, so the waiting popup must notice
  // that its handle is dead. The two frames below would bring out a popup that still touched it.
  Destroy(*closed);
  StepFrames(2);
  EXPECT_TRUE(plain->ActiveSelf());
  // Without a panel there is no animation, so even the scale of 2 set beforehand survives.
  EXPECT_EQ(plain->Transform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(UtilsTipsTest, ShowBlackMaskFadesInHoldsAndHides) {
  Story()->SetText("old");
  // The wait of 1 s counts from the call and includes the fade in: at 0.5 s the mask is at its
  // full 0.8, from 1.0 s it fades, and by 1.4 s it is hidden.
  utils->ShowBlackMask(1.0f, 0.8f);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "ShowBlackMask"));
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "Black Waittime:1"));
  // The story left by an earlier use is cleared at once, before the mask shows.
  EXPECT_EQ(Story()->Text(), "");
  EXPECT_TRUE(Mask()->ActiveSelf());
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Mask()->GetComponent<Widget>()->Alpha(), 0.8f);
  StepSeconds(0.7f);  // 1.2 s: fading out
  EXPECT_TRUE(Mask()->ActiveSelf());
  EXPECT_LT(Mask()->GetComponent<Widget>()->Alpha(), 0.8f);
  StepSeconds(0.2f);  // hidden 0.3 s after the fade began
  EXPECT_FALSE(Mask()->ActiveSelf());
}

TEST_F(UtilsTipsTest, EnteredMaskTypesItsStoryAndStaysUntilExited) {
  RoutineHandle entering = utils->EnterBlackMask(0.5f, "三年后", 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "Black Wait Time: 0.5"));
  StepSeconds(0.4f);
  EXPECT_EQ(Story()->Text(), "");
  EXPECT_TRUE(entering.Running());
  // At 0.6 s the wait of 0.5 s is over: the routine has ended and the label holds the whole story,
  // though the typewriter is still at work on it.
  StepSeconds(0.2f);
  EXPECT_FALSE(entering.Running());
  EXPECT_EQ(Story()->Text(), "三年后");
  EXPECT_TRUE(Story()->GetComponent<TypewriterEffect>()->IsActive());
  // Unlike ShowBlackMask, entering has no end of its own, so the mask is still up two seconds
  // later.
  StepSeconds(2);
  EXPECT_TRUE(Mask()->ActiveSelf());

  RoutineHandle exiting = utils->ExitBlackMask(0.2f);
  StepSeconds(0.2f);
  EXPECT_TRUE(Mask()->ActiveSelf());
  StepSeconds(0.1f);
  EXPECT_FALSE(Mask()->ActiveSelf());
  EXPECT_FALSE(exiting.Running());
}

TEST_F(UtilsTipsTest, LaterSetObjectActiveSkipsAnObjectDestroyedMeanwhile) {
  Handle<GameObject> kept = engine.CreateObject("Kept");
  Handle<GameObject> gone = engine.CreateObject("Gone");
  utils->LaterSetObjectActive(kept, false, 0.5f);
  utils->LaterSetObjectActive(gone, false, 0.5f);
  StepSeconds(0.3f);
  EXPECT_TRUE(kept->ActiveSelf());
  // The object is destroyed 0.3 s into its delay of 0.5 s, so the pending call finds a dead handle
  // when it falls due and must pass over it.
  Destroy(*gone);
  StepSeconds(0.3f);
  EXPECT_FALSE(kept->ActiveSelf());
  // A delay of 0 takes effect before the call returns; no step follows.
  utils->LaterSetObjectActive(kept, true, 0);
  EXPECT_TRUE(kept->ActiveSelf());
}

// The test sets nothing itself: the flag must already hold once the fixture has built and stepped
// its objects.
TEST_F(UtilsTipsTest, TheScreenNeverSleeps) { EXPECT_TRUE(engine.App().NeverSleep()); }

}  // namespace
}  // namespace brevink
