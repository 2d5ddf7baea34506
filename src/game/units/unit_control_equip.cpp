// The unit component's equipment and spirit-beast loadout: bag indexes per slot of two suits, the
// spirit beast's bag position, and where a bag entry is worn. Every change recomputes the attributes.
#include <algorithm>

#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"

#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/hero.hpp"

namespace brevink {

namespace {

constexpr int32_t kFlyingToolSlot = 4;

/// The bag entries to refresh after a change: the old one, then the new one, each when it is one.
std::vector<int32_t> ChangedEntries(int32_t old_index, int32_t new_index) {
  std::vector<int32_t> entries;
  if (old_index >= 0) entries.push_back(old_index);
  if (new_index >= 0) entries.push_back(new_index);
  return entries;
}

}  // namespace

void UnitControl::SetEquip(int32_t suit_index, int32_t slot_pos, int32_t bag_i) {
  if (slot_pos < 0 || slot_pos >= UnitState::SlotCount) {
    // The server may name any slot; one outside the six would write past the suit's array.
    LogError(Format("equipment slot out of range: {0}", slot_pos));
    return;
  }
  UnitState::EquipSlots& slots = _state->_equiped_i(suit_index);
  std::vector<int32_t> refresh = ChangedEntries(slots[slot_pos], bag_i);
  slots[slot_pos] = bag_i;
  if (slot_pos == kFlyingToolSlot) RefreshMapModel();
  CalcUnitState();
  if (refresh.empty()) return;
  if (auto bag = HotFixSingleton<EquipBag>::Instance())
    for (int32_t index : refresh) bag->RefreshEquip(index);
}

void UnitControl::SetLingShou(int32_t bag_pos) {
  std::vector<int32_t> refresh = ChangedEntries(_data->_lingshou_index, bag_pos);
  _data->_lingshou_index = bag_pos;
  CalcUnitState();
  if (refresh.empty()) return;
  if (auto dialog = HotFixSingleton<ShenBaoDlg>::Instance())
    for (int32_t pos : refresh) dialog->RefreshLingShouShow(pos);
}

bool UnitControl::IsBagIdEquiped(int32_t bag_id, int32_t& slot_index_of_suit_0, int32_t& slot_index_of_suit_1) const {
  slot_index_of_suit_0 = -1;
  slot_index_of_suit_1 = -1;
  if (bag_id == -1) return false;
  auto first_slot = [bag_id](const UnitState::EquipSlots& slots) {
    auto found = std::ranges::find(slots, bag_id);
    return found == slots.end() ? -1 : static_cast<int32_t>(found - slots.begin());
  };
  slot_index_of_suit_0 = first_slot(_state->_equiped_i0);
  slot_index_of_suit_1 = first_slot(_state->_equiped_i1);
  return slot_index_of_suit_0 >= 0 || slot_index_of_suit_1 >= 0;
}

bool UnitControl::IsLingShouEquiped(int32_t bag_id) const { return bag_id >= 0 && bag_id == _data->_lingshou_index; }

}  // namespace brevink
