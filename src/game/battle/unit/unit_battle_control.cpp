/*
 * Runs a unit's part in a battle on a private copy of its state: Setup makes the copy and prepares
 * skills, model, HUD and state machine, and the rest reads and changes that copy. Setup must come
 * first, since many methods use the state without testing it. Skill choice is split into peeking
 * at the next skill and moving on, so looking never uses up a turn. Once HP is gone, FixedUpdate
 * counts down to the removal of the body.
 */
#include "game/battle/unit/unit_battle_control.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_states.hpp"
#include "game/core/global_things.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr float kDefaultPreDuration = 0.3f;
constexpr float kTurnSpeed = 500;

}  // namespace

void UnitBattleControl::Describe(Type<UnitBattleControl>& type) {
  type.Field("_enemy_npc", &UnitBattleControl::_enemy_npc)
      .Field("_anim_durations", &UnitBattleControl::_anim_durations)
      .Method("Test_SetIdle", &UnitBattleControl::Test_SetIdle)
      .Method("Test_CancelIdle", &UnitBattleControl::Test_CancelIdle);
}

UnitBattleControl::UnitBattleControl() : _state_manager(std::make_unique<UnitBattleStateManager>()) {}
// Defined here and not in the header because std::unique_ptr needs the complete type of the state
// manager to delete it.
UnitBattleControl::~UnitBattleControl() = default;

void UnitBattleControl::Setup(const Handle<UnitControl>& unit, const Ref<UnitState>& state,
                              const std::string& model_info, bool player_side, bool global_map_or_battle,
                              eUnitType unit_type, const Handle<UnitHudInfoControl>& customized_hud) {
  _original_unit_state = state;
  // The original is kept alongside the clone, which takes the battle's changes. A null state
  // yields a default one, so the unit state is never null after this line.
  _unit_state = state ? state->Clone() : MakeRef<UnitState>();
  _unit_type = unit_type;
  // The battle's skills are its own: their cool-downs and timelines never reach the unit's record.
  for (auto& skill : _unit_state->_skills) {
    if (!skill) continue;
    // The loop variable is a reference, so this replaces the entry in the list itself. Null
    // entries stay where they are, which keeps the indices in the cast sequences valid.
    skill = skill->Clone();
    skill->_current_cd = 0;
    if (!skill->_timeLine) continue;
    // Only units off the player's side get the upgrade here, and it is applied before Init runs on
    // the same timeline.
    if (!player_side) skill->_timeLine->Upgrade(skill->_total_upgrade_info);
    skill->_timeLine->Init(*skill, false, 0);
  }
  _battle_model = GetComponent<UnitModelControl>();
  if (_battle_model && unit) _battle_model->Setup(model_info, unit->_equip_fq(), unit->_equip_fx(), false);
  _in_global_map = global_map_or_battle;
  if (!customized_hud && !_battle_unit_hud) {
    // The unit type is the index into the HUD templates, so a new type needs a template at its
    // position; at() throws for an index beyond the list.
    auto hud_template = GlobalThings::Instance()->_battle_unit_huds.at(static_cast<size_t>(unit_type));
    auto made = Utils::Instance()->QuickInstantiate(hud_template, BattleLinks::UnitHudParent());
    _battle_unit_hud = made ? made->GetComponent<UnitHudInfoControl>() : Handle<UnitHudInfoControl>();
    if (_battle_unit_hud) {
      auto follow = _battle_model ? _battle_model->GetHudPoint() : Handle<Transform>(&GetTransform());
      _battle_unit_hud->Setup(follow, "", player_side ? eHudType::Hero : eHudType::Enemy);
    }
  } else {
    _battle_unit_hud = customized_hud;
  }
  _state_manager->ChangeState(*this, eUnitBattleState::Idle);
  // Clears what an earlier battle may have left, so the skill sequences start from their first
  // entry and the revive and damage counters from zero.
  _cur_hudun_value = 0;
  _max_hudun_value = 0;
  _zhenxing_slot_index = -1;
  _cur_hudun_type = eUnitWuXingType::HunYuan;
  _next_skill_index = 0;
  _next_jueji_index = 0;
  _revive_hp_when_zero_count = 0;
  _da_dao_zao_hua_revive_count = 0;
  _total_damage_point = 0;
}

void UnitBattleControl::SetPlayerSide(bool is_player_side) {
  _is_player_side = is_player_side;
  // The negation picks the opposing side's spawn point: a player unit turns to where the enemies
  // appear, and an enemy the other way round.
  auto spawn = BattleLinks::SpawnPoint(!is_player_side);
  if (spawn && _battle_model) _battle_model->SlowLookAt(spawn->Position(), kTurnSpeed, true);
}

void UnitBattleControl::SetSkillButtonControl(const Handle<BattleSkillButtonControl>& button) {
  _skill_button_control = button;
  // An empty button just detaches the unit; the refresh helpers test for that.
  if (!button) return;
  button->RequestRefresh();
  Handle<UnitBattleControl> self(this);
  button->_on_request_cast_skill = BattleSkillButtonControl::OnRequestCastSkill::Keyed(
      [self](Handle<BattleSkillButtonControl> sender, bool by_auto_cast) {
        if (self) self->OnRequestCastJueJi(sender, by_auto_cast);
      },
      this, "OnRequestCastJueJi");
}

