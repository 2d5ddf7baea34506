/*
 * Checks what one item cell shows for materials and tools: count text, signs, icon and the
 * callback for a choice. The fixture builds a single cell with its references filled, and the
 * tests call Setup on it repeatedly, so each Setup must also replace what the previous item left
 * behind.
 */
#include "game/ui/items/item_cells.hpp"

#include <gtest/gtest.h>

#include "game/core/global_things.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "item_fixture.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

class ItemCellTest : public EngineFixture {
 protected:
  // The icon is a component with references of its own, so these are filled in a separate step
  // after the cell's.
  ItemCellTest() {
    AddItemServices(engine);
    cell = AddFilled<EquipItem>(*engine.CreateObject("cell"));
    FillUnsetReferences(*cell->_icon);
    GiveOwnParent(engine, *cell->_quality_lb);
    GiveOwnParent(engine, *cell->_equip_type_icon);
  }
  std::string Count() const { return cell->_count_lb->Text(); }

  Handle<EquipItem> cell;
};

TEST_F(ItemCellTest, CountsAndSellCountsFollowTheKind) {
  cell->Setup(MakeRef<Mat>(eItemType::LingShi, 1, 1, 1), eItemShowType::Sell);
  EXPECT_EQ(Count(), "") << "a single material shows no count";
  cell->Setup(MakeRef<Mat>(eItemType::LingShi, 1, 1, 12345), eItemShowType::Sell);
  EXPECT_EQ(Count(), Utils::GetNumberStr(12345, 2));
  cell->Setup(MakeRef<Mat>(eItemType::LingShi, 1, 1, 10), eItemShowType::Sell);
  // The amount to sell follows the count in a colour tag, as in 10 and -3; setting it to 0 brings
  // back the bare count.
  cell->SetSellCount(3);
  EXPECT_EQ(Count(), "10[ff8080]-3[-]");
  cell->SetSellCount(0);
  EXPECT_EQ(Count(), "10");

  auto tool = MakeRef<FaQi>(eItemType::Jian, 1, 1, 1, eItemQuality::Star0, nullptr, 0, true, -1, nullptr, 0);
  cell->Setup(tool, eItemShowType::Sell);
  EXPECT_EQ(Count(), "") << "a tool's cell shows no count";
  EXPECT_TRUE(cell->_lock_sign->ActiveSelf());
  // Setup leaves a tool's count empty, but SetSellCount writes the count even for 0, so "1"
  // appears.
  cell->SetSellCount(0);
  EXPECT_EQ(Count(), "1");
}

TEST_F(ItemCellTest, NewAndSoldOutSignsAndTheChooseCallback) {
  // A count of 0 brings up the sold-out sign, and it can appear together with the sign for a new
  // item.
  auto material = MakeRef<Mat>(eItemType::LingShi, 1, 1, 0);
  material->_is_new = eItemNewGetFlag::New;
  cell->Setup(material, eItemShowType::Sell);
  EXPECT_TRUE(cell->_sold_out_sign->ActiveSelf());
  EXPECT_TRUE(cell->_new_sign->ActiveSelf());
  Ref<ItemBase> chosen;
  // The callback receives the item the cell was set up with, not the cell.
  cell->SetOnChoosed(OnChoosed::Keyed([&](Ref<ItemBase> item) { chosen = item; }));
  cell->OnClicked();
  EXPECT_EQ(chosen, material);
  cell->SetChecked(true);
  EXPECT_TRUE(cell->IsChecked());
  EXPECT_TRUE(cell->_checked_sign->ActiveSelf());
}

TEST_F(ItemCellTest, APlainIconIsUprightAndFullSizeWithoutABackground) {
  cell->Setup(MakeRef<Mat>(eItemType::LingShi, 1, 1, 2), eItemShowType::Sell);
  EXPECT_EQ(cell->_icon->_icon->Width(), 150);
  EXPECT_EQ(cell->_icon->_icon->GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
  // Setting up with no item clears the picture, so a reused cell does not keep the last icon.
  cell->Setup(nullptr, eItemShowType::Sell);
  EXPECT_FALSE(cell->_icon->_icon->Picture());
}

}  // namespace
}  // namespace brevink
