// BattleManager: the battle controller. It starts a battle from the world map (a normal, preset or tower
// battle), runs the battle loop once a frame, ends the battle with a result, reports it and hands
// control back to the map. It owns the unit lists, the hero skill buttons, the one queue of damage
// records and the two aura lists, and every other battle part reaches them through its single instance.
// Its bodies are spread over battle_manager_*.cpp by topic.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "game/battle/damage_types.hpp"
#include "game/battle/states/aura_data.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/core/singleton.hpp"
#include "game/tables/state_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class AutoCameraSize;
class BattleFixedFollow;
class BattleMapDefine;
class BattleSkillButtonControl;
class BattleStateControl;
class Camera;
class CheckBox;
class DamageAction;
class DamageInfo;
class DamageInfoBase;
class EnemyDefine;
class EnemyGroupDefine;
class EnemyGroupDefineList;
class EnemyWaveDefine;
class GameObject;
class HealInfo;
class IMainAction;
class Label;
class MapAssetDefine;
class TimeLineActionContext;
class Transform;
class UnitBattleControl;
class UnitControl;
class ZhenFaData;
struct Damage;
struct SkillData;
class StateData;
struct UnitState;

/// The result callback of a battle: true when it was won.
using NotifyBattleOver = Delegate<void(bool)>;

/// One entry of the damage queue: a hit or heal record, or an effect record.
struct QueuedBattleRecord {
  Ref<DamageInfoBase> _info;
  Ref<DamageAction> _action;
};

class BattleManager : public Singleton<BattleManager> {
 public:
  BREVINK_NESTED_ENUM(eState, OutOfBattle = 0, PrepareOrCleanUp = 1, InBattleLoop = 2)
  using UnitList = std::vector<Handle<UnitBattleControl>>;

  static void Describe(Type<BattleManager>& type);

  void Start() override;
  void Update() override;

  // Entries; `enemy` is an enemy group.
  void StartNormalBattle(Handle<MapAssetDefine> enemy, NotifyBattleOver battle_over, bool allow_retreat);
  void StartPresetBattle(int32_t preset_enemy_id, NotifyBattleOver battle_over, bool allow_retreat);
  void StartSuoYaoTaBattle(Handle<MapAssetDefine> enemy, int32_t enemy_lv, NotifyBattleOver battle_over,
                           bool allow_retreat);
  void LeaveBattle(eBattleLoopResult battle_result);
  void OnResetModule();
  void OnClickRetreat();
  void OnClickCloseWinDlg();

  // Queries.
  eState GetBattleState() const { return _battle_state; }
  eBattleType GetBattleType() const { return _battle_type; }
  bool IsAllowRetreat() const { return _allow_retreat; }
  bool IsHeroListEmpty() const { return _hero_list.empty(); }
  /// No living enemy and no pending delayed spawn.
  bool IsEnemyListEmpty() const;
  int32_t GetEnemyDeathCount() const { return _enemy_death_count; }
  void ClearEnemyDeathCount() { _enemy_death_count = 0; }
  bool IsRetreatRequested() const { return _is_retreat_requested; }

  // Unit bookkeeping.
  void RemoveUnit(Handle<UnitBattleControl> unit);
  static void StopUnits(const UnitList& units);

  // Anger-skill counter.
  void ResetCastingAngerSkillUnitCount() { _casting_anger_skill_unit_count = 0; }
  void AddCastingAngerSkillUnitCount() { ++_casting_anger_skill_unit_count; }
  void SubCastingAngerSkillUnitCount() { --_casting_anger_skill_unit_count; }
  int32_t CastingAngerSkillUnitCount() const { return _casting_anger_skill_unit_count; }

  // Best-damage records.
  void ReportAvgDamage(int64_t damage);
  void ReportDirectDamage(int64_t damage);
  void OnBattlePreUpdate(float /*delta_time*/) {}
  void GetBattleReward() {}

  // The loop (called by the progress control).
  void OnBattleUpdate(float delta_time);
  void OnBattleLateUpdate();
  void DrainDamageQueue();
  void RefreshUnitHudShow(const UnitList& units);
  void RefreshDpsShow();

