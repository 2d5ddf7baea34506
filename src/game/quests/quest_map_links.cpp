/*
 * Connects the quest code to the map, enemies, units, minimap, village overlay and story assets,
 * so that quests deal in ids and plain handles. Functions that need one of those managers look it
 * up at call time with FindQuietly and keep no handle between calls. If the manager is absent they
 * return an empty result or do nothing, so callers must expect an empty handle, an empty list or
 * 0. The widget functions come in pairs: what an Add function returns is what the matching Remove
 * function takes.
 */
#include "game/quests/quest_map_links.hpp"

#include <string>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/minimap/map_widget.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/story/story_manager.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink::quest_map_links {

namespace {

/// The one object found, or nothing.
std::vector<Handle<MapAssetDefine>> Found(const Handle<MapAssetDefine>& asset) {
  // Turns a failed lookup into an empty list, so callers never get a list with a null handle in
  // it.
  if (!asset) return {};
  return {asset};
}

}  // namespace

std::vector<Handle<MapAssetDefine>> QuestMarkerObjects(int32_t map_asset_id) {
  // The asset's type is derived from its id alone and decides which manager is asked, so only that
  // one search is made.
  const eMapAssetType kind = MapAssetDefine::GetMapAssetTypeById(map_asset_id);
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  switch (kind) {
    case eMapAssetType::Building:
      if (map) {
        if (Handle<MapAssetDefine> building = map->FindBuilding(map_asset_id)) return {building};
      }
      return {};
    case eMapAssetType::Enemy:
    case eMapAssetType::MapEnemy:
    case eMapAssetType::EnemyInFuBen: {
      Handle<EnemyManager> enemies = FindQuietly<EnemyManager>();
      // Enemies are the one kind where the search itself returns a list, so one id may lead to
      // several objects.
      return enemies ? enemies->FindEnemy(map_asset_id) : std::vector<Handle<MapAssetDefine>>{};
    }
    case eMapAssetType::Village:
    case eMapAssetType::MenPai: return map ? Found(map->FindVillage(map_asset_id)) : Found({});
    case eMapAssetType::NPC: {
      Handle<MapUnitManager> units = FindQuietly<MapUnitManager>();
      return Found(units ? units->FindUnit(map_asset_id) : Handle<NpcDefine>());
    }
    case eMapAssetType::MapEvent: return map ? Found(map->FindMapEvent(map_asset_id)) : Found({});
    case eMapAssetType::TimeReward: return map ? Found(map->FindTimeReward(map_asset_id)) : Found({});
    case eMapAssetType::DynamicObject: {
      // An NPC bound to the dynamic object carries its markers; the object itself only when there is none.
      Handle<MapUnitManager> units = FindQuietly<MapUnitManager>();
      if (Handle<NpcDefine> npc = units ? units->FindUnitByDynamicObjectId(map_asset_id) : Handle<NpcDefine>())
        return {npc};
      return map ? Found(map->FindDynamicObject(map_asset_id)) : Found({});
    }
    // A type without a case is logged and gets no markers; a new asset type that should carry
    // quest markers needs its own case above.
    default:
      LogWarning(
          Format("unsupported quest unit state for map asset type: {0}, unit_id: {1}", EnumName(kind), map_asset_id));
      return {};
  }
}

Handle<MapAssetDefine> TrackableAsset(int32_t map_asset_id) {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->FindTrackableMapAsset(map_asset_id) : Handle<MapAssetDefine>();
}

// Prefers the asset's own HUD point and falls back to its transform, so the result is empty only
// when the asset is.
Handle<Transform> FollowPointOf(const Handle<MapAssetDefine>& asset) {
  if (!asset) return {};
  return asset->_hud_point ? asset->_hud_point : Handle<Transform>(&asset->GetTransform());
}

Handle<GameObject> AddScreenEdgeWidget(int32_t map_asset_id, const Handle<Transform>& target, int32_t kind) {
  Handle<TrackingObjectMap> tracking = FindQuietly<TrackingObjectMap>();
  if (!tracking) return {};
  Handle<TrackingObjectWidget> widget =
      tracking->AddTrackObject(map_asset_id, target, static_cast<eTrackingObjectType>(kind), nullptr);
  // The caller gets the game object, not the widget component; RemoveScreenEdgeWidget finds the
  // component on it again.
  return widget ? Handle<GameObject>(&widget->Object()) : Handle<GameObject>();
}

