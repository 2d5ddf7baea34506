// What the story runner asks of the world map when a story takes it over and gives it back, kept
// apart so that the runner reads as its own steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/delegate.hpp"

#include "game/map/map_types.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {
class MapAssetDefine;
class Transform;
class UnitModelControl;
class VillageDefine;
}  // namespace brevink

namespace brevink::stories {

/// The camera placement of the village screen now shown.
struct VillageCamera {
  Vector3 offset{0.0f};
  float rotate_x = 0;
  float size = 0;
};

/// The shown village's camera placement; none when no village screen is up.
std::optional<VillageCamera> ShownVillageCamera();
void ShowVillageScreen(bool show);
/// Hides (or shows back) the map's top panel, top buttons and map-state panel over `duration`.
void ShowMapPanels(bool show, float duration);
void ShowBottomButtons(bool show, float duration);
void ShowTrackingWidgets(bool show);
void StopMoveInput(bool stop);
void ShowAllMapHuds(bool show);
void ShowFlyingEnergy(bool show);
/// Puts the map camera's follow offset and tilt back to the map's own.
void ResetMapCamera();
void SetMapCamera(const VillageCamera& camera);
/// Whether the map asset is in the state; false while the map cannot tell.
bool MapAssetIsInState(const Handle<MapAssetDefine>& map_asset, eMapAssetState state);
/// The map's own camera follow point.
Handle<Transform> MapCameraFollowPoint();

/// The main player's name.
std::string MainPlayerName();
/// Asks the server for a map asset ("bl" = id, or id^count when a count is given); `on_over` gets the
/// error code when the request is over.
void RequestMapAsset(int32_t asset_id, int32_t count, Delegate<void(int32_t)> on_over);
/// Whether a battle is being prepared, fought or cleaned up.
bool IsBattleRunning();
/// Starts the preset battle; false when the battle manager refuses (a battle runs), which never calls
/// back.
bool StartPresetBattle(int32_t preset_enemy_id, Delegate<void(bool)> battle_over, bool allow_retreat);
/// Transports the party into the dream realm, to its exit point.
void TransportToMengJing();

/// The number of units placed in the active formation; 0 without one.
int32_t HeroCountInActiveFormation();
void SetDayClock(int32_t hour, int32_t minute, int32_t second);
int32_t CurrentHuanQingMiJingLevel();
void SetHuanQingMiJingLevel(int32_t level);
eMapAssetState RecordChestState(int32_t asset_id);
void OpenVillage(const Handle<VillageDefine>& village);
/// Transports the party to the cloud-sea island's point 4516, to the last position there when known.
void TransportToYunHaiZhou();

/// The party's unit models on the map, main hero first.
std::vector<Handle<UnitModelControl>> PartyModels();
/// The NPC with the unit id: found (with its model, which may be none) or not.
bool FindNpcModel(int32_t unit_id, Handle<UnitModelControl>& model);
Handle<MapAssetDefine> FindVillageAsset(int32_t village_id);
/// The name of the kind of map asset that an id belongs to.
std::string MapAssetTypeName(int32_t map_asset_id);

}  // namespace brevink::stories
