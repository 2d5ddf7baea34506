/*
 * Passes a story's requests on to the objects that run the map, the battles, the dialogs and the
 * server connection. The functions keep nothing between calls: the map-side ones look their target
 * up afresh through FindQuietly, so they may be called before it exists or after it is gone. When
 * the target is absent, a command is dropped and a query gives a neutral answer such as none,
 * false, 0 or Normal. StartPresetBattle reports a refusal, which its caller has to handle, because
 * no callback follows.
 */
#include "game/story/story_map_links.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/quests/player_links.hpp"
#include "game/server/cloud_save.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "platform/base/enum.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/transform.hpp"

namespace brevink::stories {

namespace {

constexpr int32_t kYunHaiZhouPoint = 4516;

}  // namespace

// The values are copied out of the village definition, so a caller can keep the result and pass it
// to SetMapCamera after another village has become current.
std::optional<VillageCamera> ShownVillageCamera() {
  Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>();
  if (!overlay || !overlay->_cur_village) return std::nullopt;
  const VillageDefine& village = *overlay->_cur_village;
  return VillageCamera{village._camera_offset, village._camera_rotate, village._camera_size};
}

// The manager can exist without its _village_ui object, so both are tested. ShownVillageCamera
// looks at _cur_village, not at whether this object is active.
void ShowVillageScreen(bool show) {
  Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>();
  if (overlay && overlay->_village_ui) overlay->_village_ui->SetActive(show);
}

// One flag and one duration go to three groups of widgets. The bottom buttons are not among them;
// ShowBottomButtons moves those.
void ShowMapPanels(bool show, float duration) {
  if (Handle<GlobalMapUIControl> hud = FindQuietly<GlobalMapUIControl>()) {
    hud->ShowOrHideTop(show, duration);
    hud->ShowOrHideTopButtons(show, duration);
    hud->ShowOrHideMapStates(show, duration);
  }
}

void ShowBottomButtons(bool show, float duration) {
  if (Handle<GlobalMapUIControl> hud = FindQuietly<GlobalMapUIControl>()) hud->ShowOrHideBottomButtons(show, duration);
}

void ShowTrackingWidgets(bool show) {
  if (Handle<TrackingObjectMap> tracking = FindQuietly<TrackingObjectMap>()) tracking->ShowOrHide(show);
}

// The flag runs opposite to the Show functions here: true blocks input, false gives it back.
void StopMoveInput(bool stop) {
  if (Handle<GlobalMapUIControl> hud = FindQuietly<GlobalMapUIControl>()) hud->StopMoveInput(stop);
}

void ShowAllMapHuds(bool show) {
  if (Handle<GlobalMapUIControl> hud = FindQuietly<GlobalMapUIControl>()) hud->ShowOrHideAllHuds(show);
}

void ShowFlyingEnergy(bool show) {
  if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->ShowOrHide(show);
}

void ResetMapCamera() {
  if (Handle<GlobalMapUIControl> hud = FindQuietly<GlobalMapUIControl>()) {
    hud->ResetCameraOffset();
    hud->ResetCameraRotate();
  }
}

// Sets the same two values that ResetMapCamera puts back, so a reset undoes this call.
void SetMapCamera(const VillageCamera& camera) {
  if (Handle<GlobalMapUIControl> hud = FindQuietly<GlobalMapUIControl>()) {
    hud->SetCameraOffset(camera.offset);
    hud->SetCameraRotate(camera.rotate_x);
  }
}

// A null asset gives false for every state, so false does not prove that the asset is in some
// other state.
bool MapAssetIsInState(const Handle<MapAssetDefine>& map_asset, eMapAssetState state) {
  return map_asset && map_asset->CurState() == state;
}

// The result is empty when either the map or its follow object is missing, so test it before use.
Handle<Transform> MapCameraFollowPoint() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (!map || !map->_map_cam_follow) return {};
  return Handle<Transform>(&map->_map_cam_follow->GetTransform());
}

std::string MainPlayerName() { return player_links::MainPlayerName(); }

