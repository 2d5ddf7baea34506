// The talisman bar beyond the timed talismans: tokens counted in the bag, daily allowances, higher grades
// of a held talisman and the battle-map-state previews above the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/states/battle_map_state.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/fulu_items.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/items/item_detail_show.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/widget.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// The ids of the two rows in the fixture's table: the token is counted in the bag, the study has a
// daily limit of 100.
constexpr int32_t kToken = 101;
constexpr int32_t kStudy = 206;

class FuLuPathsTest : public ProgressionFixture {
 protected:
  FuLuPathsTest() {
    // The auto-use switches are stored per user, so a user id is set before the manager starts.
    MyPlayerPrefs::SetUid(43);
    WriteTable("FuLu.csv",
               "id,name,icon,attr,category,daily_limit,item,reward_scale,sw_add,state,achieve_add\n"
               "101,Token,,,1,0,15^1^1^1,,,0,\n"
               "206,Study,,,2,100,,60^1^High^|30^2^Mid^|0^3^Low^,,0,\n");
    EXPECT_TRUE(LoadTable<GlobalFuLuTable>("FuLu.csv"));
    Handle<GameObject> manager_object = engine.CreateObject("fulus");
    Handle<GameObject> bar = engine.CreateObject("bar", &manager_object->Transform());
    Handle<GameObject> templates = engine.CreateObject("templates", &manager_object->Transform());
    // The cell and the preview are templates to copy from. Their parent is switched off, so they
    // are not active in the scene themselves.
    templates->SetActive(false);
    Handle<GameObject> cell = engine.CreateObject("cell", &templates->Transform());
    AddFilled<FuLuItem>(*cell);
    Handle<GameObject> preview = engine.CreateObject("preview", &templates->Transform());
    AddFilled<BattleMapStatePreviewItem>(*preview);
    fulus = manager_object->AddComponent<FuLuManager>();
    fulus->_fulu_items_obj = cell;
    fulus->_map_state_items_obj = preview;
    fulus->_fulu_items_p = Handle<Transform>(&bar->Transform());
    StepFrames(1);
    // The answer is worked out at each call, so a test only changes in_bag and refreshes to give
    // the manager a new count.
    DialogRecorder::Current().SetAnswer("EquipBag", "GetItemCount", [this](const RecordedCall&) { return in_bag; });
  }
  ~FuLuPathsTest() override {
    // The stored switches are deleted while the user id is still set, so that a switch turned off
    // in one test does not reach the next.
    MyPlayerPrefs::DeleteAll();
    MyPlayerPrefs::ClearUid();
  }

  // Finds the bar cell that shows the given id, passing over handles whose object is gone. An
  // empty handle means that the bar has no such cell, which is how the tests see a removal.
  Handle<FuLuItem> Cell(int32_t id) const {
    for (const Handle<FuLuItem>& item : fulus->_fulu_items) {
      if (item && item->GetMapStateId() == id) return item;
    }
    return {};
  }

  Handle<FuLuManager> fulus;
  int32_t in_bag = 0;
};

TEST_F(FuLuPathsTest, ATokenTalismanFollowsTheBagCountAndRemembersItsAutoUseSwitch) {
  in_bag = 3;
  fulus->RefreshAutoUseShow();
  Ref<MatCountFuLuData> token = fulus->SeekMatCountFuLuData(kToken);
  ASSERT_TRUE(token);
  EXPECT_EQ(token->_count, 3);
  EXPECT_TRUE(token->_auto_use) << "a switch never saved is on";
  ASSERT_TRUE(Cell(kToken));
  EXPECT_EQ(Cell(kToken)->_remain_time_lb->Text(), "3");
  // The token can also be sought by its item, whose type, level and third number must match the
  // row's 15^1^1^1; level 2 finds nothing.
  EXPECT_EQ(fulus->SeekMatCountFuLuData(static_cast<int32_t>(eItemType::TuMoLing), 1, 1), token);
  EXPECT_FALSE(fulus->SeekMatCountFuLuData(static_cast<int32_t>(eItemType::TuMoLing), 2, 1));

  in_bag = 5;
  fulus->RefreshAutoUseShow();
  // A new count updates the held record in place, so references to it stay good.
  EXPECT_EQ(fulus->SeekMatCountFuLuData(kToken), token);
  EXPECT_EQ(Cell(kToken)->_remain_time_lb->Text(), "5");

  token->ToggleAutoUse();
  EXPECT_FALSE(token->_auto_use);
  // The default passed here is 1, so a 0 can only come from a value that was really saved.
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetInt("auto_use_101", 1), 0);
  EXPECT_FALSE(MatCountFuLuData::LoadAutoUse(kToken));

  // An empty bag removes both the record and its cell. The record made at the next refresh has to
  // read its switch from the saved value.
  in_bag = 0;
  fulus->RefreshAutoUseShow();
  EXPECT_FALSE(fulus->SeekMatCountFuLuData(kToken));
  EXPECT_FALSE(Cell(kToken));
  in_bag = 2;
  fulus->RefreshAutoUseShow();
  EXPECT_FALSE(fulus->SeekMatCountFuLuData(kToken)->_auto_use) << "the switch outlives the record";
}

