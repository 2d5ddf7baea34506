// UnitBattleControl: the battle component of one unit, hero or enemy, beside its model component. It
// owns the per-battle copy of the unit's final attributes, its side, attack energy, cast orders, shield,
// formation slot and its links to its HUD and skill button, and runs the unit's battle state machine.
// Its bodies are spread by topic: set-up and the frame (unit_battle_control.cpp, unit_battle_update.cpp),
// damage and heals (unit_battle_damage.cpp), on-hit effects (unit_battle_effects.cpp), queued actions
// (unit_battle_actions.cpp), shields, hits and tips (unit_battle_hudun.cpp, unit_battle_tips.cpp) and the
// teleport (unit_battle_teleport.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "game/battle/damage_types.hpp"
#include "game/battle/skill_types.hpp"
#include "game/battle/skills/skill_target.hpp"
#include "game/tables/state_types.hpp"
#include "game/units/unit_state.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class BattleSkillButtonControl;
class CapsuleCollider;
class DamageAction;
class DamageInfo;
class DamageInfoBase;
class DamageShow;
class GameObject;
class HealInfo;
class IDamageEffect;
struct SkillData;
class TimeLine;
class UnitBattleStateManager;
class UnitControl;
class UnitHudInfoControl;
class UnitModelControl;
class DA_AddHuDun;
class DA_AddState;
class DA_ChanceToRemoveDebuff;
class DA_ConvertHpToHuDun;
class DA_RecoverMp;
class DA_ReduceCd;
class DA_ReduceHpPercent;
class DA_RemoveState;
struct Damage;
struct DamageTotalValue;
class DebugDamageInfo;
class StateData;

class UnitBattleControl final : public Component {
 public:
  // The states of the unit's battle state machine (unit_battle_states.hpp).
  class DeadState;
  class IdleState;
  class YunXuanState;
  class CastingSkillState;
  class CastingAngerSkillState;
  class GoToZhenXingSlotState;
  class PlayerUnitAppearState;
  class EnemyUnitAppearState;
  class GoToJoystickDirState;

  // Shared limit for two separate counters, _revive_hp_when_zero_count and
  // _da_dao_zao_hua_revive_count. A unit with both effects can come back once through each.
  static constexpr int32_t _max_revive_count = 1;
  static constexpr int32_t _max_recent_take_damage = 10;

  static void Describe(Type<UnitBattleControl>& type);

  // Constructor and destructor are declared here without bodies because UnitBattleStateManager is
  // still an incomplete type in this header. The unique_ptr to it can be destroyed where the full
  // type is known, so defaulting either of them inline here would not compile.
  UnitBattleControl();
  ~UnitBattleControl() override;

  // ---- set-up and links ----
  void Setup(const Handle<UnitControl>& unit, const Ref<UnitState>& state, const std::string& model_info,
             bool player_side, bool global_map_or_battle, eUnitType unit_type,
             const Handle<UnitHudInfoControl>& customized_hud);
  void SetPlayerSide(bool is_player_side);
  void SetZhenXingSlotIndex(int32_t index) { _zhenxing_slot_index = index; }
  // Gives -1 until a slot has been assigned, so test for that before using it as an index.
  int32_t GetZhenXingSlotIndex() const { return _zhenxing_slot_index; }
  void SetSkillButtonControl(const Handle<BattleSkillButtonControl>& button);
  Handle<BattleSkillButtonControl> GetSkillButtonControl() const { return _skill_button_control; }
  Handle<UnitModelControl> GetBattleModel() const { return _battle_model; }
  Handle<UnitHudInfoControl> GetBuffController() const { return _battle_unit_hud; }
  // Dereferences the unique_ptr without a check, so the state machine must exist before this is
  // called.
  UnitBattleStateManager& GetStateManager() const { return *_state_manager; }
  eUnitBattleState CurrentState() const;
  bool IsPlayerSide() const { return _is_player_side; }
  eUnitWuXingType GetHuDunType() const { return _cur_hudun_type; }
  // TakeDamage treats a value below 1 as having no shield.
  int64_t GetHuDunValue() const { return _cur_hudun_value; }
  int64_t GetHuDunMax() const { return _max_hudun_value; }
  int32_t GetBodyWuXing() const;
  Handle<CapsuleCollider> CachedCapsuleCollider();
  /// The capsule's radius, 0 without a collider.
  float CapsuleRadius();
  // Dereferences without a check, so _unit_state must be set first. The result is a mutable
  // reference even from a const control, and writes through it skip the clamping and side effects
  // of ChargeHp and ChargeMana.
  UnitState& State() const { return *_unit_state; }
  // Hands out the Ref itself, for code that has to keep the attributes and not just read them at
  // once.
  const Ref<UnitState>& StateRef() const { return _unit_state; }
  eUnitType GetUnitType() const { return _unit_type; }
  Vector3 Position() const;
  bool IsDead() const;
  // Boss and Leader count alike here; code that must tell them apart has to read GetUnitType.
  bool IsBoss() const { return _unit_type == eUnitType::Boss || _unit_type == eUnitType::Leader; }
  float GetHPPercent() const;
  float GetMpPercent() const;
  bool HasState(eStateType type) const;
  int32_t StateUseTime(eStateType type) const;

