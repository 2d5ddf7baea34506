#include "game/story/story_apis.hpp"

#include "game/quests/talk.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_nodes.hpp"
#include "game/ui/dialogs/dialog_records.hpp"

#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/story/story_map_links.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"

namespace brevink::stories {

void DataApi::Describe(Type<DataApi>& type) {
  using A = DataApi;
  type.Method("Talk", &A::Talk)
      .Method("Page", &A::Page)
      .Method("QueryMainPlayerName", &A::QueryMainPlayerName)
      .Method("GetBagItemCount", &A::GetBagItemCount)
      .Method("SetClock", &A::SetClock)
      .Method("GetCurrentHuanQingMiJingLevel", &A::GetCurrentHuanQingMiJingLevel)
      .Method("SetHuanQingMiJingLevel", &A::SetHuanQingMiJingLevel)
      .Method("GetAchievementLevel", &A::GetAchievementLevel)
      .Method("GetHeroCountInCurrentZhenXing", &A::GetHeroCountInCurrentZhenXing)
      .Method("GetAsset", &A::GetAsset)
      .Method("GetRecordChestState", &A::GetRecordChestState);
}

void UiApi::Describe(Type<UiApi>& type) {
  using A = UiApi;
  type.Method("ShowTalk", &A::ShowTalk)
      .Method("ShowTalkChoice", &A::ShowTalkChoice)
      .Method("DismissTalk", &A::DismissTalk)
      .Method("ShowFullScreenStory", &A::ShowFullScreenStory)
      .Method("ShowStory", &A::ShowStory)
      .Method("InputPlayerName", &A::InputPlayerName)
      .Method("ShowVillage", &A::ShowVillage)
      .Method("ShowBlackMask", &A::ShowBlackMask)
      .Method("ShowBlackMaskAsync", &A::ShowBlackMaskAsync)
      .Method("EnterBlackMask", &A::EnterBlackMask)
      .Method("EnterBlackMaskAsync", &A::EnterBlackMaskAsync)
      .Method("ShowBlackScreenStory", &A::ShowBlackScreenStory)
      .Method("ExitBlackMask", &A::ExitBlackMask)
      .Method("ExitBlackMaskAsync", &A::ExitBlackMaskAsync)
      .Method("ShowTalkItem", &A::ShowTalkItem)
      .Method("HideTalkItem", &A::HideTalkItem)
      .Method("ShowShop", &A::ShowShop)
      .Method("ShowUnitShop", &A::ShowUnitShop)
      .Method("ShowBuGaoLan", &A::ShowBuGaoLan)
      .Method("ShowLianDanLu", &A::ShowLianDanLu)
      .Method("ShowDaDian", &A::ShowDaDian)
      .Method("ShowLianQiFang", &A::ShowLianQiFang)
      .Method("ShowLianQiFeiXing", &A::ShowLianQiFeiXing)
      .Method("ShowDengXianTai", &A::ShowDengXianTai)
      .Method("ShowShenNvXiang", &A::ShowShenNvXiang)
      .Method("ShowLianHuaXuanJing", &A::ShowLianHuaXuanJing)
      .Method("ShowLianHuaLingShi", &A::ShowLianHuaLingShi)
      .Method("ShowTutorialMove", &A::ShowTutorialMove)
      .Method("ShowJiuYouZhiMen", &A::ShowJiuYouZhiMen)
      .Method("CloseYouMing", &A::CloseYouMing);
}

void QuestApi::Describe(Type<QuestApi>& type) {
  type.Method("SubmitQuest", &QuestApi::SubmitQuest)
      .Method("ActivateQuest", &QuestApi::ActivateQuest)
      .Method("QueryQuestState", &QuestApi::QueryQuestState);
}

void AssetApi::Describe(Type<AssetApi>& type) {
  type.Method("SubmitAsset", &AssetApi::SubmitAsset).Method("SubmitAssetAsync", &AssetApi::SubmitAssetAsync);
}

void BattleApi::Describe(Type<BattleApi>& type) { type.Method("EnterBattle", &BattleApi::EnterBattle); }

void SoundApi::Describe(Type<SoundApi>& type) {
  type.Method("PlaySound", &SoundApi::PlaySound)
      .Method("PlayBackground", &SoundApi::PlayBackground)
      .Method("StopBackground", &SoundApi::StopBackground);
}

void EnvApi::Describe(Type<EnvApi>& type) {
  type.Method("GetTriggerMapAsset", &EnvApi::GetTriggerMapAsset).Method("GetStoryAsset", &EnvApi::GetStoryAsset);
}

void MapApi::Describe(Type<MapApi>& type) {
  type.Method("EnterMengJing", &MapApi::EnterMengJing)
      .Method("ExitFromHuanQingMiJing", &MapApi::ExitFromHuanQingMiJing);
}

void AchievementApi::Describe(Type<AchievementApi>& type) {
  type.Method("IsUnlocked", &AchievementApi::IsUnlocked).Method("GetProgress", &AchievementApi::GetProgress);
}

}  // namespace brevink::stories

