/*
 * Tests the spirit-root panel, which shows a hero's roots on a circle and the ten points that are
 * raised one after another, and then the root widget by itself. The panel works out purity and the
 * active point from the number of raises, compares purity with the hero's realm and asks the bag
 * how much material is owned. A raise goes out as a request, and its reply redraws the panel from
 * the hero's record, so a test must change the record before it answers. Level, raises and owned
 * count are set through the fixture before the panel is shown or refreshed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/player/data_control.hpp"
#include "game/server/network_block.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/ui/units/linggen_panel.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"
#include "support/recording_dialog.hpp"
#include "unit_views_fixture.hpp"

namespace brevink {
namespace {

class LingGenPanelTest : public UnitViewsFixture {
 protected:
  // Each use_mat ends in the count needed, 2, which is the left number in texts such as 2/5. There
  // are rows only for elements 1, 3 and 4, so a test that needs the cost must have one of these at
  // its active point.
  LingGenPanelTest() {
    WriteTable("LingGen_LvUp.csv", "lg_type,lv_gap,use_mat\n1,10,13^1^2001^2\n3,10,13^1^2003^2\n4,10,13^1^2004^2\n");
    EXPECT_TRUE(LoadTable<GlobalLingGenLvUpTable>("LingGen_LvUp.csv"));
    Handle<GameObject> object = engine.CreateObject("panel");
    panel = AddFilled<LingGenDetailPanel>(*object);
    Handle<GameObject> mat_block = engine.CreateObject("mat_block", &object->Transform());
    // The panel hides the label's parent when no raise is possible. With a block of its own, only
    // the cost disappears and not the whole panel.
    panel->_lvup_mat_count->GetTransform().SetParent(&mat_block->Transform());
    // Templates live outside the parents that the panel clears.
    Handle<LingGenUIShow> root = AddFilled<LingGenUIShow>(*panel->_linggen_obj);
    // There is one picture per element, found at type minus 1, so five cover types 1 to 5.
    for (int i = 0; i < 5; ++i) root->_linggen_icons.push_back(MakeRef<Texture>());
    // The height of 30 is not zero on purpose: the count is moved by flipping its sign, which
    // would not show at zero.
    root->_count->GetTransform().SetLocalPosition({7, 30, 0});
    Handle<LingGenUpItem> point = AddFilled<LingGenUpItem>(*panel->_lg_up_obj);
    for (int i = 0; i < 5; ++i) {
      point->_icon_texes.push_back(MakeRef<Texture>());
      point->_icon_gray_texes.push_back(MakeRef<Texture>());
    }
    // Template 1's basic roots: Jin 4, Mu 1, Shui 1, Huo 2, Tu 2.
    hero = AddHero(1);
    // Elements 3 and 5 are zero and get no place on the circle, which leaves three roots.
    SetRoots({{1, 3}, {2, 3}, {3, 0}, {4, 5}, {5, 0}});
    SetRaises(23);
  }

  // This replaces the hero's roots but does not touch a panel that is already open.
  void SetRoots(const std::vector<std::pair<int32_t, int32_t>>& roots) {
    hero->_data->_linggens->clear();
    for (auto [type, value] : roots) hero->_data->_linggens->push_back(MakeRef<LingGenData>(type, value));
  }
  // The whole count sits in one entry of type 1.
  void SetRaises(int32_t count) { hero->_data->_linggen_adds = {MakeRef<LingGenData>(1, count)}; }
  // The panel asks the EquipBag dialog for the owned count, so the recorder is told what to
  // answer.
  void SetOwned(int32_t count) { DialogRecorder::Current().SetResult("EquipBag", "GetItemCount", count); }

  Handle<LingGenDetailPanel> panel;
  Handle<UnitControl> hero;
};

// Roots are sorted by falling value, with ties by type. The radius is 420 and the first root
// stands at the top; three roots are 120 degrees apart, so the second is at x = 420 * sin 120 =
// 363.731 and y = 420 * cos 120 = -210.
TEST_F(LingGenPanelTest, RootsGoOnTheCircleByValueWithTheirRealmBaseAndPotential) {
  hero->_data->_level = 21;
  panel->ShowUp(hero);
  ASSERT_EQ(panel->_valid_lg_list.size(), 3u);
  const auto& roots = panel->_valid_lg_list;
  EXPECT_EQ(roots[0]->_type, 4);  // Huo 5, then Jin 3 before Mu 3
  EXPECT_EQ(roots[1]->_type, 1);
  EXPECT_EQ(roots[2]->_type, 2);
  EXPECT_NEAR(roots[0]->GetTransform().LocalPosition().y, 420, 1e-3);
  EXPECT_NEAR(roots[0]->GetTransform().LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(roots[1]->GetTransform().LocalPosition().x, 363.731f, 1e-2);  // clockwise
  EXPECT_NEAR(roots[1]->GetTransform().LocalPosition().y, -210, 1e-2);
  // Level 21 is the third realm: the realm set is three times the template's roots, and so is the potential.
  EXPECT_EQ(roots[0]->_value, 5);
  // Huo is 2 in the template, so the base is 2 * 3 = 6 and the maximum adds a potential of 6 to
  // make 12. Mu is 1 and gets a base of 3.
  EXPECT_EQ(roots[0]->_value_jichu, 6);
  EXPECT_EQ(roots[0]->_value_max, 12);
  EXPECT_EQ(roots[2]->_value_jichu, 3);
  // The count sits above a root high on the circle and below the others.
  EXPECT_EQ(roots[0]->_count->GetTransform().LocalPosition(), Vector3(7, 30, 0));
  EXPECT_EQ(roots[1]->_count->GetTransform().LocalPosition(), Vector3(7, -30, 0));
  EXPECT_EQ(roots[0]->_count->Text(), "ui_wuxing4ui_linggen5");
}

// Each purity level takes ten raises: 23 / 10 = 2 is the purity and 23 % 10 = 3 the index of the
// active point. The ten points repeat each element as often as the template's root says, largest
// first and ties by type: Jin 4, Huo 2, Tu 2, Mu 1, Shui 1.
TEST_F(LingGenPanelTest, TwentyThreeRaisesMakePurityTwoAndActivateTheFourthPoint) {
  hero->_data->_level = 20;  // realm index 1: below purity 2
  panel->ShowUp(hero);
  ASSERT_EQ(panel->_lg_up_list.size(), 10u);
  std::vector<int32_t> elements;
  for (const auto& point : panel->_lg_up_list) elements.push_back(point->_lg_type);
  EXPECT_EQ(elements, (std::vector<int32_t>{1, 1, 1, 1, 4, 4, 5, 5, 2, 3}));
  EXPECT_EQ(panel->_cur_active_lg_index, 3);
  EXPECT_EQ(panel->_lb_jingchun->Text(), "ui_jingchun2");
  // Points before the active one are lit at normal size, the active one is enlarged and shines,
  // and those after it are grey.
  EXPECT_EQ(panel->_lg_up_list[2]->GetTransform().LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(panel->_lg_up_list[2]->_icon->Picture(), panel->_lg_up_list[2]->_icon_texes[0]);
  EXPECT_EQ(panel->_lg_up_list[3]->GetTransform().LocalScale(), Vector3(1.2f, 1.2f, 1));
  EXPECT_TRUE(panel->_lg_up_list[3]->_shine->ActiveSelf());
  EXPECT_EQ(panel->_lg_up_list[4]->_icon->Picture(), panel->_lg_up_list[4]->_icon_gray_texes[3]);
  EXPECT_FALSE(panel->_btn_lvup->ActiveSelf());
  EXPECT_TRUE(panel->_btn_invalid->ActiveSelf());
  EXPECT_FALSE(panel->_lvup_mat_count->GetTransform().Parent()->Object().ActiveSelf());
  panel->OnClickTipUnitLvUp();
  EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_need_unit_grade_up"}));

  // One level more brings realm index 2, equal to the purity, and that is enough to allow the
  // raise.
  hero->_data->_level = 21;
  SetOwned(5);
  panel->RefreshLingGenUp();
  EXPECT_TRUE(panel->_btn_lvup->ActiveSelf());
  EXPECT_FALSE(panel->_btn_invalid->ActiveSelf());
  EXPECT_TRUE(panel->_lvup_mat_count->GetTransform().Parent()->Object().ActiveSelf());
  EXPECT_EQ(panel->_lvup_mat_count->Text(), "2/5");
}

// The cost is 2. With 1 owned the number is red and the click ends in a tip; with exactly 2 the
// request goes out.
TEST_F(LingGenPanelTest, RaiseAsksForTheActivePointsElementOnlyWithEnoughMaterial) {
  hero->_data->_level = 21;
  SetOwned(1);
  panel->ShowUp(hero);
  EXPECT_EQ(panel->_lvup_mat_count->Text(), "2/[ff0000]1");
  panel->OnClickAddLingGen();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_not_enough_item"}));

  // The panel is not refreshed here, so the click must ask for the owned count anew and not rely
  // on the label.
  SetOwned(2);
  panel->OnClickAddLingGen();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(UnitAddLingGen {"uid":1,"lg":1})"}));
  panel->OnClickMatIcon();
  ASSERT_FALSE(DialogRecorder::Current().Calls().empty());
  EXPECT_EQ(DialogRecorder::Current().Calls().back().Text(), "ShowItemDetailDlg.ShowUp(ref)");
}

// With 29 raises the active index is 9, the last point, whose element is 3. The thirtieth raise
// wraps the index to 0 and lifts the purity to 3. The first tip must still name element 3, the one
// that was raised, although the new active point is of element 1.
TEST_F(LingGenPanelTest, TheTenthRaiseOfALevelShowsBothTipsAndRefreshesTheHeroDialog) {
  SetTexts("tip_unit_linggen_up,{0} rises\nui_wuxing3,Water\n");
  hero->_data->_level = 31;
  SetRaises(29);
  SetOwned(9);
  panel->ShowUp(hero);
  panel->OnClickAddLingGen();
  SetRaises(30);  // the reply's unit action came first
  hero->_data->_linggens->at(0)->_value = 4;
  hero->_data->_linggens->push_back(MakeRef<LingGenData>(3, 2));  // gained after opening: not added
  DialogRecorder::Current().Clear();
  AnswerLast(0);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"Water rises", "tip_unit_jingchun_up"}));
  EXPECT_EQ(panel->_cur_active_lg_index, 0);
  EXPECT_EQ(panel->_valid_lg_list.size(), 3u);
  // Jin went from 3 to 4 and keeps its place at index 1; the reply updates values in the roots
  // already laid out.
  EXPECT_EQ(panel->_valid_lg_list[1]->_value, 4);
  ASSERT_FALSE(DialogRecorder::Current().Calls().empty());
  EXPECT_EQ(DialogRecorder::Current().Texts().back(), "HeroInfoDlg.RefreshUnit()");
}

TEST_F(LingGenPanelTest, AFailedOrLateReplyChangesNothing) {
  hero->_data->_level = 21;
  SetOwned(9);
  panel->ShowUp(hero);
  panel->OnClickAddLingGen();
  // A refusal leaves the panel usable: the next click sends another request, which is the one left
  // open when the panel goes.
  AnswerLast(7);
  EXPECT_TRUE(Tips().empty());
  panel->OnClickAddLingGen();
  Destroy(panel->Object());
  StepFrames(1);
  AnswerLast(0);  // the panel is gone: the weak callback does nothing
  EXPECT_TRUE(Tips().empty());
}

// The wedge turns by the angle of the root's position, measured from the top. Clockwise 120
// degrees reads as 360 - 120 = 240, the mirrored place as 120, and the centre, which has no
// direction, stays at 0.
TEST_F(LingGenPanelTest, RootWidgetTurnsItsWedgeAndSelectsAloneAmongItsSiblings) {
  Handle<GameObject> ring = engine.CreateObject("ring");
  std::vector<Handle<LingGenUIShow>> roots;
  std::vector<Handle<LingGenUIShow>> notified;
  const std::vector<Vector3> positions{{363.731f, -210, 0}, {-363.731f, -210, 0}, {0, 0, 0}};
  for (std::size_t i = 0; i < positions.size(); ++i) {
    Handle<LingGenUIShow> root = AddFilled<LingGenUIShow>(*engine.CreateObject("root", &ring->Transform()));
    root->_small_show_or_big = true;
    root->Setup(static_cast<int32_t>(i) + 9, 7, positions[i], 0, 0,  // an element without an icon: logged
                NotifyLingGenSelected::Keyed([&](Handle<LingGenUIShow> sender) { notified.push_back(sender); }));
    roots.push_back(root);
  }
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "root texture out of range: 9"));
  log.Clear();
  EXPECT_EQ(roots[0]->_count->Text(), "7");
  EXPECT_NEAR(roots[0]->_fill_part->LocalEulerAngles().z, 360 - 120, 1e-2);  // right of the top: turned back
  EXPECT_NEAR(roots[1]->_fill_part->LocalEulerAngles().z, 120, 1e-2);
  EXPECT_NEAR(roots[2]->_fill_part->LocalEulerAngles().z, 0, 1e-3);  // at the centre
  roots[1]->OnClickSelect();
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0], roots[1]);
  // Both are selected in turn; the second call must clear the first root, which it finds under the
  // same parent.
  roots[0]->SetSelect(true);
  roots[1]->SetSelect(true);
  EXPECT_FALSE(roots[0]->_is_selected);
  EXPECT_FALSE(roots[0]->_selected_sign->ActiveSelf());
  EXPECT_TRUE(roots[1]->_selected_sign->ActiveSelf());
}

// Each new drift starts at the current position but aims within 10 of the set-up place on x and y,
// so the root never wanders off step by step. The target is random, hence twenty rounds, and the
// position 96, 53 differs from 100, 50 to tell the two origins apart.
TEST_F(LingGenPanelTest, ARootDriftsFromWhereItIsToRandomPointsAroundThePlaceItWasSetUpAt) {
  Handle<LingGenUIShow> root = AddFilled<LingGenUIShow>(*engine.CreateObject("root"));
  for (int i = 0; i < 5; ++i) root->_linggen_icons.push_back(MakeRef<Texture>());
  ASSERT_TRUE(root->_tween);
  root->Setup(1, 7, {100, 50, 0}, 0, 0, nullptr);
  EXPECT_EQ(root->_tween->From(), Vector3(100, 50, 0));
  for (int i = 0; i < 20; ++i) {
    root->GetTransform().SetLocalPosition({96, 53, 0});
    root->RefreshTween();
    EXPECT_EQ(root->_tween->From(), Vector3(96, 53, 0));
    EXPECT_LE(std::abs(root->_tween->To().x - 100), 10);
    EXPECT_LE(std::abs(root->_tween->To().y - 50), 10);
    EXPECT_EQ(root->_tween->To().z, 0);
    EXPECT_GE(root->_tween->Duration(), 2.5f);
    EXPECT_LE(root->_tween->Duration(), 3.5f);
  }
}

}  // namespace
}  // namespace brevink
