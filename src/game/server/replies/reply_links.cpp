/*
 * Every function here reports a fixed "Class.Method" label through Unfinished and uses none of its
 * arguments. Those with a result follow the report with an empty, false or zero value. The names
 * largely match those in player_links, but the namespace differs, so a call qualified with
 * player_links does not reach these bodies. No state is kept between calls, and no order of calls
 * is needed.
 */
#include "game/server/replies/reply_links.hpp"

#include "game/units/gongfa_data.hpp"
#include "game/units/unit_records.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink::reply_links {

// The label names the class that the call concerns, not this namespace, so a report can be matched
// to its manager.
void CheckSubmitItemQuest() { Unfinished("QuestDataManager.CheckSubmitItemQuest"); }

void CheckQuestsOnAssetInitDone() { Unfinished("QuestDataManager.CheckQuestsOnAssetInitDone"); }

void LoadAllQuest(const std::string&) { Unfinished("QuestDataManager.LoadAllQuest"); }

void UpdateQuest(const std::string&) { Unfinished("QuestDataManager.UpdateQuest"); }

void RemoveQuest(const std::string&) { Unfinished("QuestDataManager.RemoveQuest"); }

void LoadAchievements(const std::string&) { Unfinished("AchievementManager.LoadAchievements"); }

void UpdateAchievements(const std::string&) { Unfinished("AchievementManager.UpdateAchievements"); }

// The empty braces make an optional without a value, the same answer that player_links gives for
// an unknown achievement, and not a progress of 0.
std::optional<int32_t> AchievementProgress(int32_t) {
  Unfinished("AchievementManager.AchievementProgress");
  return {};
}

// The label repeats the function's name, while the player_links function of that name calls
// LoadShenBaoText on the manager.
void SetShenBao(const std::string&, bool) { Unfinished("ShenBaoManager.SetShenBao"); }

// Takes two numbers, where player_links has LoadKillRewardText with one text; this name has no
// counterpart there.
void RefreshKillProgress(int32_t, int32_t) { Unfinished("KillRewardManager.RefreshKillProgress"); }

// The lists are taken by constant reference and left unread, so an empty list and a full one lead
// to the same report.
void LoadAreas(const std::vector<std::string>&) { Unfinished("TimeRewardManager.LoadAreas"); }

void UpdateAreas(const std::vector<std::string>&) { Unfinished("TimeRewardManager.UpdateAreas"); }

void UpdateAreaPoints(const std::vector<std::string>&) { Unfinished("TimeRewardManager.UpdateAreaPoints"); }

void LoadFuLus(const std::vector<std::string>&) { Unfinished("FuLuManager.LoadFuLus"); }

void UpdateFuLu(const std::vector<std::string>&) { Unfinished("FuLuManager.UpdateFuLu"); }

void RemoveFuLu(const std::string&) { Unfinished("FuLuManager.RemoveFuLu"); }

void RefreshAutoUseShow() { Unfinished("FuLuManager.RefreshAutoUseShow"); }

void RefreshDailyLimitShow() { Unfinished("FuLuManager.RefreshDailyLimitShow"); }

void LoadBuilding(const std::vector<std::string>&) { Unfinished("MenPaiBuildingManager.LoadBuilding"); }

void UpdateBuilding(const std::vector<std::string>&) { Unfinished("MenPaiBuildingManager.UpdateBuilding"); }

void LoadMenPai(const std::string&) { Unfinished("MenPaiBuildingManager.LoadMenPai"); }

void SetMapAssetState(int32_t, const std::string&, bool) { Unfinished("GlobalMapControl.SetMapAssetState"); }

void SetDailyChestUsed(int32_t) { Unfinished("GlobalMapControl.SetDailyChestUsed"); }

void ReloadAllUnit() { Unfinished("GlobalMapControl.ReloadAllUnit"); }

void OnAssetInitDone() { Unfinished("GlobalMapControl.OnAssetInitDone"); }

void AddPlayerUnit(const std::vector<Handle<UnitControl>>&) { Unfinished("GlobalMapControl.AddPlayerUnit"); }

// One label stands for the whole reset, although the player_links function of this name resets
// both the map and its interface.
void MapOnResetModule() { Unfinished("GlobalMapControl.MapOnResetModule"); }

