// The item grid: a list of items laid out as item cells in rows inside a scroll view, in one order given
// by a 64-bit sort value (worn magic tools first, then by level, quality, forge level and kind). Magic
// tools that the filter rejects stay as hidden cells; the chosen cell drives a detail panel; three check
// modes serve batch selling and use. The dialogs of the hot-update side own the item records and call
// every operation; the scroll view is corrected once a frame however many cells changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <unordered_map>
#include <vector>

#include "game/items/faqi_types.hpp"
#include "game/items/item_types.hpp"
#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/widget_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class BagDetailShow;
class ItemDetailShow;
class EquipItem;
class FaQi;
class ItemBase;
class ScrollView;

BREVINK_ENUM(ScrollViewUpdateMode, RestrictWithinBounds = 0, ResetPosition = 1)

using ItemContainerCheckFilter = Delegate<bool(Ref<ItemBase>)>;
using NotifyCheckStateChanged = Delegate<void(Handle<EquipItem>)>;
using EquipItemList = std::vector<Handle<EquipItem>>;

/// What a filter panel asks of the magic tools a grid shows.
class FilterOptions {
 public:
  /// The tool passes the filter.
  bool IsMatch(const Ref<FaQi>& faqi) const;

  int32_t _cur_unit_id = 0;
  eFilterMode _mode = eFilterMode::All;
  int32_t _original_checked_count = 0;
  std::set<eItemType> _selected_types;
  std::set<int32_t> _selected_jies;
  std::set<eItemQuality> _selected_qualities;  // compared with the forge level
  std::vector<std::set<eFaQiPropertyType>> _selected_attrs;
  std::set<eEquipFilterOther> _selected_other;
};

class ItemContainerShow : public Component {
 public:
  static void Describe(Type<ItemContainerShow>& type);

  void ShowItemList(const ItemList& items);
  void AddItemList(const ItemList& items);
  void AddItem(Ref<ItemBase> new_item);
  bool RemoveItem(int32_t bag_pos);
  void Clear();
  void Sort();
  void Sort(Ref<FilterOptions> filter_options);
  Vector3 GetItemPosition(int32_t x, int32_t y) const;
  Handle<EquipItem> GetEquipItemAt(int32_t bag_pos) const;
  int32_t GetItemCount() const;
  int32_t GetFilteredItemCount() const { return static_cast<int32_t>(_items.size()); }
  Ref<ItemBase> GetItem(eItemType type, int32_t level, int32_t uni_id) const;
  int32_t GetItemCount(eItemType type, int32_t level, int32_t uni_id) const;
  void SetCheckState(eCheckType check_state);
  void SetAllChecked(bool checked);
  void SetAllChecked(bool checked, int32_t grade);
  int32_t GetCheckedItemCount() const;
  int32_t GetCheckedItemCount(int32_t grade) const;
  int32_t GetCheckableItemCount(int32_t grade) const;
  EquipItemList GetCheckedItemList() const;
  void ClearAllSellCount();
  void AutoSelect() { AutoSelect(_cur_selected_index); }
  void AutoSelect(int32_t index);
  void ChooseItem(int32_t bag_pos);
  int32_t IndexOf(const Ref<ItemBase>& item) const;
  bool IsSuitType(eItemType type) const;
  static bool FitType(const Ref<ItemBase>& item, const ItemTypeList& types);
  ItemList GetValidItems(const ItemTypeList& types) const;
  ItemList GetValidItems(eItemType type) const;
  ItemList GetValidFaQiByLv(int32_t lv, int32_t plus) const;
  ItemList GetValidFaQiWithOrigQiWen() const;
  EquipItemList GetAllItemList() const;
  void RefreshItem(int32_t bag_pos);
  static int64_t GetSortValue(const Ref<ItemBase>& item);

