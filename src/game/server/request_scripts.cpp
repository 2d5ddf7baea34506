// The game-channel requests that the hot-update side's dialogs send, each reached as
// `CloudSave.Name(...)` with the request's own parameters; a callback may be nil.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/items/item_base.hpp"
#include "game/quests/quest_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/cloud_save_scripts.hpp"
#include "game/units/unit_records.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

// Registers one request under `CloudSave.` plus `name`. The argument types are deduced from the
// member pointer, so a script's call follows the C++ declaration; `parameters` adds only the names
// and must list them in the declaration's order. For example, `SortBag` becomes
// `CloudSave.SortBag(bag_index, on_get_item_list)`. The member must not be overloaded, as its
// address would then be ambiguous and A could not be deduced.
template <class... A>
void Request(ScriptHost& host, std::string_view name, void (CloudSave::*request)(A...),
             std::vector<std::string> parameters) {
  // Stops the build when a request has a parameter type that a script cannot supply, rather than
  // leaving it to the first call. References and const are stripped first, so a `const
  // std::vector<int32_t>&` would be judged as the vector itself.
  static_assert((ScriptPullable<std::remove_cvref_t<A>> && ...), "every parameter of a request must cross");
  // The lambda keeps only the member pointer and asks for the instance at each call, so
  // registering does not touch the CloudSave object. The arguments are the lambda's own, so moving
  // them on spares a second copy of lists, texts and callbacks.
  host.Function(
      "CloudSave." + std::string(name),
      [request](A... arguments) { (CloudSave::Instance().*request)(std::move(arguments)...); }, std::move(parameters));
}

/// The payload records that C++ makes only with their values, as a script writes them: tables of
/// their fields.
struct ScriptCountMapAsset {
  // The zeros give a record made without arguments defined values: a field that is never written
  // reads as 0, not as an indeterminate number.
  int32_t _asset_id = 0;
  int32_t _count = 0;
  static void Describe(Type<ScriptCountMapAsset>& type) {
    // The quoted names are the keys of the script's table. Changing one changes what scripts must
    // write; renaming only the C++ member does not.
    type.Field("_asset_id", &ScriptCountMapAsset::_asset_id).Field("_count", &ScriptCountMapAsset::_count);
  }
};

// One unit and the area point it is sent to, in the form a script can fill.
// RegisterOverloadedRequests turns a list of these into CloudSave::SendUnitToAreaPointData.
struct ScriptSendUnitToAreaPointData {
  int32_t _unit_id = 0;
  int32_t _area_id = 0;
  int32_t _area_point_id = 0;
  static void Describe(Type<ScriptSendUnitToAreaPointData>& type) {
    type.Field("_unit_id", &ScriptSendUnitToAreaPointData::_unit_id)
        .Field("_area_id", &ScriptSendUnitToAreaPointData::_area_id)
        .Field("_area_point_id", &ScriptSendUnitToAreaPointData::_area_point_id);
  }
};

// Converts the script's records to the payload type of GetMapAsset, one for one and in order.
// Duplicates are not merged: asset 7 with count 2 followed by asset 7 with count 1 gives the two
// entries (7, 2) and (7, 1), not one with 3. An empty list gives an empty list.
std::vector<CloudSave::CountMapAsset> CountMapAssets(const std::vector<ScriptCountMapAsset>& list) {
  std::vector<CloudSave::CountMapAsset> assets;
  assets.reserve(list.size());
  for (const auto& each : list) assets.emplace_back(each._asset_id, each._count);
  return assets;
}

/// Both callback forms of a request that takes an asset id, a list of ids or a list of counted ids.
template <class Callback>
void AddMapAssetForms(ScriptOverloads& overloads, const std::string& callback) {
  // The three forms differ in their first parameter: one id, a list of ids, or a list of records
  // with counts. Each lambda spells out its argument types, and so the compiler can pick the
  // matching GetMapAsset overload. `callback` is only the name of the last parameter; its type
  // comes from the template argument.
  overloads
      .Add([](int32_t asset_id, Callback done) { CloudSave::Instance().GetMapAsset(asset_id, std::move(done)); },
           {"asset_id", callback})
      .Add([](std::vector<int32_t> asset_ids,
              Callback done) { CloudSave::Instance().GetMapAsset(std::move(asset_ids), std::move(done)); },
           {"asset_ids", callback})
      .Add([](const std::vector<ScriptCountMapAsset>& count_asset_ids,
              Callback done) { CloudSave::Instance().GetMapAsset(CountMapAssets(count_asset_ids), std::move(done)); },
           {"count_asset_ids", callback});
}

