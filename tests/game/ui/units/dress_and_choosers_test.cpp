/*
 * Drives the dress panel, the essence entry and the garrison candidate and slot through their own
 * methods. A test adds heroes to the player data, builds a view with AddFilled, shows it, clicks
 * it and reads its widgets back. Requests gather in Sent(), and AnswerLast plays the server's
 * reply to the latest one. The dress panel combines the skins of the model cell, the account's
 * unlock states and the skin the hero wears. Bad input is meant to end in log entries and an
 * emptier view, not in an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/ui/items/item_widgets.hpp"
#include "game/ui/units/dress_panel.hpp"
#include "game/ui/units/unit_choosers.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "unit_views_fixture.hpp"

namespace brevink {
namespace {

class DressAndChoosersTest : public UnitViewsFixture {
 protected:
  // The cell object is filled as well as the panel, because ShowUp makes its cells from it and
  // they need their own widgets wired.
  Handle<ChangeDressPanel> MakePanel() {
    Handle<ChangeDressPanel> panel = AddFilled<ChangeDressPanel>(*engine.CreateObject("dress"));
    AddFilled<DressItem>(*panel->_dress_item_obj);
    panel->_dress_item_obj->SetActive(false);  // a template, as the editor keeps it
    return panel;
  }

  static std::vector<int32_t> Ids(const SkinDataList& skins) {
    std::vector<int32_t> ids;
    for (const auto& skin : skins) ids.push_back(skin->id);
    return ids;
  }
};

// Id 0, the default skin, heads each list that is not empty. Entries are read in order, so a bad
// one costs itself and what follows but keeps what came before: unit 2 still yields 0 and 5.
TEST_F(DressAndChoosersTest, SkinListComesFromTheModelCellAndStopsAtAMalformedEntry) {
  SkinDataList skins = ChangeDressPanel::GetSkinDatas(1000);
  ASSERT_EQ(Ids(skins), (std::vector<int32_t>{0, 5, 7}));
  EXPECT_EQ(skins[0]->name, "ui_skin_default");
  EXPECT_EQ(skins[0]->path, "a");
  EXPECT_EQ(skins[1]->name, "Red");
  EXPECT_EQ(skins[2]->path, "c");
  EXPECT_EQ(skins[2]->unit_id, 1000);

  EXPECT_EQ(Ids(ChangeDressPanel::GetSkinDatas(2)), (std::vector<int32_t>{0, 5}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "skin have no 2 part: bad"));
  // An id that is no number ends the list too, instead of making an undefined skin.
  EXPECT_EQ(Ids(ChangeDressPanel::GetSkinDatas(3)), (std::vector<int32_t>{0}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "skin not found: x#y"));
  // A unit without several skins and a unit that is not known both give an empty list, without
  // even the default entry.
  EXPECT_TRUE(ChangeDressPanel::GetSkinDatas(1).empty());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "unit did not have multi dress! 1"));
  EXPECT_TRUE(ChangeDressPanel::GetSkinDatas(99).empty());
  log.Clear();
}

// The text holds one part per real skin, id^0 for the one taken off and id^1 for the one put on,
// joined by a bar. The default skin 0 has no part on either side, so going from 0 to 7 gives only
// 7^1.
TEST_F(DressAndChoosersTest, ChangeDressTextTakesOffTheOldAndPutsOnTheNew) {
  EXPECT_EQ(ChangeDressPanel::BuildChangeDressText(5, 7), "5^0|7^1");
  EXPECT_EQ(ChangeDressPanel::BuildChangeDressText(0, 7), "7^1");
  EXPECT_EQ(ChangeDressPanel::BuildChangeDressText(5, 0), "5^0");
}

// The default counts as soon as the hero is owned, so the count starts at 1 with no unlock state
// stored. State 1 for skin 7 raises it to 2.
TEST_F(DressAndChoosersTest, UnlockedSkinCountCountsTheDefaultAndTheUnlockedSkins) {
  AddHero(1000);
  EXPECT_EQ(data->GetUnitUnlockedSkinCount(1000), 1);
  data->_account._skin_states[7] = 1;
  EXPECT_EQ(data->GetUnitUnlockedSkinCount(1000), 2);
  EXPECT_EQ(data->GetUnitUnlockedSkinCount(2), 0);  // not a hero of the player
}

// The skins are 0, 5 and 7 and the cells stand 540 apart, so x is index times 540. Skin 5 is at
// index 1, which makes that cell the starting pick, and confirming it changes nothing the server
// needs to hear of.
TEST_F(DressAndChoosersTest, PanelLaysCellsOutAndClosesWithoutARequestForTheWornSkin) {
  Handle<UnitControl> hero = AddHero(1000);
  hero->_data->_skin_index = 5;
  Handle<ChangeDressPanel> panel = MakePanel();
  panel->ShowUp(hero);
  Transform& cells = *panel->_dress_item_p;
  ASSERT_EQ(cells.ChildCount(), 3);
  EXPECT_EQ(cells.Child(1).LocalPosition(), Vector3(540, 0, 0));
  EXPECT_EQ(cells.Child(2).LocalPosition(), Vector3(1080, 0, 0));
  ASSERT_EQ(panel->_dress_item_list.size(), 3u);
  EXPECT_TRUE(cells.Child(0).Object().ActiveSelf());
  EXPECT_EQ(panel->_cur_dress, panel->_dress_item_list[1]);  // the worn skin is marked
  EXPECT_EQ(panel->_dress_item_list[2]->GetDressId(), 7);
  StepFrames(1);
  EXPECT_TRUE(panel->_dlg->ActiveSelf());
  panel->OnClickConfirmChangeDress();
  EXPECT_FALSE(panel->_dlg->ActiveSelf());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DressAndChoosersTest, PickingAnotherSkinSendsTheChangeAndASuccessCloses) {
  Handle<UnitControl> hero = AddHero(1000);
  hero->_data->_skin_index = 5;
  // Skin 7 has to be unlocked before ShowUp builds the cells, or the click on its cell would not
  // move the pick.
  data->_account._skin_states[7] = 1;
  Handle<ChangeDressPanel> panel = MakePanel();
  panel->ShowUp(hero);
  StepFrames(1);
  const auto& cells = panel->_dress_item_list;
  cells[2]->OnClicked();
  EXPECT_EQ(panel->_cur_dress, cells[2]);
  EXPECT_TRUE(cells[2]->_is_sel);
  EXPECT_FALSE(cells[1]->_is_sel);
  panel->OnClickConfirmChangeDress();
  // The old half of the text comes from the skin the hero's record holds, the new half from the
  // picked cell.
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(ChangeDress {"id":"5^0|7^1"})"}));
  AnswerLast(3);  // refused: the dialog stays open with the pick
  EXPECT_TRUE(panel->_dlg->ActiveSelf());
  EXPECT_EQ(panel->_cur_dress, cells[2]);
  cells[0]->OnClicked();  // back to the default
  panel->OnClickConfirmChangeDress();
  // No reply here changes the hero's record, so the worn skin is still 5. Picking the default
  // therefore sends only the part that takes 5 off.
  EXPECT_EQ(Sent().back(), R"(ChangeDress {"id":"5^0"})");
  AnswerLast(0);
  EXPECT_FALSE(panel->_dlg->ActiveSelf());

  cells[1]->_is_unlocked = false;  // a locked skin shows its hint instead of calling back
  cells[1]->OnClicked();
  EXPECT_EQ(panel->_cur_dress, cells[0]);

  // The dialog is already closed, yet the cells and the confirm method still work, which lets the
  // test leave a third request open while the panel is destroyed.
  cells[2]->OnClicked();
  panel->OnClickConfirmChangeDress();
  Destroy(panel->Object());
  StepFrames(1);
  AnswerLast(0);  // the reply after the panel was closed for good does nothing
  // The three are the refused change, the return to the default and the one answered too late.
  EXPECT_EQ(Sent().size(), 3u);
}

// The first ShowUp leaves the cell of skin 0 picked for unit 2. The second must drop that pick
// even though skin 9 matches none of the new cells, otherwise confirming would send a change based
// on another unit's cell.
TEST_F(DressAndChoosersTest, UnitWhoseSkinMatchesNoCellConfirmsWithoutARequest) {
  Handle<UnitControl> other = AddHero(2);
  other->_data->_skin_index = 0;
  Handle<UnitControl> hero = AddHero(1000);
  hero->_data->_skin_index = 9;  // the server's skin is not in the model cell
  Handle<ChangeDressPanel> panel = MakePanel();
  panel->ShowUp(other);
  StepFrames(1);
  panel->ShowUp(hero);
  EXPECT_FALSE(panel->_cur_dress);
  StepFrames(1);
  log.Clear();  // unit 2's malformed skin entry
  panel->OnClickConfirmChangeDress();
  EXPECT_FALSE(panel->_dlg->ActiveSelf());
  EXPECT_TRUE(Sent().empty());  // neither the previous unit's pick nor a crash
}

// The entry hands back the very item it was set up with, so the comparison is on the same
// reference.
TEST_F(DressAndChoosersTest, EssenceEntryShowsTheItemAndHandsItBack) {
  Handle<ChooseZhenYuanItem> entry = AddFilled<ChooseZhenYuanItem>(*engine.CreateObject("essence"));
  auto essence = MakeRef<Mat>(eItemType::MatUnitLvUp, 1, 1000, 2);
  Ref<ItemBase> chosen;
  entry->Setup(essence, OnChoosed::Keyed([&](Ref<ItemBase> item) { chosen = item; }));
  log.Clear();
  entry->OnClicked();
  EXPECT_EQ(chosen, essence);
}

// A grade such as 1^20^15 asks for root 1 at 20 and gives 15 percent. The hero's root 1 is 30,
// which meets 20 but not the 40 of the second grade, so the text is 30(+15%).
TEST_F(DressAndChoosersTest, GarrisonCandidateShowsItsGradeAndWhereItIsStationed) {
  Handle<UnitControl> hero = AddHero(1000);
  hero->_data->_linggens->push_back(MakeRef<LingGenData>(1, 30));
  hero->_data->_area_point_id = 4;
  engine.CreateObject("areas")->AddComponent<TimeRewardManager>();
  SetTexts("ui_zhushou_at,at {0}\n");
  Handle<ChooseZhuShouUnitItem> entry = AddFilled<ChooseZhuShouUnitItem>(*engine.CreateObject("candidate"));
  // The view shows and hides the parent of the station label, so the label gets a parent of its
  // own whose state can be read apart from the entry.
  Handle<GameObject> label_parent = engine.CreateObject("at", &entry->GetTransform());
  entry->_zhushou_building_lb->GetTransform().SetParent(&label_parent->Transform());
  ZhuShouGradeList grades{AreaPointZhuShouGradeData::Load("1^20^15"), AreaPointZhuShouGradeData::Load("1^40^30")};
  int clicks = 0;
  entry->Setup(hero, OnChooseZhuShouUnitItem::Keyed([&](Handle<ChooseZhuShouUnitItem>) { ++clicks; }), true, grades);
  EXPECT_EQ(entry->_name_lb->Text(), "Hero");
  EXPECT_EQ(entry->_linggen_value->Text(), "30(+15%)");
  EXPECT_TRUE(label_parent->ActiveSelf());
  EXPECT_EQ(entry->_zhushou_building_lb->Text(), "at ");
  log.Clear();  // the area point's name is not yet read
  // A hero stationed somewhere gets a grey background; the last part of this test sees it return
  // to white.
  EXPECT_EQ(entry->_bg->GetColor(), (Color{200.0f / 255, 200.0f / 255, 200.0f / 255, 1}));

  // An entry that can't be chosen swallows the click, fades to 0.65 and turns the station text
  // red. Making it choosable again restores the click without another Setup.
  entry->SetChooseable(false);
  entry->OnClicked();
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(entry->_whole_item->Alpha(), 0.65f);
  EXPECT_EQ(entry->_zhushou_building_lb->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_TRUE(entry->_choosed_obj->ActiveSelf());
  entry->SetChooseable(true);
  entry->OnClicked();
  EXPECT_EQ(clicks, 1);

  hero->_data->_area_point_id = 0;
  // The text is emptied first so that the check below proves Setup with no grades writes nothing
  // there, instead of finding an old value.
  entry->_linggen_value->SetText("");
  entry->Setup(hero, nullptr, true, {});  // no grades: no requirement shown
  EXPECT_EQ(entry->_linggen_value->Text(), "");
  EXPECT_FALSE(label_parent->ActiveSelf());
  EXPECT_EQ(entry->_bg->GetColor(), color::White);
}

// A null unit switches the slot to its empty picture. A unit whose id has no row is different: the
// error is logged and the slot still reads as occupied.
TEST_F(DressAndChoosersTest, GarrisonSlotIsEmptyWithoutAUnitAndKeptForAnUnknownOne) {
  Handle<ZhuShouUnitItem> slot = AddFilled<ZhuShouUnitItem>(*engine.CreateObject("slot"));
  slot->Setup(nullptr, nullptr);
  EXPECT_TRUE(slot->_head_empty->ActiveSelf());
  EXPECT_FALSE(slot->_unit_head->ActiveSelf());
  Handle<ZhuShouUnitItem> clicked;
  slot->Setup(AddHero(1000), OnClickZhuShouUnitItem::Keyed([&](Handle<ZhuShouUnitItem> s) { clicked = s; }));
  EXPECT_FALSE(slot->_head_empty->ActiveSelf());
  EXPECT_EQ(slot->_name_lb->Text(), "Hero");
  slot->OnClicked();
  EXPECT_EQ(clicked, slot);
  slot->Setup(AddHero(77), nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Not find unit id 77"));
  log.Clear();
  EXPECT_EQ(slot->_name_lb->Text(), "Hero");
}

TEST_F(DressAndChoosersTest, ViewsGivenNoUnitLogAndStayEmpty) {
  Handle<ChangeDressPanel> panel = MakePanel();
  panel->ShowUp(nullptr);
  EXPECT_EQ(panel->_dress_item_p->ChildCount(), 0);
  panel->OnClickConfirmChangeDress();
  EXPECT_FALSE(panel->_dlg->ActiveSelf());
  Handle<ChooseZhuShouUnitItem> entry = AddFilled<ChooseZhuShouUnitItem>(*engine.CreateObject("candidate"));
  entry->Setup(nullptr, nullptr, false, {});
  EXPECT_EQ(entry->_name_lb->Text(), "");
  // The two errors are counted over both views together, the panel and the candidate entry.
  EXPECT_EQ(log.Count(eLogLevel::Error), 2);
  EXPECT_EQ(log.Count(eLogLevel::Exception), 0);
  log.Clear();
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace brevink
