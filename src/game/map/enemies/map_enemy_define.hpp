// MapEnemyDefine: a roaming enemy on the world map. It creates and holds one enemy group picked at random
// from its templates, gives it a level, may carry an island decoration, may be locked until other map
// enemies die, and decides what a touch of the party does: play the lock story, refuse it on an almost
// full bag, kill the group without a battle (directly or with a demon-slaying token, tu mo ling), or start
// a battle, whose result comes back here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class MapEnemyDefine;
class EnemyGroupDefine;
class HuanQingMiJingLevelDataStatic;
class IslandDefine;
class Texture;

/// A map enemy that must die before the one holding the lock opens.
class MapEnemyLock {
 public:
  static void Describe(Type<MapEnemyLock>& type);

  int32_t _key_id = 0;
  Handle<MapEnemyDefine> _key;  // resolved by the map at start-up
  Handle<GameObject> _lock_show;
};

class MapEnemyDefine : public MapAssetDefine {
 public:
  static void Describe(Type<MapEnemyDefine>& type);

  static constexpr int32_t kDynamicLevelGap = 5;

  eMapAssetState CurState() const override;
  void CurState(eMapAssetState state) override;
  eMapAssetType MapAssetType() const override { return eMapAssetType::MapEnemy; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;

  bool IsLockByOthers() const;
  void SetHuanQingMiJingLevel(const Ref<HuanQingMiJingLevelDataStatic>& level_data_static);
  void OnBattleOver(bool win_or_loss);
  void OnDirectKillEnemyOver(int32_t error_code);
  void OnTuMoLingKillEnemyOver(int32_t error_code);
  void ResetIsWaitKillEnemyResponse() { _is_wait_kill_enemy_response = false; }
  void AddStateChangeListener(Handle<MapEnemyDefine> listener);
  Ref<Texture> GetIcon() const;
  std::string GetName() const;
  std::string GetIslandBattleGround() const;
  void NotifyKillCount();

  eEnemySpawnType _spawn_type = eEnemySpawnType::AutoAlive;
  Handle<GameObject> _island_define;
  std::vector<Handle<GameObject>> _in_enemy_define_list;
  Handle<EnemyGroupDefine> _in_enemy;
  Handle<IslandDefine> _island;
  bool _dynamic_lv = false;
  int32_t _lv_min = 0;
  int32_t _lv_max = 0;
  std::vector<BattleMapStateDataSource> _battle_map_states;
  bool _is_wait_kill_enemy_response = false;
  bool _direct_kill = false;
  std::vector<MapEnemyLock> _locks;
  std::vector<Handle<MapEnemyDefine>> _state_change_listeners;
  std::string _lock_story;

 private:
  void CreateInEnemy();
  void RollLevel();
  void PlaceKillEffect();
  void KillByTuMoLing(int32_t bag_pos);
  void CreateVillageEnemyHud();
  /// The held group, else one of the templates at random.
  Handle<EnemyGroupDefine> AnyGroupTemplate() const;
  ePlayerMeetMapPointPostProcess AfterKill();
};

}  // namespace brevink
