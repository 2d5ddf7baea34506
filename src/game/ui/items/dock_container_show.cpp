/*
 * Draws one dock as a layer of empty slots and a layer of item cells, both placed by the same
 * index-to-position rule, so item n lies over slot n. Added items are filed by the sort value
 * shared with the item container, and the bag position identifies a record. A click travels from
 * the cell to the detail dialog, on to the dialog that picks a transfer target, and back here to
 * close the detail. That path leaves the item list alone, which changes through adding, removing
 * and clearing.
 */
#include "game/ui/items/dock_container_show.hpp"

#include <algorithm>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_container_show.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/grid.hpp"

namespace brevink {

void DockContainerShow::Describe(Type<DockContainerShow>& type) {
  type.Base<Component>()
      .Field("_id", &DockContainerShow::_id)
      .Field("_slots_p", &DockContainerShow::_slots_p)
      .Field("_slots_obj", &DockContainerShow::_slots_obj)
      .Field("_grid", &DockContainerShow::_grid)
      .Field("_items_p", &DockContainerShow::_items_p)
      .Field("_items_obj", &DockContainerShow::_items_obj)
      .Method("SetCapacity", &DockContainerShow::SetCapacity)
      .Method("GetCapacity", &DockContainerShow::GetCapacity)
      .Method("GetCount", &DockContainerShow::GetCount)
      .Method("ClearAllItems", &DockContainerShow::ClearAllItems)
      .Method("AddItem", &DockContainerShow::AddItem)
      .Method("RemoveItem", &DockContainerShow::RemoveItem);
}
BREVINK_TYPE(DockContainerShow)

Vector3 DockContainerShow::CalculatePosition(int32_t index) const {
  const int32_t per_line = std::max(_grid->MaxPerLine(), 1);
  const int32_t line = index / per_line;
  const int32_t column = index % per_line;
  return {_grid->CellWidth() * static_cast<float>(column), -_grid->CellHeight() * static_cast<float>(line), 0.0f};
}

void DockContainerShow::SetCapacity(int32_t capacity) {
  _capacity = capacity;
  Utils::ClearChildren(*_slots_p);
  _slots.clear();
  for (int32_t index = 0; index < capacity; ++index) {
    _slots.push_back(Utils::Instance()->QuickInstantiate(_slots_obj, _slots_p));
  }
  RefreshSlotPosition();
}

void DockContainerShow::RefreshSlotPosition() {
  for (std::size_t index = 0; index < _slots.size(); ++index) {
    if (_slots[index]) _slots[index]->Transform().SetLocalPosition(CalculatePosition(static_cast<int32_t>(index)));
  }
}

void DockContainerShow::RefreshItemPosition(int32_t start_index) {
  for (int32_t index = std::max(start_index, 0); index < static_cast<int32_t>(_items.size()); ++index) {
    if (!_items[index]) continue;
    Transform& transform = _items[index]->GetTransform();
    transform.SetLocalPosition(CalculatePosition(index));
    // Sibling order is kept equal to list order, so cells behind an insertion or removal need both
    // updates.
    transform.SetSiblingIndex(index);
  }
}

void DockContainerShow::ClearAllItems() {
  Utils::ClearChildren(*_items_p);
  _items.clear();
}

int32_t DockContainerShow::FindTargetPos(const Ref<ItemBase>& new_item) const {
  // Equal values go behind those already there, because the search stops at a strictly lower one:
  // a 70 entering 90, 70, 40 gets index 2. With nothing lower the result is the list's size, which
  // turns the insert into an append.
  const int64_t value = ItemContainerShow::GetSortValue(new_item);
  for (std::size_t index = 0; index < _items.size(); ++index) {
    if (_items[index] && ItemContainerShow::GetSortValue(_items[index]->GetItem()) < value) {
      return static_cast<int32_t>(index);
    }
  }
  return static_cast<int32_t>(_items.size());
}

void DockContainerShow::AddItem(Ref<ItemBase> new_item) {
  if (!new_item) return;
  for (const Handle<EquipItem>& cell : _items) {
    // A second add with the same bag position redraws the cell where it stands; it is not filed
    // again, even if its sort value differs.
    if (cell && cell->GetItem() && cell->GetItem()->_bag_pos == new_item->_bag_pos) {
      cell->Setup(new_item, cell->GetShowType());
      return;
    }
  }
  Handle<EquipItem> cell = Utils::Instance()->QuickInstantiate(_items_obj, _items_p)->GetComponent<EquipItem>();
  cell->Setup(new_item, eItemShowType::OnlyShow);
  cell->SetOnChoosed(OnChoosed::Bind(Handle<DockContainerShow>(this), &DockContainerShow::OnChooseItem));
  const int32_t place = FindTargetPos(new_item);
  _items.insert(_items.begin() + place, cell);
  RefreshItemPosition(place);
}

bool DockContainerShow::RemoveItem(int32_t bag_pos) {
  auto found = std::find_if(_items.begin(), _items.end(), [&](const Handle<EquipItem>& cell) {
    return cell && cell->GetItem() && cell->GetItem()->_bag_pos == bag_pos;
  });
  if (found == _items.end()) return false;
  // Taken before the erase invalidates the iterator; afterwards this index names the cell that
  // moved into the gap, where repositioning starts.
  const int32_t index = static_cast<int32_t>(found - _items.begin());
  Destroy((*found)->Object());
  _items.erase(found);
  RefreshItemPosition(index);
  return true;
}

void DockContainerShow::OnChooseItem(Ref<ItemBase> item) {
  Ref<ShowItemDetailDlg> detail = ShowItemDetailDlg::Instance();
  detail->ShowUp(item);
  detail->ShowBottomBtn(LocalizationService::Get("ui_transfer"), true,
                        OnChoosed::Bind(Handle<DockContainerShow>(this), &DockContainerShow::OnClickTransfer));
}

void DockContainerShow::OnClickTransfer(Ref<ItemBase> item) {
  ChooseTransferTargetDlg::Instance()->ShowUp(
      _id, std::move(item), Action::Bind(Handle<DockContainerShow>(this), &DockContainerShow::OnTransferOver));
}

void DockContainerShow::OnTransferOver() { ShowItemDetailDlg::Instance()->CloseDlg(); }

}  // namespace brevink