Handle<GameObject> AddMinimapWidget(const Handle<Transform>& target, int32_t kind) {
  Handle<MiniMap> minimap = FindQuietly<MiniMap>();
  if (!minimap) return {};
  Handle<MapWidget> widget = minimap->AddTrackQuestWidget(target, kind);
  return widget ? Handle<GameObject>(&widget->Object()) : Handle<GameObject>();
}

void RemoveScreenEdgeWidget(const Handle<GameObject>& widget) {
  Handle<TrackingObjectMap> tracking = FindQuietly<TrackingObjectMap>();
  // An empty handle is accepted, which matters because AddScreenEdgeWidget returns one when it
  // could not make a widget.
  if (tracking && widget) tracking->RemoveTrackObject(widget->GetComponent<TrackingObjectWidget>());
}

void RemoveMinimapWidget(const Handle<GameObject>& widget) {
  Handle<MiniMap> minimap = FindQuietly<MiniMap>();
  if (minimap && widget) minimap->RemoveTrackQuestWidget(widget->GetComponent<MapWidget>());
}

void ClearMinimapWidgets() {
  if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) minimap->ClearTrackQuestWidgets();
}

// Only a map event can lead to a story asset. A null asset, another kind of asset or an event
// whose story is of another type all give an empty handle.
Handle<StoryAssetDefine> StoryAssetOf(const Handle<MapAssetDefine>& map_asset) {
  Handle<MapEventDefine> event = map_asset ? map_asset.As<MapEventDefine>() : Handle<MapEventDefine>();
  return event ? event->GetStoryAsset().As<StoryAssetDefine>() : Handle<StoryAssetDefine>();
}

int32_t CurrentVillageBossId() {
  Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>();
  Handle<EnemyManager> enemies = FindQuietly<EnemyManager>();
  // 0 stands for no boss: no overlay, no enemy manager, no current village, or a village without
  // one.
  if (!overlay || !enemies || !overlay->_cur_village) return 0;
  Handle<EnemyGroupDefine> boss = enemies->GetBossByVillage(overlay->_cur_village);
  return boss ? boss->_uni_id : 0;
}

void ExitVillage() {
  if (Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>()) overlay->OnClickExitVillage();
}

std::vector<int32_t> DefeatedBossIds() {
  std::vector<int32_t> ids;
  Handle<EnemyManager> enemies = FindQuietly<EnemyManager>();
  if (!enemies) return ids;
  for (const Handle<EnemyGroupDefine>& boss : std::vector(enemies->_boss_enemys)) {
    // A boss counts as defeated when its state is Disable; null entries are skipped.
    if (boss && boss->CurState() == eMapAssetState::Disable) ids.push_back(boss->_uni_id);
  }
  return ids;
}

namespace {

// Both conditions matter: a disabled group with another spawn type is not reported as dead.
bool IsRecordedDead(const EnemyGroupDefine& group) {
  return group._spawn_type == eEnemySpawnType::RecordState && group.CurState() == eMapAssetState::Disable;
}

}  // namespace

// Collects from two places: the enemies placed on the map, then those inside the map's fubens. Ids
// are not checked for repeats.
std::vector<int32_t> RecordedDeadEnemyIds() {
  std::vector<int32_t> ids;
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (!map) return ids;
  for (const Handle<MapEnemyDefine>& enemy : std::vector(map->_map_enemys)) {
    // The spawn type and state are read from the map enemy, but the id reported is that of the
    // _in_enemy it holds, so an enemy without one is skipped.
    if (enemy && enemy->_in_enemy && enemy->_spawn_type == eEnemySpawnType::RecordState &&
        enemy->CurState() == eMapAssetState::Disable)
      ids.push_back(enemy->_in_enemy->_uni_id);
  }
  for (const Handle<FuBenDefine>& fuben : std::vector(map->_map_fubens)) {
    // Only fubens whose base state is Normal are searched; the enemies of the others are left out,
    // even dead ones.
    if (!fuben || fuben->CurBaseState() != eMapAssetState::Normal) continue;
    for (const Handle<MapAssetDefine>& sub : fuben->_enemy_defines) {
      // The list holds general map assets, so the cast also filters: entries that are not enemy
      // groups come out null and are skipped.
      Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>();
      if (group && IsRecordedDead(*group)) ids.push_back(group->_uni_id);
    }
  }
  return ids;
}

}  // namespace brevink::quest_map_links
