// The story-script interface for data, dialogs and services: the API objects through which a story
// script reads game data and asks other parts of the game to act. Each story gets new ones. Most
// operations forward at once; those that return a node act only when the script yields it. The names,
// argument order and results are the contract with the story scripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/map_types.hpp"
#include "game/tables/quest_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class BuildingDefine;
class FullScreenStoryPageData;
class MapAssetDefine;
class StoryAssetDefine;
class TalkChoice;
class TalkContent;
class VillageDefine;

namespace stories {

class BattleStoryNode;
class FullScreenStoryNode;
class StoryNode;
class SubmitAssetStoryNode;
class TalkChoiceNode;

/// The common base of every API object of a story script.
class StoryScriptApi {
 public:
  virtual ~StoryScriptApi() = default;
};

class DataApi : public StoryScriptApi {
 public:
  static void Describe(Type<DataApi>& type);

  /// A line with its text given directly; "name|shown name" overrides the speaker's shown name.
  Ref<TalkContent> Talk(std::string unit_name, std::string talk_content);
  Ref<FullScreenStoryPageData> Page(std::string image, std::string text);
  std::string QueryMainPlayerName();
  int32_t GetBagItemCount(int32_t type, int32_t lv, int32_t uni_id);
  void SetClock(int32_t hour, int32_t minute, int32_t second);
  int32_t GetCurrentHuanQingMiJingLevel();
  void SetHuanQingMiJingLevel(int32_t level);
  int32_t GetAchievementLevel(int32_t achieve_id);
  int32_t GetHeroCountInCurrentZhenXing();
  void GetAsset(int32_t asset_id, int32_t count);
  eMapAssetState GetRecordChestState(int32_t asset_id);
};

class UiApi : public StoryScriptApi {
 public:
  static void Describe(Type<UiApi>& type);

  Ref<StoryNode> ShowTalk(std::vector<Ref<TalkContent>> talk_contents);
  Ref<TalkChoiceNode> ShowTalkChoice(std::vector<Ref<TalkChoice>> choices);
  Ref<StoryNode> DismissTalk();
  Ref<FullScreenStoryNode> ShowFullScreenStory(std::vector<Ref<FullScreenStoryPageData>> pages);
  Ref<StoryNode> ShowStory(std::string title, std::string content);
  Ref<StoryNode> InputPlayerName();
  void ShowVillage(Handle<VillageDefine> village);
  void ShowBlackMask(float time);
  Ref<StoryNode> ShowBlackMaskAsync(float time);
  void EnterBlackMask(float time);
  Ref<StoryNode> EnterBlackMaskAsync(float time);
  Ref<StoryNode> ShowBlackScreenStory(float time, std::string story);
  void ExitBlackMask(float time);
  Ref<StoryNode> ExitBlackMaskAsync(float time);
  void ShowTalkItem(std::string path, std::string name);
  void HideTalkItem();
  void ShowShop(std::vector<int32_t> shop_ids);
  void ShowUnitShop();
  void ShowBuGaoLan(int32_t bugaolan_id, std::string title);
  void ShowLianDanLu();
  void ShowDaDian(Handle<BuildingDefine> building);
  void ShowLianQiFang();
  void ShowLianQiFeiXing();
  void ShowDengXianTai();
  void ShowShenNvXiang();
  void ShowLianHuaXuanJing();
  void ShowLianHuaLingShi();
  void ShowTutorialMove();
  void ShowJiuYouZhiMen();
  void CloseYouMing();
};

class QuestApi : public StoryScriptApi {
 public:
  static void Describe(Type<QuestApi>& type);

  void SubmitQuest(int32_t quest_id);
  void ActivateQuest(int32_t quest_id);
  eQuestState QueryQuestState(int32_t quest_id);
};

class AssetApi : public StoryScriptApi {
 public:
  static void Describe(Type<AssetApi>& type);

  void SubmitAsset(int32_t asset_id);
  Ref<SubmitAssetStoryNode> SubmitAssetAsync(int32_t asset_id);
};

class BattleApi : public StoryScriptApi {
 public:
  static void Describe(Type<BattleApi>& type);

  Ref<BattleStoryNode> EnterBattle(int32_t preset_enemy_id);
};

class SoundApi : public StoryScriptApi {
 public:
  static void Describe(Type<SoundApi>& type);

  void PlaySound(std::string sound_name, float delay);
  void PlayBackground(std::string sound_name);
  void StopBackground();
};

class EnvApi : public StoryScriptApi {
 public:
  static void Describe(Type<EnvApi>& type);

  EnvApi() = default;
  EnvApi(Handle<MapAssetDefine> map_asset, Handle<StoryAssetDefine> story_asset)
      : _map_asset(std::move(map_asset)), _story_asset(std::move(story_asset)) {}

  Handle<MapAssetDefine> GetTriggerMapAsset() { return _map_asset; }
  Handle<StoryAssetDefine> GetStoryAsset() { return _story_asset; }

  Handle<MapAssetDefine> _map_asset;
  Handle<StoryAssetDefine> _story_asset;
};

class MapApi : public StoryScriptApi {
 public:
  static void Describe(Type<MapApi>& type);

  void EnterMengJing();
  void ExitFromHuanQingMiJing();
};

class AchievementApi : public StoryScriptApi {
 public:
  static void Describe(Type<AchievementApi>& type);

  bool IsUnlocked(int32_t achievement_id);
  int32_t GetProgress(int32_t achievement_id);
};

}  // namespace stories
}  // namespace brevink
