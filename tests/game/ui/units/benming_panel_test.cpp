/*
 * Tests the panel that shows a unit's natal treasure as four entries, each with a state derived
 * from the unit's treasure level and the upgrade material owned. The recorded EquipBag dialog
 * answers how much material there is, and a recorded server channel takes the upgrade request and
 * gives its reply. Control runs from Setup through the entry states to the detail pane, and from a
 * successful reply back to a refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/data_control.hpp"
#include "game/ui/units/benming_panel.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/recording_dialog.hpp"
#include "unit_views_fixture.hpp"

namespace brevink {
namespace {

using State = eBenMingItemState;

class BenMingPanelTest : public UnitViewsFixture {
 protected:
  // Each entry gets two line textures and four state objects because the entry picks from both
  // lists by index; shorter lists would leave some states without a picture.
  BenMingPanelTest() {
    panel = AddFilled<UnitInfoBenMingPanel>(*engine.CreateObject("benming"));
    for (int i = 0; i < 4; ++i) {
      Handle<UnitInfoBenMingItem> entry =
          AddFilled<UnitInfoBenMingItem>(*engine.CreateObject("entry" + std::to_string(i), &panel->GetTransform()));
      entry->_line_texes = {MakeRef<Texture>(), MakeRef<Texture>()};
      for (int s = 0; s < 4; ++s) entry->_states.push_back(engine.CreateObject("state", &entry->GetTransform()));
      panel->_benming_list.push_back(entry);
    }
  }

  std::vector<State> States() const {
    std::vector<State> states;
    for (const auto& entry : panel->_benming_list) states.push_back(entry->_cur_state);
    return states;
  }
  // Sets what the panel hears when it asks for the material count. The panel does not watch this
  // value, so a test has to refresh or set up the panel again after a change.
  void SetOwned(int32_t count) { DialogRecorder::Current().SetResult("EquipBag", "GetItemCount", count); }

  Handle<UnitInfoBenMingPanel> panel;
};

// At level 2 the first two entries are unlocked, the third is the next to unlock and depends on
// the material, and the fourth is out of reach.
TEST_F(BenMingPanelTest, EntriesFollowTheLevelAndTheUpgradeMaterial) {
  Handle<UnitControl> hero = AddHero(1000);
  hero->_data->_benming_lv = 2;
  SetOwned(1);
  panel->Setup(hero, false);
  EXPECT_EQ(panel->_benming_name->Text(), "sword");
  EXPECT_EQ(panel->_benming_lv->Text(), "2");
  EXPECT_FALSE(panel->_detail_panel->ActiveSelf());
  EXPECT_EQ(States(),
            (std::vector<State>{State::Unlocked, State::Unlocked, State::CurUnlockWithMat, State::CannotUnlock}));
  const auto& entries = panel->_benming_list;
  EXPECT_EQ(entries[1]->_name->Text(), "g2");
  EXPECT_EQ(entries[1]->_name->GetColor(), color::White);
  // Texture 1 marks an unlocked line and texture 0 one that is still locked, as the third entry
  // shows below.
  EXPECT_EQ(entries[1]->_line->Picture(), entries[1]->_line_texes[1]);
  EXPECT_EQ(entries[1]->_line->GetTransform().LocalScale(), Vector3(3, 1, 1));
  EXPECT_EQ(entries[2]->_name->GetColor(), (Color{46.0f / 255, 46.0f / 255, 46.0f / 255, 1}));
  EXPECT_EQ(entries[2]->_line->Picture(), entries[2]->_line_texes[0]);
  // One state object is shown at a time: index 2 for the entry that can be unlocked now, while
  // index 0 stays hidden.
  EXPECT_TRUE(entries[2]->_states[2]->ActiveSelf());
  EXPECT_FALSE(entries[2]->_states[0]->ActiveSelf());
  const RecordedCall& count = DialogRecorder::Current().Calls().back();
  EXPECT_EQ(count.operation, "GetItemCount");
  EXPECT_EQ(count.argument_texts[1], "1");
  EXPECT_EQ(count.argument_texts[2], "1000");

  // Without material only the next entry changes. At level 4 no entry is left to unlock, so the
  // material no longer matters.
  SetOwned(0);
  panel->RefreshBenMingItem();
  EXPECT_EQ(States()[2], State::CurUnlockWithoutMat);
  hero->_data->_benming_lv = 4;
  panel->RefreshBenMingItem();
  EXPECT_EQ(States(), std::vector<State>(4, State::Unlocked));
}

// The offer has level 2, yet no entry counts as unlocked: in preview mode the level is ignored.
TEST_F(BenMingPanelTest, ShopPreviewCannotUnlockAnythingAndItsDetailSaysSo) {
  auto offer = MakeRef<UnitBenMingDataSource>();
  offer->_unit_id = 1000;
  offer->_benming_level = 2;
  panel->Setup(offer, true);
  EXPECT_EQ(States(), std::vector<State>(4, State::CannotUnlock));
  EXPECT_EQ(panel->GetUnitId(), 1000);
  panel->_benming_list[0]->OnClicked();  // the entry's callback opens its detail
  StepFrames(1);
  EXPECT_TRUE(panel->_detail_panel->ActiveSelf());
  EXPECT_EQ(panel->_benming_detail_title->Text(), "g1");
  EXPECT_EQ(panel->_benming_detail_title->GetColor(), (Color{200.0f / 255, 200.0f / 255, 200.0f / 255, 1}));
  EXPECT_TRUE(panel->_detail_cannot_active->ActiveSelf());
  EXPECT_FALSE(panel->_detail_active_button->ActiveSelf());
  EXPECT_FALSE(panel->_detail_already_actived->ActiveSelf());
}

// The state passed in decides which of the detail's controls appears, and the count is asked for
// again on each call. Owning 0 is written in red, owning 3 in green.
TEST_F(BenMingPanelTest, DetailShowsTheOwnedMaterialInItsColour) {
  // The other tests see bare keys; this one needs a real format with a place for the number, or
  // the colour codes would not show.
  SetTexts("ui_own_count,own {0}\n");
  Handle<UnitControl> hero = AddHero(1000);
  hero->_data->_benming_lv = 1;
  panel->Setup(hero, false);
  panel->ShowBenMingItem(2, State::CurUnlockWithoutMat);
  EXPECT_TRUE(panel->_detail_active_button->ActiveSelf());
  EXPECT_FALSE(panel->_detail_cannot_active->ActiveSelf());
  EXPECT_EQ(panel->_detail_need_mat_count->Text(), "[888888]own [ee0000]0[-]");
  SetOwned(3);
  panel->ShowBenMingItem(1, State::Unlocked);
  EXPECT_TRUE(panel->_detail_already_actived->ActiveSelf());
  EXPECT_FALSE(panel->_detail_active_button->ActiveSelf());
  EXPECT_EQ(panel->_detail_need_mat_count->Text(), "[888888]own [00aa00]3[-]");
}

// Item numbers count from 1, so 3 asks for a group that a treasure with a single group does not
// have.
TEST_F(BenMingPanelTest, TreasuresWithFewerGroupsHideTheRestAndAMissingUnitShowsTheEmptyOne) {
  Handle<UnitControl> spear = AddHero(1);  // one group
  panel->Setup(spear, false);
  EXPECT_EQ(panel->_benming_name->Text(), "spear");
  EXPECT_TRUE(panel->_benming_list[0]->Object().ActiveSelf());
  EXPECT_FALSE(panel->_benming_list[1]->Object().ActiveSelf());
  EXPECT_FALSE(panel->_benming_list[3]->Object().ActiveSelf());
  panel->ShowBenMingItem(3, State::CannotUnlock);  // no group: nothing opens
  StepFrames(1);
  EXPECT_FALSE(panel->_detail_panel->ActiveSelf());
  log.Clear();

  // An unknown unit logs an error and falls back to the empty treasure, which also hides the entry
  // the spear had shown.
  auto stranger = MakeRef<UnitBenMingDataSource>();
  stranger->_unit_id = 99;
  panel->Setup(stranger, false);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Unit not found:99"));
  log.Clear();
  EXPECT_EQ(panel->_benming_name->Text(), "none");
  EXPECT_FALSE(panel->_benming_list[0]->Object().ActiveSelf());
}

// Sends three upgrades whose replies are a failure, a success and one that comes too late.
TEST_F(BenMingPanelTest, UpgradeAsksTheServerAndASuccessRefreshesFromTheNewLevel) {
  Handle<UnitControl> hero = AddHero(1000);
  hero->_data->_benming_lv = 1;
  panel->Setup(hero, false);
  panel->ShowBenMingItem(2, State::CurUnlockWithoutMat);
  StepFrames(1);
  panel->OnClickUpgradeBenMing();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(UnitUpgradeBenMing {"uid":1000})"}));
  // A non-zero result is a failure: the detail stays open and no success tip appears, so the
  // player can try again.
  AnswerLast(12);
  EXPECT_TRUE(panel->_detail_panel->ActiveSelf());
  EXPECT_TRUE(Tips().empty());

  panel->OnClickUpgradeBenMing();
  // The level is raised before the reply because the panel refreshes from the hero's data and not
  // from the reply itself.
  hero->_data->_benming_lv = 2;
  AnswerLast(0);
  EXPECT_FALSE(panel->_detail_panel->ActiveSelf());
  EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_upgrade_benming_success"}));
  EXPECT_EQ(panel->_benming_lv->Text(), "2");
  EXPECT_EQ(States()[1], State::Unlocked);

  panel->OnClickUpgradeBenMing();
  // Destruction takes effect as the frame ends, so a frame must pass before the reply to make sure
  // the panel is really gone.
  Destroy(panel->Object());
  StepFrames(1);
  AnswerLast(0);  // a late reply finds no panel and does nothing
  EXPECT_EQ(Tips().size(), 1u);
}

}  // namespace
}  // namespace brevink