TEST_F(FuLuPathsTest, TheItemDetailsAutoUseBoxSwitchesTheTokenAndGreysItsBarCell) {
  in_bag = 3;
  fulus->RefreshAutoUseShow();
  Ref<MatCountFuLuData> token = fulus->SeekMatCountFuLuData(kToken);
  ASSERT_TRUE(token && Cell(kToken));
  Handle<Widget> part = engine.CreateObject("part", &Cell(kToken)->GetTransform())->AddComponent<Widget>();
  // The cell's own parts are replaced by one known widget, whose alpha then tells the switch: 0.5
  // when off, 1 when on.
  Cell(kToken)->_grayable_parts = {part};
  Handle<ItemDetailShow> detail = engine.CreateObject("detail")->AddComponent<ItemDetailShow>();
  detail->_auto_use_checkbox = engine.CreateObject("auto use", &detail->GetTransform())->AddComponent<CheckBox>();
  Handle<Button> box = detail->_auto_use_checkbox->Object().AddComponent<Button>();
  // The click is routed by method name to the check box, so the test goes through the same path as
  // a press and does not call the box directly.
  box->OnClickList().push_back({Handle<GameObject>(&detail->_auto_use_checkbox->Object()), "OnClicked", {}});
  StepFrames(1);  // the view starts and takes the box's clicks
  // Type and level match the token's row, which is how the detail view finds the talisman to
  // switch.
  detail->_item = MakeRef<Mat>(eItemType::TuMoLing, 1, 1, 3);

  box->OnClick();
  EXPECT_FALSE(token->_auto_use);
  EXPECT_FALSE(detail->_auto_use_checkbox->GetChecked());
  EXPECT_FLOAT_EQ(part->Alpha(), 0.5f);
  box->OnClick();
  EXPECT_TRUE(token->_auto_use);
  EXPECT_TRUE(detail->_auto_use_checkbox->GetChecked());
  EXPECT_FLOAT_EQ(part->Alpha(), 1);

  // A seal of another level has no talisman of its own: nothing changes.
  detail->_item = MakeRef<Mat>(eItemType::TuMoLing, 2, 1, 3);
  box->OnClick();
  EXPECT_TRUE(token->_auto_use);
}

TEST_F(FuLuPathsTest, ATokensBagPositionComesFromTheMaterialBag) {
  in_bag = 1;
  fulus->RefreshAutoUseShow();
  Ref<MatCountFuLuData> token = fulus->SeekMatCountFuLuData(kToken);
  ASSERT_TRUE(token);
  // Count and position come from two separate bag queries. Only the count is answered so far, so
  // the record exists while its position is still -1.
  EXPECT_EQ(token->GetBagPos(), -1) << "the bag does not hold it";
  auto held = MakeRef<Mat>(eItemType::TuMoLing, 1, 1, 1);
  held->_bag_pos = 4;
  DialogRecorder::Current().SetResult("EquipBag", "SeekMat", Ref<ItemBase>(held));
  EXPECT_EQ(token->GetBagPos(), 4);
}

