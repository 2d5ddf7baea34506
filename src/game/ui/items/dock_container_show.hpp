// The dock container: one storage dock of the dock dialog, drawn as its capacity in empty slot
// backgrounds and its items as grid cells in the item grid's sort order. Choosing a stored item opens
// the item detail dialog with a transfer button.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class EquipItem;
class Grid;
class ItemBase;

class DockContainerShow : public Component {
 public:
  static void Describe(Type<DockContainerShow>& type);

  void SetCapacity(int32_t capacity);
  int32_t GetCapacity() const { return _capacity; }
  int32_t GetCount() const { return static_cast<int32_t>(_items.size()); }
  void ClearAllItems();
  void AddItem(Ref<ItemBase> new_item);
  bool RemoveItem(int32_t bag_pos);

  int32_t _id = 0;
  Handle<Transform> _slots_p;
  Handle<GameObject> _slots_obj;
  Handle<Grid> _grid;
  Handle<Transform> _items_p;
  Handle<GameObject> _items_obj;
  int32_t _capacity = 0;
  std::vector<Handle<GameObject>> _slots;
  std::vector<Handle<EquipItem>> _items;

 private:
  Vector3 CalculatePosition(int32_t index) const;
  void RefreshSlotPosition();
  void RefreshItemPosition(int32_t start_index);
  int32_t FindTargetPos(const Ref<ItemBase>& new_item) const;
  void OnChooseItem(Ref<ItemBase> item);
  void OnClickTransfer(Ref<ItemBase> item);
  void OnTransferOver();
};

}  // namespace brevink