  void SetCheckFilter(ItemContainerCheckFilter filter) { _check_filter = std::move(filter); }
  void SetNotifyCheck(NotifyCheckStateChanged notify) { _notify_check = std::move(notify); }
  void SetOnChoosed(OnChoosed on_choosed) { _on_choosed = std::move(on_choosed); }

  /// The scroll fix, after the frame's updates.
  void LateUpdate() override;

  std::vector<eItemType> _suit_types;
  Handle<BagDetailShow> _item_detail;
  Handle<Transform> _item_parent;
  Handle<GameObject> _item_obj;
  Handle<ScrollView> _scroll_view_cached;
  bool _scroll_view_dirty = false;
  bool _need_reset_scroll_view_position = false;
  ScrollViewUpdateMode _scroll_view_update_mode = ScrollViewUpdateMode::RestrictWithinBounds;
  int32_t _slot_width_count = 5;
  int32_t _slot_width = 240;
  int32_t _slot_height = 240;
  EquipItemList _items;
  EquipItemList _hidden_items;
  eCheckType _check_state = eCheckType::NoCheck;
  ItemContainerCheckFilter _check_filter;
  NotifyCheckStateChanged _notify_check;
  OnChoosed _on_choosed;
  Handle<GameObject> _empty_show;
  int32_t _cur_selected_index = 0;
  Ref<FilterOptions> _filter_options;

 private:
  /// A cell, the sort value of its item and its place among the cells being put in order.
  struct ValuedCell {
    int64_t value = 0;
    std::size_t arrival = 0;
    Handle<EquipItem> cell;
  };
  /// A cell as a search by bag position finds it.
  struct PlacedCell {
    Handle<EquipItem> cell;
    bool visible = false;
  };
  /// A list being added. Into an empty grid the new visible cells wait, with their values, to be put
  /// in order at once; `first_moved` is the first visible index whose cell has moved. `by_bag_pos`
  /// holds the cell that a search by bag position would find first, so that a long list does not
  /// search all cells for each item.
  struct Filing {
    bool sorted = false;
    std::vector<ValuedCell> waiting;
    int32_t first_moved = std::numeric_limits<int32_t>::max();
    std::unordered_map<int32_t, PlacedCell> by_bag_pos;
  };

  void AddItem(Ref<ItemBase> new_item, Filing* filing);
  /// The first cell showing an item of `bag_pos`, visible cells first; none when there is none.
  PlacedCell FindByBagPos(int32_t bag_pos, const Filing* filing) const;
  /// Puts the waiting cells of a filing into the visible ones, in order, and stops filing in order.
  void FileWaiting(Filing& filing);
  /// Sorts cells by descending value, equal values in the order they came (their arrival): as inserting
  /// each after every cell of a value at least its own would.
  static void InDescendingOrder(std::vector<ValuedCell>& cells);
  void OnChooseItem(Ref<ItemBase> item) { OnChooseItemInternal(std::move(item), true); }
  void AutoChooseItem(const Handle<EquipItem>& cell);
  void OnChooseItemInternal(Ref<ItemBase> item, bool is_by_user_click);
  /// The visible index a new cell of `item` takes; -1 when the filter hides it.
  int32_t FindTargetPos(const Ref<ItemBase>& item) const;
  /// A magic tool that the filter options reject.
  bool FilterRejects(const Ref<ItemBase>& item) const;
  void RefreshPosition(int32_t from_index);
  bool CheckFilter(const Ref<ItemBase>& item) const;
  void UpdateEmptySign();
  /// Cells of both lists, visible first.
  EquipItemList AllCells() const;
};

/// The front panel of a grid's detail view: shows the detail for an item, hides it for none.
class BagDetailShow : public Component {
 public:
  static void Describe(Type<BagDetailShow>& type);

  void ShowItem(Ref<ItemBase> item);
  const Ref<ItemBase>& GetShowingItem() const { return _showing_item; }

  Handle<ItemDetailShow> _item_detail;
  Handle<GameObject> _book_detail;
  Ref<ItemBase> _showing_item;
};

}  // namespace brevink