// Registers the two requests that Request cannot take, because each name covers several C++
// overloads. All forms of a name are collected in one ScriptOverloads before the host gets it.
void RegisterOverloadedRequests(ScriptHost& host) {
  ScriptOverloads map_asset("CloudSave.GetMapAsset");
  // This call and the next add three forms each, so `CloudSave.GetMapAsset` ends up with six:
  // three kinds of first argument times two kinds of callback.
  AddMapAssetForms<OnActionOver>(map_asset, "on_action_over");
  AddMapAssetForms<OnGetItemList>(map_asset, "on_get_item_list");
  // The set is moved into the host here, so any further form has to be added above this line.
  host.Overloaded("CloudSave.GetMapAsset", std::move(map_asset));

  ScriptOverloads send_unit("CloudSave.SendUnitToAreaPoint");
  // Two forms: four arguments send one unit, two arguments send a list of units in a single
  // request.
  send_unit
      .Add(
          [](int32_t unit_id, int32_t area_id, int32_t area_point_id, OnActionOver on_action_over) {
            CloudSave::Instance().SendUnitToAreaPoint(unit_id, area_id, area_point_id, std::move(on_action_over));
          },
          {"unit_id", "area_id", "area_point_id", "on_action_over"})
      .Add(
          [](const std::vector<ScriptSendUnitToAreaPointData>& list, OnActionOver on_action_over) {
            // The script's records are rebuilt as the C++ ones and the finished vector is moved
            // into the request.
            std::vector<CloudSave::SendUnitToAreaPointData> data;
            data.reserve(list.size());
            // The three ids have the same type, so a swapped pair would still compile; keep the
            // order unit, area, point. Units 3 and 4 going to points 1 and 2 of area 5 become (3,
            // 5, 1) and (4, 5, 2).
            for (const auto& each : list) data.emplace_back(each._unit_id, each._area_id, each._area_point_id);
            CloudSave::Instance().SendUnitToAreaPoint(std::move(data), std::move(on_action_over));
          },
          {"list", "on_action_over"});
  host.Overloaded("CloudSave.SendUnitToAreaPoint", std::move(send_unit));
}

}  // namespace

// A script writes these payload records as tables of their fields.
void CloudSave::KillEnemyCost::Describe(Type<KillEnemyCost>& type) {
  // Described on the C++ type itself, so no separate script record and no conversion step are
  // needed, unlike the two records above.
  type.Field("_bag_pos", &KillEnemyCost::_bag_pos).Field("_count", &KillEnemyCost::_count);
}

void CloudSave::ClientMail::Describe(Type<ClientMail>& type) {
  // QueryNewMails takes a list of these. A script fills both fields, and ClientMail::ToString
  // later writes them into the request body.
  type.Field("_id", &ClientMail::_id).Field("_state", &ClientMail::_state);
}

