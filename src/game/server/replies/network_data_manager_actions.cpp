// The handlers of the reply actions for currencies, skins, counters, the bags, limits, map assets,
// shops, reputation, stamina, quests and formations.
#include <array>

#include <boost/json.hpp>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/items/item_links.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/player/shop_data.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/server/replies/reply_parsing.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/ui/reward_tips.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/text.hpp"

namespace brevink {

using replies::Guarded;
using replies::WithDialog;

namespace {

// SetItemLimit compares a quest item's _uni_id with this; a quest item with another id changes no
// limit.
constexpr int32_t kYouMingJieJingUniId = 1019;
// The divisors are float literals because integer division would turn each of these components
// into 0; 101 / 255.0f gives about 0.396.
const Color kShengWangRewardBg{101 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1.0f};

Handle<DataControl> Data() { return DataControl::Instance(); }

// This is a range test on the enum's numbers, so an enumerator whose value falls between the two
// ends counts as mirrored too. LoadAccount names the types of its bag stacks one by one, so a
// change to the mirrored set has to be made in both places.
bool IsMirroredHuoBi(int32_t type) {
  return type >= static_cast<int32_t>(eItemType::LingQi_Jin) && type <= static_cast<int32_t>(eItemType::XinFaXiuWei);
}

/// An item of the server's text; null, with an error, when the hot-update parser rejects it or fails
/// on it, so that one bad entry of a list costs only itself.
Ref<ItemBase> ParseServerItem(const std::string& text) {
  Ref<ItemBase> item;
  if (!Guarded([&] { return "an item text of the server fails the item parser: " + text; },
               [&] { item = item_links::ParseItem(text); })) {
    return {};
  }
  // The parser can also turn a text down by returning null, which ends the lambda normally, so
  // this case needs its own message.
  if (!item) LogError("an item text of the server does not parse: " + text);
  return item;
}

/// "pos#rest" with a position of 0 or more; none otherwise. The rest is a view into `entry`.
std::optional<std::pair<int32_t, std::string_view>> PositionAndText(std::string_view entry) {
  std::array<std::string_view, 2> parts;
  // An entry without '#' stops here: "3#abc" gives position 3 and the text "abc", while "abc"
  // alone gives none.
  if (SplitView(entry, '#').Into(parts) != parts.size()) return std::nullopt;
  // The fallback of -1 sends a malformed position into the range rejected below; a fallback of 0
  // would make it address the first slot.
  int32_t pos = TolerantInt(parts[0], -1);
  if (pos < 0) return std::nullopt;
  return std::pair{pos, parts[1]};
}

/// Applies a list of bag entries: on a load each entry is an item at its own index; on an update each
/// "pos#item" puts the item at pos, and `placed` follows for it; otherwise each entry is a position that
/// `remove` empties.
template <class Placed, class Remove>
void ApplyBagEntries(std::string_view action_v, eOpType op_type, Placed placed, Remove remove) {
  std::string item_text;  // one buffer for the item parser's texts
  std::size_t index = 0;
  for (std::string_view entry : SplitView(action_v, ',')) {
    // The index moves on before the check for an empty entry, because an empty entry stands for an
    // empty slot: in "a,,b" the item b lands at index 2, not 1.
    const std::size_t at = index++;
    if (entry.empty()) continue;
    if (op_type == eOpType::Load) {
      // The parser takes a std::string, so the view is copied into the shared buffer. Neither
      // `placed` nor the dialogs run on a load.
      item_text.assign(entry);
      if (Ref<ItemBase> item = ParseServerItem(item_text))
        WithDialog<EquipBag>([&](EquipBag& bag) { bag.AddItem(item, static_cast<int32_t>(at), true); });
    } else if (op_type == eOpType::Update) {
      auto update = PositionAndText(entry);
      // A malformed update costs only its own entry; the ones after it are still applied.
      if (!update) continue;
      item_text.assign(update->second);
      Ref<ItemBase> item = ParseServerItem(item_text);
      if (!item) continue;
      // The bag gets the item before `placed` runs, so the recalculation and the dialog updates
      // made there follow the change of the bag.
      WithDialog<EquipBag>([&](EquipBag& bag) { bag.AddItem(item, update->first, false); });
      placed(item);
    } else {
      // Every kind other than Load and Update ends here, with a bare position and no '#'. The
      // fallback of -1 keeps a malformed entry from removing the item at slot 0.
      int32_t pos = TolerantInt(entry, -1);
      if (pos >= 0) remove(pos);
    }
  }
}

}  // namespace

// Each entry is "type^total^added". The total goes in as the new balance and the added part only
// reports the change: with a total of 500 and an added part of 20, the account is given 500 and
// the bag records a gain of 20.
void NetworkDataManager::SetHuoBi(std::string_view action_v) {
  for (std::string_view entry : SplitView(action_v, ',')) {
    std::array<std::string_view, 3> fields;
    // An entry without exactly three fields is dropped before anything is stored.
    if (SplitView(entry, '^').Into(fields) != fields.size()) continue;
    int32_t type = TolerantInt(fields[0]);
    int32_t total = TolerantInt(fields[1]);
    int32_t added = TolerantInt(fields[2]);
    Data()->SetHuoBi(static_cast<eItemType>(type), total, added);
    // Spending arrives with an added part of zero or less, which must not be recorded as a gain.
    if (added > 0)
      WithDialog<EquipBag>([&](EquipBag& bag) { bag.RecordAddedHuoBi(static_cast<eItemType>(type), added); });
    if (IsMirroredHuoBi(type)) {
      // The bag's stack carries the whole balance, not the added part. The position -1 names no
      // slot, the same call that LoadAccount makes for its stacks.
      auto mirror = MakeRef<Mat>(static_cast<eItemType>(type), 0, 0, total);
      WithDialog<EquipBag>([&](EquipBag& bag) { bag.AddItem(mirror, -1, true); });
    }
  }
  // This check runs once after the loop, so it follows the last balance of the list.
  WithDialog<HeroInfoDlg>([](HeroInfoDlg& hero) { hero.CheckLevelUpRedPoint(); });
}

void NetworkDataManager::UpdateRongLianLeftQuality(std::string_view action_v) {
  Data()->UpdateRongLianLeftQuality(TolerantInt(action_v));
}

void NetworkDataManager::SetShenBao(std::string_view action_v, eOpType op_type) {
  // The view is copied once into a string that serves both the log line and the link.
  const std::string text(action_v);
  LogInfo("load shenbao:" + text);
  player_links::SetShenBao(text, op_type == eOpType::Load);
}

// The kind of change is ignored, so a load (code 30) clears nothing first: a skin missing from the
// list keeps the state it had. Entries are "skin^state" separated by '|'.
void NetworkDataManager::SetSkin(std::string_view action_v, eOpType) {
  LogInfo("load Skin:" + std::string(action_v));
  for (std::string_view entry : SplitView(action_v, '|')) {
    if (entry.empty()) continue;
    std::array<std::string_view, 2> fields;
    if (SplitView(entry, '^').Into(fields) != fields.size()) continue;
    // ParseInt32 raises on a malformed number, and the guard around each entry lets the remaining
    // skins through.
    Guarded("a skin state is skipped: " + std::string(entry),
            [&] { Data()->SetSkinState(ParseInt32(fields[0]), ParseInt32(fields[1])); });
  }
  WithDialog<ActivityDlg>([](ActivityDlg& activity) { activity.RefreshBuySkinBtn(); });
}

void NetworkDataManager::UnlockSkin(std::string_view action_v) {
  if (action_v.empty()) return;
  LogWarning("unlock Skin:" + std::string(action_v));
  // This parse stands outside any guard and before the first change, so a malformed id fails the
  // whole action with no state touched.
  int32_t skin_id = ParseInt32(action_v);
  // The state is stored before the table lookup. A skin without a table row therefore still gets
  // state 0, but no tip, no red point mark and no refresh of the dialogs.
  Data()->SetSkinState(skin_id, 0);
  Ref<SkinDataStatic> skin = GlobalSkinTable::Instance().SeekData(skin_id);
  if (!skin) return;
  Ref<UnitDataStatic> unit = GlobalUnit::Instance().SeekData(skin->unit_id);
  // A skin whose unit has no row still gets its tip, with an empty unit name.
  std::string unit_name = unit ? unit->GetName() : std::string();
  Utils::Instance()->ShowTip(Format(LocalizationService::Get("tip_unlock_skin"), unit_name, skin->name));
  // The key holds both ids, so the mark belongs to one skin of one unit: unit 12 with skin 1203
  // gives "skin_red_point_12_1203".
  MyPlayerPrefs::UserInstance().SetInt(Format("skin_red_point_{0}_{1}", skin->unit_id, skin_id), 1);
  WithDialog<HeroInfoDlg>([](HeroInfoDlg& hero) { hero.RefreshUnit(); });
  WithDialog<ActivityDlg>([](ActivityDlg& activity) { activity.RefreshBuySkinBtn(); });
}

// The load flag has no effect here; codes 35 and 36 both overwrite the stored value.
void NetworkDataManager::SetForgeWearout(std::string_view action_v, bool) {
  Data()->SetForgeWearout(TolerantInt(action_v));
}

void NetworkDataManager::SetKillReward(std::string_view action_v, bool) {
  player_links::LoadKillRewardText(std::string(action_v));
}

void NetworkDataManager::SetCounter(std::string_view action_v, eOpType op_type) {
  Handle<DataControl> data = Data();
  // A load replaces the whole set, so an empty load leaves no counters, while an update touches
  // only the counters it lists.
  if (op_type == eOpType::Load) data->ClearAllCounter();
  for (std::string_view entry : SplitView(action_v, '|')) {
    if (entry.empty()) continue;
    std::array<std::string_view, 2> fields;
    if (SplitView(entry, '^').Into(fields) < fields.size()) {
      LogError("a counter entry without its value is skipped: " + std::string(entry));
      continue;
    }
    data->SetCounter(TolerantInt(fields[0]), TolerantInt(fields[1]));
  }
}

void NetworkDataManager::SetEquipBag(std::string_view action_v, eOpType op_type) {
  ApplyBagEntries(
      action_v, op_type,
      [](const Ref<ItemBase>& item) {
        // FindHeroByEquip takes two slot variables; only the unit it returns is used here.
        int32_t slot_0 = -1;
        int32_t slot_1 = -1;
        // An item updated in place may be worn, and then its wearer's state has to be calculated
        // again from the new item.
        if (Handle<UnitControl> wearer = Data()->FindHeroByEquip(item, slot_0, slot_1)) wearer->CalcUnitState();
        // Both dialogs are told of the new item, since an update puts a newly parsed object at the
        // position.
        WithDialog<HeroInfoDlg>([&](HeroInfoDlg& hero) { hero.UpdateChooseEquipItem(item); });
        WithDialog<ChooseEquipDlg>([&](ChooseEquipDlg& chooser) { chooser.UpdateChooseEquipItem(item); });
        WithDialog<EquipBag>([](EquipBag& bag) { bag.SetSortFlag(eEquipBagSortFlags::Equip); });
      },
      [](int32_t pos) { WithDialog<EquipBag>([&](EquipBag& bag) { bag.RemoveItem(pos); }); });
}

// Shares the entry formats of SetEquipBag, but nothing follows a placed item and a removal goes to
// RemoveMat instead of RemoveItem.
void NetworkDataManager::LoadMatBag(std::string_view action_v, eOpType op_type) {
  ApplyBagEntries(
      action_v, op_type, [](const Ref<ItemBase>&) {},
      [](int32_t pos) { WithDialog<EquipBag>([&](EquipBag& bag) { bag.RemoveMat(pos); }); });
  // Both refreshes run once after the list and for each kind of change, removals included.
  player_links::RefreshAutoUseShow();
  WithDialog<HeroInfoDlg>([](HeroInfoDlg& hero) { hero.CheckLevelUpRedPoint(); });
}

void NetworkDataManager::LoadCombineState(std::string_view action_v, eOpType op_type) {
  AccountData& account = Data()->_account;
  // Only a load starts from an empty state; an update merges its "key^state" pairs into what is
  // there.
  if (op_type == eOpType::Load) account.ClearCombineState();
  for (std::string_view entry : SplitView(action_v, '|')) {
    if (entry.empty()) continue;
    std::array<std::string_view, 2> fields;
    if (SplitView(entry, '^').Into(fields) == fields.size())
      account.SetCombineState(TolerantInt(fields[0]), TolerantInt(fields[1]));
  }
}

// The items go to the dialog alone; this handler puts nothing into the bag. An entry that fails to
// parse shortens the list, and the dialog is notified even when the list ends up empty.
void NetworkDataManager::NotifyGacha(std::string_view action_v) {
  ItemList items;
  for (const std::string& entry : Split(action_v, ','))
    if (!entry.empty())
      if (Ref<ItemBase> item = ParseServerItem(entry)) items.push_back(item);
  WithDialog<DengXianTaiDlg>([&](DengXianTaiDlg& dialog) { dialog.NotifyGachaItems(items); });
}

void NetworkDataManager::SetItemLimit(std::string_view action_v) {
  AccountData& account = Data()->_account;
  for (const std::string& entry : Split(action_v, '|')) {
    if (entry.empty()) continue;
    Ref<ItemBase> item = ParseServerItem(entry);
    if (!item) continue;
    // The item text serves as a carrier here: its type picks the limit and its count is the new
    // value. A LingQi_Jin item with count 300 sets _lingqi_jin_limit to 300. Limits that the list
    // does not name keep their values.
    switch (item->_type) {
      case eItemType::LingQi_Jin: account._lingqi_jin_limit = item->_count; break;
      case eItemType::LingQi_Mu: account._lingqi_mu_limit = item->_count; break;
      case eItemType::LingQi_Shui: account._lingqi_shui_limit = item->_count; break;
      case eItemType::LingQi_Huo: account._lingqi_huo_limit = item->_count; break;
      case eItemType::LingQi_Tu: account._lingqi_tu_limit = item->_count; break;
      case eItemType::XinFaXiuWei: account._xiuwei_limit = item->_count; break;
      case eItemType::QuestItem:
        if (item->_uni_id == kYouMingJieJingUniId) account._youming_jiejing_limit = item->_count;
        break;
      default: break;
    }
  }
  player_links::RefreshDailyLimitShow();
}

void NetworkDataManager::LoadMapAssetInfo(std::string_view action_v, eOpType op_type) {
  for (const std::string& entry : Split(action_v, '|')) {
    if (entry.empty()) continue;
    Guarded("a map asset state is skipped: " + entry, [&] {
      if (op_type == eOpType::Remove) {
        // A removal is a bare id with no '^', so it is handled before the split and stored as
        // state "-1".
        player_links::SetMapAssetState(ParseInt32(entry), "-1", true);
        return;
      }
      std::vector<std::string> fields = Split(entry, '^');
      // This return leaves only the lambda, so the loop goes on with the next entry.
      if (fields.size() != 2) return;
      player_links::SetMapAssetState(ParseInt32(fields[0]), fields[1], op_type == eOpType::Load);
    });
  }
}

// Each entry is one chest id that gets marked as used. The kind is ignored, so a load does not
// reset chests marked earlier.
void NetworkDataManager::LoadDailyChestInfo(std::string_view action_v, eOpType) {
  for (const std::string& entry : Split(action_v, ','))
    if (!entry.empty())
      Guarded("a daily chest is skipped: " + entry, [&] { player_links::SetDailyChestUsed(ParseInt32(entry)); });
}

void NetworkDataManager::LoadShopInfo(std::string_view action_v, eOpType op_type) {
  // On a load all the fields together describe one shop. On an update there must be exactly two,
  // "shop_pos#item": "7_3#abc" is item text "abc" for position 3 of shop 7. The item text may
  // therefore hold no '_' itself.
  std::vector<std::string> fields = Split(action_v, '_');
  Handle<ShopManager> shops = ShopManager::Instance();
  if (op_type == eOpType::Load) {
    Ref<ShopData> shop = ShopData::Load(fields);
    // A shop or item that does not load leaves the handler here, before the stored shops and the
    // activity buttons are touched.
    if (!shop) return;
    shops->SetShop(shop->_id, shop);
  } else {
    if (fields.size() != 2) return;
    int32_t shop_id = TolerantInt(fields[0]);
    auto update = PositionAndText(fields[1]);
    if (!update) return;
    Ref<ShopItemData> item = ShopItemData::Load(update->second, update->first, eShopItemPriceType::Total);
    if (!item) return;
    WithDialog<ShopDlg>([&](ShopDlg& dialog) {
      dialog.AddItem(item->_product, item->_price, item->_pos, item->_price_type);
      // The dialog is laid out again after the item is in, so that the layout counts it.
      dialog.Reposition();
    });
    shops->UpdateShopItem(shop_id, item);
  }
  WithDialog<ActivityDlg>([](ActivityDlg& activity) { activity.RefreshShopButtons(); });
}

void NetworkDataManager::LoadShengWangInfo(std::string_view action_v, eOpType op_type) {
  Handle<DataControl> data = Data();
  const bool is_update = op_type == eOpType::Update;
  // Once the list is cleared, a load builds it anew from its entries; an update changes known
  // records in place and appends new ones.
  if (op_type == eOpType::Load) data->_account._shengwangs.clear();
  const GlobalShengWangTable& table = GlobalShengWangTable::Instance();
  for (std::string_view entry : SplitView(action_v, ',')) {
    Ref<ShengWangData> parsed = ShengWangData::LoadFromStrStateful(entry);
    if (!parsed) continue;
    std::string name = ShengWangData::GetZhenYingName(parsed->_id);
    int32_t gain = 0;
    if (Ref<ShengWangData> known = data->SeekShengWang(parsed->_id)) {
      // Both levels and the gain must be taken before the known record is overwritten below;
      // afterwards old and new value would be equal. With a known value of 90 and a parsed one of
      // 130, the gain is 40.
      int32_t old_lv = table.GetlvByValue(parsed->_id, known->_value);
      int32_t new_lv = table.GetlvByValue(parsed->_id, parsed->_value);
      gain = parsed->_value - known->_value;
      known->_value = parsed->_value;
      known->_reward_state = parsed->_reward_state;
      // A drop in level changes the record without a tip.
      if (new_lv > old_lv) {
        WithDialog<ShengWangLvUpTipDlg>([&](ShengWangLvUpTipDlg& tip) {
          tip.ShowUp(Format(LocalizationService::Get("ui_shengwang_lvup"), name),
                     LocalizationService::Get("ui_shengwang" + std::to_string(old_lv)),
                     LocalizationService::Get("ui_shengwang" + std::to_string(new_lv)));
        });
      }
    } else {
      data->_account._shengwangs.push_back(parsed);
      // Only an update announces a new record, and its whole value counts as the gain. A load
      // appends without a word, or each login would show tips for old records.
      if (is_update) {
        Utils::Instance()->ShowTip(Format(LocalizationService::Get("tip_open_shengwang"), name));
        gain = parsed->_value;
      }
    }
    // A loss leaves the gain negative and shows no reward.
    if (is_update && gain > 0) {
      if (Handle<MapRewardManager> rewards = MapRewardManager::Instance()) {
        Handle<GlobalThings> things = GlobalThings::Instance();
        // The reward is still shown without GlobalThings, then with a null icon.
        rewards->ShowReward(things ? things->_shengwang_icon : Ref<Texture>(), kShengWangRewardBg,
                            Format(LocalizationService::Get("ui_get_shengwang_detail"), name, gain),
                            LocalizationService::Get("ui_get_shengwang"), 0);
      }
    }
    // This reads the parsed record, which holds the new value in both branches above.
    if (parsed->_id == GlobalShengWangTable::YunHaiZhouZhenYingId) player_links::SetYunHaiZhouShengWang(parsed->_value);
  }
  player_links::RefreshDailyLimitShow();
}

void NetworkDataManager::LoadFreeForge(std::string_view action_v, eOpType) {
  // The whole text is one number, not a list.
  Data()->_account._forge_lv = TolerantInt(action_v);
}

void NetworkDataManager::LoadForgeRecipe(std::string_view, eOpType) {}

void NetworkDataManager::LoadTiLiData(std::string_view action_v) {
  Ref<TiLiData> tili = TiLiData::LoadFromString(action_v);
  // A text that does not load leaves the stored TiLi as it was.
  if (!tili) return;
  Data()->SetTiLi(*tili);
  // The delta is used only for the record of gains, and only when positive; the value itself was
  // stored in full above.
  if (tili->_delta > 0)
    WithDialog<EquipBag>([&](EquipBag& bag) { bag.RecordAddedHuoBi(eItemType::TiLi, tili->_delta); });
}

void NetworkDataManager::LoadQuest(std::string_view action_v, eOpType op_type) {
  const std::string text(action_v);
  switch (op_type) {
    case eOpType::Load: player_links::LoadAllQuest(text); break;
    case eOpType::Update: player_links::UpdateQuest(text); break;
    // The codes 401 to 403 give Load, Update and Remove, so the default is the removal.
    default: player_links::RemoveQuest(text); break;
  }
}

void NetworkDataManager::LoadZhenXing(std::string_view action_v, eOpType op_type) {
  const std::string text(action_v);
  LogInfo("load zhenxing:" + text);
  WithDialog<ZhenXingDlg>([&](ZhenXingDlg& dialog) {
    if (op_type == eOpType::Load)
      dialog.LoadAllZhenXing(text);
    else
      dialog.UpdateZhenXing(text);
  });
  // The units are reloaded after the dialog has taken the new text, so the order of the two steps
  // matters.
  player_links::ReloadAllUnit();
}

void NetworkDataManager::ActivateZhenXing(std::string_view action_v) {
  LogInfo("activate zhenxing:" + std::string(action_v));
  // This is the same field that ParseAccount fills from the schema key "fm".
  Data()->_account._zhenfa_id = TolerantInt(action_v);
}

}  // namespace brevink
