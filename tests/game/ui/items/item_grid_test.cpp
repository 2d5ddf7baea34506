#include "game/ui/items/item_container_show.hpp"

#include <gtest/gtest.h>

#include "game/core/global_things.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/ui/items/item_cells.hpp"
#include "item_fixture.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

Ref<FaQi> Tool(eItemType type, int32_t level, int32_t quality, int32_t forge_lv, int32_t uni_id, int32_t bag_pos,
               bool locked = false) {
  auto tool = MakeRef<FaQi>(type, level, uni_id, 1, static_cast<eItemQuality>(quality), nullptr, forge_lv, locked, -1,
                            nullptr, 0);
  tool->_bag_pos = bag_pos;
  return tool;
}

Ref<Mat> Material(eItemType type, int32_t level, int32_t uni_id, int32_t count, int32_t bag_pos) {
  auto material = MakeRef<Mat>(type, level, uni_id, count);
  material->_bag_pos = bag_pos;
  return material;
}

/// A grid of 5 columns of 240 × 240 under an object of its own, its cells made from a filled template.
class ItemGridTest : public EngineFixture {
 protected:
  ItemGridTest() {
    AddItemServices(engine);
    auto holder = engine.CreateObject("grid");
    grid = holder->AddComponent<ItemContainerShow>();
    grid->_item_parent = HandleTo(&engine.CreateObject("cells", &holder->Transform())->Transform());
    auto cell = engine.CreateObject("cell");
    auto filled = AddFilled<EquipItem>(*cell);
    FillUnsetReferences(*filled->_icon);
    GiveOwnParent(engine, *filled->_quality_lb);
    GiveOwnParent(engine, *filled->_equip_type_icon);
    grid->_item_obj = HandleTo(cell.Get());
    grid->_empty_show = HandleTo(engine.CreateObject("empty").Get());
  }

  std::vector<int32_t> ShownPositions() const {
    std::vector<int32_t> shown;
    for (const auto& cell : grid->_items) shown.push_back(cell->GetItem()->_bag_pos);
    return shown;
  }

  Handle<ItemContainerShow> grid;
};

TEST(ItemSortValue, PacksKindLevelQualityForgeLevelAndWearer) {
  Ref<FaQi> sword = Tool(eItemType::Jian, 3, 2, 1, 5, 0);
  EXPECT_EQ(ItemContainerShow::GetSortValue(sword), 32'199'895);
  sword->_unit_id_cache = 1000;  // the main hero, suit 0, slot 2
  sword->_slot_index_of_suit_0_cache = 2;
  EXPECT_EQ(ItemContainerShow::GetSortValue(sword), 10'009'732'199'895);
  sword->_unit_id_cache = 3;  // unit 3, only in suit 1, slot 0
  sword->_slot_index_of_suit_0_cache = -1;
  sword->_slot_index_of_suit_1_cache = 0;
  EXPECT_EQ(ItemContainerShow::GetSortValue(sword), 9'978'932'199'895);
  sword->_unit_id_cache = -1;  // a cache below 0 is no wearer
  EXPECT_EQ(ItemContainerShow::GetSortValue(sword), 32'199'895);
}

TEST_F(ItemGridTest, CellsStandInRowsOfFiveCentredAndRunningDown) {
  EXPECT_EQ(grid->GetItemPosition(0, 0), (Vector3{-480, 120, 0}));
  EXPECT_EQ(grid->GetItemPosition(0, 4), (Vector3{480, 120, 0}));
  EXPECT_EQ(grid->GetItemPosition(1, 0), (Vector3{-480, -120, 0}));
  ItemList items;
  for (int32_t pos = 0; pos < 6; ++pos) items.push_back(Material(eItemType::LingShi, 1, 1, 2, pos));
  grid->ShowItemList(items);
  ASSERT_EQ(grid->GetFilteredItemCount(), 6);
  EXPECT_EQ(grid->_items[5]->GetTransform().LocalPosition(), (Vector3{-480, -120, 0}));
  EXPECT_FALSE(grid->_empty_show->ActiveSelf());
  EXPECT_TRUE(grid->RemoveItem(0));
  EXPECT_EQ(grid->_items[4]->GetTransform().LocalPosition(), (Vector3{480, 120, 0})) << "cells move up after a removal";
  EXPECT_FALSE(grid->RemoveItem(42));
  grid->ShowItemList({});
  EXPECT_TRUE(grid->_empty_show->ActiveSelf());
}

