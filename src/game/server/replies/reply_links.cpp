#include "game/server/replies/reply_links.hpp"

#include "game/units/gongfa_data.hpp"
#include "game/units/unit_records.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink::reply_links {

void SetMapAssetState(int32_t, const std::string&, bool) { Unfinished("GlobalMapControl.SetMapAssetState"); }

void SetDailyChestUsed(int32_t) { Unfinished("GlobalMapControl.SetDailyChestUsed"); }

void ReloadAllUnit() { Unfinished("GlobalMapControl.ReloadAllUnit"); }

void OnAssetInitDone() { Unfinished("GlobalMapControl.OnAssetInitDone"); }

void AddPlayerUnit(const std::vector<Handle<UnitControl>>&) { Unfinished("GlobalMapControl.AddPlayerUnit"); }

void MapOnResetModule() { Unfinished("GlobalMapControl.MapOnResetModule"); }

void AccountInfo() { Unfinished("GlobalMapUIControl.AccountInfo"); }

void SetYunHaiZhouShengWang(int32_t) { Unfinished("GlobalMapUIControl.SetYunHaiZhouShengWang"); }

void RefreshAllAreaTips() { Unfinished("MapAreaTipManager.RefreshAllAreaTips"); }

void LoadHuanQingMiJingLevel() { Unfinished("EnemyManager.LoadHuanQingMiJingLevel"); }

void RefreshByUnitEquip(const Handle<UnitControl>&) { Unfinished("FeiXingControl.RefreshByUnitEquip"); }

bool IsWebSocketOpen() {
  Unfinished("CloudSave.IsWebSocketOpen");
  return false;
}

int32_t ServerOffsetHours() {
  Unfinished("CloudSave.ServerOffsetHours");
  return 0;
}

void HandleError_UnderAgeGameTimeLimit() { Unfinished("CloudSave.HandleError_UnderAgeGameTimeLimit"); }

void GetTiLiData(OnActionOver) { Unfinished("CloudSave.GetTiLiData"); }

void SubmitAchievement(int32_t, int32_t) { Unfinished("CloudSave.SubmitAchievement"); }

void SetupZhenXing(int32_t, const std::vector<int32_t>&) { Unfinished("CloudSave.SetupZhenXing"); }

std::vector<int32_t> UnitSkinIds(int32_t) {
  Unfinished("ChangeDressPanel.UnitSkinIds");
  return {};
}


}  // namespace brevink::reply_links