// A count of 0 selects the overload that takes the bare id, and a different count sends a list
// with one entry. For asset 7, count 0 asks for 7 alone and count 3 asks for {7, 3}. The delegate
// is moved in whichever branch runs, so on_over is not to be used afterwards.
void RequestMapAsset(int32_t asset_id, int32_t count, Delegate<void(int32_t)> on_over) {
  CloudSave& cloud = CloudSave::Instance();
  if (count != 0) {
    cloud.GetMapAsset(std::vector<CloudSave::CountMapAsset>{{asset_id, count}}, OnActionOver(std::move(on_over)));
  } else {
    cloud.GetMapAsset(asset_id, OnActionOver(std::move(on_over)));
  }
}

// Every state but OutOfBattle counts as running. Without a battle manager the answer is false too,
// yet StartPresetBattle would still refuse, so use its own result to learn whether a battle began.
bool IsBattleRunning() {
  Handle<BattleManager> battle = FindQuietly<BattleManager>();
  return battle && battle->GetBattleState() != BattleManager::eState::OutOfBattle;
}

// On false, battle_over has not been handed to anyone, so the caller must carry on by itself, as
// BattleStoryNode does by counting a loss. True means only that the start was passed on; the
// outcome comes through battle_over.
bool StartPresetBattle(int32_t preset_enemy_id, Delegate<void(bool)> battle_over, bool allow_retreat) {
  Handle<BattleManager> battle = FindQuietly<BattleManager>();
  if (!battle || battle->_battle_state != BattleManager::eState::OutOfBattle) return false;
  battle->StartPresetBattle(preset_enemy_id, std::move(battle_over), allow_retreat);
  return true;
}

void TransportToMengJing() {
  if (Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>()) map->OnClickTransportToMengJing(false);
}

// The formation is read from the dialog's instance, so 0 can mean no dialog, no activated
// formation or a formation with nobody placed.
int32_t HeroCountInActiveFormation() {
  Ref<ZhenXingDlg> dialog = ZhenXingDlg::Instance();
  Ref<ZhenFaData> formation = dialog ? dialog->GetActivatedZhenXing() : Ref<ZhenFaData>();
  return formation ? formation->GetActiveUnitCount() : 0;
}

void SetDayClock(int32_t hour, int32_t minute, int32_t second) {
  if (Handle<DynamicObjectManager> clock = FindQuietly<DynamicObjectManager>())
    clock->SetClock(hour, minute, second, true);
}

// 0 also stands for a missing enemy manager, so it cannot be told from a level that really is 0.
int32_t CurrentHuanQingMiJingLevel() {
  Handle<EnemyManager> enemies = FindQuietly<EnemyManager>();
  return enemies ? enemies->GetCurrentHuanQingMiJingLevel() : 0;
}

void SetHuanQingMiJingLevel(int32_t level) {
  if (Handle<EnemyManager> enemies = FindQuietly<EnemyManager>()) enemies->SetHuanQingMiJingLevel(level, false);
}

// Normal is also the answer while there is no map, so it does not prove that a chest was recorded
// as Normal.
eMapAssetState RecordChestState(int32_t asset_id) {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->GetRecordChestState(asset_id) : eMapAssetState::Normal;
}

void OpenVillage(const Handle<VillageDefine>& village) {
  if (!village) return;
  if (Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>()) overlay->ShowVillige(village, false);
}

void TransportToYunHaiZhou() {
  if (Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>())
    map->OnClickTransportToYunHaiZhou(true, kYunHaiZhouPoint);
}

std::vector<Handle<UnitModelControl>> PartyModels() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->GetHeros() : std::vector<Handle<UnitModelControl>>{};
}

// On false, `model` keeps what the caller had in it. On true it is overwritten, perhaps with an
// empty handle, so check the result first and then the model.
bool FindNpcModel(int32_t unit_id, Handle<UnitModelControl>& model) {
  Handle<MapUnitManager> units = FindQuietly<MapUnitManager>();
  Handle<NpcDefine> npc = units ? units->FindUnit(unit_id) : Handle<NpcDefine>();
  if (!npc) return false;
  model = npc->GetUnitModel();
  return true;
}

// An empty result can go straight to MapAssetIsInState, which answers false for it.
Handle<MapAssetDefine> FindVillageAsset(int32_t village_id) {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? Handle<MapAssetDefine>(map->FindVillage(village_id)) : Handle<MapAssetDefine>();
}

// Works from the id alone through a static function, so no map has to be loaded.
std::string MapAssetTypeName(int32_t map_asset_id) {
  return std::string(EnumName(MapAssetDefine::GetMapAssetTypeById(map_asset_id)));
}

}  // namespace brevink::stories
