// VillageDefine: a map asset that stands for an island town (sects too). It owns one state object per
// map-asset state; the one of the current state holds the village's sub-assets (enemy groups, chests,
// buildings) and its talk. An island model may be loaded for it, which places the sub-assets on its slots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/assets/map_asset_define.hpp"
#include "game/quests/talk.hpp"

namespace brevink {

class IslandDefine;
class MapWidget;
class SeaColorPoint;
class VillageState;

class VillageDefine : public MapAssetDefine {
 public:
  static void Describe(Type<VillageDefine>& type);

  static constexpr int32_t kIslandSizeNoEntryWhenCleared = 5;

  eMapAssetType MapAssetType() const override { return eMapAssetType::Village; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;

  void Setup();
  void SetupIsland();
  /// The current state object, or none.
  Handle<VillageState> GetCurState() const;
  /// The current state object's sub-assets; empty without one.
  std::vector<Handle<MapAssetDefine>> GetSubAssets() const;
  std::string GetStateName() const;
  std::vector<Ref<TalkContent>> GetStateTalk() const;
  bool GetVillageHudValid() const;
  void NotifyVillageAssetStateChanged(Handle<MapAssetDefine> sender, bool skip_animation);
  bool IsAllEnemyDead(bool only_normal) const;
  bool IsTransportAvailable() const;
  void SetMapWidget(Handle<MapWidget> large_map_widget, Handle<MapWidget> small_map_widget);
  Handle<MapWidget> GetLargeMapWidget() const { return _large_map_widget; }
  Handle<MapWidget> getSmallMapWidget() const { return _small_map_widget; }
  /// The village level of a local z: (trunc(z + 1400) * 100 / 2800 + 1) clamped to 1..100.
  static int32_t LevelOfPositionZ(float z);

  Handle<Transform> _exit_point;
  Vector3 _camera_offset{0.0f};
  float _camera_rotate = 0;
  float _camera_size = 0;
  Handle<SeaColorPoint> _sea_color_point;
  std::vector<Handle<VillageState>> _states;
  int32_t _island_size = 0;
  int32_t _battle_ground_index = 0;
  std::string _battle_ground;
  std::string _island_name;
  Handle<IslandDefine> _island;
  std::vector<SubAssetDefine> _normal_subs;
  int32_t _level_min = 1;
  int32_t _level_max = 10;
  int32_t _cur_level = 1;
  Handle<MapWidget> _large_map_widget;
  Handle<MapWidget> _small_map_widget;
  std::string _locked_story;
  std::string _actived_story;

 private:
  void EnterStep();
};

/// One state's look of a village: its name, sub-assets and talk.
class VillageState : public Component {
 public:
  static void Describe(Type<VillageState>& type);

  /// Authoring: every map asset on the object and its descendants, in hierarchy order.
  void InitAllSubAsset();

  std::string _name;
  std::vector<Handle<MapAssetDefine>> _sub_assets;
  std::vector<Ref<TalkContent>> _talks;
};

}  // namespace brevink
