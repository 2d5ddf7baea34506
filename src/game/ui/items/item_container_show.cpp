/*
 * Keeps a grid of item cells in descending order of a computed sort value, in two lists: the
 * visible cells, and those the current filter hides but keeps for later. Adding files a record by
 * value and filter, while sorting rebuilds both lists and restores the selection. Adding many at
 * once collects the new cells and orders and places them together, sparing a search and a layout
 * per item. Choosing a cell updates the detail panel, selection and check marks before the owner's
 * callback runs. Scroll view corrections are flagged and done once in LateUpdate.
 */
#include "game/ui/items/item_container_show.hpp"

#include <algorithm>

#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_detail_show.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace brevink {

namespace {

constexpr int32_t kMainHeroId = 1000;
/// The weapon kinds, from the all-weapons entry of a kind list to the last weapon.
constexpr int32_t kWeaponAll = 100;
constexpr int32_t kLastWeapon = 105;

// The level-based check and count methods below share this test, so materials and books are left
// out of them.
bool IsEquipOrFaQi(eItemType type) { return ItemBase::IsEquip(type) || ItemBase::IsFaQi(type); }

}  // namespace

// ---- the sort value ----

int64_t ItemContainerShow::GetSortValue(const Ref<ItemBase>& item) {
  // A higher value comes earlier in the grid. An unworn tool of type 102, id 50, level 3, quality
  // 4 and forge level 2 gets 9,950 + 30,000,000 + 4,000,000 + 200,000 + 89,800 = 34,299,750.
  const int64_t type = static_cast<int64_t>(item->_type);
  // Breaks ties in favour of the lower id; ids above 10000 make this part negative.
  int64_t value = 10000 - int64_t{item->_uni_id};
  if (const auto* tool = dynamic_cast<const FaQi*>(item.Get())) {
    // The decimal weights rank level before quality, quality before forge level, and that before
    // type. This holds while quality and forge level stay below 10; a forge level of 10 would
    // weigh as much as one quality step.
    value += int64_t{tool->_level} * 10'000'000 + static_cast<int64_t>(tool->_quality) * 1'000'000 +
             int64_t{tool->_forge_lv} * 100'000 + (100'000 - type * 100);
    // Worn tools first: the main hero's, then by unit id; suit 0 before suit 1; lower slots first.
    if (tool->_unit_id_cache > 0) {
      // The main hero gets 1000 and others 1000 minus their id, so unit 12 gets 988 and sorts
      // behind the main hero but before unit 13.
      const int64_t unit = tool->_unit_id_cache == kMainHeroId ? 1000 : 1000 - int64_t{tool->_unit_id_cache};
      const bool in_suit_0 = tool->_slot_index_of_suit_0_cache >= 0;
      const int64_t suit = in_suit_0 ? 90 : 80;
      const int64_t slot = in_suit_0 ? tool->_slot_index_of_suit_0_cache : tool->_slot_index_of_suit_1_cache;
      // The factor of 100 million lifts worn tools above the unworn part of the value. The main
      // hero's tool in suit 0, slot 2 adds (100,000 + 90 + 7) * 100,000,000; with slots 0 to 9,
      // suit 0 covers 90 to 99 and suit 1 covers 80 to 89, so the suits do not overlap.
      value += (unit * 100 + suit + (9 - slot)) * 100'000'000;
    }
  } else if (const Ref<Mat> material = item.As<Mat>()) {
    // One grade outweighs the id part for ids from 0 to 9999, so higher grades come first and ids
    // order the materials within a grade.
    value += int64_t{Mat::GetMatGrade(material)} * 10'000;
  }
  // These bonuses lift whole kinds above others: the first group gains as much as one tool level,
  // while the next two rank between that group and plain materials of low grade.
  switch (item->_type) {
    case eItemType::FaQiUp:
    case eItemType::MatUnitLvUp:
    case eItemType::QuestItem: value += 10'000'000; break;
    case eItemType::LianDanMat: value += 300'000; break;
    case eItemType::QiangHuaShi: value += 200'000; break;
    default: break;
  }
  if (ItemBase::IsBook(item->_type)) value += 100'000;
  if (ItemBase::IsHuoBi(item->_type)) value += 100'000'000;
  return value;
}

// ---- the filter ----

