// EnemyGroupDefine: at once a world-map object (a map asset with a state, a collider, models and a
// HUD) and the definition of a battle: segments of waves, battle ground, level, time-out, endless
// flag, revival policy and the rules for its id and reward id. The small records here are editor data
// inside the group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "game/battle/damage_types.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/map_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Animator;
class FuBenDataStatic;
class FuBenDefine;
class GameObject;
class GlobalMapEventHud;
class MapEnemyDefine;
class Texture;
class VillageDefine;

class EnemyDefine {
 public:
  static void Describe(Type<EnemyDefine>& type);

  /// The template actually used: the cached choice, else one of a RandomEnemys list, else `_enemy_obj`.
  Handle<GameObject> GetEnemyObj();
  void ResetEnemy() { _real_enemy_obj = nullptr; }
  /// A new definition with the same position, level, template and cached choice; the offset is not copied.
  Ref<EnemyDefine> Clone() const;

  int32_t _pos = 0;
  Vector3 _appear_offset{0, 0, 0};
  int32_t _lv = 0;
  Handle<GameObject> _enemy_obj;       // template
  Handle<GameObject> _real_enemy_obj;  // run-time cache
};

class EnemyWaveDefine {
 public:
  static void Describe(Type<EnemyWaveDefine>& type);

  float GetMaxDelay() const { return _max_delay <= 0 ? 1.0f : _max_delay; }
  Ref<EnemyWaveDefine> Clone() const { return MakeRef<EnemyWaveDefine>(*this); }

  float _countdown = 0;
  std::vector<Ref<EnemyDefine>> _enemys;
  float _max_delay = 0;
  // A boss-appearance presentation that no spawning switches on.
  bool _is_boss_appear = false;
  int32_t _boss_appear_index = 0;
  Vector3 _boss_appear_camera_offset{0, 0, 0};
  Vector3 _boss_appear_offset_add{0, 0, 0};
  float _boss_appear_camera_size = 0;
  Vector3 _boss_appear_camera_rotation{0, 0, 0};
  float _boss_appear_safe_distance = 0;
  int32_t _level = 0;  // not read
};

class EnemySegmentRewardDefine {
 public:
  static void Describe(Type<EnemySegmentRewardDefine>& type);

  int32_t _reward_id = 0;  // the map asset requested for a chest reward
  Ref<EnemyWaveDefine> _boss;
};

class EnemySegmentDefine {
 public:
  static void Describe(Type<EnemySegmentDefine>& type);

  std::vector<Ref<EnemyWaveDefine>> _waves;
  eEnemySegmentRewardType _reward_type = eEnemySegmentRewardType::None;
  Ref<EnemySegmentRewardDefine> _reward;
};

/// On an enemy template: the unit templates among which one is chosen.
class RandomEnemys : public Component {
 public:
  static void Describe(Type<RandomEnemys>& type);
  Handle<GameObject> GetRandomEnemy() const;

  std::vector<Handle<GameObject>> _enemys;
};

class EnemyGroupDefine;

/// The preset groups that the story's battles index.
class EnemyGroupDefineList : public Component {
 public:
  static void Describe(Type<EnemyGroupDefineList>& type);
  std::vector<Handle<EnemyGroupDefine>> _list;
};

/// On a village sub-asset template: groups of which the village set-up creates one at random.
class EnemyRandomGroup : public Component {
 public:
  static void Describe(Type<EnemyRandomGroup>& type);
  std::vector<Handle<EnemyGroupDefine>> _enemy_groups;
};

class EnemyGroupDefine : public MapAssetDefine {
 public:
  static void Describe(Type<EnemyGroupDefine>& type);

  // Map asset overrides.
  eMapAssetType MapAssetType() const override { return _is_fuben ? eMapAssetType::EnemyInFuBen : eMapAssetType::Enemy; }
  void Start() override;
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;
  void OnHudClicked() override;

  // Battle and level.
  void Setup();
  void SetLevel(int32_t target_lv);
  static void SetLevel(EnemyWaveDefine& wave, int32_t target_lv);
  /// The id rule: the id gets the level band as a last digit, at every call.
  void SetLv(int32_t lv);
  void SetFuBenLevel(Ref<FuBenDataStatic> level);
  const Ref<FuBenDataStatic>& GetFuBenLevel() const { return _selected_fuben_level; }
  void InitEnemy() { SetLevel(_lv); }
  int32_t GetMaxLevel() const;
  static int32_t GetMaxLevel(const EnemyWaveDefine& wave);
  std::vector<int32_t> GetUniqueEnemyIds();
  int32_t GetRewardID() const;
  int32_t GetCostTiLi() const { return _type != eEnemyGroupType::Normal ? 5 : 2; }
  Color GetTintColor() const;
  void SetExtraBattleMapStates(std::vector<BattleMapStateDataSource> states);
  void SetBelongIsland(Handle<MapEnemyDefine> island);
  Handle<MapEnemyDefine> GetBelongIsland() const { return _belong_island; }
  bool IsAutoAliveMapEnemy() const;
  void SetAutoGetAlive(bool auto_get_alive);
  void SetInVillage(bool is_in_village) { _is_in_village = is_in_village; }
  bool CanGetAlive() const { return _spawn_type == eEnemySpawnType::AutoAlive; }
  /// Brings the group back: the state `Normal`, with its refresh.
  void GetAlive(bool skip_animation) { SetState(eMapAssetState::Normal, skip_animation); }
  bool IsDead() const { return CurState() == eMapAssetState::Disable; }
  Handle<VillageDefine> FindBelongVillage() const;
  bool IsLocked() const;
  void SetColliderEnabled(bool enabled);
  void TestSetAnimDead();
  void ContextMenu_UpgradeFromWavesToSegments();
  /// Every wave of the segments and of the boss rewards, the loose waves first when `with_loose_waves`.
  std::vector<Ref<EnemyWaveDefine>> AllWaves(bool with_loose_waves) const;

  int32_t _reward_id = 0;
  int32_t _reward_id_cost_tili = 0;
  Ref<Texture> _icon;
  std::vector<eUnitWuXingType> _wuxing_types;
  int32_t _battle_ground_index = 0;
  std::string _battle_ground;
  bool _is_fuben = false;
  int32_t _lv = 0;
  float _battle_timeout_seconds = 0;
  eEnemySpawnType _spawn_type = eEnemySpawnType::AutoAlive;
  bool _loop_segment_endless = false;
  std::vector<Ref<EnemyWaveDefine>> _enemy_waves;
  eEnemyGroupType _type = eEnemyGroupType::Normal;
  std::vector<Ref<EnemySegmentDefine>> _enemy_segments;
  Handle<GameObject> _show_all;
  std::vector<Handle<Animator>> _show_models;
  std::vector<Handle<EnemyGroupDefine>> _locked_by_others;
  std::vector<Handle<Component>> _state_change_notify_targets;
  bool _is_in_village = false;
  std::vector<Handle<GameObject>> _dissolve_effects;
  bool _const_id = false;
  Handle<FuBenDefine> _belong_fuben;
  bool _is_from_yunhaitu_fuben = false;
  Handle<MapEnemyDefine> _belong_island;
  Ref<FuBenDataStatic> _selected_fuben_level;
  std::vector<BattleMapStateDataSource> _battle_map_states;
  std::vector<BattleMapStateDataSource> _extra_battle_map_states;
  eMapAssetState _old_state = eMapAssetState::Normal;
};

}  // namespace brevink
