// Travel behind a black screen: to a point (the map widgets' transport buttons), to a transport point
// (the transport points, the minimap's realm buttons and the stories), and the quick transport to a
// place chosen on the cloud-sea chart.
// First, since it declares MapEnemyDefine for the enemy header.
#include "game/map/global_map_control.hpp"

#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr float kMaskSeconds = 0.5f;
constexpr float kLandPause = 0.5f;
constexpr float kLeaveVillagePause = 0.6f;
constexpr int32_t kMengJingTransportId = 4600;
constexpr int32_t kHuanQingMiJingTransportId = 4601;
constexpr int32_t kYouMingTransportId = 4602;

RoutineHandle MaskIn() {
  Handle<Utils> utils = FindQuietly<Utils>();
  return utils ? utils->EnterBlackMask(kMaskSeconds, "", 1) : RoutineHandle();
}

RoutineHandle MaskOut() {
  Handle<Utils> utils = FindQuietly<Utils>();
  return utils ? utils->ExitBlackMask(kMaskSeconds) : RoutineHandle();
}

void ResetCamera() {
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) {
    ui->ResetCameraOffset();
    ui->ResetCameraRotate();
  }
}

void PutMainCameraAt(const Vector3& point) {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  if (ui && ui->_main_cam) ui->_main_cam->GetTransform().SetPosition(point);
}

void PlayTransportSound() {
  if (Handle<SoundManager> sound = FindQuietly<SoundManager>()) sound->PlaySound("TransportTo");
}

}  // namespace

void GlobalMapControl::GoToTransport(Handle<MapAssetDefine> map_asset, const Vector3& target_point) {
  // Without an asset, or with a type that does not support saving, the party still travels but the
  // saved position is left alone.
  if (map_asset && MapAssetDefine::IsSupportSavePlayerPosition(map_asset->MapAssetType())) {
    SavePlayerPosition(map_asset->_uni_id);
  }
  // Raised before the routine starts, since the fade-in spans several frames during which
  // OnClickTransport and QuickTransportTo must already see a travel under way.
  _is_transporting = true;
  StartRoutine(GoToTransportAsyc(target_point));
}

// Takes the point by value because the routine outlives the call that started it; a reference
// could dangle after the first wait. The party and camera are moved between the two fades, and the
// flag is lowered last, so OnClickTransport and QuickTransportTo refuse requests until the screen
// is back.
Routine GlobalMapControl::GoToTransportAsyc(Vector3 target_point) {
  Handle<GlobalMapControl> self = HandleTo(this);
  co_await MaskIn();
  // The control may have been destroyed during the fade, so its members are touched only after the
  // handle is checked again.
  if (!self) co_return;
  if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) minimap->OnClickCloseLargeMap();
  ResetCamera();
  self->SetPlayerPosition(target_point, Vector3(0.0f));
  PutMainCameraAt(target_point);
  co_await Seconds(kLandPause);
  PlayTransportSound();
  co_await MaskOut();
  if (self) self->_is_transporting = false;
}

void GlobalMapControl::OnClickTransport(Handle<TransportDefine> destination, bool use_last_pos) {
  if (_is_transporting) {
    LogWarning("it is transporting now. skip this transport request.");
    return;
  }
  // Tested before the flag goes up: raised first, it would stay up with no routine to lower it,
  // and later clicks would be refused.
  if (!destination) return;
  _is_transporting = true;
  Vector3 target = destination->GetExitPosition();
  if (use_last_pos && _grid_map_manager) {
    // The map is looked up by the destination's own position, not by its exit. A last position
    // remembered on that map replaces the exit; with no map, or nothing remembered, the exit
    // stands.
    Handle<GridMap> map = _grid_map_manager->FindBelongMap(destination->GetTransform().Position());
    Vector3 last;
    if (map && map->TryGetLastPlayerPosition(last)) target = last;
  }
  StartRoutine(GoToTransportAsyc(target));
}

// Like the three wrappers after it, this looks the destination up by id. When none is found no
// travel starts and _is_transporting keeps its value.
void GlobalMapControl::OnClickTransportToYunHaiZhou(bool use_last_pos, int32_t transport_id) {
  if (Handle<TransportDefine> transport = FindTransport(transport_id)) OnClickTransport(transport, use_last_pos);
}

void GlobalMapControl::OnClickTransportToMengJing(bool use_last_pos) {
  if (Handle<TransportDefine> transport = FindTransport(kMengJingTransportId)) {
    OnClickTransport(transport, use_last_pos);
  }
}

// Passes false for the last position, so the party lands at the transport's exit.
void GlobalMapControl::OnClickTransportToHuanQingMiJing() {
  if (Handle<TransportDefine> transport = FindTransport(kHuanQingMiJingTransportId)) OnClickTransport(transport, false);
}

void GlobalMapControl::OnClickTransportToYouMing() {
  if (Handle<TransportDefine> transport = FindTransport(kYouMingTransportId)) OnClickTransport(transport, false);
}

void GlobalMapControl::QuickTransportTo(Handle<MapAssetDefine> map_asset) {
  if (_is_transporting) {
    LogWarning("duplicated transport. skip this quick transport.");
    return;
  }
  _is_transporting = true;
  StartRoutine(QuickTransportToAsync(map_asset));
}

// Follows the same fade, move, pause and fade as GoToTransportAsyc, but works out the landing
// place only once the screen is black and an open village has been left.
Routine GlobalMapControl::QuickTransportToAsync(Handle<MapAssetDefine> map_asset) {
  Handle<GlobalMapControl> self = HandleTo(this);
  co_await MaskIn();
  if (!self) co_return;
  Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>();
  // An open village is told to close and gets 0.6 seconds before the camera is reset and the party
  // moved. That wait suspends the routine again, hence the second check of self.
  if (overlay && overlay->GetCurrentVillage()) {
    overlay->OnClickExitVillage();
    co_await Seconds(kLeaveVillagePause);
    if (!self) co_return;
  }
  ResetCamera();
  // Without an asset there is nowhere to land: the party stays, and the travel still ends.
  if (const std::optional<Vector3> target = GetQuickTransportTargetPos(map_asset)) {
    self->SetPlayerPosition(*target, Vector3(0.0f));
    PutMainCameraAt(*target);
  }
  co_await Seconds(kLandPause);
  PlayTransportSound();
  co_await MaskOut();
  if (self) self->_is_transporting = false;
}

// Tries the known kinds in turn: a transport gives its exit, a village or fuben its exit point or
// else its own position. Another kind of asset logs the warning and gives its own position; a null
// asset logs it too but gives nullopt, which the caller takes as no move.
std::optional<Vector3> GlobalMapControl::GetQuickTransportTargetPos(Handle<MapAssetDefine> map_asset) {
  if (Handle<TransportDefine> transport = map_asset.As<TransportDefine>()) return transport->GetExitPosition();
  if (Handle<VillageDefine> village = map_asset.As<VillageDefine>()) {
    // A village without an exit point stands for its own position.
    return village->_exit_point ? village->_exit_point->Position() : village->GetTransform().Position();
  }
  if (Handle<FuBenDefine> fuben = map_asset.As<FuBenDefine>()) {
    return fuben->_exit_point ? fuben->_exit_point->Position() : fuben->GetTransform().Position();
  }
  LogWarning("请在此补充云海图快捷传送的方式");
  if (!map_asset) return std::nullopt;
  return map_asset->GetTransform().Position();
}

}  // namespace brevink