  // ---- per frame ----
  void BattleUpdate(float delta_time);
  void FixedUpdate() override;
  void UpdateAtkingEnergy(float delta_time);
  void UpdateSkillCd(float delta_time, const Ref<SkillData>& exclude_skill);
  /// Both ticks that every ticking state runs first.
  void Tick(float delta_time, const Ref<SkillData>& exclude_skill);
  float GetAttackSpeed() const;

  // ---- skill order ----
  Ref<SkillData> PeekPuGong() const;
  void MoveToNextPuGong();
  Ref<SkillData> PeekJueJi() const;
  void MoveToNextJueJi();
  void BattleBeginSetCd();

  // ---- ranges ----
  static float GetSkillRangeDistance(const Handle<UnitBattleControl>& x, const Handle<UnitBattleControl>& y);
  static float GetSkillRangeDistance(const Handle<UnitBattleControl>& unit, const Vector3& position);
  bool WithinRange(const SkillData& skill, const Ref<SkillTarget>& target);
  bool WithinRange(const SkillData& skill, const Handle<UnitBattleControl>& target);
  // Drops the height and keeps x and z, so (3, 2, 5) becomes (3, 0, 5). The argument is a copy,
  // and the caller's vector stays as it was.
  static Vector3 ProjectPositionToGround(Vector3 pos) { return {pos.x, 0, pos.z}; }

  // ---- cast hooks ----
  void OnPreCastSkill(TimeLine& skill_timeline, const Ref<SkillData>& skill, eSkillMainType skill_type);
  void OnCastSkillCompletely(const Ref<SkillData>& skill, eSkillMainType skill_type);
  void OnRequestCastJueJi(const Handle<BattleSkillButtonControl>& sender, bool by_auto_cast);
  void EnterEnemyUnitAppearState();
  void EnterPlayerUnitAppearState();

  // ---- HUD and button ----
  void RequestRefreshHudShow() { _need_refresh_hud_show = true; }
  bool IsNeedRefreshHudShow() const { return _need_refresh_hud_show; }
  // Reading the flag does not lower it; whoever acts on it has to call this, or the request stays
  // pending.
  void ClearFlagNeedRefreshHudShow() { _need_refresh_hud_show = false; }
  void RefreshHudShow();
  int32_t GetHpLevelIndex(float& hp_level_progress) const;
  void RefreshSkillButtonShow();
  bool IsSkillButtonManual() const;

  // ---- development hooks ----
  void Test_SetIdle();
  void Test_CancelIdle() { _atking_energy = 0; }
  float GetPreDuration(ePlayerAnimState anim_type) const;

  // ---- taking damage and heals ----
  int64_t TakeDamage(const Ref<DamageInfo>& damage_info);
  // The heal's amount is raised or halved by the unit's own conditions first, so the HP gained can
  // differ from the total stored in heal_info.
  void TakeHeal(const Ref<HealInfo>& heal_info);
  // Signed change: negative takes HP and may set off a revival, positive heals and may turn the
  // excess into a shield. It does not request a HUD refresh; TakeDamage and TakeHeal do that after
  // calling it.
  void ChargeHp(int64_t amount);
  // Signed change, clamped to the range from 0 to the maximum. Gains are enhanced and losses are
  // taken as given. debug_tag goes into the log line and has no effect on the result.
  void ChargeMana(int64_t amount, const std::string& debug_tag);
  // Sum of the unit's own bonuses and its side's auras. The result depends on the current HP and
  // MP, so it must be read anew for each gain.
  int32_t GetMpRecoverEnhance() const;
  // This and the next two are the ways back from 0 HP. Each returns true when it has restored HP
  // and false when it has changed nothing. They do not check that HP is 0, so the caller must.
  bool DoBuXiZhiYan();
  bool DoReviveHpWhenZero();
  bool DoDaDaoZaoHua();
  // Accepts an empty info and ignores it, so callers can pass on a calculation's debug record
  // without testing it.
  void RecordDebugDamageInfo(const Ref<DebugDamageInfo>& info);

