#include "game/story/story_apis.hpp"

#include "game/quests/talk.hpp"
#include "game/story/story_manager.hpp"
#include "game/story/story_nodes.hpp"
#include "game/ui/dialogs/dialog_records.hpp"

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

void EnvApi::Describe(Type<EnvApi>& type) { type.Method("GetStoryAsset", &EnvApi::GetStoryAsset); }

void MapApi::Describe(Type<MapApi>& type) {
  type.Method("EnterMengJing", &MapApi::EnterMengJing)
      .Method("ExitFromHuanQingMiJing", &MapApi::ExitFromHuanQingMiJing);
}

void AchievementApi::Describe(Type<AchievementApi>& type) {
  type.Method("IsUnlocked", &AchievementApi::IsUnlocked).Method("GetProgress", &AchievementApi::GetProgress);
}

}  // namespace brevink::stories
