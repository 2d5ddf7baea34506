// Buildings, NPCs, map events and time-reward points. A building stands in a village or sect: a click of
// its HUD plays its talk, then opens its function (a shop, the notice board, alchemy, the village exit and
// so on). An NPC is a unit of the unit table placed on the map or in a village. A map event plays the story
// "event_" + its id while it is Normal. A time-reward point is the map end of a timed-reward area point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/assets/map_asset_define.hpp"
#include "game/map/map_object_types.hpp"
#include "game/quests/talk.hpp"

namespace brevink {

class UnitModelControl;

class EnemyGroupDefine;
struct UnitDataStatic;
class UnitHead;
class VillageDefine;

class BuildingDefine : public MapAssetDefine {
 public:
  static void Describe(Type<BuildingDefine>& type);

  static constexpr int32_t kAlchemySectBuilding = 100;

  /// The stored state; a practice hall stored Normal reads Disable while none of its chests is open.
  using MapAssetDefine::CurState;
  eMapAssetState CurState() const override;
  eMapAssetType MapAssetType() const override { return eMapAssetType::Building; }
  void SetState(eMapAssetState state, bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;
  void OnHudClicked() override;

  void Setup();
  Handle<VillageDefine> FindBelongVillage() const;
  void HandleClickByType(eMapBuildingType type);
  void HandleClickByStory(const std::string& story_id);

  eMapBuildingType _type = eMapBuildingType::NPCHouse;
  std::vector<Ref<TalkContent>> _talks;
  std::vector<int32_t> _sub_ids;
  std::string _story_id;
  std::string _locked_story_id;
  Handle<GameObject> _building_hud_obj;
};

class NpcDefine : public MapAssetDefine {
 public:
  static void Describe(Type<NpcDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::NPC; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  Handle<GlobalMapEventHud> SetupHud() override;
  void RefreshQuestState() override;

  void Setup(const Ref<UnitDataStatic>& unit_static);
  Handle<UnitModelControl> GetUnitModel() const { return _unit_model; }
  void ShowInVillage(Handle<UnitHead> unit_head);
  void HideVillageHead() { _village_unit_head = {}; }

  int32_t _belong_village = 0;
  int32_t _belong_dynamic_obj = 0;
  int32_t _unit_type = 0;
  Handle<GameObject> _unit_common_obj;
  Handle<UnitHead> _village_unit_head;
  Handle<UnitModelControl> _unit_model;
};

class MapEventDefine : public MapAssetDefine {
 public:
  static void Describe(Type<MapEventDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::MapEvent; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;

  void Setup();
  Handle<Component> GetStoryAsset() const;
  void SetStateToNormal() { SetState(eMapAssetState::Normal, true); }
  void SetStateToDisable() { SetState(eMapAssetState::Disable, true); }

  Handle<GameObject> _content_obj;
  Handle<GameObject> _content;
  Handle<GameObject> _hud_obj;
};

class TimeRewardDefine : public MapAssetDefine {
 public:
  static void Describe(Type<TimeRewardDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::TimeReward; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;

  int32_t _area_point_id = 0;
  Handle<GameObject> _active_part;
  Handle<GameObject> _disactive_part;
  Handle<EnemyGroupDefine> _unlock_enemy;
};

}  // namespace brevink
