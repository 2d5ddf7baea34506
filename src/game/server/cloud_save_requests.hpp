// The request catalogue of the game channel: one member function of CloudSave per request type.
// This file is included inside the body of class CloudSave (cloud_save.hpp) and nowhere else, so it
// holds member declarations only, with no include guard and no includes of its own; what the
// declarations need is declared in cloud_save.hpp or forward-declared at the top of it. The bodies
// live in requests_*.cpp, each building its message with PrepareMsg, filling the body, registering
// the callbacks and calling SendMsg.

// Payload records, written into a body as their text form.
struct CountMapAsset {
  // Both values must be given, as there is no default constructor. The order is asset first, then
  // count; the compiler cannot notice a swap.
  CountMapAsset(int32_t asset_id, int32_t count) : _asset_id(asset_id), _count(count) {}
  std::string ToString() const;
  int32_t _asset_id = 0;
  int32_t _count = 0;
};
// Has no constructor of its own, so a record starts with both numbers at 0 and the caller fills
// them in before passing the list to KillEnemy.
struct KillEnemyCost {
  static void Describe(Type<KillEnemyCost>& type);
  std::string ToString() const;
  int32_t _bag_pos = 0;
  int32_t _count = 0;
};
// A new record starts as unread, so the caller has to set _state for a mail in another state
// before it goes to QueryNewMails.
struct ClientMail {
  static void Describe(Type<ClientMail>& type);
  std::string ToString() const;
  int32_t _id = 0;
  eMailState _state = eMailState::Unread;
};
// The constructor takes unit, area and point in the same order as the single form of
// SendUnitToAreaPoint, which makes it easy to move from one to the other.
struct SendUnitToAreaPointData {
  SendUnitToAreaPointData(int32_t unit_id, int32_t area_id, int32_t area_point_id)
      : _unit_id(unit_id), _area_id(area_id), _area_point_id(area_point_id) {}
  std::string ToString() const;
  int32_t _unit_id = 0;
  int32_t _area_id = 0;
  int32_t _area_point_id = 0;
};

/// Adds a skill loadout's "s" and "v" to a body.
static void AddSkillSequenceSettingToMessage(const Ref<Message>& msg, const Ref<struct SkillSequenceSetting>& sss);

// Player and units.
void SetMainPlayerName(std::string name, OnActionOver on_action_over);
// The callback type tells what a request reports: OnGetItemList receives items, while OnActionOver
// reports the end of the request.
void GetShengWangReward(int32_t zhenying_id, OnGetItemList on_get_item_list);
void GetTiLiData(OnActionOver on_action_over);
void SavePlayerPosition(int32_t map_asset_id, bool is_in, OnActionOver on_action_over);
void Gacha(int32_t gacha_id, int32_t gacha_time, OnActionOver on_action_over);
void GetFuLuState(OnActionOver on_action_over);
void RemoveFuLuState(int32_t id, OnActionOver on_action_over);
void ChangeDress(std::string dress_info, OnActionOver on_action_over);
void DrawQiWen(int32_t faqi_pos, OnActionOver on_action_over);
// Two bag positions side by side, the target first and the material second. Swapping them still
// compiles.
void EquipMingKe(int32_t bag_pos, int32_t mat_bag_pos, OnActionOver on_action_over);
void DuiHuan(std::string duihuanma, OnActionOver on_action_over);
void UnitUseDanYao(int32_t unit_id, int32_t danyao_id, int32_t count, OnActionOver on_action_over);
void GetOtherPlayer(OnActionOver on_action_over);
// Takes the unit first and then the position. The matching unequip call needs the unit alone.
void UnitEquipLingShou(int32_t unit_id, int32_t pos, OnActionOver on_action_over);
void UnitUnequipLingShou(int32_t unit_id, OnActionOver on_action_over);
void LockLingShou(int32_t pos, OnActionOver on_action_over);
void UnlockLingShou(int32_t pos, OnActionOver on_action_over);
void LingShouLevelUp(int32_t pos, OnActionOver on_action_over);
void LingShouGradeUp(int32_t pos, int32_t mat_pos, OnActionOver on_action_over);
void SellLingShou(int32_t pos, OnActionOver on_action_over);
// danyao_info is passed as finished text, so the caller has to put it together in the form the
// server expects.
void ResetDanYao(int32_t unit_id, std::string danyao_info, OnActionOver on_action_over);
// One request covers both directions, chosen by equip_or_unequip. It takes no callback, so the
// caller is not told through this call when it ends.
void UnitChangeEquip(int32_t unit_id, int32_t suit_index, int32_t slot, bool equip_or_unequip, int32_t equip_bag_pos,
                     bool swap);