  // Speed, skill-button choice and battle UI.
  void InitializeCheckBoxOnce();
  void LoadSpeedUp();
  void SaveSpeedUp();
  void ApplySpeedUp();
  void ApplySpeed(float time_scale);
  void CorrectSpeedUp();
  int32_t GetMaxSpeedUp() const { return _max_speed_up; }
  void OnClickCheckBoxSpeedUp(Handle<CheckBox> sender);
  void OnBattleSkillButtonChoosed(Handle<BattleSkillButtonControl> sender);
  void OnBattleSkillButtonChoosedInternal(Handle<BattleSkillButtonControl> sender);
  void OnSelectedBattleSkillButtonChanged();
  Handle<BattleSkillButtonControl> GetCurrentSelectButton() const { return _cur_selected_button; }
  static void NotifyRefreshSkillButtonShow(const UnitList& units);
  void FixBattleSkillButtonHeight();
  void ShowBattleSlow(Handle<UnitBattleControl> last_enemy);

  // Battle map and formation.
  void SetupBattleMap(int32_t map_id, const std::string& ground_name);
  Vector3 FindZhenXingPosition(const UnitBattleControl& unit) const;
  Vector3 FindZhenXingPositionOffset(const UnitBattleControl& unit) const;
  bool IsWholeZhenXingSelected() const { return false; }

  // Waves.
  bool SpawnEnemyWave(const Ref<EnemyWaveDefine>& enemy_wave);

  // The damage queue.
  void AddDamageInfo(Ref<DamageInfoBase> damage_info);
  void AddDamageAction(Ref<DamageAction> action);
  void AddStateDamageInfo(const BattleStateControl& state, Handle<UnitBattleControl> carrier);
  void AddStateHealInfo(const BattleStateControl& state, Handle<UnitBattleControl> carrier);
  void DealWithDamage(const Ref<DamageInfo>& damage_info);
  void DealWithHeal(const Ref<HealInfo>& heal_info);
  void DealWithAction(const Ref<DamageAction>& action);
  static void CorrectStateUseTimes(const UnitList& units);
  /// Corrects the flagged HUDs of both lists, heroes first. The lists are walked only when a HUD may have
  /// been flagged since the last walk or a unit may have joined them.
  void CorrectStateUseTimesOfBothSides();

  // Building the attacker's records.
  Ref<DamageInfoBase> CreateAttackerDamageInfoBase(TimeLineActionContext& ctx, const IMainAction& action);
  Ref<DamageInfo> CreateAttackerDamageInfo(TimeLineActionContext& ctx, const IMainAction& action);
  Ref<HealInfo> CreateAttackerHealInfo(TimeLineActionContext& ctx, const IMainAction& action);
  static int64_t CalculateFinalPower(const UnitBattleControl& attacker, const UnitState& attacker_state,
                                     const SkillData& skill, int64_t mana_cost, TimeLineActionContext& ctx);
  static eDamageType CalculateAlwaysKeZhiTarget(const DamageInfo& damage_info, const Damage& damage,
                                                const UnitBattleControl& defender);
  static int32_t ClampDamageValueToIntMax(int64_t value);

  // Auras.
  void AddAura(Ref<AuraData> aura);
  void TryAddAuraByValue(Handle<UnitBattleControl> unit, eAuraType type, int32_t value);
  int32_t SumAuraValue(eAuraType aura_type, bool is_player_side) const;
  std::vector<Ref<AuraData>>& GetAuraListByAlignment(bool is_player_side);
  void RemoveAuraBySource(const Handle<UnitBattleControl>& unit);
  void OnAuraUpdate(float delta_time, std::vector<Ref<AuraData>>& auras);
  void OnAuraUpdate(float delta_time);

  // Battle map states.
  static void CollectBattleMapStateFromMap(BattleMapStateList& states);
  static void CollectBattleMapStateFromFuLu(BattleMapStateList& states);
  static void CollectBattleMapStateFromEnemy(Handle<EnemyGroupDefine> enemy, BattleMapStateList& states);
  static void CollectBattleMapState(BattleMapStateList& states, const std::vector<BattleMapStateDataSource>& sources);
  static void FixBattleMapStateDuration(BattleMapStateList& states);

  // Unit set-up at battle begin.
  void SetupUnitOnBattleBegin(Handle<UnitBattleControl> unit);
  static void AddAutoRecoverState(eStateType state_type, int32_t value, Handle<UnitBattleControl> unit);
  static void SetupMultiLevelHp(Handle<UnitBattleControl> unit, UnitState& unit_state);
  static void AddHuDunOnBattleBegin(Handle<UnitBattleControl> unit, eUnitWuXingType type, int64_t value);