bool FilterOptions::IsMatch(const Ref<FaQi>& faqi) const {
  int32_t slot_0 = -1;
  int32_t slot_1 = -1;
  Handle<UnitControl> wearer = DataControl::Instance()->FindHeroByEquip(faqi, slot_0, slot_1);
  // What the chosen hero wears in the suit now in use passes before the mode and the choices are
  // looked at, so those tools stay visible under any filter. A tool worn only in the hero's other
  // suit goes through the normal tests.
  if (_cur_unit_id > 0 && wearer && wearer->_data->_id == _cur_unit_id) {
    const int32_t suit = wearer->_data->_suit_index;
    if ((suit == 1 && slot_1 >= 0) || (suit == 0 && slot_0 >= 0)) return true;
  }
  // Only the filtering mode goes on to the choices; showing all or the new ones decides here.
  if (_mode == eFilterMode::All) return true;
  if (_mode == eFilterMode::NewGet) return faqi->_is_new == eItemNewGetFlag::New;
  if (_mode == eFilterMode::Filter) {
    // An empty choice set places no restriction. The sets are joined by and: a tool must satisfy
    // the type, level and quality choices together.
    if (!_selected_types.empty() && !_selected_types.contains(faqi->_type)) return false;
    if (!_selected_jies.empty() && !_selected_jies.contains(faqi->_level)) return false;
    if (!_selected_qualities.empty() && !_selected_qualities.contains(static_cast<eItemQuality>(faqi->_forge_lv))) {
      return false;
    }
    // Within one wanted group a single matching property is enough, but every group must be met.
    // With groups {1, 2} and {7}, a tool with properties 2 and 7 passes and one with 1 and 2
    // fails.
    for (const auto& wanted : _selected_attrs) {
      const auto& properties = *faqi->_properties;
      const bool met = std::any_of(properties.begin(), properties.end(), [&](const Ref<FaQiProperty>& property) {
        return property && wanted.contains(property->_id);
      });
      if (!met) return false;
    }
  }
  // These choices are joined by or: with both selected, a tool that is worn or locked passes. They
  // apply on top of the choices above.
  if (_selected_other.empty()) return true;
  if (_selected_other.contains(eEquipFilterOther::IsEquiped) && wearer) return true;
  return _selected_other.contains(eEquipFilterOther::IsLocked) && faqi->_is_locked;
}

// ---- the grid ----

