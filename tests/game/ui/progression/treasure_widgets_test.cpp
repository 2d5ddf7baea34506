/*
 * Takes the auto-use cell and the treasure cell from set-up to the dialog that a click opens. The
 * auto-use flag lives in the per-user prefs and not in the cell, so a change to it shows after
 * RefreshShow.
 */
#include "game/ui/progression/treasure_widgets.hpp"

#include <gtest/gtest.h>

#include "game/core/my_player_prefs.hpp"
#include "game/items/mat.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "progression_fixture.hpp"

namespace brevink {
namespace {

class TreasureWidgetTest : public ProgressionFixture {
 protected:
  // A uid is set before a test touches the per-user prefs. The destructor deletes the saved values
  // while that uid is still set, so a flag stored by one test does not reach the next.
  TreasureWidgetTest() { MyPlayerPrefs::SetUid(41); }
  ~TreasureWidgetTest() override {
    MyPlayerPrefs::DeleteAll();
    MyPlayerPrefs::ClearUid();
  }
};

TEST_F(TreasureWidgetTest, AnAutoUseCellIsHalfSeenUntilSwitchedOnAndGoesWhenUsedUp) {
  auto cell = AddFilled<AutoUseFuLuItem>(*engine.CreateObject("auto use"));
  // The flag is looked up by this id; SetAutoUse(7, true) saves it under auto_use_7.
  cell->_uni_id = 7;
  auto talisman = MakeRef<Mat>(eItemType::LingShi, 1, 7, 3);
  cell->Setup(talisman);
  EXPECT_TRUE(cell->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(cell->_icon->Alpha(), 0.5f) << "a flag never saved is off";
  EXPECT_EQ(cell->_count_lb->Text(), "3");
  AutoUseFuLuItem::SetAutoUse(7, true);
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetInt("auto_use_7"), 1);
  cell->RefreshShow();
  EXPECT_FLOAT_EQ(cell->_bg->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(cell->_count_lb->Alpha(), 1.0f);
  // The cell shares this object, so the next refresh sees the new count, and 0 hides the cell.
  talisman->_count = 0;
  cell->RefreshShow();
  EXPECT_FALSE(cell->Object().ActiveSelf());
  cell->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SingleAutoUseFuLuDlg.ShowUp(ref)"}));
}

TEST_F(TreasureWidgetTest, ATreasureCellShowsItsNameAndTheLevelWord) {
  WriteTable("ShenBao.csv",
             "id,name,lvup_tip,cost,exp,desc,effect_desc,effect_data_base,effect_data_add,use_type\n"
             "2,Mirror,,,,,,0,0,0\n");
  ASSERT_TRUE(LoadTable<GlobalShenBaoTable>("ShenBao.csv"));
  auto cell = AddFilled<ShenBaoItem>(*engine.CreateObject("treasure"));
  auto treasure = MakeRef<ShenBao>();
  treasure->_type = 2;
  treasure->_level = 3;
  cell->Setup(treasure);
  EXPECT_EQ(cell->_name->Text(), "Mirror");
  // The text keys themselves are shown here: ui_3 for level 3, followed by ui_jie.
  EXPECT_EQ(cell->_lv->Text(), "ui_3ui_jie");
  cell->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SingleShenBaoDlg.ShowUp(ref)"}));
  log.Clear();  // the placeholder picture is missing from the test's content
}

}  // namespace
}  // namespace brevink
