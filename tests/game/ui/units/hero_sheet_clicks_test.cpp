// The hero sheet's small buttons, clicked through buttons wired by method name: the explanation pop-ups of
// the skill detail and the natal treasure open and close, the dress panel closes, and the spirit beast's
// lock box asks the server to lock or unlock, and the dress and spirit-root panels close.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/player/lingshou_data.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/techniques/skill_detail_show.hpp"
#include "game/ui/units/benming_panel.hpp"
#include "game/ui/units/dress_panel.hpp"
#include "game/ui/units/linggen_panel.hpp"
#include "game/ui/units/lingshou_views.hpp"
#include "platform/widgets/button.hpp"
#include "unit_views_fixture.hpp"

namespace brevink {
namespace {

class HeroSheetClicksTest : public UnitViewsFixture {
 protected:
  /// A button whose click list names `method` on `target`'s object.
  Handle<Button> ButtonFor(Component& target, const std::string& method) {
    Handle<Button> button = engine.CreateObject("button " + method)->AddComponent<Button>();
    button->OnClickList().push_back({Handle<GameObject>(&target.Object()), method, {}});
    return button;
  }
};

TEST_F(HeroSheetClicksTest, EachExplanationPopsUpOnItsButtonAndHidesOnItsCloseButton) {
  Handle<SkillDetailShow> skill = AddFilled<SkillDetailShow>(*engine.CreateObject("skill detail"));
  Handle<UnitInfoBenMingPanel> natal = AddFilled<UnitInfoBenMingPanel>(*engine.CreateObject("natal"));
  struct Case {
    const char* name;
    Component* view;
    Handle<GameObject> panel;
    const char* open;
    const char* close;
  };
  const Case cases[] = {
      {"spirit power", skill.Get(), skill->_lingli_tip, "OnClickLingLiTip", "OnClickCloseLingLiTip"},
      {"special effect", skill.Get(), skill->_texiao_explain_dlg, "OnClickTeXiaoExplain", "OnClickCloseTeXiaoExplain"},
      {"natal treasure", natal.Get(), natal->_detail_panel, "OnClickShowDetail", "OnClickCloseDetail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.panel);
    c.panel->SetActive(false);
    ButtonFor(*c.view, c.open)->OnClick();
    StepFrames(2);  // the pop-up shows at the end of the frame
    EXPECT_TRUE(c.panel->ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_EQ(c.panel->Transform().LocalScale(), Vector3(1, 1, 1));
    ButtonFor(*c.view, c.close)->OnClick();
    EXPECT_FALSE(c.panel->ActiveSelf());
  }
  EXPECT_EQ(log.Errors(), "");
}

TEST_F(HeroSheetClicksTest, TheDressAndSpiritRootPanelsCloseWithoutAsking) {
  Handle<ChangeDressPanel> dress = AddFilled<ChangeDressPanel>(*engine.CreateObject("dress"));
  Handle<LingGenDetailPanel> root = AddFilled<LingGenDetailPanel>(*engine.CreateObject("spirit root"));
  struct Case {
    Component* view;
    Handle<GameObject> panel;
    const char* close;
  };
  for (const Case& c : {Case{dress.Get(), dress->_dlg, "OnClickCloseChangeDress"},
                        Case{root.Get(), Handle<GameObject>(&root->Object()), "OnClickClose"}}) {
    SCOPED_TRACE(c.close);
    c.panel->SetActive(true);
    ButtonFor(*c.view, c.close)->OnClick();
    EXPECT_FALSE(c.panel->ActiveSelf());
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HeroSheetClicksTest, TheBeastsLockBoxAsksForTheOppositeStateAndLeavesTheMarkToTheReply) {
  Handle<LingShouDetailShow> beast = AddFilled<LingShouDetailShow>(*engine.CreateObject("beast"));
  if (!beast->_lock_checkbox) {
    beast->_lock_checkbox = engine.CreateObject("lock", &beast->GetTransform())->AddComponent<CheckBox>();
  }
  StepFrames(1);  // the view starts and takes the box's clicks
  Handle<CheckBox> box = beast->_lock_checkbox;
  Handle<Button> box_button = ButtonFor(*box, "OnClicked");

  box_button->OnClick();  // nothing shown
  EXPECT_TRUE(Sent().empty());
  auto shown = MakeRef<LingShouData>();
  shown->_pos = 3;
  beast->_data = shown;
  box_button->OnClick();
  shown->_is_locked = true;
  box_button->OnClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(LockLingShou {"b":3})", R"(UnlockLingShou {"b":3})"}));
  EXPECT_FALSE(box->GetChecked());
}

}  // namespace
}  // namespace brevink
