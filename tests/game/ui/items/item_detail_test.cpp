/*
 * Shows items in a fully filled detail view and reads back which action buttons are active, how
 * dim the sale button is and what the panel names. The view asks the dock dialog for its capacity,
 * so the fixture answers through a recording dialog, and a test that changes the answer has to
 * show the item again. The sale check is also called directly for its reason text. A second, empty
 * fixture at the end covers the formatting of property values, which needs no view.
 */
#include "game/ui/items/item_detail_show.hpp"

#include <gtest/gtest.h>

#include "game/core/global_things.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_container_show.hpp"
#include "game/ui/items/property_rows.hpp"
#include "item_fixture.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

/// A detail view with every widget, the bag and dock dialogs recording, no dock capacity.
class ItemDetailTest : public EngineFixture {
 protected:
  // The services and recording dialogs are installed before the view is made, so that they are
  // there whenever it looks them up.
  ItemDetailTest() {
    AddItemServices(engine);
    InstallRecordingDialog<EquipBag>();
    InstallRecordingDialog<DockDlg>();
    // Zero is the starting answer, so transfer and dock stay hidden unless a test sets another
    // capacity.
    DialogRecorder::Current().SetResult("DockDlg", "GetTotalCapacity", int32_t{0});
    detail = AddFilled<ItemDetailShow>(*engine.CreateObject("detail"));
    // The icon is a widget with references of its own, one level below those that AddFilled has
    // set on the view.
    FillUnsetReferences(*detail->_detail_icon);
    // The view shows and hides this tip through its parent. Without a holder of its own, hiding
    // the tip would hide whatever else shares that parent.
    GiveOwnParent(engine, *detail->_equip_by_tip);
    for (auto* button : {&detail->_sell_btn, &detail->_fenjie_btn, &detail->_zhuanhua_btn, &detail->_niansui_btn}) {
      (*button)->AddComponent<Sprite>();
    }
  }
  // Lists the active buttons in the order of the table below, not in screen order, so expected
  // lists must follow it: sell before transfer before dock.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    const std::pair<const char*, Handle<GameObject>> buttons[] = {
        {"sell", detail->_sell_btn},       {"fenjie", detail->_fenjie_btn},     {"zhuanhua", detail->_zhuanhua_btn},
        {"niansui", detail->_niansui_btn}, {"transfer", detail->_transfer_btn}, {"dock", detail->_goto_dock_btn}};
    for (const auto& [name, button] : buttons) {
      if (button->ActiveSelf()) shown.emplace_back(name);
    }
    return shown;
  }
  float SellAlpha() const { return detail->_sell_btn->GetComponent<Sprite>()->Alpha(); }

  Handle<ItemDetailShow> detail;
};

// One view serves all four cases, so each ShowItem must also hide the button that the case before
// it had shown. Comparing the whole list catches one left over.
TEST_F(ItemDetailTest, TheSaleButtonFitsTheKind) {
  struct Case {
    eItemType type;
    int32_t uni_id;
    const char* shown;
  };
  const Case cases[] = {{eItemType::GongFa, 3001, "fenjie"},
                        {eItemType::ConsumeItem, 1311, "zhuanhua"},
                        {eItemType::DanYao, 1, "niansui"},
                        {eItemType::LingShi, 1, "sell"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    detail->ShowItem(MakeRef<Mat>(c.type, 1, c.uni_id, 1), {}, false);
    EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
  }
  log.Clear();  // materials without their table rows log their missing names
}

TEST_F(ItemDetailTest, ALockedOrWornToolCannotBeSoldAndSaysWhy) {
  auto tool = MakeRef<FaQi>(eItemType::Jian, 1, 1, 1, eItemQuality::Star0, nullptr, 0, true, -1, nullptr, 0);
  std::string reason;
  EXPECT_FALSE(ItemDetailShow::CheckCanSellItem(tool, reason));
  EXPECT_EQ(reason, "tip_equip_locked");
  // Unlocking the same tool is enough to make it saleable, which shows that the lock was the only
  // obstacle.
  tool->_is_locked = false;
  EXPECT_TRUE(ItemDetailShow::CheckCanSellItem(tool, reason));
  // A successful check empties the reason; the text of the refusal before it must not linger in
  // the caller's string.
  EXPECT_EQ(reason, "");
  EXPECT_FALSE(ItemDetailShow::CheckCanSellItem(nullptr, reason));

  // A material that the sell-value table does not list.
  EXPECT_FALSE(ItemDetailShow::CheckCanSellItem(MakeRef<Mat>(eItemType::LingShi, 1, 1, 1), reason));
  EXPECT_EQ(reason, "tip_can_not_sell_mat");
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "Mat:LingShi-1-1"));
}

