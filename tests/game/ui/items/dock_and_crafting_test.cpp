#include <gtest/gtest.h>

#include "game/items/mat.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/items/crafting_slots.hpp"
#include "game/ui/items/dock_container_show.hpp"
#include "game/ui/items/item_cells.hpp"
#include "item_fixture.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/grid.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class DockAndCraftingTest : public EngineFixture {
 protected:
  DockAndCraftingTest() {
    AddItemServices(engine);
    InstallRecordingDialog<EquipBag>();
    InstallRecordingDialog<ShowItemDetailDlg>();
  }

  // Makes a dock with a known grid and a filled cell object to build its item cells from. Column
  // count and cell size are parameters because the expected positions follow from them.
  Handle<DockContainerShow> Dock(int per_line, float width, float height) {
    auto dock = AddFilled<DockContainerShow>(*engine.CreateObject("dock"));
    dock->_grid->SetMaxPerLine(per_line);
    dock->_grid->SetCellSize(width, height);
    auto cell = engine.CreateObject("cell");
    auto item = AddFilled<EquipItem>(*cell);
    FillUnsetReferences(*item->_icon);
    GiveOwnParent(engine, *item->_quality_lb);
    GiveOwnParent(engine, *item->_equip_type_icon);
    dock->_items_obj = cell;
    return dock;
  }
};

// The bag position is what the dock tells items apart by, so stones that differ only in bag_pos
// get cells of their own.
Ref<Mat> Stone(int32_t bag_pos) {
  auto stone = MakeRef<Mat>(eItemType::LingShi, 1, 1, 2);
  stone->_bag_pos = bag_pos;
  return stone;
}

TEST_F(DockAndCraftingTest, ADockLaysOutSlotsAndCellsInRowsAndTakesMoreItemsThanSlots) {
  auto dock = Dock(4, 120, 130);
  dock->SetCapacity(2);
  EXPECT_EQ(dock->GetCapacity(), 2);
  for (int32_t pos = 0; pos < 6; ++pos) dock->AddItem(Stone(pos));
  EXPECT_EQ(dock->GetCount(), 6) << "cells are not limited by the capacity";
  // With 4 cells per line, index 5 falls in the second row, second column: x = 1 * 120 and y = -1
  // * 130.
  EXPECT_EQ(dock->_items[5]->GetTransform().LocalPosition(), (Vector3{120, -130, 0}));
  dock->AddItem(Stone(5));  // the same place: redrawn where it stands
  EXPECT_EQ(dock->GetCount(), 6);
  EXPECT_FALSE(dock->RemoveItem(99));
  EXPECT_TRUE(dock->RemoveItem(0));
  // Removing the first item moves the rest up by one, so index 4 is now the last cell, at the
  // start of the second row.
  EXPECT_EQ(dock->_items[4]->GetTransform().LocalPosition(), (Vector3{0, -130, 0}));
}

TEST_F(DockAndCraftingTest, AStoredItemOffersATransferThatOpensTheTargetChooserAndClosesTheDetailWhenDone) {
  InstallRecordingDialog<ChooseTransferTargetDlg>();
  auto dock = Dock(4, 120, 130);
  dock->_id = 101;
  const Ref<Mat> stone = Stone(4);
  dock->AddItem(stone);
  DialogRecorder& recorder = DialogRecorder::Current();
  // Drops whatever was recorded during setup, so the indexes into Calls() below start at the
  // click.
  recorder.Clear();
  dock->_items[0]->OnClicked();
  ASSERT_EQ(recorder.Texts(),
            (std::vector<std::string>{"ShowItemDetailDlg.ShowUp(ref)",
                                      R"(ShowItemDetailDlg.ShowBottomBtn("ui_transfer", true, callback))"}));
  EXPECT_EQ(recorder.Calls()[0].Argument<Ref<ItemBase>>(0).Get(), stone.Get());

  // The detail dialog's bottom button, then the chooser's report of a done transfer.
  const OnChoosed transfer = recorder.Calls()[1].Argument<OnChoosed>(2);
  transfer(stone);
  ASSERT_EQ(recorder.Calls().size(), 3u);
  // The first argument is the dock's _id, set to 101 above; it tells the chooser where the item is
  // stored now.
  EXPECT_EQ(recorder.Calls()[2].Text(), "ChooseTransferTargetDlg.ShowUp(101, ref, callback)");
  EXPECT_EQ(recorder.Calls()[2].Argument<Ref<ItemBase>>(1).Get(), stone.Get());
  const Action done = recorder.Calls()[2].Argument<Action>(2);
  done();
  EXPECT_EQ(recorder.Texts().back(), "ShowItemDetailDlg.CloseDlg()");
}

// The need comes from the material's own count, 5, and the amount held from the bag. Holding 3
// gives red, with the green channel lowered to about half; holding 5 gives green, with red
// lowered. Having exactly enough already counts as enough.
TEST_F(DockAndCraftingTest, AForgingMaterialShowsHaveOverNeedInRedOrGreen) {
  auto slot = AddFilled<LianQiMatSlotItem>(*engine.CreateObject("slot"));
  DialogRecorder::Current().SetResult("EquipBag", "GetItemCount", int32_t{3});
  slot->Setup(MakeRef<Mat>(eItemType::LingShi, 1, 1, 5));
  EXPECT_EQ(slot->_count_lb->Text(), "3/5");
  EXPECT_FLOAT_EQ(slot->_count_lb->GetColor().g, 0.5019608f);
  DialogRecorder::Current().SetResult("EquipBag", "GetItemCount", int32_t{5});
  // RefreshCount asks the bag again and redraws the label and its colour without a new Setup.
  slot->RefreshCount();
  EXPECT_EQ(slot->_count_lb->Text(), "5/5");
  EXPECT_FLOAT_EQ(slot->_count_lb->GetColor().r, 0.5019608f);
  log.Clear();  // the material has no name row here
}

TEST_F(DockAndCraftingTest, ALockedFreeForgingSlotAnswersWithItsLevelAndCallsNoOne) {
  auto slot = AddFilled<LianQiFreeMatSlotItem>(*engine.CreateObject("slot"));
  bool clicked = false;
  slot->SetOnClicked(OnLianQiFreeMatSlotClicked::Keyed([&](Handle<LianQiFreeMatSlotItem>) { clicked = true; }));
  // The first argument is true for an open slot, so false locks it. The 3 is the level worked into
  // the lock text.
  slot->SetLockState(false, 3);
  EXPECT_TRUE(slot->_lock_sign->ActiveSelf());
  EXPECT_EQ(slot->_lock_text->Text(), "ui_3ui_jie");
  slot->OnClicked();
  EXPECT_FALSE(clicked);
  // The same callback is still set after unlocking, so only the lock had held back the earlier
  // click.
  slot->SetLockState(true, 3);
  slot->OnClicked();
  EXPECT_TRUE(clicked);
  // A level of 0 adds nothing to the name.
  EXPECT_EQ(LianDanTargetItem::FormatName("pill", 0), "pill");
}

}  // namespace
}  // namespace brevink
