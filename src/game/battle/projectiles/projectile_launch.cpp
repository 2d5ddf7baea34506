// Launching projectiles from the bullet actions of a timeline: one per target from a fire point on the
// caster's model, or a volley at random targets laid out by a distribution pattern.
#include <cmath>
#include <limits>
#include <typeinfo>

#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/projectiles/distribution_config.hpp"
#include "game/battle/projectiles/effect_single_target.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/utils.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// The smallest positive float, so comparing a length with it amounts to a test for zero before the
// divisions in CalculateFirePointPosition.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
constexpr float kFacingThresholdDegrees = 60;
constexpr float kCentreShare = 0.9f;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

/// The unit of a target that may still be shot at; empty (with a warning for a point) otherwise.
Handle<UnitBattleControl> ShootableUnit(const Ref<SkillTarget>& target) {
  // The cast comes back empty both for a target of another kind and for a null one. The two differ
  // only in the warning, where the null check keeps typeid from dereferencing a null pointer.
  auto unit_target = target.As<SkillTargetUnit>();
  if (!unit_target) {
    const SkillTarget* raw = target.Get();
    LogWarning(Format("Only support SkillTargetUnit. Supplied type: {0}",
                      raw ? DemangledName(typeid(*raw)) : std::string("null")));
    return {};
  }
  auto unit = unit_target->_unit;
  // A unit target whose unit is gone is skipped without a warning, unlike a target of the wrong
  // kind.
  if (!unit) return {};
  auto hud = unit->GetBuffController();
  // A unit without this controller counts as shootable; only the state itself rules it out.
  if (hud && hud->HaveState(eStateType::CanNotBeAttack)) return {};
  return unit;
}

Handle<Transform> HitPoint(const Handle<UnitBattleControl>& unit) {
  // The unit must be non-empty here; both launchers call ShootableUnit first. Without a model or a
  // hit point, the aim falls back to the unit's own transform.
  auto model = unit->GetBattleModel();
  if (model && model->_hit_point) return model->_hit_point;
  return Handle<Transform>(&unit->GetTransform());
}

EffectSingleTarget::HitCallback HitHandler() {
  // The lambda captures nothing, so a bullet's callback keeps no hold on the action or its
  // context, which may be gone when the hit lands.
  return [](IDamageEffect& effect, const Handle<UnitBattleControl>& hit_unit,
            const Handle<UnitBattleControl>& source_unit) {
    UnitBattleControl::HandleEffectHitUnit(effect, hit_unit, source_unit);
  };
}

}  // namespace

// Picks the launch position. The fire point is used while the directions to the target from the
// centre and from the fire point stay within the threshold angle. When the target is so close or
// so far to the side that they diverge, the launch moves onto the line from centre to target.
// Angles and distances are measured on the ground plane, so a point on that line keeps the
// centre's height.
Vector3 FireBulletAction::CalculateFirePointPosition(const Transform& caster_transform,
                                                     const Handle<Transform>& fire_point,
                                                     const Handle<Transform>& center_point, const Vector3& target_point,
                                                     float threshold_angle_in_degree) {
  Handle<Transform> fire = fire_point;
  if (!fire) {
    if (!center_point) return caster_transform.Position();
    fire = center_point;
  }
  // A fire point without a centre point fires from itself.
  if (!center_point || fire == center_point) return fire->Position();
  Vector3 c = center_point->Position();
  Vector3 f = fire->Position();
  Vector3 u = Flat(target_point - c);
  float a = Magnitude(u);
  // A target straight above or below the centre gives no direction to normalise, so the centre
  // itself is returned. The same applies to the fire point below.
  if (a <= kSmallest) return c;
  Vector3 w = Flat(target_point - f);
  float b = Magnitude(w);
  if (b <= kSmallest) return c;
  Vector3 u_hat = Normalized(u / a);
  Vector3 w_hat = Normalized(w / b);
  // A larger cosine means a smaller angle. With 60 degrees the limit is 0.5: centre (0,0,0), fire
  // point (1,0,0) and target (0,0,10) give about 0.995, so the fire point is kept.
  if (Dot(u_hat, w_hat) >= std::cos(threshold_angle_in_degree * kDegToRad)) return f;
  Vector3 q = u_hat * Dot(w, u_hat);
  // With centre (0,0,0), fire point (2,0,0.5) and target (0,0,1), the cosine is about 0.24 and q
  // is (0,0,0.5), shorter than the distance 1, so the launch is at (0,0,0.5). The length test
  // keeps the point from reaching the target.
  if (a > Magnitude(q)) return c + q;
  // With the fire point at (2,0,0) instead, q is as long as the whole distance 1, so the launch is
  // placed at 90% of the way, (0,0,0.9), short of the target.
  return c + u_hat * kCentreShare * a;
}