  // ---- on-hit and after-damage effects ----
  static void DoTriggerStateAfterDamage(const Ref<DamageInfo>& damage_info, int64_t final_damage);
  static void DoTriggerStateAfterDamagePassive(const Ref<DamageInfo>& damage_info, int64_t final_damage);
  void DoTriggerStateOnGetHit();
  // Acts on the attacker that is passed in and not on this unit; the chance comes from the
  // attributes of the unit that was hit.
  void DoAddStateToAttackerOnGetHit(const Handle<UnitBattleControl>& attacker, eStateType state_type, int32_t chance);
  static void DoHealTeammateAfterDamage(const Ref<DamageInfo>& damage_info, int64_t final_damage);
  void DoRecoverHpMpToTeammateAfterCritical(const Ref<DamageInfo>& damage_info, int32_t critical_damage_count);
  void DoAddHuiXiangAfterCriticalDamage(const Ref<DamageInfo>& damage_info, int32_t critical_damage_count);
  void DoRecoverMpAfterCriticalDamage(const Ref<DamageInfo>& damage_info, int32_t critical_damage_count);
  static void DoAddAttachState(const Ref<DamageInfo>& damage_info);
  // Handles one damage entry; the overload above calls it for each entry that is not null.
  static void DoAddAttachState(const Ref<DamageInfo>& damage_info, const Damage& damage);
  void FireAoeOnTriggerState(const Ref<StateData>& state);
  // A plain running sum with no clamp.
  void AddDamagePoint(int64_t damage_point) { _total_damage_point += damage_point; }
  int64_t TotalDamagePoint() const { return _total_damage_point; }

  // ---- queued actions ----
  void AddDamageAction_RemoveState(eStateType state_type);
  // For states that are added without a chance argument; the overload below takes the chance
  // first.
  void AddDamageAction_AddState(eStateType state_type, int32_t use_times, float duration, int64_t value,
                                std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir);
  // chance is in parts of 10000, the scale the attach code uses when it passes its full rate.
  void AddDamageAction_AddState(int32_t chance, eStateType state_type, int32_t use_times, float duration, int64_t value,
                                std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir);
  void AddDamageAction_ReduceHpPercent(float reduce_rate);
  void AddDamageAction_ChanceToRemoveDebuff(int32_t chance);
  // power is the base amount and recover_rate the share of it. Callers use different bases: the MP
  // maximum for rewards, the HP just lost for recovery after damage.
  void AddDamageAction_RecoverMp(int64_t power, int32_t recover_rate, const std::string& debug_tag);
  void AddDamageAction_AddHuDun(int64_t base_value, eUnitWuXingType hudun_type, int32_t convert_rate);
  void AddDamageAction_ReduceCd(int32_t reduce_rate);
  void AddDamageAction_ConvertHpToHuDun(eUnitWuXingType hudun_type, int32_t convert_rate);
  // base_value is the amount the rate applies to, for example the maximum HP for a kill reward or
  // the HP damage dealt for a self-heal.
  void AddDamageAction_RecoverHp(int64_t base_value, int32_t recover_rate, eDamageInfoTag tag);
  void TakeAction(const Ref<DamageAction>& action);
  void DoDamageAction_RemoveState(const DA_RemoveState& action);
  void DoDamageAction_AddState(const DA_AddState& action);
  void DoDamageAction_ReduceHpPercent(const DA_ReduceHpPercent& action);
  void DoDamageAction_ChanceToRemoveDebuff(const DA_ChanceToRemoveDebuff& action);
  void DoDamageAction_RecoverMp(const DA_RecoverMp& action);
  void DoDamageAction_AddHuDun(const DA_AddHuDun& action);
  void DoDamageAction_ReduceCd(const DA_ReduceCd& action);
  void DoDamageAction_ConvertHpToHuDun(const DA_ConvertHpToHuDun& action);
  void AddState(const Ref<StateData>& state);
  void DoAddState(const Ref<DamageInfoBase>& info);

