// The server requests that the map's objects send, in one place: the kill of a map enemy, the claim or
// opening of a map asset, the illusion-realm achievement, a sect building's product and an area's profit.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;

namespace map_requests {

using OnErrorCode = Delegate<void(int32_t)>;
using OnItems = Delegate<void(std::vector<Ref<ItemBase>>)>;
/// A consumed item: its bag position and the count.
using KillCost = std::pair<int32_t, int32_t>;

void KillEnemy(int32_t reward_id, int32_t level, std::vector<KillCost> costs, OnErrorCode on_over);
/// `on_over` hears the end of the request with the server's code, so that a refusal (which adds no items
/// and never reaches `on_items`) can end what waits for it.
void GetMapAsset(int32_t asset_id, OnItems on_items, OnErrorCode on_over = nullptr);
/// One request for several assets, their ids joined.
void GetMapAssets(const std::vector<int32_t>& asset_ids, OnItems on_items);
void SubmitAchievement(int32_t achievement_id, int32_t value, OnErrorCode on_over);
void GetBuildingProduct(int32_t building_id, OnErrorCode on_over);
void TakeAreaProfit(int32_t area_id, OnItems on_items);

}  // namespace map_requests
}  // namespace brevink
