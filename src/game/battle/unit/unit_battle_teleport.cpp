// An ultimate whose target is out of range (or whose skill always teleports) dashes or jumps to a point
// half its range short of the target, fading out and in on the way.
#include "game/battle/skills/skill_target.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

// As long as the two fades of a dash together: 0.1 seconds to vanish and 0.1 to come back.
constexpr float kDashSeconds = 0.2f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kJumpHeight = 5;
constexpr float kJumpSeconds = 0.1f;

}  // namespace

// With the target at (10, 0, 0), a direction of (1, 0, 0) and a range of 4, the point is (8, 0, 0)
// before it is projected to the ground. Half the range leaves the target well within reach.
Vector3 UnitBattleControl::TeleportLandingPoint(const Vector3& target_pos, const Vector3& dir, float skill_range) {
  return ProjectPositionToGround(target_pos - Normalized(dir) * skill_range * 0.5f);
}

Routine UnitBattleControl::TeleportToSkillTargetAsync(Ref<SkillTarget> target, float skill_range,
                                                      std::function<void()> on_complete_callback,
                                                      eSkillTeleportStyle tp_style) {
  co_await NextFrame();
  // Measured once, before the unit moves. In a jump the unit is later 5 units up, and a direction
  // taken then would tilt and shift the landing point.
  Vector3 dir = target->CurPosition() - Position();
  auto& tweens = GetEngine().Service<Tweens>();
  auto model = _battle_model;
  if (tp_style == eSkillTeleportStyle::Forward) {
    if (model) model->SetAnimState(ePlayerAnimState::Run, 0);
    Vector3 landing = TeleportLandingPoint(target->CurPosition(), dir, skill_range);
    tweens.MoveTo(Object(), landing, TweenOptions::Over(kDashSeconds, eEase::InOutSine));
    if (model) {
      // The fade callbacks only set flags read here; the flags live in the routine's own frame.
      auto hidden = std::make_shared<bool>(false);
      model->ShowOrHide(false, kFadeSeconds, [hidden] { *hidden = true; });
      // The second fade must wait for the first, and the routine for both, so the cast does not
      // begin with a half-visible model.
      co_await Until([hidden] { return *hidden; });
      auto shown = std::make_shared<bool>(false);
      model->ShowOrHide(true, kFadeSeconds, [shown] { *shown = true; });
      co_await Until([shown] { return *shown; });
    }
  } else if (tp_style == eSkillTeleportStyle::Jump) {
    if (model) {
      model->SetAnimState(ePlayerAnimState::Run, 0);
      model->ShowOrHide(false, kFadeSeconds, nullptr);
    }
    TweenOptions up = TweenOptions::Over(kJumpSeconds, eEase::Linear);
    up.name = "jump-up";
    tweens.MoveTo(Object(), Position() + Vector3(0, kJumpHeight, 0), up);
    co_await Seconds(kJumpSeconds);
    // Stopped by name before the position is set below, or a leftover step of the rise could move
    // the unit back.
    tweens.Stop(Object(), "jump-up");
    // The target's position is read again, since it may have walked on during the rise.
    Vector3 landing = TeleportLandingPoint(target->CurPosition(), dir, skill_range);
    // Puts the unit right above the landing point, at the height where the fall begins.
    GetTransform().SetPosition(landing + Vector3(0, kJumpHeight, 0));
    co_await NextFrame();
    if (model) model->ShowOrHide(true, kFadeSeconds, nullptr);
    TweenOptions down = TweenOptions::Over(kJumpSeconds, eEase::Linear);
    down.name = "jump-down";
    tweens.MoveTo(Object(), landing, down);
    co_await Seconds(kJumpSeconds);
    tweens.Stop(Object(), "jump-down");
  }
  if (model) model->StopWalk();
  // Reached by both styles, and at once by any other style, which moves nothing. The waiting cast
  // goes on only after this call, so it has to stay last.
  if (on_complete_callback) on_complete_callback();
}

}  // namespace brevink