void ItemContainerShow::Describe(Type<ItemContainerShow>& type) {
  // The casts select one overload each, and overloads are registered under separate names such as
  // Sort and SortWith, so callers that go by name must use the one for their arguments.
  type.Base<Component>()
      .Field("_suit_types", &ItemContainerShow::_suit_types)
      .Field("_item_detail", &ItemContainerShow::_item_detail)
      .Field("_item_parent", &ItemContainerShow::_item_parent)
      .Field("_item_obj", &ItemContainerShow::_item_obj)
      .Field("_scroll_view_update_mode", &ItemContainerShow::_scroll_view_update_mode)
      .Field("_slot_width_count", &ItemContainerShow::_slot_width_count)
      .Field("_slot_width", &ItemContainerShow::_slot_width)
      .Field("_slot_height", &ItemContainerShow::_slot_height)
      .Field("_empty_show", &ItemContainerShow::_empty_show)
      .Method("ShowItemList", &ItemContainerShow::ShowItemList)
      .Method("AddItemList", &ItemContainerShow::AddItemList)
      .Method("AddItem", static_cast<void (ItemContainerShow::*)(Ref<ItemBase>)>(&ItemContainerShow::AddItem))
      .Method("RemoveItem", &ItemContainerShow::RemoveItem)
      .Method("Clear", &ItemContainerShow::Clear)
      .Method("Sort", static_cast<void (ItemContainerShow::*)()>(&ItemContainerShow::Sort))
      .Method("SortWith", static_cast<void (ItemContainerShow::*)(Ref<FilterOptions>)>(&ItemContainerShow::Sort))
      .Method("GetItemPosition", &ItemContainerShow::GetItemPosition)
      .Method("GetEquipItemAt", &ItemContainerShow::GetEquipItemAt)
      .Method("GetItemCount", static_cast<int32_t (ItemContainerShow::*)() const>(&ItemContainerShow::GetItemCount))
      .Method("GetFilteredItemCount", &ItemContainerShow::GetFilteredItemCount)
      .Method("GetItem", &ItemContainerShow::GetItem)
      .Method("GetItemCountOf", static_cast<int32_t (ItemContainerShow::*)(eItemType, int32_t, int32_t) const>(
                                    &ItemContainerShow::GetItemCount))
      .Method("SetCheckState", &ItemContainerShow::SetCheckState)
      .Method("SetAllChecked", static_cast<void (ItemContainerShow::*)(bool)>(&ItemContainerShow::SetAllChecked))
      .Method("SetAllCheckedUpTo",
              static_cast<void (ItemContainerShow::*)(bool, int32_t)>(&ItemContainerShow::SetAllChecked))
      .Method("GetCheckedItemCount",
              static_cast<int32_t (ItemContainerShow::*)() const>(&ItemContainerShow::GetCheckedItemCount))
      .Method("GetCheckedItemCountOf",
              static_cast<int32_t (ItemContainerShow::*)(int32_t) const>(&ItemContainerShow::GetCheckedItemCount))
      .Method("GetCheckableItemCount", &ItemContainerShow::GetCheckableItemCount)
      .Method("GetCheckedItemList", &ItemContainerShow::GetCheckedItemList)
      .Method("ClearAllSellCount", &ItemContainerShow::ClearAllSellCount)
      .Method("AutoSelect", static_cast<void (ItemContainerShow::*)(int32_t)>(&ItemContainerShow::AutoSelect))
      .Method("ChooseItem", &ItemContainerShow::ChooseItem)
      .Method("IndexOf", &ItemContainerShow::IndexOf)
      .Method("IsSuitType", &ItemContainerShow::IsSuitType)
      .Method("GetValidItems", static_cast<ItemList (ItemContainerShow::*)(const ItemTypeList&) const>(
                                   &ItemContainerShow::GetValidItems))
      .Method("GetValidItemsOf",
              static_cast<ItemList (ItemContainerShow::*)(eItemType) const>(&ItemContainerShow::GetValidItems))
      .Method("GetValidFaQiByLv", &ItemContainerShow::GetValidFaQiByLv)
      .Method("GetValidFaQiWithOrigQiWen", &ItemContainerShow::GetValidFaQiWithOrigQiWen)
      .Method("GetAllItemList", &ItemContainerShow::GetAllItemList)
      .Method("RefreshItem", &ItemContainerShow::RefreshItem)
      .Method("SetCheckFilter", &ItemContainerShow::SetCheckFilter)
      .Method("SetNotifyCheck", &ItemContainerShow::SetNotifyCheck)
      .Method("SetOnChoosed", &ItemContainerShow::SetOnChoosed);
}
BREVINK_TYPE(ItemContainerShow)

EquipItemList ItemContainerShow::AllCells() const {
  // Returns a copy, visible cells first, so callers can walk it while the lists change. Searches
  // over it therefore find a visible match before a hidden one.
  EquipItemList all = _items;
  all.insert(all.end(), _hidden_items.begin(), _hidden_items.end());
  return all;
}

void ItemContainerShow::UpdateEmptySign() {
  // Counts visible cells only: a grid whose items are all filtered out shows the empty sign too.
  if (_empty_show) _empty_show->SetActive(_items.empty());
}

void ItemContainerShow::ShowItemList(const ItemList& items) {
  // Clearing keeps the filter options, so the new list is split by the filter set last.
  Clear();
  AddItemList(items);
}

void ItemContainerShow::AddItemList(const ItemList& items) {
  // Into an empty grid the new visible cells are put in order all at once, unless a record first
  // replaces another in place; the cells are placed once, at the end.
  Filing filing;
  // Ordering at the end is possible only from an empty visible list; otherwise new cells must be
  // inserted among the existing ones one at a time.
  filing.sorted = _items.empty();
  for (const EquipItemList* list : {&_items, &_hidden_items}) {
    for (const Handle<EquipItem>& cell : *list) {
      // The first cell entered for a bag position wins, and visible cells are entered first,
      // matching the order of the plain search in FindByBagPos.
      if (cell && cell->_item) filing.by_bag_pos.try_emplace(cell->_item->_bag_pos, PlacedCell{cell, list == &_items});
    }
  }
  for (const Ref<ItemBase>& item : items) AddItem(item, &filing);
  FileWaiting(filing);
  // Reads first_moved after FileWaiting, which puts the collected cells into _items and sets it to
  // 0. Cells before that index kept their place and need no new position.
  if (filing.first_moved < static_cast<int32_t>(_items.size())) RefreshPosition(filing.first_moved);
  UpdateEmptySign();
  _scroll_view_dirty = true;
}

