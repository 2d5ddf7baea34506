// Plants and mines. A plant point (PlantDefine) is a collectable on the map; beside its server state it has
// a client-side extra state, inactive -> active -> collecting, advanced by the hero walking into it or by
// the spirit-sense sweep. Collecting shows the collectable flying to the hero and claims the gain from the
// server. A mine point (MineDefine) only sends its claim when its HUD is clicked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/assets/map_asset_define.hpp"
#include "game/map/map_object_types.hpp"

namespace brevink {

class MeshRenderer;
class PlantDefine;

/// The look of a plant, tinted by its state, with the collectable hanging from it.
class PlantDefineContent : public Component {
 public:
  static void Describe(Type<PlantDefineContent>& type);

  static constexpr float kFollowSpeed = 15;

  void RefreshState(PlantDefine& define, bool skip_animation);
  void Collect(Handle<Transform> follow_target);

  std::vector<Handle<MeshRenderer>> _images;
  Handle<Transform> _collectable_p;
  Handle<GameObject> _collectable_obj;
  bool _block_player = false;
  bool _hide_content_when_collected = false;
  Handle<GameObject> _collectable;
  bool _not_follow_collect = false;
};

class PlantDefine : public MapAssetDefine {
 public:
  static void Describe(Type<PlantDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::Plant; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void OnShenShiMeetMapPoint(Handle<ShenShiTanChaEffect> effect) override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;
  void OnHudClicked() override;

  eMapPlantExtraState CurExtraState() const;
  void SetCurExtraState(eMapPlantExtraState state);
  /// One step of the extra state; true when the event was taken.
  bool HandleMeetMapPointEvent(eMapPlantStateTransitCondition sender, Handle<ShenShiTanChaEffect> effect);
  void Collect();
  /// A sender is in a set when its bit is among the set's bits.
  static bool ConditionAccepts(int32_t condition_set, eMapPlantStateTransitCondition sender);

  ePlantCategory _plant_category = ePlantCategory::LingGuo;
  eMapPlantExtraState _original_extra_state = eMapPlantExtraState::Inactive;
  eMapPlantExtraState _cur_extra_state = eMapPlantExtraState::ResetToOrigin;
  int32_t _from_inactive_to_active_condition = 0;
  int32_t _from_active_to_collecting_condition = 0;
  Handle<GameObject> _content_obj;
  Handle<PlantDefineContent> _content;
  std::string _disabled_story;
  std::string _sound_when_get;
  Handle<GameObject> _collect_effect;
  std::string _meet_story;
};

class MineDefine : public MapAssetDefine {
 public:
  static void Describe(Type<MineDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::Mine; }
  void OnHudClicked() override;
};

}  // namespace brevink