  // ---- teleport ----
  Routine TeleportToSkillTargetAsync(Ref<SkillTarget> target, float skill_range,
                                     std::function<void()> on_complete_callback, eSkillTeleportStyle tp_style);
  /// Where a teleport lands: half the skill range short of the target on the line it came from, on the ground.
  static Vector3 TeleportLandingPoint(const Vector3& target_pos, const Vector3& dir, float skill_range);

  // ---- shields, hits and tips ----
  void AddHuDun(eUnitWuXingType type, int64_t value);
  // Sets an absolute value, not a change: TakeDamage passes the old shield minus what was
  // absorbed.
  void SetHuDunValue(int64_t value);
  void SetHuDunType(eUnitWuXingType type);
  int64_t GetHuDunValueLimit() const;
  static void HandleEffectHitUnit(IDamageEffect& effect, const Handle<UnitBattleControl>& target,
                                  const Handle<UnitBattleControl>& source);
  void KnockBack(Vector3 dir, float distance);
  static bool IsHeroShowDamageOn();
  // The returned handle can be empty, so test it before calling Setup on it.
  Handle<DamageShow> HeroShowDamage(float delay, std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir);
  void ShowMiss(std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir);
  void ShowInvalid(std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir);
  void ShowImmune(eStateType state_type, float delay, std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir);
  void ShowGeneralTip(const std::string& tip, float delay, std::optional<Vector3> hit_point,
                      std::optional<Vector3> hit_dir);
  void ShowResistAttach(int32_t wuxing, std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir);

  // ---- fields, in declaration order ----
  Handle<UnitModelControl> _battle_model;
  // HP, MP and the attributes of this battle. The damage and heal code reads and writes them here
  // directly.
  Ref<UnitState> _unit_state;
  Ref<UnitState> _original_unit_state;
  eUnitType _unit_type = eUnitType::Human;
  int32_t _next_skill_index = 0;
  int32_t _next_jueji_index = 0;
  // -1 means that no formation slot is assigned.
  int32_t _zhenxing_slot_index = -1;
  bool _enemy_npc = false;
  float _atking_energy = 0;
  // Also the keeper of the unit's active states: the damage code asks it for use counts and values
  // and triggers states through it. It may be empty, so check it before each use.
  Handle<UnitHudInfoControl> _battle_unit_hud;
  // Selects which side's auras apply to heals and mana gains, adds a minus sign to damage numbers,
  // and decides whether HP damage is reported to the battle total, which happens for enemies.
  bool _is_player_side = false;
  std::vector<float> _anim_durations;
  float _destroy_time = 3;
  bool _in_global_map = true;
  // Lowered by TakeDamage entry by entry, so a shield broken by the first entry of a hit no longer
  // covers the second.
  int64_t _cur_hudun_value = 0;
  int64_t _max_hudun_value = 0;
  eUnitWuXingType _cur_hudun_type = eUnitWuXingType::HunYuan;
  std::unique_ptr<UnitBattleStateManager> _state_manager;
  Handle<BattleSkillButtonControl> _skill_button_control;
  Handle<CapsuleCollider> _capsule_collider;
  Handle<GameObject> _hudun_effect;
  // Oldest first and limited to _max_recent_take_damage records. Filled only in the editor with
  // the damage debugging switch on.
  std::vector<Ref<DebugDamageInfo>> _recent_take_damages;
  // Raised each time DoReviveHpWhenZero succeeds; at _max_revive_count the effect stops working
  // for this unit.
  int32_t _revive_hp_when_zero_count = 0;
  // Counted apart from the field above, so using one revival does not use up the other.
  int32_t _da_dao_zao_hua_revive_count = 0;
  std::vector<Ref<DamageAction>> _nested_actions;
  bool _need_refresh_hud_show = false;
  int64_t _total_damage_point = 0;

 private:
  /// value / max in float: 0 / 0 is not a number and compares false.
  static float Ratio(int64_t value, int64_t max);
  // Shows one part of a hit: absorbed by the shield, paid with mana, or taken from HP. value is
  // the number displayed, while result supplies just the critical and element flags.
  void ShowDamagePart(const Ref<DamageInfo>& damage_info, int64_t value, const std::string& prefix,
                      const DamageTotalValue& result);
  void ShowTip(const std::string& text, std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir);
  /// Freezes the unit while another unit casts an ultimate (development switch); true while frozen.
  bool UpdateJueJiPause();

  bool _capsule_looked_up = false;
  bool _frozen_by_jueji_pause = false;
};

}  // namespace brevink