namespace brevink::stories {

namespace {

constexpr float kMaskAlpha = 1;
constexpr int32_t kShenNvXiangArea = 1;

Routine WaitSeconds(float seconds) { co_await Seconds(seconds); }

template <class D>
Ref<D> Dialog() {
  return D::Instance();
}

}  // namespace

Ref<TalkContent> DataApi::Talk(std::string unit_name, std::string talk_content) {
  auto line = MakeRef<TalkContent>();
  line->_content = std::move(talk_content);
  line->_is_direct_content = true;
  if (const std::size_t bar = unit_name.find('|'); bar != std::string::npos) {
    line->_unit_name_override = unit_name.substr(bar + 1);
    unit_name.resize(bar);
  }
  if (unit_name.empty()) return line;
  const int32_t unit_id = GlobalUnit::Instance().FindUnitIdByName(unit_name);
  if (unit_id == 0) {
    LogError("cannot find unit for name: " + unit_name + ".");
  }
  line->_unit_index = unit_id;
  return line;
}

Ref<FullScreenStoryPageData> DataApi::Page(std::string image, std::string text) {
  auto page = MakeRef<FullScreenStoryPageData>();
  page->_image = std::move(image);
  page->_text = std::move(text);
  return page;
}

std::string DataApi::QueryMainPlayerName() {
  std::string name = MainPlayerName();
  LogInfo("QueryMainPlayerName: " + name);
  return name;
}

int32_t DataApi::GetBagItemCount(int32_t type, int32_t lv, int32_t uni_id) {
  Ref<EquipBag> bag = EquipBag::Instance();
  return bag ? bag->GetItemCount(static_cast<eItemType>(type), lv, uni_id) : 0;
}

void DataApi::SetClock(int32_t hour, int32_t minute, int32_t second) { SetDayClock(hour, minute, second); }

int32_t DataApi::GetCurrentHuanQingMiJingLevel() { return CurrentHuanQingMiJingLevel(); }

void DataApi::SetHuanQingMiJingLevel(int32_t level) { stories::SetHuanQingMiJingLevel(level); }

int32_t DataApi::GetAchievementLevel(int32_t achieve_id) {
  Handle<AchievementManager> achievements = AchievementManager::Instance();
  return achievements ? achievements->GetAchievementProgressById(achieve_id) : 0;
}

int32_t DataApi::GetHeroCountInCurrentZhenXing() { return HeroCountInActiveFormation(); }

void DataApi::GetAsset(int32_t asset_id, int32_t count) { RequestMapAsset(asset_id, count, nullptr); }

eMapAssetState DataApi::GetRecordChestState(int32_t asset_id) { return RecordChestState(asset_id); }

Ref<StoryNode> UiApi::ShowTalk(std::vector<Ref<TalkContent>> talk_contents) {
  return MakeRef<TalkStoryNode>(std::move(talk_contents));
}

Ref<TalkChoiceNode> UiApi::ShowTalkChoice(std::vector<Ref<TalkChoice>> choices) {
  return MakeRef<TalkChoiceNode>(std::move(choices));
}

Ref<StoryNode> UiApi::DismissTalk() { return MakeRef<DismissTalkStoryNode>(); }

Ref<FullScreenStoryNode> UiApi::ShowFullScreenStory(std::vector<Ref<FullScreenStoryPageData>> pages) {
  return MakeRef<FullScreenStoryNode>(std::move(pages));
}

Ref<StoryNode> UiApi::ShowStory(std::string title, std::string content) {
  return MakeRef<ShowStoryStoryNode>(std::move(title), std::move(content));
}

Ref<StoryNode> UiApi::InputPlayerName() { return MakeRef<InputPlayerNameStoryNode>(); }

void UiApi::ShowVillage(Handle<VillageDefine> village) { OpenVillage(village); }

void UiApi::ShowBlackMask(float time) {
  if (Handle<Utils> utils = Utils::Instance()) utils->ShowBlackMask(time, kMaskAlpha);
}

Ref<StoryNode> UiApi::ShowBlackMaskAsync(float time) {
  return MakeRef<YieldReturnStoryNode>([time]() -> Routine {
    UiApi().ShowBlackMask(time);
    return WaitSeconds(time);
  });
}

void UiApi::EnterBlackMask(float time) {
  if (Handle<Utils> utils = Utils::Instance()) utils->EnterBlackMask(time, "", kMaskAlpha);
}

Ref<StoryNode> UiApi::EnterBlackMaskAsync(float time) {
  return MakeRef<YieldReturnStoryNode>([time]() -> Routine {
    Handle<Utils> utils = Utils::Instance();
    return utils ? utils->EnterBlackMaskAsync(time, "", kMaskAlpha) : Routine();
  });
}

Ref<StoryNode> UiApi::ShowBlackScreenStory(float time, std::string story) {
  return MakeRef<YieldReturnStoryNode>([time, story]() -> Routine {
    Handle<Utils> utils = Utils::Instance();
    return utils ? utils->EnterBlackMaskAsync(time, story, kMaskAlpha) : Routine();
  });
}

void UiApi::ExitBlackMask(float time) {
  if (Handle<Utils> utils = Utils::Instance()) utils->ExitBlackMask(time);
}

Ref<StoryNode> UiApi::ExitBlackMaskAsync(float time) {
  return MakeRef<YieldReturnStoryNode>([time]() -> Routine {
    Handle<Utils> utils = Utils::Instance();
    return utils ? utils->ExitBlackMaskAsync(time) : Routine();
  });
}

void UiApi::ShowTalkItem(std::string path, std::string name) {
  if (Handle<TalkManager> talk = TalkManager::Instance()) talk->ShowTalkItem(path, name);
}

void UiApi::HideTalkItem() {
  if (Handle<TalkManager> talk = TalkManager::Instance()) talk->HideTalkItem();
}

void UiApi::ShowShop(std::vector<int32_t> shop_ids) {
  if (auto dlg = Dialog<ShopDlg>()) dlg->ShowShop(shop_ids);
}

void UiApi::ShowUnitShop() {
  if (auto dlg = Dialog<ShopUnitDlg>()) dlg->ShowUp();
}

void UiApi::ShowBuGaoLan(int32_t bugaolan_id, std::string title) {
  if (auto dlg = Dialog<BuGaoLanDlg>()) dlg->ShowUp(bugaolan_id, title);
}

void UiApi::ShowLianDanLu() {
  if (auto dlg = Dialog<LianDanDlg>()) dlg->ShowUp();
}

void UiApi::ShowDaDian(Handle<BuildingDefine> building) {
  if (auto dlg = Dialog<DaDianDlg>()) dlg->ShowUp(building);
}

void UiApi::ShowLianQiFang() {
  if (auto dlg = Dialog<LianQiDlg>()) dlg->ShowUp();
}

void UiApi::ShowLianQiFeiXing() {
  if (auto dlg = Dialog<LianQiFeiXingDlg>()) dlg->ShowUp();
}

void UiApi::ShowDengXianTai() {
  if (auto dlg = Dialog<DengXianTaiDlg>()) dlg->ShowUp();
}

void UiApi::ShowShenNvXiang() {
  if (auto dlg = Dialog<AreaDlg>()) dlg->ShowUp(kShenNvXiangArea);
}

void UiApi::ShowLianHuaXuanJing() {
  if (auto dlg = Dialog<LianHuaXuanJingDlg>()) dlg->ShowUp();
}

void UiApi::ShowLianHuaLingShi() {
  if (auto dlg = Dialog<HeChengLingShiDlg>()) dlg->ShowUp();
}

void UiApi::ShowTutorialMove() {
  if (auto dlg = Dialog<TutorialMoveDlg>()) dlg->ShowUp();
}

void UiApi::ShowJiuYouZhiMen() {
  if (auto dlg = Dialog<JiuYouZhiMenDlg>()) dlg->ShowUp();
}

void UiApi::CloseYouMing() {
  if (auto dlg = Dialog<YouMingXuanFuDlg>()) dlg->CloseDlg();
}

void QuestApi::SubmitQuest(int32_t quest_id) {
  if (Handle<QuestDataManager> quests = QuestDataManager::Instance()) quests->SubmitQuest(quest_id, nullptr);
}

void QuestApi::ActivateQuest(int32_t quest_id) {
  if (Handle<QuestDataManager> quests = QuestDataManager::Instance()) quests->ActiveQuest(quest_id, nullptr);
}

eQuestState QuestApi::QueryQuestState(int32_t quest_id) {
  Handle<QuestDataManager> quests = QuestDataManager::Instance();
  return quests ? quests->GetQuestState(quest_id) : eQuestState::None;
}

void AssetApi::SubmitAsset(int32_t asset_id) { RequestMapAsset(asset_id, 0, nullptr); }

Ref<SubmitAssetStoryNode> AssetApi::SubmitAssetAsync(int32_t asset_id) {
  return MakeRef<SubmitAssetStoryNode>(asset_id);
}

Ref<BattleStoryNode> BattleApi::EnterBattle(int32_t preset_enemy_id) {
  return MakeRef<BattleStoryNode>(preset_enemy_id);
}

void SoundApi::PlaySound(std::string sound_name, float delay) {
  if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySound(sound_name, delay);
}

void SoundApi::PlayBackground(std::string sound_name) {
  if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlayBackGround(sound_name);
}

void SoundApi::StopBackground() {
  if (Handle<SoundManager> sound = SoundManager::Instance()) sound->StopBackGround();
}

void MapApi::EnterMengJing() { TransportToMengJing(); }

void MapApi::ExitFromHuanQingMiJing() { TransportToYunHaiZhou(); }

bool AchievementApi::IsUnlocked(int32_t achievement_id) {
  Handle<AchievementManager> achievements = AchievementManager::Instance();
  Ref<AchievementData> record = achievements ? achievements->GetAchievementById(achievement_id) : nullptr;
  return record && record->IsUnlocked();
}

int32_t AchievementApi::GetProgress(int32_t achievement_id) {
  Handle<AchievementManager> achievements = AchievementManager::Instance();
  return achievements ? achievements->GetAchievementProgressById(achievement_id) : 0;
}

}  // namespace brevink::stories
