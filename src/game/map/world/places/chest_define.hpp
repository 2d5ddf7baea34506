// Chests. A map chest (ChestDefine) is a chest point on the open map whose touch only guards against a
// full bag. A chest in a village (ChestInVillageDefine) is a village's sub-asset: locked while any of its
// guards stands, opened from its HUD through the server, and bringing its guards back or removing them
// with its own state. ChestObj is the animated reward chest that a battle shows.
#pragma once

#include <cstdint>
#include <vector>

#include "game/map/assets/map_asset_define.hpp"

namespace brevink {

class Animator;
class EnemyGroupDefine;
class VillageDefine;

class ChestObj : public Component {
 public:
  static void Describe(Type<ChestObj>& type);

  static constexpr float kLidSeconds = 0.5f;
  static constexpr float kOpenLidAngle = 20;
  static constexpr float kClosedLidAngle = 90;

  void Open(bool skip_animation);
  void Close(bool skip_animation);

  Handle<GameObject> _chest_top;
  Handle<GameObject> _ps;
  Handle<Animator> _anim;
};

class ChestDefine : public MapAssetDefine {
 public:
  static void Describe(Type<ChestDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::Chest; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  Handle<GlobalMapEventHud> SetupHud() override;
};

class ChestInVillageDefine : public MapAssetDefine {
 public:
  static void Describe(Type<ChestInVillageDefine>& type);

  eMapAssetType MapAssetType() const override { return eMapAssetType::ChestInVillage; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override { return ePlayerMeetMapPointPostProcess::StopWalk; }
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;
  void OnHudClicked() override;

  void InitId(int32_t village_id);
  void SetInVillage(bool is_in_village);
  bool IsLocked() const;
  Handle<VillageDefine> FindBelongVillage() const;

  Handle<ChestObj> _chest_model;
  Handle<GameObject> _show_all;
  Handle<GameObject> _normal_show;
  Handle<GameObject> _opened_show;
  bool _is_opened = false;
  bool _is_in_village = false;
  std::vector<Handle<EnemyGroupDefine>> _protected_by_enemys;
};

}  // namespace brevink
