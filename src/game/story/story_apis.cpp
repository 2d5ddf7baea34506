/*
 * Gives story scripts named entry points and turns each call into a call on a game manager or a
 * free function of the story or map side. Managers are looked up on every call and none is kept,
 * so a call made while a manager is absent does nothing or returns 0, false or None. Scripts
 * therefore cannot tell "no manager" from a genuine zero. Calls that return a story node only
 * build it with its id; the others forward before they return. The objects here hold no state
 * between calls.
 */
#include "game/story/story_apis.hpp"

#include "game/core/sound_manager.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_map_links.hpp"
#include "game/story/story_nodes.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/dialog_records.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"

namespace brevink::stories {

void DataApi::Describe(Type<DataApi>& type) {
  using A = DataApi;
  // Scripts reach a method by the string, not by the C++ name, so a C++ rename must leave the
  // string as it is.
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
  // Only the getters are registered; the two handles themselves are not exposed as fields.
  type.Method("GetTriggerMapAsset", &EnvApi::GetTriggerMapAsset).Method("GetStoryAsset", &EnvApi::GetStoryAsset);
}

void MapApi::Describe(Type<MapApi>& type) {
  type.Method("EnterMengJing", &MapApi::EnterMengJing)
      .Method("ExitFromHuanQingMiJing", &MapApi::ExitFromHuanQingMiJing);
}

void AchievementApi::Describe(Type<AchievementApi>& type) {
  type.Method("IsUnlocked", &AchievementApi::IsUnlocked).Method("GetProgress", &AchievementApi::GetProgress);
}

// Builds a line whose text is used as given. For "Li|Stranger" the unit looked up is "Li" and the
// shown name is "Stranger"; for "|Stranger" there is no lookup at all, only the shown name.
Ref<TalkContent> DataApi::Talk(std::string unit_name, std::string talk_content) {
  auto line = MakeRef<TalkContent>();
  line->_content = std::move(talk_content);
  line->_is_direct_content = true;
  // The first bar splits the name, so "A|B|C" shows "B|C". The override has to be copied out
  // before resize cuts that part off.
  if (const std::size_t bar = unit_name.find('|'); bar != std::string::npos) {
    line->_unit_name_override = unit_name.substr(bar + 1);
    unit_name.resize(bar);
  }
  // An empty speaker is legal and logs nothing; _unit_index keeps its default.
  if (unit_name.empty()) return line;
  const int32_t unit_id = GlobalUnit::Instance().FindUnitIdByName(unit_name);
  if (unit_id == 0) {
    LogError("cannot find unit for name: " + unit_name + ".");
  }
  // Also reached after a failed lookup, which stores 0: a misspelt name costs an error in the log,
  // but the script still gets a usable line.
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

// The script passes the item type as a plain integer, cast here without a range check. A missing
// bag counts as 0 items.
int32_t DataApi::GetBagItemCount(int32_t type, int32_t lv, int32_t uni_id) {
  Ref<EquipBag> bag = EquipBag::Instance();
  return bag ? bag->GetItemCount(static_cast<eItemType>(type), lv, uni_id) : 0;
}

void DataApi::SetClock(int32_t hour, int32_t minute, int32_t second) { SetDayClock(hour, minute, second); }

int32_t DataApi::GetCurrentHuanQingMiJingLevel() { return CurrentHuanQingMiJingLevel(); }

// The stories:: qualifier is required: unqualified, the name would find this member first and call
// itself without end.
void DataApi::SetHuanQingMiJingLevel(int32_t level) { stories::SetHuanQingMiJingLevel(level); }

// Returns the same number as AchievementApi::GetProgress.
int32_t DataApi::GetAchievementLevel(int32_t achieve_id) {
  Handle<AchievementManager> achievements = AchievementManager::Instance();
  return achievements ? achievements->GetAchievementProgressById(achieve_id) : 0;
}

int32_t DataApi::GetHeroCountInCurrentZhenXing() { return HeroCountInActiveFormation(); }

void DataApi::GetAsset(int32_t asset_id, int32_t count) { RequestMapAsset(asset_id, count, nullptr); }

eMapAssetState DataApi::GetRecordChestState(int32_t asset_id) { return RecordChestState(asset_id); }

void QuestApi::SubmitQuest(int32_t quest_id) {
  // The handle is tested in the condition, so without a manager the request is dropped silently.
  if (Handle<QuestDataManager> quests = QuestDataManager::Instance()) quests->SubmitQuest(quest_id, nullptr);
}

void QuestApi::ActivateQuest(int32_t quest_id) {
  if (Handle<QuestDataManager> quests = QuestDataManager::Instance()) quests->ActiveQuest(quest_id, nullptr);
}

eQuestState QuestApi::QueryQuestState(int32_t quest_id) {
  Handle<QuestDataManager> quests = QuestDataManager::Instance();
  // None is also the answer when there is no manager, so it does not prove anything about the
  // quest.
  return quests ? quests->GetQuestState(quest_id) : eQuestState::None;
}

// Uses the same request as DataApi::GetAsset with the count fixed at 0: SubmitAsset(7) and
// GetAsset(7, 0) are identical.
void AssetApi::SubmitAsset(int32_t asset_id) { RequestMapAsset(asset_id, 0, nullptr); }

// Unlike SubmitAsset, this requests nothing yet; a script that calls it without yielding the node
// submits nothing.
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
  // A null record, whether from a missing manager or from the lookup, counts as locked.
  return record && record->IsUnlocked();
}

int32_t AchievementApi::GetProgress(int32_t achievement_id) {
  Handle<AchievementManager> achievements = AchievementManager::Instance();
  return achievements ? achievements->GetAchievementProgressById(achievement_id) : 0;
}

}  // namespace brevink::stories
