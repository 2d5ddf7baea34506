// The talismans' manager and its records as scene files and scripts see them: their fields and the methods
// bound for scripts.
#include "game/progression/fulu_manager.hpp"

#include "game/core/utils.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/item_base.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/fulu_items.hpp"
#include "game/quests/player_links.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/map.hpp"
#include "platform/base/number.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

// The strings are the names that scene files and scripts use, so renaming one here breaks them
// even when the C++ member keeps its name. GetIcon and GetName are virtual, and a call through a
// member pointer still picks the override of the actual record; the derived records name this type
// as their base and don't bind them again.
void MapStateData::Describe(Type<MapStateData>& type) {
  type.Field("_id", &MapStateData::_id)
      .Method("GetIcon", &MapStateData::GetIcon)
      .Method("GetName", &MapStateData::GetName);
}

// The caller passes the current time, and the result goes negative after expiry: an expiry of 1000
// asked at 1060 gives -60.
void FuLuData::Describe(Type<FuLuData>& type) {
  type.Base<MapStateData>().Method("GetRemainSeconds", &FuLuData::GetRemainSeconds);
}

// Writing _auto_use as a field changes only the record in memory. ToggleAutoUse also stores the
// choice in the preferences.
void MatCountFuLuData::Describe(Type<MatCountFuLuData>& type) {
  type.Base<MapStateData>()
      .Field("_count", &MatCountFuLuData::_count)
      .Field("_auto_use", &MatCountFuLuData::_auto_use)
      .Method("GetBagPos", &MatCountFuLuData::GetBagPos)
      .Method("ToggleAutoUse", &MatCountFuLuData::ToggleAutoUse);
}

// GetAvailableCount is bound beside the raw numbers because it stops at zero: a limit of 5 with a
// count of 7 gives 0, not -2.
void DailyLimitFuLuData::Describe(Type<DailyLimitFuLuData>& type) {
  type.Base<MapStateData>()
      .Field("_count", &DailyLimitFuLuData::_count)
      .Field("_limit", &DailyLimitFuLuData::_limit)
      .Method("GetAvailableCount", &DailyLimitFuLuData::GetAvailableCount);
}

void MultiLingQiFuLuData::Describe(Type<MultiLingQiFuLuData>& type) {
  type.Base<MapStateData>().Field("_lingqi_types", &MultiLingQiFuLuData::_lingqi_types);
}

// On the scale of 10000 for 100 %, a value of 500 adds 5 %.
void FuLuFinalValues::Describe(Type<FuLuFinalValues>& type) {
  type.Field("_add_map_speed", &FuLuFinalValues::_add_map_speed);
}

void FuLuManager::Describe(Type<FuLuManager>& type) {
  using M = FuLuManager;
  // SeekMatCountFuLuData has two overloads, so its address alone is ambiguous. The cast picks the
  // one that takes a single state id; the overload by type, level and uni_id stays out of reach of
  // scripts.
  type.Base<Component>()
      .Field("_hide_single_lingqi_fulu", &M::_hide_single_lingqi_fulu)
      .Field("_check_interval", &M::_check_interval)
      .Field("_fulu_items_obj", &M::_fulu_items_obj)
      .Field("_fulu_items_p", &M::_fulu_items_p)
      .Field("_map_state_items_obj", &M::_map_state_items_obj)
      .Field("_final_values", &M::_final_values)
      .Field("_fulus", &M::_fulus)
      .Field("_count_fulus", &M::_count_fulus)
      .Field("_daily_limit_fulus", &M::_daily_limit_fulus)
      .Field("_multi_lingqi_fulus", &M::_multi_lingqi_fulus)
      .Method("FindFuLu", &M::FindFuLu)
      .Method("FindHighLevelFuLu", &M::FindHighLevelFuLu)
      .Method("SeekMatCountFuLuData",
              static_cast<Ref<MatCountFuLuData> (M::*)(int32_t) const>(&M::SeekMatCountFuLuData))
      .Method("SeekDailyLimitFuLuData", &M::SeekDailyLimitFuLuData)
      .Method("ShowOrHideFuLuItem", &M::ShowOrHideFuLuItem)
      .Method("RefreshShow", &M::RefreshShow)
      .Method("GetFuLuCount", &M::GetFuLuCount);
}
BREVINK_TYPE(FuLuManager)

}  // namespace brevink
