/*
 * Forwards requests from map objects to the managers and dialogs that serve them. Targets are
 * looked up at each call and nothing is cached here, so a manager that appears later is picked up
 * by the next call. Where a target is checked and found absent, the functions mostly do nothing or
 * return zero, false or an empty value. The talk functions differ: they still run the caller's
 * callback, so that a sequence waiting on the talk can go on.
 */
#include "game/map/world/map_links.hpp"

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/craft.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "game/ui/dialogs/shop.hpp"
#include "game/ui/reward_tips.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink::map_links {

namespace {

constexpr int32_t kTuMoLingState = 101;  // the map state of the demon-slaying token

}  // namespace

void ShowTip(const std::string& key) { ShowTipText(LocalizationService::Get(key)); }

void ShowTipText(const std::string& text) {
  if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ShowTip(text);
}

// Without Utils the object is simply activated, so the dialog still appears but bypasses the popup
// handling.
void PopupDialog(Handle<GameObject> dialog) {
  if (Handle<Utils> utils = FindQuietly<Utils>()) {
    utils->PopupDialog(std::move(dialog), false, false, false);
  } else if (dialog) {
    dialog->SetActive(true);
  }
}

// HasInstance is tested first, so Instance() is reached only when a bag exists. With no bag the
// answer is false, as for a bag with room.
bool IsBagAlmostFull() { return EquipBag::HasInstance() && EquipBag::Instance()->IsBagAlmostFull(); }

// item_type must be the number of an eItemType, as the cast checks nothing. A result of 0 can also
// mean that there is no bag.
int32_t BagItemCount(int32_t item_type, int32_t level, int32_t uni_id) {
  if (!EquipBag::HasInstance()) return 0;
  return EquipBag::Instance()->GetItemCount(static_cast<eItemType>(item_type), level, uni_id);
}

void OpenBag() {
  if (EquipBag::HasInstance()) EquipBag::Instance()->ShowUp();
}

// 0 stands for missing player data.
int32_t PlayerUnitMaxLv() {
  Handle<DataControl> data = FindQuietly<DataControl>();
  return data ? data->GetPlayerUnitMaxLv() : 0;
}

// Passes three gates in turn: a record for the token's state, its auto-use flag, and a position in
// the bag. Position 0 is a valid answer, so callers must test the optional itself and not the
// number inside it.
std::optional<int32_t> AutoUseTuMoLingBagPos() {
  Handle<FuLuManager> talismans = FindQuietly<FuLuManager>();
  Ref<MatCountFuLuData> token = talismans ? talismans->SeekMatCountFuLuData(kTuMoLingState) : nullptr;
  if (!token || !token->_auto_use) return std::nullopt;
  // A record left over from a material the bag no longer holds has no position to pay from.
  const int32_t bag_pos = token->GetBagPos();
  if (bag_pos < 0) return std::nullopt;
  return bag_pos;
}

bool IsAllowUseTuMoLingInMap(int32_t map_id) { return FuLuManager::IsAllowUseTuMoLingInMap(map_id); }

// GlobalThings supplies only the picture: without it the toast is still requested, with a null
// texture. Without the reward manager nothing is shown.
void ShowTuMoLingToast() {
  Handle<MapRewardManager> rewards = FindQuietly<MapRewardManager>();
  if (!rewards) return;
  Handle<GlobalThings> things = GlobalThings::Instance();
  rewards->ShowReward(things ? things->_tex_tumoling : nullptr, Color(0, 0, 0, 0),
                      LocalizationService::Get("ui_use_tumoling"), LocalizationService::Get("ui_use_item"), 0);
}

Handle<GameObject> MapKillEnemyEffect() {
  Handle<GlobalThings> things = GlobalThings::Instance();
  return things ? things->_map_kill_enemy_effect : Handle<GameObject>();
}

// When the id is empty or there is no story manager, on_story_over is not called, unlike the
// callback of ShowTalk. A caller must not count on it to continue in those cases.
void PlayStory(const std::string& story_id, Handle<MapAssetDefine> map_asset, Handle<StoryAssetDefine> story_asset,
               Delegate<void()> on_story_over) {
  if (story_id.empty()) return;
  if (Handle<StoryManager> stories = StoryManager::Instance()) {
    stories->Play(
        MakeRef<StoryContext>(story_id, std::move(on_story_over), std::move(map_asset), std::move(story_asset)));
  }
}

// With no story manager, every id counts as not existing.
bool StoryExists(const std::string& story_id) {
  Handle<StoryManager> stories = FindQuietly<StoryManager>();
  return stories && stories->CheckStoryExist(story_id);
}

