// What the player data asks of managers that live elsewhere (the world map, the progression managers,
// the unit component, the game channel), in one place: each is a plain function, so that the handlers
// read as the rules they follow and the wiring to each manager is one body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/player/player_types.hpp"
#include "game/server/replies/reply_callbacks.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

struct GongFaData;
struct SkillSequenceSetting;
class UnitControl;

namespace player_links {

// Quests, achievements and the other progression managers.
void CheckSubmitItemQuest();
void CheckQuestsOnAssetInitDone();
void LoadAllQuest(const std::string& value);
void UpdateQuest(const std::string& value);
void RemoveQuest(const std::string& value);
void LoadAchievements(const std::string& value);
void UpdateAchievements(const std::string& value);
/// The current progress of an achievement; none when it is not known.
std::optional<int32_t> AchievementProgress(int32_t achievement_id);
/// The divine treasures of a "|" list, loaded or added.
void SetShenBao(const std::string& value, bool is_load);
/// The kill-reward record "reward_count^progress".
void LoadKillRewardText(const std::string& value);
void LoadAreas(const std::vector<std::string>& list);
void UpdateAreas(const std::vector<std::string>& list);
void UpdateAreaPoints(const std::vector<std::string>& list);
void LoadFuLus(const std::vector<std::string>& list);
void UpdateFuLu(const std::vector<std::string>& list);
void RemoveFuLu(const std::string& value);
void RefreshAutoUseShow();
void RefreshDailyLimitShow();
void LoadBuilding(const std::vector<std::string>& list);
void UpdateBuilding(const std::vector<std::string>& list);
void LoadMenPai(const std::string& value);
void UpdateMenPai(const std::string& value);

// The world map.
void SetMapAssetState(int32_t asset_key, const std::string& state, bool skip_animation);
void SetDailyChestUsed(int32_t asset_key);
void ReloadAllUnit();
void OnAssetInitDone();
void AddPlayerUnit(const std::vector<Handle<UnitControl>>& units);
void MapOnResetModule();
void AccountInfo();
void SetYunHaiZhouShengWang(int32_t value);
void RefreshAllAreaTips();
void LoadHuanQingMiJingLevel();
void RefreshByUnitEquip(const Handle<UnitControl>& hero);
/// The skin ids that the skin chooser lists for a unit.
std::vector<int32_t> UnitSkinIds(int32_t unit_id);

// The unit component.
void SetEquip(const Handle<UnitControl>& hero, int32_t suit_index, int32_t slot_pos, int32_t bag_i);
void SetLingShou(const Handle<UnitControl>& hero, int32_t bag_pos);
void SetGongFaList(const Handle<UnitControl>& hero, const std::vector<Ref<GongFaData>>& list, int32_t type);
void SetGongFa(const Handle<UnitControl>& hero, const Ref<GongFaData>& gongfa, int32_t type);
void RemoveGongFa(const Handle<UnitControl>& hero, int32_t gongfa_type, int32_t type);
void RefreshXinFaValidity(const Handle<UnitControl>& hero);
void RefreshMapModel(const Handle<UnitControl>& hero);
void SetSkillSequenceSettingList(const Handle<UnitControl>& hero, int32_t active_id,
                                 const std::vector<Ref<SkillSequenceSetting>>& settings);
void SetSkillSequenceSetting(const Handle<UnitControl>& hero, const Ref<SkillSequenceSetting>& setting);
void SetActiveSkillSequenceSettingId(const Handle<UnitControl>& hero, int32_t active_id);
bool IsBagIdEquiped(const Handle<UnitControl>& hero, int32_t bag_id, int32_t& slot_index_of_suit_0,
                    int32_t& slot_index_of_suit_1);
bool IsLingShouEquiped(const Handle<UnitControl>& hero, int32_t bag_id);

// The game channel.
bool IsWebSocketOpen();
int32_t ServerOffsetHours();
void HandleError_UnderAgeGameTimeLimit();
void GetTiLiData(OnActionOver on_action_over);
void SubmitAchievement(int32_t achievement_id, int32_t value);
void SetupZhenXing(int32_t zhenfa_id, const std::vector<int32_t>& units);

}  // namespace player_links

}  // namespace brevink