TEST_F(ItemGridTest, HigherSortValuesComeFirstAndEqualOnesKeepTheirOrder) {
  grid->AddItem(Tool(eItemType::Jian, 1, 0, 0, 1, 10));
  grid->AddItem(Tool(eItemType::Jian, 3, 0, 0, 1, 11));
  grid->AddItem(Tool(eItemType::Jian, 1, 0, 0, 1, 12));  // equal to the first
  EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{11, 10, 12}));
  grid->Sort();
  EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{11, 10, 12}));
  // Re-added at the same place with a higher level: it keeps its place until the next sort.
  grid->AddItem(Tool(eItemType::Jian, 5, 0, 0, 1, 12));
  EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{11, 10, 12}));
  grid->Sort();
  EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{12, 11, 10}));
}

TEST_F(ItemGridTest, SortFilesManyCellsInDescendingValueWithTiesInTheirFormerOrder) {
  // Sixty tools of six levels and three kinds, in an order unlike the grid's: many share a value.
  constexpr std::array<eItemType, 3> kKinds{eItemType::Jian, eItemType::Qiang, eItemType::Chui};
  ItemList tools;
  for (int32_t index = 0; index < 60; ++index) {
    const int32_t mixed = (index * 37) % 60;
    tools.push_back(Tool(kKinds[mixed % 3], 1 + mixed % 6, 0, 0, 1, index));
  }
  // A record changed in place keeps its cell's place until the sort.
  grid->ShowItemList(tools);
  tools[7].As<FaQi>()->_level = 6;
  grid->RefreshItem(7);
  // Expected: by value, higher first; equal values in the order the grid showed them.
  const std::vector<int32_t> before = ShownPositions();
  std::vector<std::pair<int64_t, std::size_t>> keyed;
  for (std::size_t index = 0; index < before.size(); ++index)
    keyed.emplace_back(-ItemContainerShow::GetSortValue(tools[before[index]]), index);
  std::sort(keyed.begin(), keyed.end());
  std::vector<int32_t> expected;
  for (const auto& [value, index] : keyed) expected.push_back(before[index]);
  grid->Sort();
  EXPECT_EQ(ShownPositions(), expected);
  // The natural tools of level 6 are hammers; the raised spear comes before them.
  EXPECT_EQ(ShownPositions().front(), 7);
}

TEST_F(ItemGridTest, AListFillsTheGridAsItsItemsAddedOneByOneWould) {
  constexpr std::array<eItemType, 3> kKinds{eItemType::Jian, eItemType::Qiang, eItemType::Chui};
  ItemList tools;
  for (int32_t index = 0; index < 40; ++index) {
    const int32_t mixed = (index * 17) % 40;
    tools.push_back(Tool(kKinds[mixed % 3], 1 + mixed % 5, 0, 0, 1, index));
  }
  // A later record at a bag position already shown replaces the earlier one in place.
  tools.insert(tools.begin() + 20, Tool(eItemType::Jian, 6, 0, 0, 1, 3));
  auto shown = [&] {
    std::vector<std::pair<int32_t, Vector3>> cells;
    for (const auto& cell : grid->_items)
      cells.emplace_back(cell->GetItem()->_bag_pos, cell->GetTransform().LocalPosition());
    return cells;
  };
  grid->ShowItemList(tools);
  const auto from_list = shown();
  grid->Clear();
  for (const Ref<ItemBase>& tool : tools) grid->AddItem(tool);
  EXPECT_EQ(from_list, shown());
  EXPECT_EQ(grid->GetItemCount(), 40);
}

TEST_F(ItemGridTest, AListReplacesTheRecordsOfShownAndHiddenPlacesAndFilesTheRest) {
  auto detail = engine.CreateObject("detail")->AddComponent<BagDetailShow>();
  grid->_item_detail = detail;
  auto options = MakeRef<FilterOptions>();
  options->_mode = eFilterMode::Filter;
  options->_selected_other = {eEquipFilterOther::IsLocked};
  grid->Sort(options);
  const Ref<FaQi> hidden = Tool(eItemType::Jian, 1, 0, 0, 1, 0, /*locked=*/false);
  const Ref<FaQi> shown = Tool(eItemType::Jian, 2, 0, 0, 1, 1, /*locked=*/true);
  grid->AddItemList({hidden, shown});
  grid->ChooseItem(1);
  ASSERT_EQ(detail->GetShowingItem(), shown);

  // New records for both places, a new place, and that place again in the same list.
  const Ref<FaQi> new_hidden = Tool(eItemType::Jian, 5, 0, 0, 1, 0, /*locked=*/true);
  const Ref<FaQi> new_shown = Tool(eItemType::Jian, 1, 0, 0, 1, 1, /*locked=*/true);
  const Ref<FaQi> added = Tool(eItemType::Jian, 3, 0, 0, 1, 2, /*locked=*/true);
  const Ref<FaQi> added_again = Tool(eItemType::Jian, 4, 0, 0, 1, 2, /*locked=*/true);
  grid->AddItemList({new_hidden, new_shown, added, added_again});
  EXPECT_EQ(grid->GetItemCount(), 3);
  ASSERT_EQ(grid->_hidden_items.size(), 1u);
  EXPECT_EQ(grid->_hidden_items[0]->GetItem(), new_hidden) << "a hidden cell takes the new record and stays hidden";
  EXPECT_EQ(detail->GetShowingItem(), new_shown) << "the detail follows the record it showed";
  EXPECT_EQ(grid->GetEquipItemAt(2)->GetItem(), added_again);
  // The new place stands before the lowered record, which keeps its place until the sort.
  EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{2, 1}));
  grid->Sort();
  EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{0, 2, 1}));
}