// Without a quest manager this returns false and leaves on_story_over uncalled, so the caller has
// to carry on by itself.
bool TryQuestStory(int32_t asset_id, Handle<MapAssetDefine> map_asset, Delegate<void()> on_story_over) {
  Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>();
  return quests && quests->CheckQuestStory(asset_id, std::move(map_asset), std::move(on_story_over));
}

// With no talk manager the callback runs at once, before this function returns, so callers must be
// ready for it to fire inside the call. The delegate is moved only in the other branch and is
// still intact here.
void ShowTalk(const std::string& talk_text, Delegate<void()> on_talk_over) {
  Handle<TalkManager> talks = FindQuietly<TalkManager>();
  if (talks) {
    talks->ShowTalk(talk_text, std::move(on_talk_over), false);
  } else if (on_talk_over) {
    on_talk_over();
  }
}

// Keeps the same callback rule as ShowTalk, for lines that are already built.
void ShowTalkLines(std::vector<Ref<TalkContent>> talks, Delegate<void()> on_talk_over) {
  Handle<TalkManager> talk_manager = FindQuietly<TalkManager>();
  if (talk_manager) {
    talk_manager->ShowTalk(std::move(talks), std::move(on_talk_over), false);
  } else if (on_talk_over) {
    on_talk_over();
  }
}

// This and the dialog openers below do nothing when Instance() gives no dialog, and the caller
// gets no sign of it.
void ShowFuBenDlg(Handle<FuBenDefine> fuben, bool is_from_yunhaitu) {
  if (Ref<FuBenDlg> dialog = FuBenDlg::Instance()) dialog->ShowUp(std::move(fuben), is_from_yunhaitu);
}
void ShowYouMingXuanFuDlg(Handle<FuBenDefine> fuben) {
  if (Ref<YouMingXuanFuDlg> dialog = YouMingXuanFuDlg::Instance()) dialog->ShowUp(std::move(fuben));
}
void ShowSuoYaoTaDlg() {
  if (Ref<SuoYaoTaDlg> dialog = SuoYaoTaDlg::Instance()) dialog->ShowUp();
}
void ShowRewardDlg(std::vector<Ref<ItemBase>> items) {
  if (Ref<GetRewardDlg> dialog = GetRewardDlg::Instance()) dialog->ShowUp(std::move(items));
}
void ShowAreaPointDlg(int32_t area_point_id, Handle<EnemyGroupDefine> unlock_enemy) {
  if (Ref<AreaPointDlg> dialog = AreaPointDlg::Instance()) dialog->ShowUp(area_point_id, std::move(unlock_enemy));
}
void ShowBuGaoLanDlg(int32_t building_id, const std::string& title) {
  if (Ref<BuGaoLanDlg> dialog = BuGaoLanDlg::Instance()) dialog->ShowUp(building_id, title);
}
void ShowShopDlg(std::vector<int32_t> shop_ids) {
  if (Ref<ShopDlg> dialog = ShopDlg::Instance()) dialog->ShowShop(std::move(shop_ids));
}
void ShowShopUnitDlg() {
  if (Ref<ShopUnitDlg> dialog = ShopUnitDlg::Instance()) dialog->ShowUp();
}
void ShowDaDianDlg(Handle<BuildingDefine> building) {
  if (Ref<DaDianDlg> dialog = DaDianDlg::Instance()) dialog->ShowUp(std::move(building));
}
void ShowLianDanDlg() {
  if (Ref<LianDanDlg> dialog = LianDanDlg::Instance()) dialog->ShowUp();
}
void ShowLianQiFreeDlg() {
  if (Ref<LianQiFreeDlg> dialog = LianQiFreeDlg::Instance()) dialog->ShowUp();
}
void ShowRongLianDlg() {
  if (Ref<RongLianDlg> dialog = RongLianDlg::Instance()) dialog->ShowUp();
}
void ShowQiWenDlg() {
  if (Ref<QiWenDlg> dialog = QiWenDlg::Instance()) dialog->ShowUp();
}
void ShowLianGongDianDlg(int32_t building_id) {
  if (Ref<LianGongDianDlg> dialog = LianGongDianDlg::Instance()) dialog->ShowUp(building_id);
}
// Queries the dialog object for data without calling ShowUp. An empty list means either no such
// chests or no dialog.
std::vector<int32_t> LianGongDianNormalStateChestIds(int32_t building_id) {
  Ref<LianGongDianDlg> dialog = LianGongDianDlg::Instance();
  return dialog ? dialog->GetNormalStateChestIds(building_id) : std::vector<int32_t>();
}

}  // namespace brevink::map_links