void ItemContainerShow::AddItem(Ref<ItemBase> new_item) { AddItem(std::move(new_item), nullptr); }

ItemContainerShow::PlacedCell ItemContainerShow::FindByBagPos(int32_t bag_pos, const Filing* filing) const {
  auto shows = [bag_pos](const Handle<EquipItem>& cell) {
    return cell && cell->_item && cell->_item->_bag_pos == bag_pos;
  };
  if (filing) {
    auto found = filing->by_bag_pos.find(bag_pos);
    // A miss is final without a scan: the map starts with the cells of both lists, and AddItem
    // enters the ones it makes. This keeps adding a long list from searching the grid for each
    // item.
    if (found == filing->by_bag_pos.end()) return {};
    // The entry is trusted only while its cell still shows a record with this bag position.
    if (shows(found->second.cell)) return found->second;
    // The cell went, or a hook gave its record another place: look at every cell.
    for (const ValuedCell& waiting : filing->waiting) {
      if (shows(waiting.cell)) return {waiting.cell, true};
    }
  }
  for (const EquipItemList* list : {&_items, &_hidden_items}) {
    auto found = std::find_if(list->begin(), list->end(), shows);
    if (found != list->end()) return {*found, list == &_items};
  }
  return {};
}

void ItemContainerShow::InDescendingOrder(std::vector<ValuedCell>& cells) {
  std::sort(cells.begin(), cells.end(), [](const ValuedCell& a, const ValuedCell& b) {
    // std::sort does not keep the order of equal elements, so arrival decides: two cells of value
    // 500 that arrived as 0 and 1 stay in that order.
    return a.value != b.value ? a.value > b.value : a.arrival < b.arrival;
  });
}

void ItemContainerShow::FileWaiting(Filing& filing) {
  if (!filing.sorted) return;
  // Turned off before filing, so a second call does nothing and later items of the batch are
  // inserted through FindTargetPos.
  filing.sorted = false;
  // Filing in order starts with no visible cell, so the waiting ones are all of them.
  InDescendingOrder(filing.waiting);
  _items.reserve(_items.size() + filing.waiting.size());
  for (ValuedCell& waiting : filing.waiting) _items.push_back(std::move(waiting.cell));
  if (!filing.waiting.empty()) filing.first_moved = 0;
  filing.waiting.clear();
}

void ItemContainerShow::AddItem(Ref<ItemBase> new_item, Filing* filing) {
  if (!new_item) return;
  if (const PlacedCell same = FindByBagPos(new_item->_bag_pos, filing); same.cell) {
    // A record replaced in place keeps its cell's place, so the grid is no longer known to be in order.
    if (same.visible && filing) FileWaiting(*filing);
    // Kept before Setup replaces the cell's record, because the detail panel is compared with the
    // old one: if it was showing that record, it moves on to the new one.
    const Ref<ItemBase> previous = same.cell->_item;
    same.cell->Setup(new_item, same.cell->GetShowType());
    if (same.visible && _item_detail && _item_detail->GetShowingItem() == previous) _item_detail->ShowItem(new_item);
    return;
  }
  Handle<GameObject> object = Utils::Instance()->QuickInstantiate(_item_obj, _item_parent);
  Handle<EquipItem> cell = object->GetComponent<EquipItem>();
  cell->Setup(new_item, eItemShowType::Sell);
  cell->SetOnChoosed(OnChoosed::Bind(Handle<ItemContainerShow>(this), &ItemContainerShow::OnChooseItem));
  const bool in_order = filing && filing->sorted;
  // While collecting, 0 merely means visible; the real place is settled by FileWaiting. In both
  // cases -1 means that the filter hides the cell.
  const int32_t place = in_order ? (FilterRejects(new_item) ? -1 : 0) : FindTargetPos(new_item);
  // Entered before the branches return, so a later record of the same batch with this bag position
  // reuses the cell, whether it is hidden, waiting or placed.
  if (filing) filing->by_bag_pos.insert_or_assign(new_item->_bag_pos, PlacedCell{cell, place >= 0});
  if (place < 0) {
    _hidden_items.push_back(cell);
    object->SetActive(false);
    return;
  }
  if (in_order) {
    // The current size of the waiting list serves as the arrival number, giving 0, 1, 2 and so on.
    filing->waiting.push_back({GetSortValue(new_item), filing->waiting.size(), cell});
    return;
  }
  _items.insert(_items.begin() + place, cell);
  if (filing) {
    // The lowest insertion point of the batch is enough: after inserts at 5 and then 2, placing
    // from 2 onwards covers both.
    filing->first_moved = std::min(filing->first_moved, place);
    return;
  }
  RefreshPosition(place);
  UpdateEmptySign();
  _scroll_view_dirty = true;
}

