#include "game/story/story_map_links.hpp"

#include "platform/base/unfinished.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/transform.hpp"

namespace brevink::stories {

std::optional<VillageCamera> ShownVillageCamera() {
  Unfinished("VillageUIManager._cur_village");
  return std::nullopt;
}

void ShowVillageScreen(bool) { Unfinished("VillageUIManager._village_ui"); }

void ShowMapPanels(bool, float) {
  Unfinished("GlobalMapUIControl.ShowOrHideTop, ShowOrHideTopButtons and ShowOrHideMapStates");
}

void ShowBottomButtons(bool, float) { Unfinished("GlobalMapUIControl.ShowOrHideBottomButtons"); }

void ShowTrackingWidgets(bool) { Unfinished("TrackingObjectMap.ShowOrHide"); }

void StopMoveInput(bool) { Unfinished("GlobalMapUIControl.StopMoveInput"); }

void ShowAllMapHuds(bool) { Unfinished("GlobalMapUIControl.ShowOrHideAllHuds"); }

void ShowFlyingEnergy(bool) { Unfinished("FeiXingControl.ShowOrHide"); }

void ResetMapCamera() { Unfinished("GlobalMapUIControl.ResetCameraOffset and ResetCameraRotate"); }

void SetMapCamera(const VillageCamera&) { Unfinished("GlobalMapUIControl.SetCameraOffset and SetCameraRotate"); }

bool MapAssetIsInState(const Handle<MapAssetDefine>&, eMapAssetState) {
  Unfinished("MapAssetDefine.CurState");
  return false;
}

Handle<Transform> MapCameraFollowPoint() {
  Unfinished("GlobalMapControl._map_cam_follow");
  return {};
}

std::string MainPlayerName() {
  Unfinished("DataControl.GetMainPlayerName");
  return {};
}

void RequestMapAsset(int32_t, int32_t, Delegate<void(int32_t)>) { Unfinished("CloudSave.GetMapAsset"); }

bool StartPresetBattle(int32_t, Delegate<void(bool)>, bool) {
  Unfinished("BattleManager.StartPresetBattle");
  return false;
}

void TransportToMengJing() { Unfinished("GlobalMapControl.OnClickTransportToMengJing"); }

int32_t HeroCountInActiveFormation() {
  Unfinished("ZhenFaDlg active formation count");
  return 0;
}

void SetDayClock(int32_t, int32_t, int32_t) { Unfinished("DynamicObjectManager.SetClock"); }

int32_t CurrentHuanQingMiJingLevel() {
  Unfinished("EnemyManager.GetCurrentHuanQingMiJingLevel");
  return 0;
}

void SetHuanQingMiJingLevel(int32_t) { Unfinished("EnemyManager.SetHuanQingMiJingLevel"); }

eMapAssetState RecordChestState(int32_t) {
  Unfinished("GlobalMapControl.GetRecordChestState");
  return eMapAssetState::Normal;
}

void OpenVillage(const Handle<VillageDefine>&) { Unfinished("VillageUIManager.ShowVillige"); }

void TransportToYunHaiZhou() { Unfinished("GlobalMapControl.OnClickTransportToYunHaiZhou"); }

std::vector<Handle<UnitModelControl>> PartyModels() {
  Unfinished("GlobalMapControl.player_units");
  return {};
}

bool FindNpcModel(int32_t, Handle<UnitModelControl>&) {
  Unfinished("MapUnitManager.FindUnit");
  return false;
}

Handle<MapAssetDefine> FindVillageAsset(int32_t) {
  Unfinished("GlobalMapControl.FindVillage");
  return {};
}

std::string MapAssetTypeName(int32_t) {
  Unfinished("MapAssetDefine.GetMapAssetTypeById");
  return {};
}

}  // namespace brevink::stories
