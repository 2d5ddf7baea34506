// What the item detail view lets be done with an item: sold (a free, unworn tool, or a material that has a
// price), moved to a dock (anything that no hero wears) or used (a talisman, or a consumable that does something).
#include <string>

#include "game/items/faqi.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/ui/items/item_detail_show.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"

namespace brevink {

// Both slots are reset before the lookup, so values left in the caller's variables cannot pass for
// a worn slot.
Handle<UnitControl> ItemDetailShow::Wearer(const Ref<ItemBase>& item, int32_t& slot_0, int32_t& slot_1) {
  slot_0 = -1;
  slot_1 = -1;
  return DataControl::Instance()->FindHeroByEquip(item, slot_0, slot_1);
}

bool ItemDetailShow::CheckCanSellItem(const Ref<ItemBase>& item) {
  std::string reason;
  return CheckCanSellItem(item, reason);
}

// The reason is cleared on entry and filled only for refusals that have a tip. A null item, or one
// that is neither a FaQi nor a Mat, returns false with an empty reason, so callers must test the
// result and not the text.
bool ItemDetailShow::CheckCanSellItem(const Ref<ItemBase>& item, std::string& reason) {
  reason.clear();
  if (!item) return false;
  if (const Ref<FaQi> tool = item.As<FaQi>()) {
    int32_t slot_0, slot_1;
    // The lock is tested before the wearer, so a tool that is both locked and worn reports the
    // lock.
    if (tool->_is_locked) {
      reason = "tip_equip_locked";
      return false;
    }
    if (Wearer(item, slot_0, slot_1)) {
      reason = "tip_can_not_sell_equiped_by_unit";
      return false;
    }
    return true;
  }
  if (item.Is<Mat>()) {
    LogInfo(Format("Mat:{0}-{1}-{2}", EnumName(item->_type), item->_level, item->_uni_id));
    if (GlobalItemSellValueDaoJuTable::Instance().FindSellValue(item->_type, item->_level, item->_uni_id)) return true;
    reason = "tip_can_not_sell_mat";
    return false;
  }
  return false;
}

bool ItemDetailShow::CheckCanTransferItem(const Ref<ItemBase>& item) {
  std::string reason;
  return CheckCanTransferItem(item, reason);
}

// Only the wearer decides here. Unlike selling, neither the lock nor a price is looked at.
bool ItemDetailShow::CheckCanTransferItem(const Ref<ItemBase>& item, std::string& reason) {
  reason.clear();
  int32_t slot_0, slot_1;
  if (Wearer(item, slot_0, slot_1)) {
    reason = "tip_can_not_transfer_equiped_by_unit";
    return false;
  }
  return true;
}

bool ItemDetailShow::CheckCanUseMaterial(const Ref<ItemBase>& material) {
  const eItemType type = material->_type;
  if (type == eItemType::FuLu) return true;
  if (type != eItemType::ConsumeItem) return false;
  // The table key is the pair of type number and uni_id. A material without a row, or whose
  // consume type is 0, cannot be used.
  const Ref<MatDataStatic> row = GlobalMatTable::Instance().SeekData(static_cast<int32_t>(type), material->_uni_id);
  return row && static_cast<int32_t>(row->V1AsItemConsumeType()) != 0;
}

}  // namespace brevink
