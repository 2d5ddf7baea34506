#include "game/progression/time_reward_manager.hpp"

#include "game/items/item_base.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {

void AreaData::Describe(Type<AreaData>& type) {
  type.Field("_id", &AreaData::_id)
      .Field("_count", &AreaData::_count)
      .Field("_is_waiting_update_response", &AreaData::_is_waiting_update_response)
      .Method("GetName", &AreaData::GetName);
}

void AreaPointData::Describe(Type<AreaPointData>& type) {
  type.Field("_id", &AreaPointData::_id).Field("_lv", &AreaPointData::_lv);
}

void TimeRewardManager::Describe(Type<TimeRewardManager>& type) {
  using M = TimeRewardManager;
  type.Base<Component>()
      .Field("_check_area_data_interval", &M::_check_area_data_interval)
      .Field("_shennvxiang_ui_btns", &M::_shennvxiang_ui_btns)
      .Method("FindArea", &M::FindArea)
      .Method("FindAreaPoint", &M::FindAreaPoint)
      .Method("FindChildAreaPoint", &M::FindChildAreaPoint)
      .Method("FindParentArea", &M::FindParentArea)
      .Method("FindParentAreaId", &M::FindParentAreaId)
      .Method("GetAreaPointName", &M::GetAreaPointName)
      .Method("GetAllArea", &M::GetAllArea)
      .Method("GetAllAreaPoint", &M::GetAllAreaPoint)
      .Method("SummaryUnitMatsForAreaPoint",
              static_cast<std::vector<Ref<ItemBase>> (M::*)(int32_t)>(&M::SummaryUnitMatsForAreaPoint))
      .Method("SummaryUnitMatsForArea", &M::SummaryUnitMatsForArea);
}
BREVINK_TYPE(TimeRewardManager)

}  // namespace brevink