bool ItemContainerShow::FilterRejects(const Ref<ItemBase>& item) const {
  if (!_filter_options) return false;
  // The filter judges tools only; materials, books and other kinds stay visible whatever is
  // chosen.
  const Ref<FaQi> tool = item.As<FaQi>();
  return tool && !_filter_options->IsMatch(tool);
}

int32_t ItemContainerShow::FindTargetPos(const Ref<ItemBase>& item) const {
  if (FilterRejects(item)) return -1;
  const int64_t value = GetSortValue(item);
  for (std::size_t index = 0; index < _items.size(); ++index) {
    // Stops at a strictly lower value, so a new item goes behind its equals, the same tie rule as
    // in the batch order.
    if (_items[index] && GetSortValue(_items[index]->_item) < value) return static_cast<int32_t>(index);
  }
  return static_cast<int32_t>(_items.size());
}

Vector3 ItemContainerShow::GetItemPosition(int32_t x, int32_t y) const {
  // Here x is the row and y the column. With 5 columns of 100 by 100, left is -200 and top is 50,
  // so row 1, column 2 lies at (0, -50): the columns are centred on the parent and rows run
  // downwards. Four columns of width 75 give -225 / 2 = -112.
  const int32_t n = _slot_width_count;
  const int32_t w = _slot_width;
  const int32_t h = _slot_height;
  // Whole units, as the grid is laid out: the halves round toward zero.
  const int32_t left = ((1 - n) * w) / 2;
  const int32_t top = h / 2;
  return {static_cast<float>(y * w + left), static_cast<float>(top - x * h), 0.0f};
}

void ItemContainerShow::RefreshPosition(int32_t from_index) {
  // Keeps the row and column division defined when no column count is set.
  const int32_t n = std::max(_slot_width_count, 1);
  for (int32_t index = std::max(from_index, 0); index < static_cast<int32_t>(_items.size()); ++index) {
    if (_items[index]) _items[index]->GetTransform().SetLocalPosition(GetItemPosition(index / n, index % n));
  }
}

bool ItemContainerShow::RemoveItem(int32_t bag_pos) {
  for (EquipItemList* list : {&_items, &_hidden_items}) {
    auto found = std::find_if(list->begin(), list->end(), [&](const Handle<EquipItem>& cell) {
      return cell && cell->_item && cell->_item->_bag_pos == bag_pos;
    });
    if (found == list->end()) continue;
    const Handle<EquipItem> cell = std::move(*found);  // taken out: the slot is erased below
    const bool visible = list == &_items;
    const int32_t index = static_cast<int32_t>(found - list->begin());
    list->erase(found);
    Destroy(cell->Object());
    // A hidden cell takes no room in the grid, so its removal needs neither a new layout nor a
    // scroll correction.
    if (visible) {
      RefreshPosition(index);
      UpdateEmptySign();
      _scroll_view_dirty = true;
    }
    return true;
  }
  return false;
}

void ItemContainerShow::Clear() {
  for (const Handle<EquipItem>& cell : AllCells()) {
    if (cell) Destroy(cell->Object());
  }
  _items.clear();
  _hidden_items.clear();
  UpdateEmptySign();
}

void ItemContainerShow::Sort(Ref<FilterOptions> filter_options) {
  // The options stay in force for items added later, until they are replaced; null lifts the
  // filter.
  _filter_options = std::move(filter_options);
  Sort();
}

