// What the quest manager asks of the world map: the objects whose quest markers a quest changes, the
// object that stands for a tracked id, the tracking widgets, the village the party stands in and the
// recorded kills it catches up with after login.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/handle.hpp"

namespace brevink {

class GameObject;
class MapAssetDefine;
class StoryAssetDefine;
class Transform;

namespace quest_map_links {

/// Every map object of that id whose marker a quest shows, by the id's kind; logs unsupported kinds.
std::vector<Handle<MapAssetDefine>> QuestMarkerObjects(int32_t map_asset_id);
Handle<MapAssetDefine> TrackableAsset(int32_t map_asset_id);
/// The object a tracking widget follows: the asset's marker point, else the asset itself.
Handle<Transform> FollowPointOf(const Handle<MapAssetDefine>& asset);
Handle<GameObject> AddScreenEdgeWidget(int32_t map_asset_id, const Handle<Transform>& target, int32_t kind);
Handle<GameObject> AddMinimapWidget(const Handle<Transform>& target, int32_t kind);
void RemoveScreenEdgeWidget(const Handle<GameObject>& widget);
void RemoveMinimapWidget(const Handle<GameObject>& widget);
void ClearMinimapWidgets();
/// The story asset of a map event's content, or none for other objects.
Handle<StoryAssetDefine> StoryAssetOf(const Handle<MapAssetDefine>& map_asset);
/// The boss group id of the village the party stands in; 0 outside villages or without a boss.
int32_t CurrentVillageBossId();
void ExitVillage();
/// The ids of the bosses now Disable.
std::vector<int32_t> DefeatedBossIds();
/// The inner group ids of roaming enemies recorded dead, then the recorded-dead groups of dungeons
/// in their own Normal state.
std::vector<int32_t> RecordedDeadEnemyIds();

}  // namespace quest_map_links
}  // namespace brevink
