/*
 * Moves an area through the battle in fixed steps, hands its damage or heal to the units that
 * enter it, and places and fills the ground marker. One of the two setup calls must supply the
 * damage info first, since contacts without it are dropped. A contact passes a list of units
 * already hit and then splits by side and by kind of damage info. The hit window and the lifetime
 * run down separately, so the object can outlast its colliders.
 */
#include "game/battle/states/area_of_effect.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/damage/unit_reads.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/skills/skill_target.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(AreaOfEffect)
BREVINK_TYPE(AoeWarningEffect)

void AreaOfEffect::Describe(Type<AreaOfEffect>& type) {
  // The caster, the damage info and the list of hit units are left out of the described fields,
  // because they are filled in while the battle runs.
  type.Base<Component>()
      .Field("_duration", &AreaOfEffect::_duration)
      .Field("_caster_is_player_side", &AreaOfEffect::_caster_is_player_side)
      .Field("_move_speed", &AreaOfEffect::_move_speed)
      .Field("_hit_duration", &AreaOfEffect::_hit_duration)
      .Field("_hit_effect", &AreaOfEffect::_hit_effect)
      .Field("_hit_duration_end", &AreaOfEffect::_hit_duration_end)
      .Field("_fixed_knock_back_dir", &AreaOfEffect::_fixed_knock_back_dir);
}

void AoeWarningEffect::Describe(Type<AoeWarningEffect>& type) {
  type.Base<Component>()
      .Field("_progress_obj", &AoeWarningEffect::_progress_obj)
      .Field("_fire_aoe_time", &AoeWarningEffect::_fire_aoe_time)
      .Field("_follow_target", &AoeWarningEffect::_follow_target);
}

void AreaOfEffect::Setup(Handle<UnitBattleControl> caster, Ref<DamageInfoBase> damage_info) {
  // The side is read before the handle is moved away on the next line. A null caster counts as the
  // enemy side.
  _caster_is_player_side = caster && caster->IsPlayerSide();
  _caster = std::move(caster);
  _damage_info = std::move(damage_info);
}

void AreaOfEffect::SetupExplode(Handle<UnitBattleControl> caster, bool caster_is_player_side,
                                Ref<DamageInfoBase> damage_info) {
  _caster = std::move(caster);
  _caster_is_player_side = caster_is_player_side;
  _damage_info = std::move(damage_info);
}

Vector3 AreaOfEffect::EffectPosition() const { return GetTransform().Position(); }

void AreaOfEffect::FixedUpdate() {
  const float delta = GetEngine().Time().FixedDeltaTime();
  _duration -= delta;
  // There is no return here, so the hit window and the movement below still run in this last step.
  if (_duration <= 0) Destroy(Object());
  // With a hit duration of 0.05 and steps of 0.02 the window closes in the third step; with 0 it
  // closes in the first. The flag keeps the collider search from running again afterwards.
  if (!_hit_duration_end) {
    _hit_duration -= delta;
    if (_hit_duration <= 0) {
      for (const Handle<Collider>& collider : Object().GetComponentsInChildren<Collider>(true)) {
        if (collider) collider->SetEnabled(false);
      }
      _hit_duration_end = true;
    }
  }
  GetTransform().SetPosition(GetTransform().Position() + _move_speed * delta);
}

void AreaOfEffect::OnTriggerEnter(Collider& other) {
  // The collider may sit on a child of the unit, so the search goes up the parents. Several
  // colliders of one unit lead to the same unit, and OnHitUnit drops the repeats.
  Handle<UnitBattleControl> unit = other.Object().GetComponentInParent<UnitBattleControl>();
  if (unit) OnHitUnit(unit);
}

