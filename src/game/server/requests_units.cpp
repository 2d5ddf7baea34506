// The requests about the player and the units: name, reputation rewards, stamina, position, gacha,
// talismans, skins, engravings, redeem codes, pills, spirit beasts, equipment, techniques, loadouts,
// levels, roots and natal treasures.
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/requests_common.hpp"
#include "game/units/unit_records.hpp"

namespace brevink {

using requests::NoPanel;
using requests::Send;
using requests::WithPanel;

namespace {

/// A request whose body names one unit and one technique, heart method or ultimate.
template <class Callback>
void UnitAndType(std::string name, int32_t type, int32_t unit_id, int32_t gongfa_type, Callback callback) {
  // This helper takes the unit before the type, while its callers receive the type first and swap
  // the two. Both are int32_t, so a wrong order would compile: UnitEquipGongFa(30, 2) must send 2
  // as "uid" and 30 as "t".
  Send(WithPanel(std::move(name), type, "uid", unit_id, "t", gongfa_type), std::move(callback));
}

/// A request whose body names one unit.
void OneUnit(std::string name, int32_t type, int32_t unit_id, OnActionOver on_action_over) {
  // Needs no template, unlike UnitAndType, because the requests that use it all take an
  // OnActionOver.
  Send(WithPanel(std::move(name), type, "uid", unit_id), std::move(on_action_over));
}

// The view points at the by-value parameter and is valid only during this call. That is enough,
// since JoinNumbers returns a new string.
std::string JoinIds(const std::vector<int32_t>& ids, char separator) {
  return requests::JoinNumbers(ids, std::string_view(&separator, 1));
}

}  // namespace

// Adds a setting to a message that is already prepared, after the fields it has so far: the id
// under "s" and the three skill lists under "v". `sss` is dereferenced at once, so callers must
// not pass null.
void CloudSave::AddSkillSequenceSettingToMessage(const Ref<Message>& msg, const Ref<SkillSequenceSetting>& sss) {
  msg->AddField("s", sss->_id);
  // The order of the three lists is part of the format: numbers are joined by '#', lists by '^'.
  // With 1 and 2 in `_jichu`, 9 in `_jueji` and nothing in `_xinfa` the text is "1#2^9^"; an empty
  // list keeps its place, so the others do not shift.
  msg->AddField("v", JoinIds(sss->_jichu, '#') + "^" + JoinIds(sss->_jueji, '#') + "^" + JoinIds(sss->_xinfa, '#'));
}

void CloudSave::SetMainPlayerName(std::string name, OnActionOver on_action_over) {
  // The name goes through GetFilteredName first, so the text sent can differ from the one the
  // caller passed.
  Send(WithPanel("SetMainPlayerName", 12, "n", Utils::GetFilteredName(name)), std::move(on_action_over));
}

void CloudSave::GetShengWangReward(int32_t zhenying_id, OnGetItemList on_get_item_list) {
  Send(WithPanel("GetShengWangReward", 19, "id", zhenying_id), std::move(on_get_item_list));
}

void CloudSave::GetTiLiData(OnActionOver on_action_over) {
  // A request with no fields: the name and number say it all. It shows no wait panel.
  Send(NoPanel("GetTiLiData", 22), std::move(on_action_over));
}

void CloudSave::SavePlayerPosition(int32_t map_asset_id, bool is_in, OnActionOver on_action_over) {
  // The flag is converted to an int32_t so that the body carries 1 or 0 and not a boolean.
  Send(WithPanel("SavePlayerPosition", 23, "id", map_asset_id, "o", int32_t{is_in ? 1 : 0}), std::move(on_action_over));
}

// `gacha_time` is sent under "c", the key that UnitUseDanYao uses for its count.
void CloudSave::Gacha(int32_t gacha_id, int32_t gacha_time, OnActionOver on_action_over) {
  Send(WithPanel("Gacha", 25, "id", gacha_id, "c", gacha_time), std::move(on_action_over));
}

void CloudSave::GetFuLuState(OnActionOver on_action_over) {
  Send(NoPanel("GetFuLuState", 28), std::move(on_action_over));
}

void CloudSave::RemoveFuLuState(int32_t id, OnActionOver on_action_over) {
  Send(WithPanel("RemoveFuLuState", 29, "t", id), std::move(on_action_over));
}

void CloudSave::ChangeDress(std::string dress_info, OnActionOver on_action_over) {
  Send(WithPanel("ChangeDress", 33, "id", std::move(dress_info)), std::move(on_action_over));
}

void CloudSave::DrawQiWen(int32_t faqi_pos, OnActionOver on_action_over) {
  Send(WithPanel("DrawQiWen", 34, "b", faqi_pos), std::move(on_action_over));
}

void CloudSave::EquipMingKe(int32_t bag_pos, int32_t mat_bag_pos, OnActionOver on_action_over) {
  Send(WithPanel("EquipMingKe", 35, "b", bag_pos, "mb", mat_bag_pos), std::move(on_action_over));
}

void CloudSave::DuiHuan(std::string duihuanma, OnActionOver on_action_over) {
  // The code is sent as it was passed, with no trimming or check on this side, and without the
  // wait panel.
  Send(NoPanel("DuiHuan", 37, "c", std::move(duihuanma)), std::move(on_action_over));
}

void CloudSave::UnitUseDanYao(int32_t unit_id, int32_t danyao_id, int32_t count, OnActionOver on_action_over) {
  Send(WithPanel("UnitUseDanYao", 38, "uid", unit_id, "d", danyao_id, "c", count), std::move(on_action_over));
}

void CloudSave::GetOtherPlayer(OnActionOver on_action_over) {
  // The number sent is fixed here; callers and scripts have no parameter for it.
  constexpr int32_t kOtherPlayerCount = 6;
  Send(NoPanel("GetOtherPlayer", 39, "c", kOtherPlayerCount), std::move(on_action_over));
}

void CloudSave::UnitEquipLingShou(int32_t unit_id, int32_t pos, OnActionOver on_action_over) {
  // The position goes under "b", as it does in the other spirit beast requests that name one.
  // UnitUnequipLingShou needs only the unit.
  Send(WithPanel("UnitEquipLingShou", 40, "uid", unit_id, "b", pos), std::move(on_action_over));
}

void CloudSave::UnitUnequipLingShou(int32_t unit_id, OnActionOver on_action_over) {
  OneUnit("UnitUnequipLingShou", 41, unit_id, std::move(on_action_over));
}

void CloudSave::LockLingShou(int32_t pos, OnActionOver on_action_over) {
  Send(WithPanel("LockLingShou", 42, "b", pos), std::move(on_action_over));
}

void CloudSave::UnlockLingShou(int32_t pos, OnActionOver on_action_over) {
  Send(WithPanel("UnlockLingShou", 43, "b", pos), std::move(on_action_over));
}

void CloudSave::LingShouLevelUp(int32_t pos, OnActionOver on_action_over) {
  Send(WithPanel("LingShouLevelUp", 44, "b", pos), std::move(on_action_over));
}

void CloudSave::LingShouGradeUp(int32_t pos, int32_t mat_pos, OnActionOver on_action_over) {
  Send(WithPanel("LingShouGradeUp", 45, "b", pos, "m", mat_pos), std::move(on_action_over));
}

void CloudSave::SellLingShou(int32_t pos, OnActionOver on_action_over) {
  Send(WithPanel("SellLingShou", 46, "b", pos), std::move(on_action_over));
}

void CloudSave::ResetDanYao(int32_t unit_id, std::string danyao_info, OnActionOver on_action_over) {
  // `danyao_info` is passed through as text; its format is up to the caller.
  Send(WithPanel("ResetDanYao", 50, "uid", unit_id, "dy", std::move(danyao_info)), std::move(on_action_over));
}

// One method for two requests: 1001 puts an item on, 1002 takes one off. It takes no callback, so
// the caller is not told through it when the action is over.
void CloudSave::UnitChangeEquip(int32_t unit_id, int32_t suit_index, int32_t slot, bool equip_or_unequip,
                                int32_t equip_bag_pos, bool) {
  Ref<Message> msg = WithPanel("UnitChangeEquip", equip_or_unequip ? 1001 : 1002, "uid", unit_id, "s", slot);
  // Only putting on names an item. Taking off slot 3 of unit 7 in suit 1 sends uid 7, s 3 and n 1,
  // with no "b", whatever `equip_bag_pos` holds. Adding "n" afterwards keeps it last in both
  // cases.
  if (equip_or_unequip) msg->AddField("b", equip_bag_pos);
  msg->AddField("n", suit_index);
  Send(msg);
}

void CloudSave::UnitEquipGongFa(int32_t gf_type, int32_t unit_id, OnActionOver on_action_over) {
  UnitAndType("UnitEquipGongFa", 1003, unit_id, gf_type, std::move(on_action_over));
}

void CloudSave::UnitUnequipGongFa(int32_t gf_type, int32_t unit_id, OnActionOver on_action_over) {
  UnitAndType("UnitUnequipGongFa", 1004, unit_id, gf_type, std::move(on_action_over));
}

void CloudSave::UnitEquipXinFa(int32_t xinfa_type, int32_t unit_id, OnActionOver on_action_over) {
  UnitAndType("UnitEquipXinFa", 1005, unit_id, xinfa_type, std::move(on_action_over));
}

void CloudSave::UnitUnequipXinFa(int32_t xinfa_type, int32_t unit_id, OnActionOver on_action_over) {
  UnitAndType("UnitUnequipXinFa", 1006, unit_id, xinfa_type, std::move(on_action_over));
}

void CloudSave::YiWangGongFa(int32_t gf_type, int32_t unit_id, OnGetItemList on_get_item_list) {
  // The three YiWang requests pass an OnGetItemList, which is why UnitAndType leaves the callback
  // type open.
  UnitAndType("YiWangGongFa", 1007, unit_id, gf_type, std::move(on_get_item_list));
}

void CloudSave::YiWangXinFa(int32_t xinfa_type, int32_t unit_id, OnGetItemList on_get_item_list) {
  UnitAndType("YiWangXinFa", 1008, unit_id, xinfa_type, std::move(on_get_item_list));
}

void CloudSave::GongFaLvUp(int32_t gongfa_type, int32_t unit_id, OnActionOver on_action_over) {
  UnitAndType("GongFaLvUp", 1009, unit_id, gongfa_type, std::move(on_action_over));
}

void CloudSave::XinFaLvUp(int32_t xinfa_type, int32_t unit_id, Ref<SkillSequenceSetting> sss,
                          OnActionOver on_action_over) {
  Ref<Message> msg = WithPanel("XinFaLvUp", 1010, "uid", unit_id, "t", xinfa_type);
  // The setting is optional here and must be tested before the call, since the helper dereferences
  // it. Without one the body holds only "uid" and "t".
  if (sss) AddSkillSequenceSettingToMessage(msg, sss);
  Send(msg, std::move(on_action_over));
}

void CloudSave::GongFaTiXiLvUp(int32_t unit_id, OnActionOver on_action_over) {
  OneUnit("GongFaTiXiLvUp", 1011, unit_id, std::move(on_action_over));
}

void CloudSave::UnitEquipJueJi(int32_t jueji_type, int32_t unit_id, OnActionOver on_action_over) {
  UnitAndType("UnitEquipJueJi", 1012, unit_id, jueji_type, std::move(on_action_over));
}

void CloudSave::UnitUnequipJueJi(int32_t jueji_type, int32_t unit_id, OnActionOver on_action_over) {
  UnitAndType("UnitUnequipJueJi", 1013, unit_id, jueji_type, std::move(on_action_over));
}

void CloudSave::YiWangJueJi(int32_t jueji_type, int32_t unit_id, OnGetItemList on_get_item_list) {
  UnitAndType("YiWangJueJi", 1014, unit_id, jueji_type, std::move(on_get_item_list));
}

void CloudSave::JueJiLvUp(int32_t jueji_type, int32_t unit_id, OnActionOver on_action_over) {
  UnitAndType("JueJiLvUp", 1015, unit_id, jueji_type, std::move(on_action_over));
}

void CloudSave::SetGongFaLingLiLevel(eItemType gongfa_main_type, int32_t unit_id, int32_t gongfa_type,
                                     int32_t lingli_level, OnActionOver on_action_over) {
  // The main type decides only the request number: 1017 for GongFa, 1018 for any other value of
  // eItemType. The fields are the same for both.
  Send(WithPanel("SetGongFaLingLiLevel", gongfa_main_type == eItemType::GongFa ? 1017 : 1018, "uid", unit_id, "t",
                 gongfa_type, "l", lingli_level),
       std::move(on_action_over));
}

void CloudSave::SetActiveSkillSequenceSettingId(int32_t unit_id, int32_t skill_sequence_setting_id,
                                                OnActionOver on_action_over) {
  // Sends only the id of the setting to make active; its contents travel with
  // SaveSkillSequenceSetting.
  Send(WithPanel("SetActiveSkillSequenceSettingId", 1019, "uid", unit_id, "s", skill_sequence_setting_id),
       std::move(on_action_over));
}

void CloudSave::SaveSkillSequenceSetting(int32_t unit_id, Ref<SkillSequenceSetting> setting,
                                         OnActionOver on_action_over) {
  Ref<Message> msg = WithPanel("SaveSkillSequenceSetting", 1020, "uid", unit_id);
  // `setting` must not be null, as there is no test here. The helper adds "s" and "v" after "uid",
  // so the message has to be prepared first and sent last.
  AddSkillSequenceSettingToMessage(msg, setting);
  Send(msg, std::move(on_action_over));
}

void CloudSave::UnitBatchChangeEquips(int32_t unit_id, int32_t suit_index, ItemList equips,
                                      OnActionOver on_action_over) {
  std::vector<std::string> positions;
  // A null item adds an empty text instead of being skipped, so that each later item keeps its
  // place in the list. Positions 12, none and 5 are sent as "12||5".
  for (const Ref<ItemBase>& equip : equips) positions.push_back(equip ? std::to_string(equip->_bag_pos) : "");
  Send(WithPanel("UnitBatchChangeEquips", 1021, "uid", unit_id, "bs", Join(positions, "|"), "n", suit_index),
       std::move(on_action_over));
}

void CloudSave::EquipXiLian(int32_t bag_pos, int32_t index, OnActionOver on_action_over) {
  // Carries the same fields as EquipXiLianSubmit; only the name and number, 1022 against 1029,
  // tell the two requests apart.
  Send(WithPanel("EquipXiLian", 1022, "b", bag_pos, "i", index), std::move(on_action_over));
}

void CloudSave::ShenBaoLevelUp(int32_t id, int32_t exp, OnActionOver on_action_over) {
  // The id is sent under "t", not under "id" as in Gacha or SavePlayerPosition.
  Send(WithPanel("ShenBaoLevelUp", 1023, "t", id, "exp", exp), std::move(on_action_over));
}

void CloudSave::UnitActivateEquipSuit(int32_t unit_id, int32_t suit_index) {
  // Uses the Send overload without a callback, which only queues the message.
  Send(WithPanel("UnitActivateEquipSuit", 1024, "uid", unit_id, "n", suit_index));
}

void CloudSave::EquipPlusQuality(int32_t bag_pos, int32_t, int32_t, OnActionOver on_action_over) {
  Send(WithPanel("EquipLevelUp", 1025, "s", bag_pos), std::move(on_action_over));
}

void CloudSave::TransferEquip(int32_t source_dock_id, std::vector<int32_t> bag_pos, int32_t target_dock_id,
                              OnActionOver on_action_over) {
  // The positions travel in one field separated by bars: 4 and 6 give "4|6". One source and one
  // target dock apply to the whole list.
  Send(WithPanel("TransferEquip", 1026, "s", source_dock_id, "t", target_dock_id, "b", JoinIds(bag_pos, '|')),
       std::move(on_action_over));
}

void CloudSave::EquipXiLianSubmit(int32_t bag_pos, int32_t index, OnActionOver on_action_over) {
  Send(WithPanel("EquipXiLianSubmit", 1029, "b", bag_pos, "i", index), std::move(on_action_over));
}

// Has no unit parameter and no fields, unlike the level requests below, which name the unit they
// act on.
void CloudSave::GainExp(OnActionOver on_action_over) { Send(WithPanel("GainExp", 5001), std::move(on_action_over)); }

void CloudSave::UnitLevelUp(int32_t unit_id, OnActionOver on_action_over) {
  OneUnit("UnitLevelUp", 5002, unit_id, std::move(on_action_over));
}

void CloudSave::UnitAddLingGen(int32_t unit_id, int32_t linggen_type, OnActionOver on_action_over) {
  // Needs a second field for the root type, so it builds its message directly instead of using
  // OneUnit.
  Send(WithPanel("UnitAddLingGen", 5003, "uid", unit_id, "lg", linggen_type), std::move(on_action_over));
}

void CloudSave::RebuildLingGen(int32_t unit_id, OnActionOver on_action_over) {
  OneUnit("RebuildLingGen", 5004, unit_id, std::move(on_action_over));
}

void CloudSave::ResetLevel(int32_t unit_id, OnActionOver on_action_over) {
  OneUnit("ResetLevel", 5005, unit_id, std::move(on_action_over));
}

void CloudSave::UnitUpgradeBenMing(int32_t unit_id, OnActionOver on_action_over) {
  OneUnit("UnitUpgradeBenMing", 5010, unit_id, std::move(on_action_over));
}

}  // namespace brevink
