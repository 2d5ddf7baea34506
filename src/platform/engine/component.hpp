// Component: the base of everything placed on a scene object. The engine calls its hooks; a hook that
// raises is logged with the object's name and ends only that hook. Hooks run only while the component
// is enabled and its object active in the hierarchy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class Engine;
class GameObject;
class Transform;
class Collider;
struct Collision;
class TypeInfo;

/// The hooks that the engine calls once per frame or step, for the components that override them.
enum class eHook : std::uint8_t { FixedUpdate = 0, Update, LateUpdate, WillRender, Count };

class Component : public Entity {
 public:
  Component() = default;
  ~Component() override;

  GameObject& Object() const { return *_object; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;
  const std::string& Name() const;
  const TypeInfo& GetType() const { return *_type; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool Started() const { return _started; }

  template <class T>
  Handle<T> GetComponent() const;

  // Hooks. Constructor defaults come first, then the values of the scene or template, then Awake.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Before the component's first frame hook, on its first frame active and enabled.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Just before the frame is drawn.
  virtual void OnWillRender() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnDestroy() {}

  /// Starts a routine owned by this component and runs it at once to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  /// Stops a routine by the Identity() of its Routine object.
  void StopRoutine(const void* routine_identity);
  void StopAllRoutines();

  /// Calls `call` after `delay` seconds of scaled time, unless cancelled or this component is destroyed.
  int Invoke(std::function<void()> call, float delay);
  /// Calls the described method `method` after `delay` seconds.
  int Invoke(std::string_view method, float delay);
  void CancelInvoke(int id);
  void CancelInvokes();
  bool IsInvoking() const;

  // Bookkeeping for the scheduler.
  void AdoptRoutine(const std::shared_ptr<RoutineState>& state);
  void ReleaseRoutine(RoutineState* state);

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class SceneBuilder;

  /// The routines and delayed calls of a component that has had any: most never do.
  struct Timers {
    std::vector<std::weak_ptr<RoutineState>> routines;
    std::vector<int> invokes;
  };
  Timers& MakeTimers();

  // The flags first, where they share the entity's last word; a component fits one cache line.
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _start_pending = false;
  bool _enabled_in_hierarchy = false;  // OnEnable has run and OnDisable not since
  bool _destroying = false;            // its destruction has begun: OnDisable or OnDestroy may be running
  GameObject* _object = nullptr;
  const TypeInfo* _type = nullptr;
  std::uint32_t _hook_slots[static_cast<int>(eHook::Count)] = {~0u, ~0u, ~0u, ~0u};
  std::unique_ptr<Timers> _timers;
};

/// Destroys an object or component at the end of the frame, or after `delay` seconds of scaled time.
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
template <class T>
void Destroy(const Handle<T>& target, float delay = 0) {
  if (target) Destroy(*target, delay);
}
/// Destroys at once: hooks run now, handles test false now, memory goes at the end of the frame.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

}  // namespace brevink