// Launches one bullet for each shootable target and returns how many were launched; skipped
// targets don't count.
int32_t FireBulletAction::LaunchBullet(TimeLineActionContext& ctx) {
  if (!ctx._caster || !ctx._skill || !_prefab) return 0;
  const auto& upgrades = ctx._skill->_total_upgrade_info;
  float pierce = upgrades._add_pierce_distance;
  int32_t bounces = GetBounceTimes(upgrades);
  float scale = GetBulletScale(upgrades);
  auto model = ctx._caster->GetBattleModel();
  int32_t launched = 0;
  for (const auto& target : ctx._targets) {
    auto unit = ShootableUnit(target);
    if (!unit) continue;
    auto record = BattleLinks::CreateAttackerDamageInfoBase(ctx, this);
    auto made = Utils::Instance()->QuickInstantiate(_prefab, BattleLinks::UnitParent());
    auto bullet = made ? made->GetComponent<EffectSingleTarget>() : Handle<EffectSingleTarget>();
    if (!bullet) continue;
    // Extra pierce distance becomes extra flight time at the bullet's current speed: 5 units at
    // speed 10 add 0.5 seconds. The speed check also prevents a division by zero.
    if (bullet->_is_pierce && bullet->_track_type == eEffectTrackType::Direction && bullet->_current_speed > 0) {
      bullet->_fly_duration += pierce / bullet->_current_speed;
    }
    Vector3 fire_point = CalculateFirePointPosition(
        ctx._caster->GetTransform(), model ? model->_fire_point : Handle<Transform>(),
        model ? model->_center_point : Handle<Transform>(), target->CurPosition(), kFacingThresholdDegrees);
    auto& transform = bullet->GetTransform();
    bullet->Setup(Handle<Transform>(&transform), unit, ctx._caster, record, 0, bounces > 0 ? bounces : 0,
                  bounces > 0 ? _prefab : Handle<GameObject>());
    // The position must be set before LookAt, which aims from wherever the transform stands.
    transform.SetPosition(fire_point);
    transform.LookAt(HitPoint(unit)->Position());
    Vector3 euler = transform.LocalEulerAngles();
    // A straight-flying bullet loses its pitch and starts level even if the hit point is higher or
    // lower; other kinds keep the pitch. Roll is cleared for both.
    transform.SetLocalEulerAngles(
        Vector3(bullet->_track_type == eEffectTrackType::Direction ? 0.0f : euler.x, euler.y, 0));
    transform.SetLocalScale(transform.LocalScale() * scale);
    bullet->_notifyHitUnit = HitHandler();
    ++launched;
  }
  return launched;
}

void FireBulletAction::PlayFireEffect(TimeLineActionContext& ctx) {
  if (!_fire_effect || !ctx._caster) return;
  // The effect is a child of the caster and so moves with it; the zero local rotation gives it the
  // caster's facing, while the position is set in world space.
  auto made = Engine::Current().Instantiate(*_fire_effect, &ctx._caster->GetTransform());
  made->Transform().SetLocalRotation(quaternion::Identity);
  auto model = ctx._caster->GetBattleModel();
  made->Transform().SetPosition(model && model->_fire_point ? model->_fire_point->Position() : ctx._caster->Position());
}

// Launches the bullet numbered `index` of a volley of `total` and returns 1 or 0. Each call draws
// its own target, so several bullets of a volley may pick the same one. If the drawn target can't
// be shot at, this call launches nothing and tries no other.
int32_t FireMultiBulletAction::LaunchBullet(TimeLineActionContext& ctx, int32_t total, int32_t index) {
  if (!ctx._caster || !ctx._skill || !_bullet_prefab || ctx._targets.empty()) return 0;
  auto& random = Engine::Current().Random();
  const auto& target = ctx._targets[static_cast<size_t>(random.Range(0, static_cast<int32_t>(ctx._targets.size())))];
  auto unit = ShootableUnit(target);
  if (!unit) return 0;
  auto record = BattleLinks::CreateAttackerDamageInfoBase(ctx, this);
  auto made = Utils::Instance()->QuickInstantiate(_bullet_prefab, BattleLinks::UnitParent());
  auto bullet = made ? made->GetComponent<EffectSingleTarget>() : Handle<EffectSingleTarget>();
  if (!bullet) return 0;
  auto model = ctx._caster->GetBattleModel();
  Vector3 fire_position = model && model->_fire_point ? model->_fire_point->Position() : ctx._caster->Position();
  const auto& upgrades = ctx._skill->_total_upgrade_info;
  int32_t bounces = FireBulletAction::GetBounceTimes(upgrades);
  auto& transform = bullet->GetTransform();
  bullet->Setup(Handle<Transform>(&transform), unit, ctx._caster, record, 0, bounces > 0 ? bounces : 0,
                bounces > 0 ? _bullet_prefab : Handle<GameObject>());
  bullet->_notifyHitUnit = HitHandler();
  // Staggers the volley: a base delay of 0.1 with 0.05 added per index gives bullet 3 a delay of
  // 0.25.
  bullet->_fixed_delay = _fixed_delay + _fixed_delay_add * static_cast<float>(index);
  DistributionTransform placed;
  placed.position = fire_position;
  // The pattern may move, turn and scale the bullet; without one it keeps the fire position and
  // the default rotation and scale of DistributionTransform.
  if (_distribution_config)
    placed = _distribution_config->GetTransform(fire_position, target->CurPosition(), total, index);
  transform.SetPosition(placed.position);
  transform.SetRotation(placed.rotation);
  // Replaces the prefab's own scale, whereas FireBulletAction multiplies it.
  transform.SetLocalScale(placed.scale * FireBulletAction::GetBulletScale(upgrades));
  bullet->_skip_lookat_on_showup = true;
  return 1;
}

void FireMultiBulletAction::PlayFireEffect(TimeLineActionContext& ctx) {
  if (!_fire_effect || !ctx._caster) return;
  auto made = Engine::Current().Instantiate(*_fire_effect, &ctx._caster->GetTransform());
  made->Transform().SetLocalRotation(quaternion::Identity);
  auto model = ctx._caster->GetBattleModel();
  Vector3 position = ctx._caster->Position();
  // A model without a fire point places the effect at the model's transform, which may differ from
  // the caster's position.
  if (model) position = model->_fire_point ? model->_fire_point->Position() : model->GetTransform().Position();
  made->Transform().SetPosition(position);
}

}  // namespace brevink
