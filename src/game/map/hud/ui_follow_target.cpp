/*
 * Projects a world target through the game camera to a viewport point and back out through the
 * interface camera, then moves the widget there under its parent. Start settles the two cameras
 * and runs the first LateUpdate, which then repeats the work frame by frame. mIsVisible holds the
 * last state reported, with -1 for none yet, so children are switched and onChange is called only
 * when it changes. SetForceInvisible suspends that work and on release resets the state to -1.
 */
#include "game/map/hud/ui_follow_target.hpp"

#include <algorithm>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr float kGlideSpeed = 1000;   // interface units a second
constexpr float kJumpFactor = 10000;  // a gap beyond this many units a second is jumped

Handle<Camera> CameraDrawing(int32_t layer) {
  for (const Handle<Camera>& camera : Engine::Current().FindObjectsOfType<Camera>()) {
    if (camera && camera->DrawsLayer(layer)) return camera;
  }
  return {};
}

}  // namespace

Vector3 FollowGlide(const Vector3& current, const Vector3& target, float unscaled_dt) {
  const Vector3 flat_target(target.x, target.y, 0);
  const float d = Distance(current, flat_target);
  // At 0.016 s the step is 16 units and the jump limit 160: a gap of 100 gives a share of 0.16,
  // while gaps of 16 or less, or of 160 or more, land on the target at once. A zero time step also
  // lands there.
  if (d > 0 && kGlideSpeed * unscaled_dt < d && d < kJumpFactor * unscaled_dt) {
    const float share = std::clamp(unscaled_dt * kGlideSpeed / d, 0.0f, 1.0f);
    return {current.x + (flat_target.x - current.x) * share, current.y + (flat_target.y - current.y) * share, 0};
  }
  return flat_target;
}

void UIFollowTarget::Awake() { mTrans = Handle<Transform>(&GetTransform()); }

void UIFollowTarget::Start() {
  if (!target) {
    if (destroyWithTarget) {
      Destroy(Object());
    } else {
      SetEnabled(false);
    }
    return;
  }
  if (!gameCamera) gameCamera = CameraDrawing(target->Object().Layer());
  if (!uiCamera) uiCamera = CameraDrawing(Object().Layer());
  LateUpdate();
}

void UIFollowTarget::LateUpdate() {
  // Checked before forceInvisible, so a hidden widget still goes with its target.
  if (!target || !uiCamera) {
    Destroy(Object());
    return;
  }
  if (forceInvisible || !gameCamera) return;
  const Vector3 v = gameCamera->WorldToViewportPoint(target->Position());
  const bool on_screen = (gameCamera->Orthographic() || v.z > 0) && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
  Transform& own = GetTransform();
  Handle<Transform> parent = own.Parent();
  if (on_screen && parent) {
    const Vector3 local = parent->InverseTransformPoint(uiCamera->ViewportToWorldPoint(v));
    const Vector3 place(local.x, local.y, 0);
    // The first-follow mark is cleared only after a placement, so a widget that starts off screen
    // can still jump when it first appears.
    const bool jump = isFirstFollow && teleportToTargetOnFirstFollow;
    own.SetLocalPosition(jump ? place
                              : FollowGlide(own.LocalPosition(), place, GetEngine().Time().UnscaledDeltaTime()));
    isFirstFollow = false;
  }
  const int32_t state = on_screen ? 1 : 0;
  if (state != mIsVisible) {
    mIsVisible = state;
    if (disableIfInvisible) DoDisable(on_screen);
    if (onChange) onChange(on_screen);
  }
}

void UIFollowTarget::DoDisable(bool visible) {
  Transform& own = GetTransform();
  for (int index = 0; index < own.ChildCount(); ++index) own.Child(index).Object().SetActive(visible);
}

void UIFollowTarget::SetForceInvisible(bool force_invisible) {
  forceInvisible = force_invisible;
  if (force_invisible) {
    DoDisable(false);
  } else {
    // -1 equals neither state, so the next LateUpdate that gets past its early returns switches
    // the children again.
    mIsVisible = -1;
  }
}

void UIFollowTarget::Describe(Type<UIFollowTarget>& type) {
  type.Base<Component>()
      .Field("target", &UIFollowTarget::target)
      .Field("gameCamera", &UIFollowTarget::gameCamera)
      .Field("uiCamera", &UIFollowTarget::uiCamera)
      .Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible)
      .Field("forceInvisible", &UIFollowTarget::forceInvisible)
      .Field("destroyWithTarget", &UIFollowTarget::destroyWithTarget)
      .Field("teleportToTargetOnFirstFollow", &UIFollowTarget::teleportToTargetOnFirstFollow)
      .Method("SetForceInvisible", &UIFollowTarget::SetForceInvisible);
}

BREVINK_TYPE(UIFollowTarget)

}  // namespace brevink
