#include "game/story/story_map_links.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/quests/player_links.hpp"
#include "game/server/cloud_save.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/transform.hpp"

namespace brevink::stories {

namespace {

constexpr int32_t kYunHaiZhouPoint = 4516;

/// The map's parts are optional here: a scene without them (a test, a bare stage) plays stories too.
template <class T>
Handle<T> Optional() {
  return Engine::Current().FindObjectOfType<T>();
}

}  // namespace

std::optional<VillageCamera> ShownVillageCamera() {
  Unfinished("VillageUIManager._cur_village");
  return std::nullopt;
}

void ShowVillageScreen(bool) { Unfinished("VillageUIManager._village_ui"); }

void ShowMapPanels(bool show, float duration) {
  if (Handle<GlobalMapUIControl> hud = Optional<GlobalMapUIControl>()) {
    hud->ShowOrHideTop(show, duration);
    hud->ShowOrHideTopButtons(show, duration);
    hud->ShowOrHideMapStates(show, duration);
  }
}

void ShowBottomButtons(bool show, float duration) {
  if (Handle<GlobalMapUIControl> hud = Optional<GlobalMapUIControl>()) hud->ShowOrHideBottomButtons(show, duration);
}

void ShowTrackingWidgets(bool show) {
  if (Handle<TrackingObjectMap> tracking = Optional<TrackingObjectMap>()) tracking->ShowOrHide(show);
}

void StopMoveInput(bool stop) {
  if (Handle<GlobalMapUIControl> hud = Optional<GlobalMapUIControl>()) hud->StopMoveInput(stop);
}

void ShowAllMapHuds(bool show) {
  if (Handle<GlobalMapUIControl> hud = Optional<GlobalMapUIControl>()) hud->ShowOrHideAllHuds(show);
}

void ShowFlyingEnergy(bool) { Unfinished("FeiXingControl.ShowOrHide"); }

void ResetMapCamera() {
  if (Handle<GlobalMapUIControl> hud = Optional<GlobalMapUIControl>()) {
    hud->ResetCameraOffset();
    hud->ResetCameraRotate();
  }
}

void SetMapCamera(const VillageCamera& camera) {
  if (Handle<GlobalMapUIControl> hud = Optional<GlobalMapUIControl>()) {
    hud->SetCameraOffset(camera.offset);
    hud->SetCameraRotate(camera.rotate_x);
  }
}

bool MapAssetIsInState(const Handle<MapAssetDefine>& map_asset, eMapAssetState state) {
  return map_asset && map_asset->CurState() == state;
}

Handle<Transform> MapCameraFollowPoint() {
  Handle<GlobalMapControl> map = Optional<GlobalMapControl>();
  if (!map || !map->_map_cam_follow) return {};
  return Handle<Transform>(&map->_map_cam_follow->GetTransform());
}

std::string MainPlayerName() { return player_links::MainPlayerName(); }

void RequestMapAsset(int32_t asset_id, int32_t count, Delegate<void(int32_t)> on_over) {
  CloudSave& cloud = CloudSave::Instance();
  if (count != 0) {
    cloud.GetMapAsset(std::vector<CloudSave::CountMapAsset>{{asset_id, count}}, OnActionOver(std::move(on_over)));
  } else {
    cloud.GetMapAsset(asset_id, OnActionOver(std::move(on_over)));
  }
}

bool IsBattleRunning() {
  Handle<BattleManager> battle = Optional<BattleManager>();
  return battle && battle->GetBattleState() != BattleManager::eState::OutOfBattle;
}

bool StartPresetBattle(int32_t preset_enemy_id, Delegate<void(bool)> battle_over, bool allow_retreat) {
  Handle<BattleManager> battle = Optional<BattleManager>();
  if (!battle || battle->_battle_state != BattleManager::eState::OutOfBattle) return false;
  battle->StartPresetBattle(preset_enemy_id, std::move(battle_over), allow_retreat);
  return true;
}

void TransportToMengJing() {
  if (Handle<GlobalMapControl> map = Optional<GlobalMapControl>()) map->OnClickTransportToMengJing(false);
}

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

eMapAssetState RecordChestState(int32_t asset_id) {
  Handle<GlobalMapControl> map = Optional<GlobalMapControl>();
  return map ? map->GetRecordChestState(asset_id) : eMapAssetState::Normal;
}

void OpenVillage(const Handle<VillageDefine>&) { Unfinished("VillageUIManager.ShowVillige"); }

void TransportToYunHaiZhou() {
  if (Handle<GlobalMapControl> map = Optional<GlobalMapControl>())
    map->OnClickTransportToYunHaiZhou(true, kYunHaiZhouPoint);
}

std::vector<Handle<UnitModelControl>> PartyModels() {
  Handle<GlobalMapControl> map = Optional<GlobalMapControl>();
  return map ? map->GetHeros() : std::vector<Handle<UnitModelControl>>{};
}

bool FindNpcModel(int32_t, Handle<UnitModelControl>&) {
  Unfinished("MapUnitManager.FindUnit");
  return false;
}

Handle<MapAssetDefine> FindVillageAsset(int32_t) {
  Unfinished("VillageDefine as a map asset");
  return {};
}

std::string MapAssetTypeName(int32_t map_asset_id) {
  return std::string(EnumName(MapAssetDefine::GetMapAssetTypeById(map_asset_id)));
}

}  // namespace brevink::stories
