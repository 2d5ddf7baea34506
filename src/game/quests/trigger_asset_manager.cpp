#include "game/quests/trigger_asset_manager.hpp"

namespace brevink {

void TriggerAssetData::Describe(Type<TriggerAssetData>& type) {
  type.Field("_id", &TriggerAssetData::_id)
      .Field("_asset_state", &TriggerAssetData::_asset_state)
      .Field("_trigger_type", &TriggerAssetData::_trigger_type)
      .Field("_trigger_data", &TriggerAssetData::_trigger_data)
      .Field("_story", &TriggerAssetData::_story)
      .Field("_cost", &TriggerAssetData::_cost);
}

void TriggerAssetManager::Describe(Type<TriggerAssetManager>& type) {
  type.Base<Component>().Field("_check_cd", &TriggerAssetManager::_check_cd);
}
BREVINK_TYPE(TriggerAssetManager)

}  // namespace brevink
