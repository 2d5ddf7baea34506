// The requests about quests, the world map, shops and stamina, formations, areas, the sect and forging.
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/quests/quest_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/requests_common.hpp"
#include "game/tables/items/area_tables.hpp"
#include "platform/base/log.hpp"

namespace brevink {

using requests::JoinNumbers;
using requests::JoinRecords;
using requests::NoPanel;
using requests::Send;
using requests::WithPanel;

namespace {

// AreaPointLevelUp and AreaPointUnlock both go through here, so the two requests differ only in
// name and type number. The area always travels as "aid" and the point as "sid"; a changed key
// would affect both.
template <class Callback>
void AreaPoint(std::string name, int32_t type, int32_t area_id, int32_t area_point_id, Callback callback) {
  Send(WithPanel(std::move(name), type, "aid", area_id, "sid", area_point_id), std::move(callback));
}

// Builds the request without sending it, so that a caller can attach a second callback first, as
// one GetMapAsset overload does. Each caller shares type 3001 and the list field "bl"; only the
// name can vary.
Ref<CloudSave::Message> MapAssetsMessage(std::string list, std::string name = "GetMapAsset") {
  return WithPanel(std::move(name), 3001, "bl", std::move(list));
}

// The callback type is deduced, so the same body serves both the end-of-action and the item-list
// overloads.
template <class Callback>
void MapAssets(std::string list, Callback callback, std::string name = "GetMapAsset") {
  Send(MapAssetsMessage(std::move(list), std::move(name)), std::move(callback));
}

// The count is a parameter and not read from the item, because ForgeItemYuanPei sends 1 whatever
// the item's own _count is. The order of the parts carries their meaning: _type 2, _level 5,
// _uni_id 71 and count 3 give "2^5^71^3". The item is read without a check, so it must be set.
std::string ItemText(const Ref<ItemBase>& item, int32_t count) {
  return std::to_string(static_cast<int32_t>(item->_type)) + "^" + std::to_string(item->_level) + "^" +
         std::to_string(item->_uni_id) + "^" + std::to_string(count);
}

// Each item goes in with its whole _count, so a caller that wants to spend part of a stack must
// pass an item whose _count is that part. Two items give, for example, "2^5^71^3|2^5^72^1".
std::string ItemTexts(const ItemList& items) {
  std::vector<std::string> texts;
  for (const Ref<ItemBase>& item : items) texts.push_back(ItemText(item, item->_count));
  return Join(texts, "|");
}

}  // namespace

// One entry of the list that GetMapAsset joins with commas: asset 120 with count 3 becomes
// "120^3".
std::string CloudSave::CountMapAsset::ToString() const {
  return std::to_string(_asset_id) + "^" + std::to_string(_count);
}

// One entry of KillEnemy's "ml" list. It names a bag position, not an item id, so it holds only
// while the bag keeps its order: position 4 with count 2 is "4^2".
std::string CloudSave::KillEnemyCost::ToString() const {
  return std::to_string(_bag_pos) + "^" + std::to_string(_count);
}

// Unit, area, point, in that order. All three are plain numbers, so nothing in the text would show
// a swap: unit 7 sent to point 3 of area 2 is "7^2^3".
std::string CloudSave::SendUnitToAreaPointData::ToString() const {
  return std::to_string(_unit_id) + "^" + std::to_string(_area_id) + "^" + std::to_string(_area_point_id);
}

// Packs the quest into one text field, with "_" between the parts and "^" inside the progress
// part. Quest 1005 at 3 of 10, with only_report_or_finish false, gives "1005_2_3^10"; with
// direct_finish it gives "1005_2_10^10".
void CloudSave::SubmitQuest(Ref<QuestData> quest, bool only_report_or_finish, OnGetItemList call_back_func,
                            OnActionOver on_action_over, bool direct_finish) {
  std::string text = std::to_string(quest->_id) + "_" + (only_report_or_finish ? "1" : "2");
  // A SubmitItem quest sends no progress part, so its text ends after the flag, as in "1005_2",
  // and direct_finish has no effect on it.
  if (quest->_type != eQuestType::SubmitItem) {
    // direct_finish reports the total as the current progress. The quest object itself is not
    // changed here.
    int32_t progress = direct_finish ? quest->_total_progress : quest->_cur_progress;
    text += "_" + std::to_string(progress) + "^" + std::to_string(quest->_total_progress);
  }
  Ref<Message> msg = WithPanel("SubmitQuest", 2001, "v", std::move(text));
  // One request carries both callbacks: the item list is attached to the message, and the end of
  // the action is passed with Send. The first must be attached before the message is sent.
  msg->SetCallback(std::move(call_back_func));
  Send(msg, std::move(on_action_over));
}

void CloudSave::ActiveQuest(int32_t quest_id, OnActionOver on_action_over) {
  Send(WithPanel("ActiveQuest", 2002, "v", std::to_string(quest_id)), std::move(on_action_over));
}

// A single id is sent as a list of one, without a separator, so one asset and many use the same
// field.
void CloudSave::GetMapAsset(int32_t asset_id, OnActionOver on_action_over) {
  MapAssets(std::to_string(asset_id), std::move(on_action_over));
}
void CloudSave::GetMapAsset(int32_t asset_id, OnGetItemList on_get_item_list) {
  MapAssets(std::to_string(asset_id), std::move(on_get_item_list));
}
// The overload for callers that need both the items and the end of the action, which is why it
// builds the message itself and does not use MapAssets.
void CloudSave::GetMapAsset(int32_t asset_id, OnGetItemList on_get_item_list, OnActionOver on_action_over) {
  Ref<Message> msg = MapAssetsMessage(std::to_string(asset_id));
  msg->SetCallback(std::move(on_get_item_list));
  Send(msg, std::move(on_action_over));
}
// Ids 11 and 12 are sent as "11,12".
void CloudSave::GetMapAsset(std::vector<int32_t> asset_ids, OnActionOver on_action_over) {
  MapAssets(JoinNumbers(asset_ids, ","), std::move(on_action_over));
}
void CloudSave::GetMapAsset(std::vector<int32_t> asset_ids, OnGetItemList on_get_item_list) {
  MapAssets(JoinNumbers(asset_ids, ","), std::move(on_get_item_list));
}
// Here each entry also has a count: 2 of asset 11 and 5 of asset 12 are sent as "11^2,12^5".
void CloudSave::GetMapAsset(std::vector<CountMapAsset> count_asset_ids, OnActionOver on_action_over) {
  MapAssets(JoinRecords(count_asset_ids, ","), std::move(on_action_over));
}
void CloudSave::GetMapAsset(std::vector<CountMapAsset> count_asset_ids, OnGetItemList on_get_item_list) {
  MapAssets(JoinRecords(count_asset_ids, ","), std::move(on_get_item_list));
}

// The map-asset request for one asset, under a name of its own.
void CloudSave::LianDan(int32_t id, OnGetItemList on_get_item_list) {
  MapAssets(std::to_string(id), std::move(on_get_item_list), "LianDan");
}

void CloudSave::KillEnemy(int32_t enemy_id, int32_t lv, std::vector<KillEnemyCost> cost_items,
                          OnActionOver on_action_over) {
  Ref<Message> msg = WithPanel("KillEnemy", 3002, "id", enemy_id, "lv", lv);
  // Without costs the "ml" field is left out altogether, not sent empty.
  if (!cost_items.empty()) msg->AddField("ml", JoinRecords(cost_items, "|"));
  Send(msg, std::move(on_action_over));
}

void CloudSave::BuyShopItem(int32_t shop_id, int32_t item_pos, int32_t count, OnGetItemList on_get_item_list) {
  Send(WithPanel("BuyShopItem", 3003, "s", shop_id, "b", item_pos, "c", count), std::move(on_get_item_list));
}

void CloudSave::RefreshShop(int32_t shop_id, OnActionOver on_action_over) {
  Send(WithPanel("RefreshShop", 3004, "s", shop_id), std::move(on_action_over));
}

void CloudSave::GetShopInfo(int32_t shop_id, OnActionOver on_action_over) {
  Send(WithPanel("GetShopInfo", 3005, "s", shop_id), std::move(on_action_over));
}

void CloudSave::BuyTiLi(OnActionOver on_action_over) { Send(WithPanel("BuyTiLi", 3006), std::move(on_action_over)); }

void CloudSave::BuyShopAllItem(int32_t shop_id, OnGetItemList on_get_item_list) {
  // The request name is the same as for a single purchase. Type 3007 and the absence of "b" and
  // "c" tell the two apart.
  Send(WithPanel("BuyShopItem", 3007, "s", shop_id), std::move(on_get_item_list));
}

void CloudSave::ActivateZhenXing(int32_t zhenfa_id, OnActionOver on_action_over) {
  Send(WithPanel("ActivateZhenXing", 4001, "id", zhenfa_id), std::move(on_action_over));
}

void CloudSave::SetupZhenXing(int32_t zhenfa_id, std::vector<int32_t> units) {
  // Sent without a callback, so the caller is not told here how the request ended.
  Send(WithPanel("SetupZhenXing", 4002, "id", zhenfa_id, "l", JoinNumbers(units, "|")));
}

// Wraps the single unit in a list of one, so that it passes the same point check as the list
// overload.
void CloudSave::SendUnitToAreaPoint(int32_t unit_id, int32_t area_id, int32_t area_point_id,
                                    OnActionOver on_action_over) {
  SendUnitToAreaPoint(std::vector<SendUnitToAreaPointData>{{unit_id, area_id, area_point_id}},
                      std::move(on_action_over));
}

void CloudSave::SendUnitToAreaPoint(std::vector<SendUnitToAreaPointData> list, OnActionOver on_action_over) {
  // The whole list is checked before anything is sent. One entry with the ShenNvXiangId point
  // drops the entire request, valid entries included, and on_action_over is not called from here.
  for (const SendUnitToAreaPointData& entry : list) {
    if (entry._area_point_id == GlobalAreaPointTable::ShenNvXiangId) {
      LogError("shennvxiang invalid");
      return;
    }
  }
  Send(WithPanel("SendUnitToAreaPoint", 5502, "ls", JoinRecords(list, "|")), std::move(on_action_over));
}

void CloudSave::ReleaseUnitOnAreaPoint(int32_t unit_id, OnActionOver on_action_over) {
  // The unit alone is enough to release it; neither area nor point is sent. ReleaseUnitOnBuilding
  // works the same way.
  Send(WithPanel("ReleaseUnitOnAreaPoint", 5503, "h", unit_id), std::move(on_action_over));
}

void CloudSave::AreaPointLevelUp(int32_t area_id, int32_t area_point_id, OnActionOver on_action_over) {
  AreaPoint("AreaPointLevelUp", 5504, area_id, area_point_id, std::move(on_action_over));
}

void CloudSave::GetAreaData(int32_t area_id, OnActionOver on_action_over) {
  Send(NoPanel("GetAreaData", 5505, "id", area_id), std::move(on_action_over));
}

void CloudSave::TakeAreaProfit(int32_t area_id, OnGetItemList on_get_item_list) {
  Send(WithPanel("TakeAreaProfit", 5506, "id", area_id), std::move(on_get_item_list));
}

void CloudSave::TakeAreaProfitFinal(int32_t area_id, OnGetItemList on_get_item_list) {
  // Shares type 5506 with TakeAreaProfit; the extra field "f" set to 1 marks the final take. It is
  // also sent through NoPanel, where TakeAreaProfit uses WithPanel.
  Send(NoPanel("TakeAreaProfitFinal", 5506, "id", area_id, "f", int32_t{1}), std::move(on_get_item_list));
}

void CloudSave::AreaPointUnlock(int32_t area_id, int32_t area_point_id, OnActionOver on_action_over) {
  AreaPoint("AreaPointUnlock", 5507, area_id, area_point_id, std::move(on_action_over));
}

void CloudSave::SetMenPaiName(std::string name, OnActionOver on_action_over) {
  // The name is filtered before it is sent, so the text that reaches the server can differ from
  // the one the caller passed in.
  Send(WithPanel("SetMenPaiName", 6001, "n", Utils::GetFilteredName(name)), std::move(on_action_over));
}

void CloudSave::SendUnitToBuilding(int32_t unit_id, int32_t building_id, int32_t building_pos,
                                   OnActionOver on_action_over) {
  Send(WithPanel("SendUnitToBuilding", 6002, "h", unit_id, "b", building_id, "s", building_pos),
       std::move(on_action_over));
}

void CloudSave::ReleaseUnitOnBuilding(int32_t unit_id, OnActionOver on_action_over) {
  Send(WithPanel("ReleaseUnitOnBuilding", 6003, "h", unit_id), std::move(on_action_over));
}

void CloudSave::GetBuildingProduct(int32_t building_id, OnActionOver on_action_over) {
  Send(WithPanel("GetBuildingProduct", 6006, "b", building_id), std::move(on_action_over));
}

void CloudSave::BuildingLevelUp(int32_t building_id, OnActionOver on_action_over) {
  Send(WithPanel("BuildingLevelUp", 6007, "b", building_id), std::move(on_action_over));
}

void CloudSave::ManufactureItems(int32_t building_id, int32_t item_uni_id, int32_t count,
                                 OnGetItemList on_get_item_list) {
  Send(WithPanel("ManufactureItems", 6009, "b", building_id, "uid", item_uni_id, "c", count),
       std::move(on_get_item_list));
}

void CloudSave::ForgeItem(int32_t forge_recipe_id, OnGetItemList on_get_item_list) {
  Send(WithPanel("ForgeItem", 6011, "id", forge_recipe_id), std::move(on_get_item_list));
}

void CloudSave::UnlockForgeRecipe(int32_t forge_recipe_id, OnActionOver on_action_over) {
  Send(WithPanel("UnlockForgeRecipe", 6012, "id", forge_recipe_id), std::move(on_action_over));
}

void CloudSave::ForgeItemFreely(int32_t type, ItemList mats, OnGetItemList on_get_item_list) {
  Send(WithPanel("ForgeItemFreely", 6013, "t", type, "ms", ItemTexts(mats)), std::move(on_get_item_list));
}

void CloudSave::ForgeItemYuanPei(Ref<ItemBase> yuanpei, ItemList mats, OnGetItemList on_get_item_list) {
  // Reuses the request name of ForgeItemFreely; type 6014 and the "yp" field set it apart. Exactly
  // one yuanpei is sent even if the item is a stack, while the materials go with their whole
  // counts.
  Send(WithPanel("ForgeItemFreely", 6014, "yp", ItemText(yuanpei, 1), "ms", ItemTexts(mats)),
       std::move(on_get_item_list));
}

}  // namespace brevink