void ItemContainerShow::Sort() {
  EquipItemList work = std::move(_items);
  _items.clear();
  // The handle is remembered because the index loses its meaning once the cells are reordered. An
  // index outside the list counts as no selection.
  const Handle<EquipItem> chosen = _cur_selected_index >= 0 && _cur_selected_index < static_cast<int32_t>(work.size())
                                       ? work[_cur_selected_index]
                                       : Handle<EquipItem>();
  // Hidden cells are judged again along with the visible ones, which is how a looser filter brings
  // them back.
  work.insert(work.end(), _hidden_items.begin(), _hidden_items.end());
  _hidden_items.clear();
  // Nothing changes the records meanwhile, so each value is taken once.
  std::vector<ValuedCell> shown;
  shown.reserve(work.size());
  for (const Handle<EquipItem>& cell : work) {
    if (!cell) continue;
    if (FilterRejects(cell->_item)) {
      cell->Object().SetActive(false);
      // Marks are dropped on hiding; otherwise the cell would return already checked or selected
      // under a later filter.
      cell->SetChecked(false);
      cell->SetSelected(false);
      _hidden_items.push_back(cell);
      continue;
    }
    const int64_t value = GetSortValue(cell->_item);
    cell->Object().SetActive(true);
    shown.push_back({value, shown.size(), cell});
  }
  InDescendingOrder(shown);
  _items.reserve(shown.size());
  for (ValuedCell& valued : shown) _items.push_back(std::move(valued.cell));
  _cur_selected_index = -1;
  if (chosen) {
    // Searched among visible cells, so a selection that the filter has just hidden is given up.
    auto found = std::find(_items.begin(), _items.end(), chosen);
    if (found != _items.end()) _cur_selected_index = static_cast<int32_t>(found - _items.begin());
  }
  if (_item_detail) {
    if (_cur_selected_index >= 0) {
      _item_detail->ShowItem(_items[_cur_selected_index]->_item);
    } else {
      // Passing -1 selects the first visible cell, or empties the detail panel when none is left.
      // This has to follow the rebuilding of _items, which AutoSelect reads.
      AutoSelect(-1);
    }
  }
  RefreshPosition(0);
  UpdateEmptySign();
  _scroll_view_dirty = true;
  // After a new order the old scroll offset has no meaning, so the next LateUpdate returns to the
  // start whatever the update mode.
  _need_reset_scroll_view_position = true;
}

Handle<EquipItem> ItemContainerShow::GetEquipItemAt(int32_t bag_pos) const {
  for (const Handle<EquipItem>& cell : AllCells()) {
    if (cell && cell->_item && cell->_item->_bag_pos == bag_pos) return cell;
  }
  return {};
}

int32_t ItemContainerShow::GetItemCount() const { return static_cast<int32_t>(_items.size() + _hidden_items.size()); }

Ref<ItemBase> ItemContainerShow::GetItem(eItemType type, int32_t level, int32_t uni_id) const {
  for (const Handle<EquipItem>& cell : AllCells()) {
    if (cell && cell->_item && cell->_item->IsSame(type, level, uni_id)) return cell->_item;
  }
  return nullptr;
}

int32_t ItemContainerShow::GetItemCount(eItemType type, int32_t level, int32_t uni_id) const {
  const Ref<ItemBase> item = GetItem(type, level, uni_id);
  // The count of the first matching record, not a sum over several stacks; 0 when there is none.
  return item ? item->_count : 0;
}

bool ItemContainerShow::CheckFilter(const Ref<ItemBase>& item) const { return !_check_filter || _check_filter(item); }

void ItemContainerShow::SetCheckState(eCheckType check_state) {
  _check_state = check_state;
  // Marks made under the old mode are removed, so a switch to single check does not start with
  // several.
  SetAllChecked(false);
}

void ItemContainerShow::SetAllChecked(bool checked) {
  for (const Handle<EquipItem>& cell : EquipItemList(_items)) {
    if (cell) cell->SetChecked(checked);
  }
}

void ItemContainerShow::SetAllChecked(bool checked, int32_t grade) {
  for (const Handle<EquipItem>& cell : EquipItemList(_items)) {
    if (!cell || !cell->_item) continue;
    const Ref<ItemBase>& item = cell->_item;
    // The grade is an upper limit here and in GetCheckableItemCount, while GetCheckedItemCount
    // with a grade counts that exact level.
    if (IsEquipOrFaQi(item->_type) && item->_level <= grade && CheckFilter(item)) cell->SetChecked(checked);
  }
}

int32_t ItemContainerShow::GetCheckedItemCount() const {
  return static_cast<int32_t>(std::count_if(_items.begin(), _items.end(),
                                            [](const Handle<EquipItem>& cell) { return cell && cell->_checked; }));
}

int32_t ItemContainerShow::GetCheckedItemCount(int32_t grade) const {
  return static_cast<int32_t>(std::count_if(_items.begin(), _items.end(), [&](const Handle<EquipItem>& cell) {
    return cell && cell->_checked && cell->_item && IsEquipOrFaQi(cell->_item->_type) && cell->_item->_level == grade;
  }));
}

