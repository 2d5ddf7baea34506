// Bodies not written yet; each waits for its turn and returns a neutral value.
#include "game/items/item_base.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/quests/trigger_asset_manager.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

void TriggerAssetManager::FixedUpdate() { Unfinished("TriggerAssetManager.FixedUpdate"); }
void TriggerAssetManager::Init() { Unfinished("TriggerAssetManager.Init"); }
void TriggerAssetManager::CheckAsset(int32_t, eMapAssetState) { Unfinished("TriggerAssetManager.CheckAsset"); }
bool TriggerAssetManager::CheckAssetCondition(const TriggerAssetData&) const {
  Unfinished("TriggerAssetManager.CheckAssetCondition");
  return {};
}
void TriggerAssetManager::OnResetModule() { Unfinished("TriggerAssetManager.OnResetModule"); }
bool TriggerAssetManager::IsMapIdle() const {
  Unfinished("TriggerAssetManager.IsMapIdle");
  return {};
}

}  // namespace brevink
