#include "game/map/world/map_requests.hpp"

#include "platform/base/unfinished.hpp"

namespace brevink::map_requests {

void KillEnemy(int32_t /*reward_id*/, int32_t /*level*/, std::vector<KillCost> /*costs*/, OnErrorCode /*on_over*/) {
  Unfinished("CloudSave.KillEnemy");
}
void GetMapAsset(int32_t /*asset_id*/, OnItems /*on_items*/) { Unfinished("CloudSave.GetMapAsset"); }
void GetMapAssets(const std::vector<int32_t>& /*asset_ids*/, OnItems /*on_items*/) {
  Unfinished("CloudSave.GetMapAsset of several ids");
}
void SubmitAchievement(int32_t /*achievement_id*/, int32_t /*value*/, OnErrorCode /*on_over*/) {
  Unfinished("CloudSave.SubmitAchievement");
}
void GetBuildingProduct(int32_t /*building_id*/, OnErrorCode /*on_over*/) {
  Unfinished("CloudSave.GetBuildingProduct");
}
void TakeAreaProfit(int32_t /*area_id*/, OnItems /*on_items*/) { Unfinished("CloudSave.TakeAreaProfit"); }

}  // namespace brevink::map_requests