void AreaOfEffect::OnHitUnit(const Handle<UnitBattleControl>& unit) {
  if (!unit || !_damage_info) return;
  if (std::find(_hit_units.begin(), _hit_units.end(), unit) != _hit_units.end()) return;
  // Recorded before the checks below, so a unit turned away for CanNotBeAttack is not tried again
  // on a later contact with this area.
  _hit_units.push_back(unit);
  const bool same_side = unit->IsPlayerSide() == _caster_is_player_side;
  Handle<BattleManager> manager = BattleManager::CachedInstance();
  if (Ref<DamageInfo> hit = _damage_info.As<DamageInfo>()) {
    if (!same_side) {
      if (unit_reads::HaveState(*unit, eStateType::CanNotBeAttack)) return;
      UnitBattleControl::HandleEffectHitUnit(*this, unit, _caster);
      if (_hit_effect) {
        // Parented beside the area and not under it, so the effect is not destroyed along with the
        // area.
        Handle<GameObject> effect = GetEngine().Instantiate(*_hit_effect, GetTransform().Parent().Get());
        Handle<UnitModelControl> model = unit->GetBattleModel();
        const Vector3 at = model && model->_hit_point ? model->_hit_point->Position() : unit->Position();
        effect->Transform().SetPosition(at);
      }
      return;
    }
    // A damaging area does not hurt its own side. A teammate inside it can gain health and mana
    // instead, each from its own upgrade value.
    if (hit->_heal_on_damage_hit_team_mate_value > 0 && manager) {
      auto heal = MakeRef<HealInfo>();
      heal->_attacker = _caster;
      heal->_defender = unit;
      heal->_tags = {eDamageInfoTag::Direct};
      heal->_value = hit->_heal_on_damage_hit_team_mate_value;
      manager->AddDamageInfo(heal);
    }
    // The mana is worked out from the first damage entry, so the list must not be empty when
    // front() is called.
    if (hit->_recover_teammate_mp_in_area > 0 && !hit->_damage.empty()) {
      unit->AddDamageAction_RecoverMp(hit->_damage.front()->_value, hit->_recover_teammate_mp_in_area,
                                      "recover_teammate_mp_in_area");
    }
    return;
  }
  // Damage info of any other kind is meant for the caster's side; opponents who touch such an area
  // get nothing from it.
  if (same_side) UnitBattleControl::HandleEffectHitUnit(*this, unit, _caster);
}

void AoeWarningEffect::Setup(Handle<Collider> collider, Ref<SkillTarget> skill_target, float fire_aoe_time,
                             bool follow_target) {
  _skill_target = std::move(skill_target);
  _fire_aoe_time = fire_aoe_time;
  _follow_target = follow_target;
  if (_skill_target) GetTransform().SetPosition(_skill_target->CurPosition());
  if (Handle<SphereCollider> sphere = collider.As<SphereCollider>()) {
    // The marker's ground size is the diameter: a radius of 3 gives the scale (6, 1, 6). A box
    // passes its size on directly, and any other collider leaves the scale as it was.
    const float d = 2 * sphere->Radius();
    GetTransform().SetLocalScale({d, 1, d});
  } else if (Handle<BoxCollider> box = collider.As<BoxCollider>()) {
    GetTransform().SetLocalScale(box->Size());
  }
  UpdateProgress(0);
}

void AoeWarningEffect::UpdateProgress(float cur_time) {
  if (!_progress_obj) return;
  // After 0.5 s of a 2 s wait the fill is 0.25 wide and deep. A wait of 0 or less shows a full
  // marker and avoids the division.
  const float p = _fire_aoe_time > 0 ? std::clamp(cur_time / _fire_aoe_time, 0.0f, 1.0f) : 1.0f;
  _progress_obj->Transform().SetLocalScale({p, 1, p});
}

void AoeWarningEffect::Update() {
  if (!_follow_target) return;
  auto unit_target = std::dynamic_pointer_cast<SkillTargetUnit>(_skill_target.Shared());
  // Once the unit is dead or gone, the marker stays at the last place it was given.
  if (unit_target && unit_target->_unit && !unit_target->_unit->IsDead()) {
    GetTransform().SetPosition(unit_target->CurPosition());
  }
}

}  // namespace brevink