TEST_F(FuLuPathsTest, ADailyAllowanceRedrawsOnlyWhenItsTallyChanges) {
  // The account's number is what has been used: 100 less 30 leaves 70. That is 70 percent, which
  // reaches the step at 60 and adds "High" to the name.
  data->_account._xiuwei_limit = 30;
  fulus->RefreshDailyLimitShow();
  Ref<DailyLimitFuLuData> study = fulus->SeekDailyLimitFuLuData(kStudy);
  ASSERT_TRUE(study);
  EXPECT_EQ(study->_limit, 100);
  EXPECT_EQ(study->GetAvailableCount(), 70);
  ASSERT_TRUE(Cell(kStudy));
  EXPECT_EQ(Cell(kStudy)->_name_lb->Text(), "StudyHigh");
  EXPECT_EQ(Cell(kStudy)->_remain_time_lb->Text(), "70");

  // The marker text would be overwritten by any redraw, so its survival shows that an unchanged
  // tally leaves the cell alone.
  Cell(kStudy)->_remain_time_lb->SetText("untouched");
  fulus->RefreshDailyLimitShow();
  EXPECT_EQ(Cell(kStudy)->_remain_time_lb->Text(), "untouched");

  // 20 percent misses the steps at 60 and 30 and falls to the one at 0, "Low".
  data->_account._xiuwei_limit = 80;  // a fifth left: below every step but the last
  fulus->RefreshDailyLimitShow();
  EXPECT_EQ(fulus->SeekDailyLimitFuLuData(kStudy), study);
  EXPECT_EQ(Cell(kStudy)->_name_lb->Text(), "StudyLow");
  EXPECT_EQ(Cell(kStudy)->_remain_time_lb->Text(), "20");
  // 130 used of 100 would leave -30, which is held at 0.
  data->_account._xiuwei_limit = 130;
  fulus->RefreshDailyLimitShow();
  EXPECT_EQ(study->GetAvailableCount(), 0) << "never negative";
}

TEST_F(FuLuPathsTest, HigherGradesAreTheHeldTalismansAboveAnIdWithinItsGroupOfTen) {
  // 10 is loaded before 9 on purpose: the result has to come in ascending order, not in load
  // order.
  fulus->LoadFuLus({"1^100", "3^100", "10^100", "9^100", "11^100"});
  auto ids = [](const std::vector<Ref<FuLuData>>& fulus) {
    std::vector<int32_t> out;
    for (const Ref<FuLuData>& fulu : fulus) out.push_back(fulu->_id);
    return out;
  };
  EXPECT_EQ(ids(fulus->FindHighLevelFuLu(1)), (std::vector<int32_t>{3, 9, 10}));
  // The id asked about need not be held itself; 4 is not, and the higher ones of its group, 1 to
  // 10, are still found.
  EXPECT_EQ(ids(fulus->FindHighLevelFuLu(4)), (std::vector<int32_t>{9, 10}));
  EXPECT_TRUE(fulus->FindHighLevelFuLu(10).empty()) << "11 begins the next group";
}

TEST_F(FuLuPathsTest, MapStatePreviewsStandAboveTheCellsAndOpenTheirPreview) {
  data->_account._xiuwei_limit = 0;
  // This puts the study's cell on the bar, so there is something for the previews to push down.
  fulus->RefreshDailyLimitShow();
  auto source = [](int32_t level) {
    auto made = MakeRef<BattleMapStateDataSource>();
    made->_level = level;
    return made;
  };
  fulus->SetupMapState({source(1), source(2)});
  ASSERT_EQ(fulus->_map_state_items.size(), 2u);
  // The positions are read after half a second, when the items have reached their places. Each
  // takes 150 units downward: the previews at 0 and -150, then the cell at -300.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(fulus->_map_state_items[0]->Object().Transform().LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(fulus->_map_state_items[1]->Object().Transform().LocalPosition().y, -150);
  EXPECT_FLOAT_EQ(Cell(kStudy)->Object().Transform().LocalPosition().y, -300);

  DialogRecorder::Current().Clear();
  fulus->_map_state_items[1]->OnClicked();
  ASSERT_EQ(Dialogs(), (std::vector<std::string>{"SingleBattleMapStatePreviewDlg.ShowUp(ref)"}));
  // The dialog must get the source of the clicked preview, the second one with level 2.
  EXPECT_EQ(DialogRecorder::Current().Calls()[0].Argument<Ref<BattleMapStateDataSource>>(0)->_level, 2);

  // An empty list takes the previews away, and the cell moves back up to 0.
  fulus->SetupMapState({});
  EXPECT_TRUE(fulus->_map_state_items.empty());
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Cell(kStudy)->Object().Transform().LocalPosition().y, 0);
}

}  // namespace
}  // namespace brevink