TEST_F(ItemDetailTest, ARefusedSaleShowsNoDialogAndADimButton) {
  detail->ShowItem(MakeRef<Mat>(eItemType::LingShi, 1, 1, 1), {}, false);
  // Half transparency is how the view marks a refused sale. The button itself stays visible and
  // can still be clicked.
  EXPECT_FLOAT_EQ(SellAlpha(), 0.5f);
  // Showing the item may itself call the dialogs, so the record is emptied to let the next check
  // speak for the click alone.
  DialogRecorder::Current().Clear();
  detail->OnClickSell();
  EXPECT_TRUE(DialogRecorder::Current().Calls().empty());
  log.Clear();
}

// Called directly with no item, the view stays usable as an empty panel: it takes a placeholder
// name, hides the grade line and drops the picture.
TEST_F(ItemDetailTest, NothingShownNamesThePanelEmpty) {
  detail->ShowItem(nullptr, {}, false);
  EXPECT_EQ(detail->_detail_name->Text(), "ui_equip_empty");
  EXPECT_FALSE(detail->_detail_pinjie_info->Object().ActiveSelf());
  EXPECT_FALSE(detail->_detail_icon->_icon->Picture());
}

TEST_F(ItemDetailTest, WithoutDockCapacityATransferIsNotOffered) {
  auto tool = MakeRef<FaQi>(eItemType::Jian, 1, 1, 1, eItemQuality::Star0, nullptr, 0, false, -1, nullptr, 0);
  tool->_bag_pos = 3;
  detail->ShowItem(tool, {}, false);
  EXPECT_EQ(Shown(), std::vector<std::string>{"sell"});
  EXPECT_TRUE(detail->_lock_checkbox->Object().ActiveSelf());
  // The capacity is read while an item is being shown, so the new answer takes effect only with
  // the second ShowItem.
  DialogRecorder::Current().SetResult("DockDlg", "GetTotalCapacity", int32_t{20});
  detail->ShowItem(tool, {}, false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"sell", "transfer", "dock"}));
  log.Clear();
}

// Unlike the view's own ShowItem, which draws an empty panel for null, the bag's front switches
// the view's whole object off.
TEST_F(ItemDetailTest, TheBagDetailShowsTheViewForAnItemAndHidesItForNone) {
  auto front = engine.CreateObject("front")->AddComponent<BagDetailShow>();
  front->_item_detail = detail;
  auto item = MakeRef<Mat>(eItemType::LingShi, 1, 1, 1);
  front->ShowItem(item);
  EXPECT_TRUE(detail->Object().ActiveSelf());
  EXPECT_EQ(detail->GetShowingItem(), item);
  front->ShowItem(nullptr);
  EXPECT_FALSE(detail->Object().ActiveSelf());
  log.Clear();
}

}  // namespace
}  // namespace brevink

namespace brevink {
namespace {

// Adds nothing to the engine fixture; it gives the test its suite name and the log it checks.
class PropertyRowFormatTest : public EngineFixture {};

// Only one value is supplied, at index 0, so "+{0}" with 5 becomes "+5". "+{1}" asks for a second
// value that does not exist: the cell is returned unchanged and an error is logged.
TEST_F(PropertyRowFormatTest, AValueFormatFromATableIsFilledOrShownAsItStandsWhenMalformed) {
  auto row = MakeRef<FaQiPropertyStatic>();
  row->value = "+{0}";
  EXPECT_EQ(FaQiLvUpPropertyShow::FormatPropertyValue(row, 5), "+5");
  row->value = "+{1}";  // the hot fix may bring a bad cell: it must not fail the view
  EXPECT_EQ(FaQiLvUpPropertyShow::FormatPropertyValue(row, 5), "+{1}");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "malformed format in a table cell: +{1}"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