// Here the type comes before the unit, the reverse of UnitEquipLingShou. Both are plain integers,
// so a wrong order goes unnoticed by the compiler. The XinFa and JueJi calls below follow the same
// order.
void UnitEquipGongFa(int32_t gf_type, int32_t unit_id, OnActionOver on_action_over);
void UnitUnequipGongFa(int32_t gf_type, int32_t unit_id, OnActionOver on_action_over);
void UnitEquipXinFa(int32_t xinfa_type, int32_t unit_id, OnActionOver on_action_over);
void UnitUnequipXinFa(int32_t xinfa_type, int32_t unit_id, OnActionOver on_action_over);
// Shares its parameters with the equip and unequip calls but takes an item callback, because its
// result is a list of items.
void YiWangGongFa(int32_t gf_type, int32_t unit_id, OnGetItemList on_get_item_list);
void YiWangXinFa(int32_t xinfa_type, int32_t unit_id, OnGetItemList on_get_item_list);
void GongFaLvUp(int32_t gongfa_type, int32_t unit_id, OnActionOver on_action_over);
// The only level-up call here that also takes a skill loadout. Naming the type with "struct" lets
// the declaration stand without the full definition.
void XinFaLvUp(int32_t xinfa_type, int32_t unit_id, Ref<struct SkillSequenceSetting> sss, OnActionOver on_action_over);
void GongFaTiXiLvUp(int32_t unit_id, OnActionOver on_action_over);
void UnitEquipJueJi(int32_t jueji_type, int32_t unit_id, OnActionOver on_action_over);
void UnitUnequipJueJi(int32_t jueji_type, int32_t unit_id, OnActionOver on_action_over);
void YiWangJueJi(int32_t jueji_type, int32_t unit_id, OnGetItemList on_get_item_list);
void JueJiLvUp(int32_t jueji_type, int32_t unit_id, OnActionOver on_action_over);
// The enum type protects only the first argument. The three integers after it, unit, type and
// level, can be mixed up without an error.
void SetGongFaLingLiLevel(eItemType gongfa_main_type, int32_t unit_id, int32_t gongfa_type, int32_t lingli_level,
                          OnActionOver on_action_over);
// Sends only the id of a loadout to make active, whereas SaveSkillSequenceSetting below takes the
// whole loadout.
void SetActiveSkillSequenceSettingId(int32_t unit_id, int32_t skill_sequence_setting_id, OnActionOver on_action_over);
void SaveSkillSequenceSetting(int32_t unit_id, Ref<struct SkillSequenceSetting> setting, OnActionOver on_action_over);
// The batch form of changing equipment for one unit and one suit. Unlike UnitChangeEquip it takes
// a callback.
void UnitBatchChangeEquips(int32_t unit_id, int32_t suit_index, ItemList equips, OnActionOver on_action_over);
void EquipXiLian(int32_t bag_pos, int32_t index, OnActionOver on_action_over);
void ShenBaoLevelUp(int32_t id, int32_t exp, OnActionOver on_action_over);
// No callback here either, so code that must wait for the result cannot do so through this call.
void UnitActivateEquipSuit(int32_t unit_id, int32_t suit_index);
void EquipPlusQuality(int32_t bag_pos, int32_t mat_bag_pos, int32_t count, OnActionOver on_action_over);
// The list of positions stands between the two docks: source, positions, target. One call covers a
// single pair of docks.
void TransferEquip(int32_t source_dock_id, std::vector<int32_t> bag_pos, int32_t target_dock_id,
                   OnActionOver on_action_over);
