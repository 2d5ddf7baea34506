// Tweens: the service that starts tweens on scene objects and advances them once a frame, after the
// frame hooks and before the routines. Reach it as `engine.Service<Tweens>()`.
//
// Every start returns the tween's handle. A duration of 0 or less with no delay applies the end value
// at once (the handle is then empty). Move, scale and rotation tweens read their start value when
// their delay ends, so that tweens queued one after another on one object each run from where the
// previous one left it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"
#include "platform/tween/tween.hpp"

namespace brevink {

class Engine;
class GameObject;
class TweenArguments;

/// The space of a move or rotation: the world's, or the object's own (its local one for a rotation,
/// its own axes for a move by an offset).
BREVINK_ENUM(eTweenSpace, World = 0, Self = 1)

BREVINK_ENUM(eTweenAxis, X = 0, Y = 1, Z = 2)

class Tweens {
 public:
  explicit Tweens(Engine& engine);
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens();

  Handle<Tween> MoveTo(GameObject& target, const Vector3& position, TweenOptions options = {},
                       eTweenSpace space = eTweenSpace::World);
  /// Moves by `offset` in steps added to the position, so that it adds up with other moves.
  Handle<Tween> MoveBy(GameObject& target, const Vector3& offset, TweenOptions options = {},
                       eTweenSpace space = eTweenSpace::World);
  /// Moves the local position to `position`.
  Handle<Tween> MoveLocal(GameObject& target, const Vector3& position, TweenOptions options = {});
  /// Moves one coordinate of the local position, leaving the other two as they are at each step.
  Handle<Tween> MoveLocalAxis(GameObject& target, eTweenAxis axis, float value, TweenOptions options = {});
  /// Turns to the Euler angles `degrees`, each axis the short way round.
  Handle<Tween> RotateTo(GameObject& target, const Vector3& degrees, TweenOptions options = {},
                         eTweenSpace space = eTweenSpace::World);
  Handle<Tween> ScaleTo(GameObject& target, const Vector3& scale, TweenOptions options = {});

  /// Tweens each of `colors` from its own current value to `color`.
  Handle<Tween> ColorTo(GameObject& target, std::vector<TweenAccess<Color>> colors, const Color& color,
                        TweenOptions options = {});
  /// Tweens only the alpha of each of `colors`.
  Handle<Tween> AlphaTo(GameObject& target, std::vector<TweenAccess<Color>> colors, float alpha,
                        TweenOptions options = {});
  Handle<Tween> VolumeTo(GameObject& target, TweenAccess<float> volume, float to, TweenOptions options = {});

  /// Values from `from` to `to`, handed to `on_update` at every step (the end value included); the
  /// tween belongs to `target` and dies with it.
  Handle<Tween> Value(GameObject& target, float from, float to, std::function<void(float)> on_update,
                      TweenOptions options = {});
  /// Integers, rounded to the nearest.
  Handle<Tween> Value(GameObject& target, int from, int to, std::function<void(int)> on_update,
                      TweenOptions options = {});
  Handle<Tween> Value(GameObject& target, const Vector3& from, const Vector3& to,
                      std::function<void(const Vector3&)> on_update, TweenOptions options = {});
  Handle<Tween> Value(GameObject& target, const Color& from, const Color& to,
                      std::function<void(const Color&)> on_update, TweenOptions options = {});
  /// Values handed to the described method `method` of every component of `target` that has one;
  /// none is not an error.
  Handle<Tween> Value(GameObject& target, float from, float to, std::string_view method, TweenOptions options = {});

  /// A move from an argument table: "position" (required), "time", "delay", "name".
  Handle<Tween> MoveTo(GameObject& target, const TweenArguments& arguments);
  Handle<Tween> MoveBy(GameObject& target, const TweenArguments& arguments);

  /// Stops without completing: the value stays where it is and no callback runs.
  void Stop(const Handle<Tween>& tween);
  void Stop(GameObject& target);
  void Stop(GameObject& target, eTweenKind kind);
  void Stop(GameObject& target, std::string_view name);

  /// Forgets the tweens whose objects are gone; each frame does it too.
  void PurgeDeadTargets();
  /// The tweens not yet finished or stopped.
  int Count() const;

 private:
  Handle<Tween> Start(GameObject& target, eTweenKind kind, TweenOptions options, std::function<void()> begin,
                      std::function<void(float)> apply);
  void Advance();

  Engine& _engine;
  int _phase = 0;
  std::vector<Handle<Tween>> _tweens;  // in the order they were started
};

}  // namespace brevink