// Registers the requests on `host`, the overloaded ones first. In each line the text is the name
// that scripts call, and the pointer decides which request is really sent. Nothing compares the
// two, so a line copied for a new request needs both changed, along with its parameter names.
void RegisterRequestScripts(ScriptHost& host) {
  RegisterOverloadedRequests(host);
  Request(host, "SetMainPlayerName", &CloudSave::SetMainPlayerName, {"name", "on_action_over"});
  // The kind of callback is deduced from the member pointer. The name `on_get_item_list` marks the
  // requests answered with an item list, `on_action_over` those that report only the end of the
  // action.
  Request(host, "GetShengWangReward", &CloudSave::GetShengWangReward, {"zhenying_id", "on_get_item_list"});
  Request(host, "GetTiLiData", &CloudSave::GetTiLiData, {"on_action_over"});
  // A script passes `is_in` as a boolean; the request turns it into 1 or 0 for its body.
  Request(host, "SavePlayerPosition", &CloudSave::SavePlayerPosition, {"map_asset_id", "is_in", "on_action_over"});
  Request(host, "Gacha", &CloudSave::Gacha, {"gacha_id", "gacha_time", "on_action_over"});
  Request(host, "GetFuLuState", &CloudSave::GetFuLuState, {"on_action_over"});
  Request(host, "RemoveFuLuState", &CloudSave::RemoveFuLuState, {"id", "on_action_over"});
  // `dress_info` is a text that the request sends just as the script built it. The same holds for
  // `danyao_info` of ResetDanYao.
  Request(host, "ChangeDress", &CloudSave::ChangeDress, {"dress_info", "on_action_over"});
  Request(host, "DrawQiWen", &CloudSave::DrawQiWen, {"faqi_pos", "on_action_over"});
  Request(host, "EquipMingKe", &CloudSave::EquipMingKe, {"bag_pos", "mat_bag_pos", "on_action_over"});
  Request(host, "DuiHuan", &CloudSave::DuiHuan, {"duihuanma", "on_action_over"});
  Request(host, "UnitUseDanYao", &CloudSave::UnitUseDanYao, {"unit_id", "danyao_id", "count", "on_action_over"});
  Request(host, "GetOtherPlayer", &CloudSave::GetOtherPlayer, {"on_action_over"});
  Request(host, "UnitEquipLingShou", &CloudSave::UnitEquipLingShou, {"unit_id", "pos", "on_action_over"});
  Request(host, "UnitUnequipLingShou", &CloudSave::UnitUnequipLingShou, {"unit_id", "on_action_over"});
  Request(host, "LockLingShou", &CloudSave::LockLingShou, {"pos", "on_action_over"});
  Request(host, "UnlockLingShou", &CloudSave::UnlockLingShou, {"pos", "on_action_over"});
  Request(host, "LingShouLevelUp", &CloudSave::LingShouLevelUp, {"pos", "on_action_over"});
  Request(host, "LingShouGradeUp", &CloudSave::LingShouGradeUp, {"pos", "mat_pos", "on_action_over"});
  Request(host, "SellLingShou", &CloudSave::SellLingShou, {"pos", "on_action_over"});
  Request(host, "ResetDanYao", &CloudSave::ResetDanYao, {"unit_id", "danyao_info", "on_action_over"});
  // In the technique requests from here on the type usually comes before the unit, the reverse of
  // UnitUseDanYao or UnitEquipLingShou. Both are plain numbers, so a script that swaps them gets
  // no type error.
  Request(host, "UnitEquipGongFa", &CloudSave::UnitEquipGongFa, {"gf_type", "unit_id", "on_action_over"});
  Request(host, "UnitUnequipGongFa", &CloudSave::UnitUnequipGongFa, {"gf_type", "unit_id", "on_action_over"});
  Request(host, "UnitEquipXinFa", &CloudSave::UnitEquipXinFa, {"xinfa_type", "unit_id", "on_action_over"});
  Request(host, "UnitUnequipXinFa", &CloudSave::UnitUnequipXinFa, {"xinfa_type", "unit_id", "on_action_over"});
  Request(host, "YiWangGongFa", &CloudSave::YiWangGongFa, {"gf_type", "unit_id", "on_get_item_list"});
  Request(host, "YiWangXinFa", &CloudSave::YiWangXinFa, {"xinfa_type", "unit_id", "on_get_item_list"});
  Request(host, "GongFaLvUp", &CloudSave::GongFaLvUp, {"gongfa_type", "unit_id", "on_action_over"});
  // `sss` is optional: with a null setting the request is sent without the setting's fields.
  Request(host, "XinFaLvUp", &CloudSave::XinFaLvUp, {"xinfa_type", "unit_id", "sss", "on_action_over"});
  Request(host, "GongFaTiXiLvUp", &CloudSave::GongFaTiXiLvUp, {"unit_id", "on_action_over"});
  Request(host, "UnitEquipJueJi", &CloudSave::UnitEquipJueJi, {"jueji_type", "unit_id", "on_action_over"});
  Request(host, "UnitUnequipJueJi", &CloudSave::UnitUnequipJueJi, {"jueji_type", "unit_id", "on_action_over"});
  Request(host, "YiWangJueJi", &CloudSave::YiWangJueJi, {"jueji_type", "unit_id", "on_get_item_list"});
  Request(host, "JueJiLvUp", &CloudSave::JueJiLvUp, {"jueji_type", "unit_id", "on_action_over"});
  // `gongfa_main_type` is not sent as a field; it selects the request number. The technique itself
  // is named by `gongfa_type`.
  Request(host, "SetGongFaLingLiLevel", &CloudSave::SetGongFaLingLiLevel,
          {"gongfa_main_type", "unit_id", "gongfa_type", "lingli_level", "on_action_over"});
  Request(host, "SetActiveSkillSequenceSettingId", &CloudSave::SetActiveSkillSequenceSettingId,
          {"unit_id", "skill_sequence_setting_id", "on_action_over"});
  // Here the setting is required, unlike the `sss` of XinFaLvUp, because the request reads its
  // fields without testing it for null.
  Request(host, "SaveSkillSequenceSetting", &CloudSave::SaveSkillSequenceSetting,
          {"unit_id", "setting", "on_action_over"});
  // `equips` is a list of items, not of positions; the request reads each item's bag position
  // itself. The order of the list is kept.
  Request(host, "UnitBatchChangeEquips", &CloudSave::UnitBatchChangeEquips,
          {"unit_id", "suit_index", "equips", "on_action_over"});
  Request(host, "EquipXiLian", &CloudSave::EquipXiLian, {"bag_pos", "index", "on_action_over"});
  Request(host, "ShenBaoLevelUp", &CloudSave::ShenBaoLevelUp, {"id", "exp", "on_action_over"});
  // The one request in this list without a callback, so a script is not told through it when the
  // action is over.
  Request(host, "UnitActivateEquipSuit", &CloudSave::UnitActivateEquipSuit, {"unit_id", "suit_index"});
  Request(host, "EquipPlusQuality", &CloudSave::EquipPlusQuality,
          {"bag_pos", "mat_bag_pos", "count", "on_action_over"});
  // `bag_pos` is a list here in spite of its singular name, so one request can move several items
  // between the two docks.
  Request(host, "TransferEquip", &CloudSave::TransferEquip,
          {"source_dock_id", "bag_pos", "target_dock_id", "on_action_over"});
  Request(host, "EquipXiLianSubmit", &CloudSave::EquipXiLianSubmit, {"bag_pos", "index", "on_action_over"});
  Request(host, "GainExp", &CloudSave::GainExp, {"on_action_over"});
  Request(host, "UnitLevelUp", &CloudSave::UnitLevelUp, {"unit_id", "on_action_over"});
  Request(host, "UnitAddLingGen", &CloudSave::UnitAddLingGen, {"unit_id", "linggen_type", "on_action_over"});
  Request(host, "RebuildLingGen", &CloudSave::RebuildLingGen, {"unit_id", "on_action_over"});
  Request(host, "ResetLevel", &CloudSave::ResetLevel, {"unit_id", "on_action_over"});
  Request(host, "UnitUpgradeBenMing", &CloudSave::UnitUpgradeBenMing, {"unit_id", "on_action_over"});
  Request(host, "SortBag", &CloudSave::SortBag, {"bag_index", "on_get_item_list"});
  Request(host, "SellFaQi", &CloudSave::SellFaQi, {"item_id_list", "on_get_item_list"});
  Request(host, "EquipLevelUp", &CloudSave::EquipLevelUp, {"bag_pos", "mat_bag_pos", "count", "on_action_over"});
  // The three mail requests take a list of mail ids, so a single mail is passed as a list of one.
  // Only this one answers with items.
  Request(host, "GetMailAward", &CloudSave::GetMailAward, {"ids", "on_get_item_list"});
  Request(host, "RemoveMail", &CloudSave::RemoveMail, {"ids", "on_action_over"});
  Request(host, "ReadMail", &CloudSave::ReadMail, {"ids", "on_action_over"});
  Request(host, "CombineMat", &CloudSave::CombineMat, {"id", "mat_count", "on_action_over"});
  Request(host, "SubmitAchievement", &CloudSave::SubmitAchievement, {"achievement_id", "value", "on_action_over"});
  Request(host, "GetAchievementAward", &CloudSave::GetAchievementAward, {"achievement_id", "on_get_item_list"});
  Request(host, "EquipCombineZhenYuan", &CloudSave::EquipCombineZhenYuan,
          {"equip_bag_pos", "zhenyuan_bag_pos", "slot_id", "on_action_over"});
  // The positions come as one finished text, not as a list, and the request does not change it.
  // The script therefore has to build the format itself.
  Request(host, "BatUseItem", &CloudSave::BatUseItem, {"item_pos_list_str", "on_action_over"});
  Request(host, "EquipLock", &CloudSave::EquipLock, {"bag_pos", "on_action_over"});
  Request(host, "EquipUnlock", &CloudSave::EquipUnlock, {"bag_pos", "on_action_over"});
  // One `value` goes with all the ids. Achievements with different values need separate calls of
  // SubmitAchievement or of this request.
  Request(host, "BatchSubmitAchievement", &CloudSave::BatchSubmitAchievement,
          {"achievement_ids", "value", "on_action_over"});
  // The callback is not the last parameter here: `direct_finish` follows it. A script that sets
  // `direct_finish` has to fill the places of `call_back_func` and `on_action_over` too, with nil
  // where it wants no callback.
  Request(host, "SubmitQuest", &CloudSave::SubmitQuest,
          {"quest", "only_report_or_finish", "call_back_func", "on_action_over", "direct_finish"});
  Request(host, "ActiveQuest", &CloudSave::ActiveQuest, {"quest_id", "on_action_over"});
  Request(host, "LianDan", &CloudSave::LianDan, {"id", "on_get_item_list"});
  Request(host, "BuyShopItem", &CloudSave::BuyShopItem, {"shop_id", "item_pos", "count", "on_get_item_list"});
  Request(host, "RefreshShop", &CloudSave::RefreshShop, {"shop_id", "on_action_over"});
  Request(host, "BuyTiLi", &CloudSave::BuyTiLi, {"on_action_over"});
  Request(host, "BuyShopAllItem", &CloudSave::BuyShopAllItem, {"shop_id", "on_get_item_list"});
  Request(host, "ActivateZhenXing", &CloudSave::ActivateZhenXing, {"zhenfa_id", "on_action_over"});
  Request(host, "ReleaseUnitOnAreaPoint", &CloudSave::ReleaseUnitOnAreaPoint, {"unit_id", "on_action_over"});
  Request(host, "AreaPointLevelUp", &CloudSave::AreaPointLevelUp, {"area_id", "area_point_id", "on_action_over"});
  Request(host, "GetAreaData", &CloudSave::GetAreaData, {"area_id", "on_action_over"});
  Request(host, "TakeAreaProfit", &CloudSave::TakeAreaProfit, {"area_id", "on_get_item_list"});
  Request(host, "TakeAreaProfitFinal", &CloudSave::TakeAreaProfitFinal, {"area_id", "on_get_item_list"});
  Request(host, "AreaPointUnlock", &CloudSave::AreaPointUnlock, {"area_id", "area_point_id", "on_action_over"});
  Request(host, "SetMenPaiName", &CloudSave::SetMenPaiName, {"name", "on_action_over"});
  Request(host, "SendUnitToBuilding", &CloudSave::SendUnitToBuilding,
          {"unit_id", "building_id", "building_pos", "on_action_over"});
  Request(host, "ReleaseUnitOnBuilding", &CloudSave::ReleaseUnitOnBuilding, {"unit_id", "on_action_over"});
  Request(host, "GetBuildingProduct", &CloudSave::GetBuildingProduct, {"building_id", "on_action_over"});
  Request(host, "BuildingLevelUp", &CloudSave::BuildingLevelUp, {"building_id", "on_action_over"});
  Request(host, "ManufactureItems", &CloudSave::ManufactureItems,
          {"building_id", "item_uni_id", "count", "on_get_item_list"});
  Request(host, "ForgeItem", &CloudSave::ForgeItem, {"forge_recipe_id", "on_get_item_list"});
  Request(host, "UnlockForgeRecipe", &CloudSave::UnlockForgeRecipe, {"forge_recipe_id", "on_action_over"});
  Request(host, "ForgeItemFreely", &CloudSave::ForgeItemFreely, {"type", "mats", "on_get_item_list"});
  Request(host, "ForgeItemYuanPei", &CloudSave::ForgeItemYuanPei, {"yuanpei", "mats", "on_get_item_list"});
  Request(host, "KillEnemy", &CloudSave::KillEnemy, {"enemy_id", "lv", "cost_items", "on_action_over"});
  // `client_mails` is a list of tables with `_id` and `_state`, the two keys named in
  // ClientMail::Describe.
  Request(host, "QueryNewMails", &CloudSave::QueryNewMails, {"client_mails", "on_action_over"});
}

}  // namespace brevink