  // Editor references and state, in declaration order.
  Handle<EnemyGroupDefine> _testenemys;
  UnitList _enemy_list;
  UnitList _hero_list;
  std::vector<Handle<BattleSkillButtonControl>> _skill_buttons;
  Handle<BattleSkillButtonControl> _cur_selected_button;
  std::deque<QueuedBattleRecord> _damage_infos;
  Handle<GameObject> _map_scene, _map_ui;
  Handle<GameObject> _battle_scene, _battle_ui;
  Handle<Transform> _battle_map_p;
  Handle<BattleMapDefine> _cur_map;
  Handle<Transform> _unit_p;
  Handle<Transform> _dead_unit_p;
  Handle<Transform> _unit_hud_p;
  Handle<Transform> _damage_hud_p;
  eState _battle_state = eState::OutOfBattle;
  eBattleType _battle_type = eBattleType::Normal;
  bool _allow_retreat = false;
  Handle<GameObject> _unit_appear_obj;
  Handle<EnemyGroupDefine> _cur_enemy_group;
  Ref<ZhenFaData> _cur_zhenfa;
  Handle<Transform> _action_btns_p;
  Handle<GameObject> _action_btn_obj;
  int32_t _casting_anger_skill_unit_count = 0;
  Handle<GameObject> _aoe_warning_box_obj, _aoe_warning_sphere_obj;
  std::vector<Ref<EnemyDefine>> _delay_spawn_enemy_list;
  RoutineHandle _start_routine;
  RoutineHandle _leave_routine;
  bool _is_retreat_requested = false;
  std::vector<Ref<AuraData>> _hero_auras, _enemy_auras;
  Handle<EnemyGroupDefineList> _preset_enemys;
  NotifyBattleOver _notify_battle_over;
  Handle<CheckBox> _checkbox_speed_up;
  Handle<Label> _speed_up_lb;
  int32_t _speed_up = 0;
  int32_t _max_speed_up = 2;
  std::vector<float> _speed_ratio;
  Handle<Camera> _battle_camera;
  Handle<AutoCameraSize> _battle_auto_camera_size;
  Handle<Transform> _battle_camera_target;
  Handle<BattleFixedFollow> _battle_fixed_follow;
  Handle<GameObject> _chest_reward_obj;
  int32_t _enemy_death_count = 0;
  Handle<GameObject> _retreat_btn;
  float _dps_refresh_cd = 1;
  float _dps_refresh_cur_cd = 0;
  std::function<void(const Vector3&, float)> _prev_on_move;
  std::function<void()> _prev_on_stop_move;
  std::function<void()> _prev_on_attack;
  bool _prev_joystick_stop = false;
  int64_t _max_avg_damage = 0;
  int64_t _max_direct_damage = 0;
  bool _is_checkbox_initialized = false;

  /// Count of the player side's ReduceJueJiCd auras removed by the last RemoveAuraBySource.
  static inline int32_t _player_side_reduce_jueji_cd_remove_count = 0;

 private:
  /// Side by side under the bar, in the order of `_skill_buttons`.
  void LayOutSkillButtons();
  bool StartBattlePreCheck();
  void StartBattle(Handle<EnemyGroupDefine> enemy);
  void FailStart(const std::string& reason);
  void ClearUnitsAndButtons();
  void SetBattleRootsActive(bool battle);
  Routine StartBattleAsyc();
  Routine LeaveBattleAsyc(eBattleLoopResult battle_result);
  Routine LeaveBattleUI();
  Routine SpawnEnemyAsync(Ref<EnemyWaveDefine> wave, Ref<EnemyDefine> enemy, float delay);
  Routine ShowBattleSlowAsync();
  void SubmitBestDamageAchievements();
  void SetupHeroes();
  /// The formation's sign and input, and the joystick as the battle's move input wants it.
  void TakeOverInput();
  /// A hero in the battle with its skill button and HUD, at its formation place.
  void AddHero(const Handle<UnitControl>& hero);
  /// By the heroes' places, left to right.
  void SortSkillButtonsByPosition();
  /// The reward of a won battle: a dungeon chest, a kill report or the tower's story.
  Routine ClaimWinRewards();
  /// The map scene again, with its camera, the dungeon's exit point and, now and then, a review request.
  void ReturnToMap(bool win);
  void RestoreInput();
  void PulseAura(AuraData& aura);

  /// What the last walk for flagged HUDs saw: the count of flags raised and the sizes of the lists.
  std::uint64_t _flags_raised_at_walk = 0;
  std::size_t _heroes_at_walk = 0;
  std::size_t _enemies_at_walk = 0;
  bool _unit_joined_since_walk = true;
};

}  // namespace brevink