// Has the same parameters as EquipXiLian above but is a request of its own, so the two are easily
// confused at the call site.
void EquipXiLianSubmit(int32_t bag_pos, int32_t index, OnActionOver on_action_over);
// The caller passes no amount, only the callback.
void GainExp(OnActionOver on_action_over);
void UnitLevelUp(int32_t unit_id, OnActionOver on_action_over);
void UnitAddLingGen(int32_t unit_id, int32_t linggen_type, OnActionOver on_action_over);
void RebuildLingGen(int32_t unit_id, OnActionOver on_action_over);
void ResetLevel(int32_t unit_id, OnActionOver on_action_over);
void UnitUpgradeBenMing(int32_t unit_id, OnActionOver on_action_over);

// Bag, mail and achievements.
void SortBag(int32_t bag_index, OnGetItemList on_get_item_list);
void SellFaQi(std::vector<int32_t> item_id_list, OnGetItemList on_get_item_list);
// Items and counts travel in two separate lists, so the caller has to keep each item and its count
// at the same index. The types do not enforce equal lengths.
void SellBagItem(bool fenjie_or_sell, int32_t huishou_shop_id, int32_t bag_type, std::vector<int32_t> item_id_list,
                 std::vector<int32_t> item_count_list, OnGetItemList on_get_item_list);
void UseItem(int32_t item_pos, int32_t unit_id, int32_t ex_param, OnActionOver on_action_over);
void EquipLevelUp(int32_t bag_pos, int32_t mat_bag_pos, int32_t count, OnActionOver on_action_over);
// Reports items, while RemoveMail and ReadMail with the same list of ids report only the end of
// the request.
void GetMailAward(std::vector<int32_t> ids, OnGetItemList on_get_item_list);
void RemoveMail(std::vector<int32_t> ids, OnActionOver on_action_over);
void ReadMail(std::vector<int32_t> ids, OnActionOver on_action_over);
void CombineMat(int32_t id, int32_t mat_count, OnActionOver on_action_over);
void SubmitAchievement(int32_t achievement_id, int32_t value, OnActionOver on_action_over);
void GetAchievementAward(int32_t achievement_id, OnGetItemList on_get_item_list);
void EquipCombineZhenYuan(int32_t equip_bag_pos, int32_t zhenyuan_bag_pos, int32_t slot_id,
                          OnActionOver on_action_over);
// The positions arrive as one finished string, unlike the calls that take a vector, so the joining
// is left to the caller.
void BatUseItem(std::string item_pos_list_str, OnActionOver on_action_over);
void EquipLock(int32_t bag_pos, OnActionOver on_action_over);
void EquipUnlock(int32_t bag_pos, OnActionOver on_action_over);
void QueryNewMails(std::vector<ClientMail> client_mails, OnActionOver on_action_over);
// One value is shared by all the ids in the list. Achievements with different values need separate
// calls.
void BatchSubmitAchievement(std::vector<int32_t> achievement_ids, int32_t value, OnActionOver on_action_over);

// Quests, the world map, shops, formations, areas, the sect and forging.
void SubmitQuest(Ref<class QuestData> quest, bool only_report_or_finish, OnGetItemList call_back_func,
                 OnActionOver on_action_over, bool direct_finish);