TEST_F(ItemGridTest, AFilterHidesRejectedToolsButNeverMaterials) {
  auto options = MakeRef<FilterOptions>();
  options->_mode = eFilterMode::Filter;
  options->_selected_other = {eEquipFilterOther::IsLocked};
  grid->Sort(options);
  grid->AddItem(Tool(eItemType::Jian, 1, 0, 0, 1, 0, /*locked=*/false));
  grid->AddItem(Tool(eItemType::Jian, 1, 0, 0, 2, 1, /*locked=*/true));
  grid->AddItem(Material(eItemType::LingShi, 1, 1, 3, 2));
  EXPECT_EQ(grid->GetItemCount(), 3);
  EXPECT_EQ(grid->GetFilteredItemCount(), 2);
  ASSERT_EQ(grid->_hidden_items.size(), 1u);
  EXPECT_EQ(grid->_hidden_items[0]->GetItem()->_bag_pos, 0);
  EXPECT_FALSE(grid->_hidden_items[0]->Object().ActiveSelf());
  EXPECT_TRUE(grid->GetEquipItemAt(0)) << "hidden cells are still found";

  // Showing all passes every tool, whatever else the options still hold.
  options->_mode = eFilterMode::All;
  grid->Sort();
  EXPECT_EQ(grid->GetFilteredItemCount(), 3);
  options->_mode = eFilterMode::Filter;

  // The forge-level filter compares with the forge level, whatever the quality.
  options->_selected_other.clear();
  options->_selected_qualities = {eItemQuality::Star2};
  grid->Clear();
  grid->AddItem(Tool(eItemType::Jian, 1, 4, 2, 1, 0));
  grid->AddItem(Tool(eItemType::Jian, 1, 2, 0, 1, 1));
  EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{0}));
}

TEST_F(ItemGridTest, CheckModesSetToggleAndCountByLevel) {
  for (int32_t level = 1; level <= 4; ++level) grid->AddItem(Tool(eItemType::Jian, level, 0, 0, 1, level));
  std::vector<int32_t> notified;
  grid->SetNotifyCheck(
      NotifyCheckStateChanged::Keyed([&](Handle<EquipItem> cell) { notified.push_back(cell->GetItem()->_bag_pos); }));
  grid->SetCheckState(eCheckType::SingleCheck);
  grid->ChooseItem(2);
  grid->ChooseItem(3);
  EXPECT_EQ(grid->GetCheckedItemCount(), 1);
  EXPECT_TRUE(grid->GetEquipItemAt(3)->IsChecked());
  EXPECT_EQ(notified, (std::vector<int32_t>{2, 3}));

  grid->SetCheckState(eCheckType::MultiCheck);
  grid->ChooseItem(1);
  grid->ChooseItem(1);
  EXPECT_EQ(grid->GetCheckedItemCount(), 0) << "choosing twice unchecks";

  grid->SetAllChecked(true, 3);
  EXPECT_EQ(grid->GetCheckedItemCount(), 3);
  EXPECT_EQ(grid->GetCheckedItemCount(3), 1);
  EXPECT_EQ(grid->GetCheckableItemCount(3), 3);

  // A check filter that refuses a cell still lets it be chosen, without a check.
  grid->SetCheckState(eCheckType::SingleCheck);
  grid->SetCheckFilter(ItemContainerCheckFilter::Keyed([](Ref<ItemBase> item) { return item->_level != 4; }));
  Ref<ItemBase> chosen;
  grid->SetOnChoosed(OnChoosed::Keyed([&](Ref<ItemBase> item) { chosen = item; }));
  grid->ChooseItem(4);
  EXPECT_EQ(chosen->_bag_pos, 4);
  EXPECT_EQ(grid->GetCheckedItemCount(), 0);
  EXPECT_EQ(grid->_cur_selected_index, 0);
}

}  // namespace
}  // namespace brevink
