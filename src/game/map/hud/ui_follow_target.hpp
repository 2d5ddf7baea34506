// UIFollowTarget: keeps a widget over a world object as the camera sees it, gliding at about 1000
// interface units a second, switching its children off while the object is off screen, and holding
// it hidden while its owner asks.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Camera;
class Transform;

/// The glide of a follower toward `target` this frame: a jump when the gap is tiny or huge.
Vector3 FollowGlide(const Vector3& current, const Vector3& target, float unscaled_dt);

class UIFollowTarget : public Component {
 public:
  using OnVisibilityChange = std::function<void(bool)>;

  void SetForceInvisible(bool force_invisible);
  void DoDisable(bool visible);
  bool isVisible() const { return mIsVisible == 1; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  static void Describe(Type<UIFollowTarget>& type);

  OnVisibilityChange onChange;
  Handle<Transform> target;
  Handle<Camera> gameCamera;
  Handle<Camera> uiCamera;
  bool disableIfInvisible = true;
  bool forceInvisible = false;
  bool destroyWithTarget = true;
  Handle<Transform> mTrans;
  int32_t mIsVisible = -1;
  bool isFirstFollow = true;
  bool teleportToTargetOnFirstFollow = false;
};

}  // namespace brevink