int32_t ItemContainerShow::GetCheckableItemCount(int32_t grade) const {
  return static_cast<int32_t>(std::count_if(_items.begin(), _items.end(), [&](const Handle<EquipItem>& cell) {
    return cell && cell->_item && IsEquipOrFaQi(cell->_item->_type) && cell->_item->_level <= grade &&
           CheckFilter(cell->_item);
  }));
}

EquipItemList ItemContainerShow::GetCheckedItemList() const {
  EquipItemList checked;
  for (const Handle<EquipItem>& cell : _items) {
    if (cell && cell->_checked) checked.push_back(cell);
  }
  return checked;
}

void ItemContainerShow::ClearAllSellCount() {
  for (const Handle<EquipItem>& cell : EquipItemList(_items)) {
    if (cell) cell->SetSellCount(0);
  }
}

void ItemContainerShow::AutoSelect(int32_t index) {
  _cur_selected_index = index;
  if (!_items.empty()) {
    // The clamp turns -1 into 0 and, with 5 cells, 99 into 4. It must stay inside the non-empty
    // branch, since an empty list would give an upper bound below the lower one.
    const int32_t clamped = std::clamp(index, 0, static_cast<int32_t>(_items.size()) - 1);
    AutoChooseItem(_items[clamped]);
  } else if (_item_detail) {
    _item_detail->ShowItem(nullptr);
  }
}

void ItemContainerShow::AutoChooseItem(const Handle<EquipItem>& cell) {
  // Passes false for the user click, so an automatic choice keeps the record's new flag. Check
  // marks and callbacks work as for a click.
  if (cell) OnChooseItemInternal(cell->_item, false);
}

void ItemContainerShow::ChooseItem(int32_t bag_pos) {
  // Looks through visible cells only; a bag position hidden by the filter or not present changes
  // nothing.
  for (const Handle<EquipItem>& cell : _items) {
    if (cell && cell->_item && cell->_item->_bag_pos == bag_pos) {
      AutoChooseItem(cell);
      return;
    }
  }
}

void ItemContainerShow::OnChooseItemInternal(Ref<ItemBase> item, bool is_by_user_click) {
  // Callbacks may change the cells: walk a copy.
  for (const Handle<EquipItem>& cell : EquipItemList(_items)) {
    if (!cell) continue;
    // Compares the record references, so an equal item in another cell is not selected.
    if (cell->_item != item) {
      cell->SetSelected(false);
      continue;
    }
    if (_item_detail) _item_detail->ShowItem(item);
    cell->SetSelected(true);
    if (is_by_user_click) cell->ClearNewFlag();
    // An item that the check filter refuses is still selected and shown in the detail; just its
    // check mark and the notification are skipped.
    if (_check_state == eCheckType::NoCheck || !CheckFilter(item)) continue;
    // In single check mode choosing the checked cell again leaves it checked, and the others are
    // cleared. Otherwise each choice toggles the mark.
    if (_check_state == eCheckType::SingleCheck) {
      cell->SetChecked(true);
      for (const Handle<EquipItem>& other : EquipItemList(_items)) {
        if (other && other != cell && other->_checked) other->SetChecked(false);
      }
    } else {
      cell->SetChecked(!cell->_checked);
    }
    // Called once the marks are settled, so the receiver can read the checked list or count from
    // the grid.
    if (_notify_check) _notify_check(cell);
  }
  // Looked up after the loop because a callback may have moved or removed cells; it becomes -1
  // when the item is no longer visible. The owner's callback comes last and so finds the selection
  // complete.
  _cur_selected_index = IndexOf(item);
  if (_on_choosed) _on_choosed(item);
}

int32_t ItemContainerShow::IndexOf(const Ref<ItemBase>& item) const {
  for (std::size_t index = 0; index < _items.size(); ++index) {
    if (_items[index] && _items[index]->_item == item) return static_cast<int32_t>(index);
  }
  return -1;
}

bool ItemContainerShow::IsSuitType(eItemType type) const {
  return std::find(_suit_types.begin(), _suit_types.end(), type) != _suit_types.end();
}

