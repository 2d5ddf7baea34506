#include "game/quests/quest_map_links.hpp"

#include <string>

#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/minimap/map_widget.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/story/story_manager.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink::quest_map_links {

namespace {

/// The map's parts are optional: quests load before the map is set up, and in tests.
template <class T>
Handle<T> Optional() {
  return Engine::Current().FindObjectOfType<T>();
}

}  // namespace

std::vector<Handle<MapAssetDefine>> QuestMarkerObjects(int32_t map_asset_id) {
  const eMapAssetType kind = MapAssetDefine::GetMapAssetTypeById(map_asset_id);
  Handle<GlobalMapControl> map = Optional<GlobalMapControl>();
  switch (kind) {
    case eMapAssetType::Building:
      if (map) {
        if (Handle<MapAssetDefine> building = map->FindBuilding(map_asset_id)) return {building};
      }
      return {};
    case eMapAssetType::Enemy:
    case eMapAssetType::MapEnemy:
    case eMapAssetType::EnemyInFuBen: Unfinished("EnemyManager.FindEnemy"); return {};
    case eMapAssetType::Village:
    case eMapAssetType::MenPai: Unfinished("GlobalMapControl.FindVillage as a map asset"); return {};
    case eMapAssetType::NPC: Unfinished("MapUnitManager.FindUnit as a map asset"); return {};
    case eMapAssetType::MapEvent: Unfinished("GlobalMapControl.FindMapEvent as a map asset"); return {};
    case eMapAssetType::TimeReward: Unfinished("GlobalMapControl.FindTimeReward as a map asset"); return {};
    case eMapAssetType::DynamicObject: Unfinished("GlobalMapControl.FindDynamicObject as a map asset"); return {};
    default:
      LogWarning(
          Format("unsupported quest unit state for map asset type: {0}, unit_id: {1}", EnumName(kind), map_asset_id));
      return {};
  }
}

Handle<MapAssetDefine> TrackableAsset(int32_t map_asset_id) {
  Handle<GlobalMapControl> map = Optional<GlobalMapControl>();
  return map ? map->FindTrackableMapAsset(map_asset_id) : Handle<MapAssetDefine>();
}

Handle<Transform> FollowPointOf(const Handle<MapAssetDefine>& asset) {
  if (!asset) return {};
  return asset->_hud_point ? asset->_hud_point : Handle<Transform>(&asset->GetTransform());
}

Handle<GameObject> AddScreenEdgeWidget(int32_t map_asset_id, const Handle<Transform>& target, int32_t kind) {
  Handle<TrackingObjectMap> tracking = Optional<TrackingObjectMap>();
  if (!tracking) return {};
  Handle<TrackingObjectWidget> widget =
      tracking->AddTrackObject(map_asset_id, target, static_cast<eTrackingObjectType>(kind), nullptr);
  return widget ? Handle<GameObject>(&widget->Object()) : Handle<GameObject>();
}

Handle<GameObject> AddMinimapWidget(const Handle<Transform>& target, int32_t kind) {
  Handle<MiniMap> minimap = Optional<MiniMap>();
  if (!minimap) return {};
  Handle<MapWidget> widget = minimap->AddTrackQuestWidget(target, kind);
  return widget ? Handle<GameObject>(&widget->Object()) : Handle<GameObject>();
}

void RemoveScreenEdgeWidget(const Handle<GameObject>& widget) {
  Handle<TrackingObjectMap> tracking = Optional<TrackingObjectMap>();
  if (tracking && widget) tracking->RemoveTrackObject(widget->GetComponent<TrackingObjectWidget>());
}

void RemoveMinimapWidget(const Handle<GameObject>& widget) {
  Handle<MiniMap> minimap = Optional<MiniMap>();
  if (minimap && widget) minimap->RemoveTrackQuestWidget(widget->GetComponent<MapWidget>());
}

void ClearMinimapWidgets() {
  if (Handle<MiniMap> minimap = Optional<MiniMap>()) minimap->ClearTrackQuestWidgets();
}

Handle<StoryAssetDefine> StoryAssetOf(const Handle<MapAssetDefine>& map_asset) {
  if (map_asset && map_asset->MapAssetType() == eMapAssetType::MapEvent) {
    Unfinished("MapEventDefine.GetStoryAsset");
  }
  return {};
}

int32_t CurrentVillageBossId() {
  Unfinished("VillageUIManager._cur_village and EnemyManager.GetBossByVillage");
  return 0;
}

void ExitVillage() { Unfinished("VillageUIManager.OnClickExitVillage"); }

std::vector<int32_t> DefeatedBossIds() {
  Unfinished("EnemyManager._boss_enemys");
  return {};
}

std::vector<int32_t> RecordedDeadEnemyIds() {
  Unfinished("GlobalMapControl._map_enemys and _map_fubens");
  return {};
}

}  // namespace brevink::quest_map_links