void ActiveQuest(int32_t quest_id, OnActionOver on_action_over);
// The overloads that follow differ in how the assets are given and in the callback type. The
// callback argument must clearly be of one type, or the compiler cannot choose between them.
void GetMapAsset(int32_t asset_id, OnActionOver on_action_over);
void GetMapAsset(int32_t asset_id, OnGetItemList on_get_item_list);
/// Both callbacks: the items that a granted request adds, and the end of the request, whose code tells a
/// refusal (the item callback never runs then).
void GetMapAsset(int32_t asset_id, OnGetItemList on_get_item_list, OnActionOver on_action_over);
void GetMapAsset(std::vector<int32_t> asset_ids, OnActionOver on_action_over);
void GetMapAsset(std::vector<int32_t> asset_ids, OnGetItemList on_get_item_list);
// Gives each asset its own count: CountMapAsset(12, 3) stands for asset 12 with a count of 3. The
// plain id lists above have no place for a count.
void GetMapAsset(std::vector<CountMapAsset> count_asset_ids, OnActionOver on_action_over);
void GetMapAsset(std::vector<CountMapAsset> count_asset_ids, OnGetItemList on_get_item_list);
void LianDan(int32_t id, OnGetItemList on_get_item_list);
// cost_items is a list of bag positions with counts, passed by value, so the caller's own list is
// not altered.
void KillEnemy(int32_t enemy_id, int32_t lv, std::vector<KillEnemyCost> cost_items, OnActionOver on_action_over);
void BuyShopItem(int32_t shop_id, int32_t item_pos, int32_t count, OnGetItemList on_get_item_list);
void RefreshShop(int32_t shop_id, OnActionOver on_action_over);
void GetShopInfo(int32_t shop_id, OnActionOver on_action_over);
void BuyTiLi(OnActionOver on_action_over);
void BuyShopAllItem(int32_t shop_id, OnGetItemList on_get_item_list);
void ActivateZhenXing(int32_t zhenfa_id, OnActionOver on_action_over);
// Takes no callback, unlike ActivateZhenXing, so its end is not reported to the caller.
void SetupZhenXing(int32_t zhenfa_id, std::vector<int32_t> units);
void SendUnitToAreaPoint(int32_t unit_id, int32_t area_id, int32_t area_point_id, OnActionOver on_action_over);
// Sends several placements in one request, with one callback for the whole list and not one for
// each unit.
void SendUnitToAreaPoint(std::vector<SendUnitToAreaPointData> list, OnActionOver on_action_over);
// The unit id alone is enough; the caller does not name the area or point it stands on.
// ReleaseUnitOnBuilding works the same way.
void ReleaseUnitOnAreaPoint(int32_t unit_id, OnActionOver on_action_over);
void AreaPointLevelUp(int32_t area_id, int32_t area_point_id, OnActionOver on_action_over);
void GetAreaData(int32_t area_id, OnActionOver on_action_over);
void TakeAreaProfit(int32_t area_id, OnGetItemList on_get_item_list);
// Has the same signature as TakeAreaProfit but is a separate request. The compiler accepts either,
// so the choice needs care.
void TakeAreaProfitFinal(int32_t area_id, OnGetItemList on_get_item_list);
void AreaPointUnlock(int32_t area_id, int32_t area_point_id, OnActionOver on_action_over);
void SetMenPaiName(std::string name, OnActionOver on_action_over);
// Three plain integers in the order unit, building, position. GetBuildingProduct and the level-up
// call below take only the building.
void SendUnitToBuilding(int32_t unit_id, int32_t building_id, int32_t building_pos, OnActionOver on_action_over);
void ReleaseUnitOnBuilding(int32_t unit_id, OnActionOver on_action_over);
void GetBuildingProduct(int32_t building_id, OnActionOver on_action_over);
void BuildingLevelUp(int32_t building_id, OnActionOver on_action_over);
void ManufactureItems(int32_t building_id, int32_t item_uni_id, int32_t count, OnGetItemList on_get_item_list);
void ForgeItem(int32_t forge_recipe_id, OnGetItemList on_get_item_list);
void UnlockForgeRecipe(int32_t forge_recipe_id, OnActionOver on_action_over);
// Takes a type and the materials themselves, where ForgeItem above names a recipe by its id.
void ForgeItemFreely(int32_t type, ItemList mats, OnGetItemList on_get_item_list);
// Takes an item in place of the type number, with the materials still passed as a list. As with
// ForgeItem, the outcome arrives as items.
void ForgeItemYuanPei(Ref<class ItemBase> yuanpei, ItemList mats, OnGetItemList on_get_item_list);
