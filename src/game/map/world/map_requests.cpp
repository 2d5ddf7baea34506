/*
 * Passes the map's server actions on to CloudSave, wrapping most plain callbacks in the types it
 * takes.
 */
#include "game/map/world/map_requests.hpp"

#include "game/server/cloud_save.hpp"

namespace brevink::map_requests {

// Each cost is copied into CloudSave's own type in the same order. Here on_over is handed on
// directly, without the OnActionOver wrapper used below.
void KillEnemy(int32_t reward_id, int32_t level, std::vector<KillCost> costs, OnErrorCode on_over) {
  std::vector<CloudSave::KillEnemyCost> cost_items;
  cost_items.reserve(costs.size());
  for (const auto& [bag_pos, count] : costs) cost_items.push_back({bag_pos, count});
  CloudSave::Instance().KillEnemy(reward_id, level, std::move(cost_items), std::move(on_over));
}

void GetMapAsset(int32_t asset_id, OnItems on_items, OnErrorCode on_over) {
  CloudSave::Instance().GetMapAsset(asset_id, OnGetItemList(std::move(on_items)), OnActionOver(std::move(on_over)));
}

// The batch form takes no completion callback, so the caller gets no error code from it; the
// single-asset form above offers one.
void GetMapAssets(const std::vector<int32_t>& asset_ids, OnItems on_items) {
  CloudSave::Instance().GetMapAsset(asset_ids, OnGetItemList(std::move(on_items)));
}

void SubmitAchievement(int32_t achievement_id, int32_t value, OnErrorCode on_over) {
  CloudSave::Instance().SubmitAchievement(achievement_id, value, OnActionOver(std::move(on_over)));
}

void GetBuildingProduct(int32_t building_id, OnErrorCode on_over) {
  CloudSave::Instance().GetBuildingProduct(building_id, OnActionOver(std::move(on_over)));
}

void TakeAreaProfit(int32_t area_id, OnItems on_items) {
  CloudSave::Instance().TakeAreaProfit(area_id, OnGetItemList(std::move(on_items)));
}

}  // namespace brevink::map_requests