void AccountInfo() { Unfinished("GlobalMapUIControl.AccountInfo"); }

void SetYunHaiZhouShengWang(int32_t) { Unfinished("GlobalMapUIControl.SetYunHaiZhouShengWang"); }

// The label carries this function's name; the manager method called from player_links is
// RefreshAllTip.
void RefreshAllAreaTips() { Unfinished("MapAreaTipManager.RefreshAllAreaTips"); }

void LoadHuanQingMiJingLevel() { Unfinished("EnemyManager.LoadHuanQingMiJingLevel"); }

void RefreshByUnitEquip(const Handle<UnitControl>&) { Unfinished("FeiXingControl.RefreshByUnitEquip"); }

// The hero handle is not dereferenced in this or the other unit functions here, so even an empty
// one has no effect on them.
void SetEquip(const Handle<UnitControl>&, int32_t, int32_t, int32_t) { Unfinished("UnitControl.SetEquip"); }

void SetLingShou(const Handle<UnitControl>&, int32_t) { Unfinished("UnitControl.SetLingShou"); }

void SetGongFaList(const Handle<UnitControl>&, const std::vector<Ref<GongFaData>>&, int32_t) {
  Unfinished("UnitControl.SetGongFaList");
}

void SetGongFa(const Handle<UnitControl>&, const Ref<GongFaData>&, int32_t) { Unfinished("UnitControl.SetGongFa"); }

// The two numbers have the same type, so the compiler would not notice if a caller swapped them.
void RemoveGongFa(const Handle<UnitControl>&, int32_t, int32_t) { Unfinished("UnitControl.RemoveGongFa"); }

void RefreshXinFaValidity(const Handle<UnitControl>&) { Unfinished("UnitControl.RefreshXinFaValidity"); }

void SetSkillSequenceSettingList(const Handle<UnitControl>&, int32_t, const std::vector<Ref<SkillSequenceSetting>>&) {
  Unfinished("UnitControl.SetSkillSequenceSettingList");
}

void SetSkillSequenceSetting(const Handle<UnitControl>&, const Ref<SkillSequenceSetting>&) {
  Unfinished("UnitControl.SetSkillSequenceSetting");
}

void SetActiveSkillSequenceSettingId(const Handle<UnitControl>&, int32_t) {
  Unfinished("UnitControl.SetActiveSkillSequenceSettingId");
}

// Neither output parameter is written, so a caller has to give both slot indices a value before
// the call and go by the result.
bool IsBagIdEquiped(const Handle<UnitControl>&, int32_t, int32_t&, int32_t&) {
  Unfinished("UnitControl.IsBagIdEquiped");
  return false;
}

// The answer is a fixed false, whatever the state of the connection.
bool IsWebSocketOpen() {
  Unfinished("CloudSave.IsWebSocketOpen");
  return false;
}

// An offset of 0 reads the same as a server without any offset, so the value alone does not tell
// the two apart.
int32_t ServerOffsetHours() {
  Unfinished("CloudSave.ServerOffsetHours");
  return 0;
}

void HandleError_UnderAgeGameTimeLimit() { Unfinished("CloudSave.HandleError_UnderAgeGameTimeLimit"); }

// The callback is neither stored nor invoked, so code that waits for it gets no signal from here.
void GetTiLiData(OnActionOver) { Unfinished("CloudSave.GetTiLiData"); }

// Takes no callback in its signature, just as in player_links, where an empty one is supplied on
// the way to CloudSave.
void SubmitAchievement(int32_t, int32_t) { Unfinished("CloudSave.SubmitAchievement"); }

void SetupZhenXing(int32_t, const std::vector<int32_t>&) { Unfinished("CloudSave.SetupZhenXing"); }

void UpdateMenPai(const std::string&) { Unfinished("MenPaiBuildingManager.UpdateMenPai"); }

// An empty vector can be looped over without a special case in the caller.
std::vector<int32_t> UnitSkinIds(int32_t) {
  Unfinished("ChangeDressPanel.UnitSkinIds");
  return {};
}

// The fixed false reads as a beast that this hero does not have equipped.
bool IsLingShouEquiped(const Handle<UnitControl>&, int32_t) {
  Unfinished("UnitControl.IsLingShouEquiped");
  return false;
}

}  // namespace brevink::reply_links