eUnitBattleState UnitBattleControl::CurrentState() const { return _state_manager->CurrentState(); }
int32_t UnitBattleControl::GetBodyWuXing() const { return _unit_state ? _unit_state->_body_wuxing : 0; }

Handle<CapsuleCollider> UnitBattleControl::CachedCapsuleCollider() {
  // A separate flag records the search, because an empty handle alone could not tell "not
  // searched" from "none found". A unit without a collider is thus searched once, and a collider
  // added later goes unnoticed.
  if (!_capsule_looked_up) {
    _capsule_collider = Object().GetComponentInChildren<CapsuleCollider>(true);
    _capsule_looked_up = true;
  }
  return _capsule_collider;
}

float UnitBattleControl::CapsuleRadius() {
  auto capsule = CachedCapsuleCollider();
  return capsule ? capsule->Radius() : 0.0f;
}

Vector3 UnitBattleControl::Position() const { return GetTransform().Position(); }
bool UnitBattleControl::IsDead() const { return _unit_state->_hp <= 0; }
float UnitBattleControl::GetHPPercent() const { return Ratio(_unit_state->_hp, _unit_state->_hp_max); }
float UnitBattleControl::GetMpPercent() const { return Ratio(_unit_state->_mp, _unit_state->_mp_max); }
bool UnitBattleControl::HasState(eStateType type) const {
  return _battle_unit_hud && _battle_unit_hud->HaveState(type);
}
int32_t UnitBattleControl::StateUseTime(eStateType type) const {
  return _battle_unit_hud ? _battle_unit_hud->GetStateUseTime(type) : 0;
}

// ---- skill order ----

namespace {
// Resolves two steps: the position in the sequence gives an index into the skill list. With
// sequence {2, 0}, position 0 yields the third skill. A bad index at either step gives an empty
// reference, and the skill entry may itself be null, so callers must test the result.
Ref<SkillData> PeekFrom(const UnitState& state, const std::vector<int32_t>& sequence, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(sequence.size())) return {};
  int32_t skill_index = sequence[static_cast<size_t>(index)];
  if (skill_index < 0 || skill_index >= static_cast<int32_t>(state._skills.size())) return {};
  return state._skills[static_cast<size_t>(skill_index)];
}
// Wraps to the start: with three entries the positions run 0, 1, 2, 0. An empty sequence stays at
// 0, which PeekFrom then rejects.
int32_t NextIndex(int32_t index, size_t count) {
  int32_t next = index + 1;
  return next >= static_cast<int32_t>(count) ? 0 : next;
}
}  // namespace

Ref<SkillData> UnitBattleControl::PeekPuGong() const {
  return PeekFrom(*_unit_state, _unit_state->_skill_cast_sequence, _next_skill_index);
}
void UnitBattleControl::MoveToNextPuGong() {
  _next_skill_index = NextIndex(_next_skill_index, _unit_state->_skill_cast_sequence.size());
}
Ref<SkillData> UnitBattleControl::PeekJueJi() const {
  return PeekFrom(*_unit_state, _unit_state->_jueji_cast_sequence, _next_jueji_index);
}
void UnitBattleControl::MoveToNextJueJi() {
  _next_jueji_index = NextIndex(_next_jueji_index, _unit_state->_jueji_cast_sequence.size());
}

void UnitBattleControl::BattleBeginSetCd() {
  _atking_energy = 100;
  for (const auto& skill : _unit_state->_skills) {
    if (!skill || skill->_type != eSkillMainType::Anger) continue;
    // Anger skills open the battle at half their calculated cool-down, so 12 starts at 6, or ready
    // at once when the unit has the opening bonus. This must run after Setup, which sets the
    // cool-downs to 0.
    skill->_current_cd = _unit_state->_no_jueji_cd_on_battle_begin > 0
                             ? 0.0f
                             : skill->GetCalculatedCastCd(_unit_state->_reduce_jueji_cd, _is_player_side) * 0.5f;
  }
}

// ---- ranges ----

float UnitBattleControl::GetSkillRangeDistance(const Handle<UnitBattleControl>& x, const Handle<UnitBattleControl>& y) {
  // Measures the gap between the two capsules, not their centres: centres 5 apart with radii 0.5
  // and 1 give 3.5. Overlapping units would come out negative and are clamped to 0. A unit without
  // a capsule counts as a point.
  float d = Distance(x->Position(), y->Position()) - x->CapsuleRadius() - y->CapsuleRadius();
  return std::max(d, 0.0f);
}

float UnitBattleControl::GetSkillRangeDistance(const Handle<UnitBattleControl>& unit, const Vector3& position) {
  return std::max(Distance(unit->Position(), position) - unit->CapsuleRadius(), 0.0f);
}