bool ItemContainerShow::FitType(const Ref<ItemBase>& item, const ItemTypeList& types) {
  if (!item) return false;
  const int32_t type = static_cast<int32_t>(item->_type);
  // A listed 100 stands for the whole weapon range: {100} accepts types 100 to 105, whereas {103}
  // accepts 103 alone. The overload of GetValidItems that takes one type has no such rule and
  // compares exactly.
  return std::any_of(types.begin(), types.end(), [&](eItemType listed) {
    return listed == item->_type ||
           (static_cast<int32_t>(listed) == kWeaponAll && type >= kWeaponAll && type <= kLastWeapon);
  });
}

ItemList ItemContainerShow::GetValidItems(const ItemTypeList& types) const {
  ItemList found;
  for (const Handle<EquipItem>& cell : AllCells()) {
    if (cell && FitType(cell->_item, types)) found.push_back(cell->_item);
  }
  return found;
}

ItemList ItemContainerShow::GetValidItems(eItemType type) const {
  ItemList found;
  for (const Handle<EquipItem>& cell : AllCells()) {
    if (cell && cell->_item && cell->_item->_type == type) found.push_back(cell->_item);
  }
  return found;
}

ItemList ItemContainerShow::GetValidFaQiByLv(int32_t lv, int32_t plus) const {
  ItemList found;
  for (const Handle<EquipItem>& cell : AllCells()) {
    if (!cell) continue;
    const Ref<FaQi> tool = cell->_item.As<FaQi>();
    if (tool && tool->_level == lv && tool->_forge_lv == plus) found.push_back(cell->_item);
  }
  return found;
}

ItemList ItemContainerShow::GetValidFaQiWithOrigQiWen() const {
  ItemList found;
  for (const Handle<EquipItem>& cell : AllCells()) {
    if (!cell) continue;
    const Ref<FaQi> tool = cell->_item.As<FaQi>();
    if (tool && tool->GetQiWenProperty()) found.push_back(cell->_item);
  }
  return found;
}

EquipItemList ItemContainerShow::GetAllItemList() const { return AllCells(); }

void ItemContainerShow::RefreshItem(int32_t bag_pos) {
  for (const Handle<EquipItem>& cell : AllCells()) {
    // Redraws the cell without moving it or applying the filter again; a change that affects its
    // sort value or visibility takes a Sort.
    if (cell && cell->_item && cell->_item->_bag_pos == bag_pos) cell->Refresh();
  }
}

void ItemContainerShow::LateUpdate() {
  if (!_scroll_view_dirty) return;
  // Several changes in one frame set the same flag and lead to one correction. Cleared before the
  // search for the view, so a grid without one does not search again until the next change.
  _scroll_view_dirty = false;
  // The search starts at the parent of _item_parent and goes upwards; a view once found is kept.
  if (!_scroll_view_cached && _item_parent) {
    if (Handle<Transform> parent = _item_parent->Parent())
      _scroll_view_cached = parent->Object().GetComponentInParent<ScrollView>();
  }
  if (!_scroll_view_cached) return;
  // A reset requested by Sort takes precedence over the configured mode and is used up here; later
  // changes follow the mode again.
  if (_need_reset_scroll_view_position) {
    _scroll_view_cached->ResetPosition();
    _need_reset_scroll_view_position = false;
  } else if (_scroll_view_update_mode == ScrollViewUpdateMode::ResetPosition) {
    _scroll_view_cached->ResetPosition();
  } else {
    _scroll_view_cached->RestrictWithinBounds(false);
  }
}

// ---- the detail's front panel ----

void BagDetailShow::Describe(Type<BagDetailShow>& type) {
  type.Base<Component>()
      .Field("_item_detail", &BagDetailShow::_item_detail)
      .Field("_book_detail", &BagDetailShow::_book_detail)
      .Method("ShowItem", &BagDetailShow::ShowItem)
      .Method("GetShowingItem", &BagDetailShow::GetShowingItem);
}
BREVINK_TYPE(BagDetailShow)

void BagDetailShow::ShowItem(Ref<ItemBase> item) {
  // Copied before the item is moved on below. The container compares this reference with a
  // replaced record to decide whether the panel must be updated.
  _showing_item = item;
  if (_item_detail) {
    // Null hides the detail, which is how an empty grid clears the panel; the detail itself is not
    // called with null.
    _item_detail->Object().SetActive(static_cast<bool>(item));
    if (item) _item_detail->ShowItem(std::move(item), {}, false);
  }
  if (_book_detail) _book_detail->SetActive(false);
}

}  // namespace brevink