bool UnitBattleControl::WithinRange(const SkillData& skill, const Ref<SkillTarget>& target) {
  Handle<UnitBattleControl> self(this);
  // Starting at 0 means a target that is neither kind, or a unit target whose handle is empty,
  // counts as in range for any range of 0 or more.
  float distance = 0;
  if (auto unit = target.As<SkillTargetUnit>()) {
    if (unit->_unit) distance = GetSkillRangeDistance(self, unit->_unit);
  } else if (auto position = target.As<SkillTargetPosition>()) {
    distance = GetSkillRangeDistance(self, position->_position);
  }
  return distance <= skill._range;
}

bool UnitBattleControl::WithinRange(const SkillData& skill, const Handle<UnitBattleControl>& target) {
  // Unlike the overload above, this one does not test the handle, so the target must be present.
  return GetSkillRangeDistance(Handle<UnitBattleControl>(this), target) <= skill._range;
}

// ---- HUD and button ----

void UnitBattleControl::RefreshHudShow() {
  if (!_battle_unit_hud) return;
  // These defaults describe a unit with a single HP bar; two or more levels replace them.
  float progress = 0;
  int32_t index = 0;
  int32_t count = 1;
  if (_unit_state->_hp_level_total >= 2) {
    index = GetHpLevelIndex(progress);
    count = _unit_state->_hp_level_total;
  }
  // The HP maximum is raised to at least 1, so the HUD is never handed a maximum of zero.
  _battle_unit_hud->SetHPMPProgress(_unit_state->_hp, std::max<int64_t>(_unit_state->_hp_max, 1), _unit_state->_mp,
                                    _unit_state->_mp_max, 0, _cur_hudun_type, _cur_hudun_value, _max_hudun_value, index,
                                    count, progress);
}

int32_t UnitBattleControl::GetHpLevelIndex(float& hp_level_progress) const {
  hp_level_progress = 0;
  const auto& state = *_unit_state;
  if (state._hp_level_total < 2) return 0;
  int64_t lost = state._hp_max - state._hp;
  const auto& levels = state._hp_level_values;
  int32_t index = static_cast<int32_t>(levels.size());
  // Takes lost HP off the levels in order until one is not used up. With levels {300, 200, 500}, a
  // maximum of 1000 and 600 HP, 400 is lost: the first level takes 300, and the remaining 100
  // falls in the second, giving index 1 and progress (200 - 100) / 200 = 0.5. Losing exactly 300
  // shows the second level full. If every level is used up, the index equals their number and
  // progress stays 0.
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] > lost) {
      index = static_cast<int32_t>(i);
      break;
    }
    lost -= levels[i];
  }
  if (index < state._hp_level_total && index < static_cast<int32_t>(levels.size())) {
    int64_t value = levels[static_cast<size_t>(index)];
    hp_level_progress = value != 0 ? static_cast<float>(value - lost) / static_cast<float>(value) : 0.0f;
  }
  return index;
}

void UnitBattleControl::RefreshSkillButtonShow() {
  if (_skill_button_control) _skill_button_control->RequestRefresh();
}

bool UnitBattleControl::IsSkillButtonManual() const {
  return _skill_button_control && _skill_button_control->CommandState() == eBattleCommandState::Manual;
}

// At the lowest finite float, ordinary gains are lost to rounding, so the energy does not climb
// back by itself.
void UnitBattleControl::Test_SetIdle() { _atking_energy = std::numeric_limits<float>::lowest(); }

float UnitBattleControl::GetPreDuration(ePlayerAnimState anim_type) const {
  // Both entries must exist before either is used: a list with only the attack duration still
  // gives the default for attacks.
  if (_anim_durations.size() <= 1) return kDefaultPreDuration;
  if (anim_type == ePlayerAnimState::Ultimate) return _anim_durations[1];
  if (anim_type == ePlayerAnimState::Attack) return _anim_durations[0];
  return kDefaultPreDuration;
}

// ---- death removal ----

void UnitBattleControl::FixedUpdate() {
  if (_in_global_map || _unit_state == nullptr || _unit_state->_hp > 0) return;
  // The countdown runs only while the time is above zero, so the removal below happens once, in
  // the step that crosses it. With 0.03 left and steps of 0.02, that is the second step. A time
  // that was never set above zero leaves the body in place.
  if (_destroy_time <= 0) return;
  _destroy_time -= GetEngine().Time().FixedDeltaTime();
  if (_destroy_time > 0) return;
  // Heroes are kept for the end of the battle; in the damage-debug mode in the editor enemies are kept
  // too, so that their last hits can still be inspected.
  auto bench = TestBed::Instance();
  bool keep = _is_player_side || (bench && bench->_debug_damage_calculation && GetEngine().App().IsEditor());
  if (!keep) {
    Destroy(Object());
  } else if (auto dead_unit_p = BattleLinks::DeadUnitParent()) {
    GetTransform().SetParent(dead_unit_p);
  }
}

BREVINK_TYPE(UnitBattleControl)

}  // namespace brevink
