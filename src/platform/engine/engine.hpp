// Engine: owns all state of one run — the scene, the clock, the log, the routines and every single
// instance — and is deterministic: the same seed and inputs give the same run. `Step` runs one frame
// and needs no display: frame start (network, input), fixed steps with physics, frame hooks, tweens
// and routines, delayed calls, late hooks, rendering, end of frame, destruction.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/base/random.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/type_slot.hpp"

namespace brevink {

class Transform;
class Engine;

namespace detail {
/// The running engine; set only by the engine and `RunningEngine`. Read inline, since every single
/// instance is reached through it.
inline Engine* running_engine = nullptr;
}  // namespace detail

/// Points in a frame where the platform's services do their work.
enum class ePhase : std::uint8_t {
  FrameStart = 0,  // network, input
  FixedStep,       // after each step's fixed hooks: physics
  AfterUpdate,     // after the frame hooks, before the routines: tweens
  BeforeLateUpdate,
  Render,      // after the late hooks and the about-to-render hooks
  EndOfFrame,  // after the routines that wait for the end of the frame
  Count
};

struct EngineOptions {
  std::uint32_t seed = 1;
  std::filesystem::path content;
  std::filesystem::path user_data;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// The engine that is running; raises when there is none.
  static Engine& Current() {
    if (detail::running_engine == nullptr) [[unlikely]]
      ThrowNoEngine();
    return *detail::running_engine;
  }
  static Engine* CurrentOrNull() { return detail::running_engine; }

  /// Runs one frame of `seconds` real time.
  void Step(float seconds);

  brevink::Time& Time() { return _time; }
  const brevink::Time& Time() const { return _time; }
  Application& App() { return _application; }
  Logger& Log() { return _log; }
  /// The one random source of the run, seeded from the options.
  brevink::Random& Random() { return _random; }
  RoutineScheduler& Routines() { return _routines; }
  const EngineOptions& Options() const { return _options; }

  /// A new, active root object (or child of `parent`) with only a transform.
  Handle<GameObject> CreateObject(std::string name, Transform* parent = nullptr);
  /// A deep copy of `original` and its descendants, with references inside it remapped to the copy.
  /// Components are usable at once; their Start runs before their first frame hook.
  Handle<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr,
                                 bool world_position_stays = false);
  /// A new prototype object: part of a template, never of the running scene.
  GameObject& CreatePrototype(std::string name, Transform* parent = nullptr);

  std::vector<Handle<GameObject>> Roots() const;
  /// The first component of type T (or derived) in the scene's objects, roots in creation order, each
  /// walked depth first. A type found absent among the active objects stays known absent until a
  /// component of it becomes active, so that asking again and again after a missing manager does not
  /// walk the whole scene each time.
  template <class T>
  Handle<T> FindObjectOfType(bool include_inactive = false) const;
  template <class T>
  std::vector<Handle<T>> FindObjectsOfType(bool include_inactive = false) const;

  /// The single instance of T in this engine, made on first use; destroyed with the engine,
  /// in the reverse order of making.
  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;

  /// Runs `work` at `phase` of every frame until removed.
  int OnPhase(ePhase phase, std::function<void()> work);
  void RemovePhase(int id);

  /// The layer names; a layer's number when asked by name, -1 for an unknown one.
  void SetLayerName(int layer, std::string name);
  const std::string& LayerName(int layer) const;
  int NameToLayer(std::string_view name) const;

  // Used by objects and components.
  /// `component` is about to be reached by the look-ups of active objects: it was added to an active
  /// object, or its object came on; called before any of its hooks run.
  void NoteReachable(const Component& component);
  void ScheduleDestroy(Entity& target, float delay);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void Activated(Component& component);
  void Deactivated(Component& component);
  void Register(std::unique_ptr<GameObject> object);
  int AddInvoke(Component& owner, std::function<void()> call, float delay);
  void CancelInvoke(int id);
  bool HasInvoke(int id) const;

  /// Calls `work`, logging whatever it raises with `context`; true when it raised nothing.
  static bool Guarded(const std::function<void()>& work, std::string_view context);

 private:
  struct PhaseWork {
    int id;
    std::function<void()> work;
  };
  struct Invocation {
    int id;
    Handle<Component> owner;
    double due;
    std::function<void()> call;
  };
  struct TimedDestroy {
    double due;
    Handle<GameObject> object;
    Handle<Component> component;
  };

  friend class SceneBuilder;
  struct CopyScratch;
  [[noreturn]] static void ThrowNoEngine();
  /// A type that the look-ups of active objects found absent, by its slot.
  struct AbsentType {
    std::size_t slot;
    bool (*is_one)(const Component&);
  };
  template <class T>
  [[gnu::noinline]] T& MakeService();
  bool IsKnownAbsent(std::size_t slot) const;
  template <class T>
  void RememberAbsent() const;
  void RunPhase(ePhase phase);
  void RunStarts();
  void RunHook(eHook hook);
  void RunInvokes();
  void RunDestroys();
  void Compact();
  /// Frees the objects destroyed since the last compaction; how many there were.
  std::size_t EraseGoneObjects();

  EngineOptions _options;
  Logger _log;
  brevink::Time _time;
  brevink::Random _random;
  Application _application;
  RoutineScheduler _routines;

  std::vector<std::unique_ptr<GameObject>> _objects;     // roots and children, in creation order
  std::vector<std::unique_ptr<GameObject>> _prototypes;  // templates' objects
  std::vector<std::unique_ptr<Entity>> _released;        // destroyed, freed at the end of the frame
  std::vector<Component*> _hooked[static_cast<int>(eHook::Count)];
  bool _hooks_dirty = false;
  bool _objects_destroyed = false;
  // Destroyed this frame, for Compact to find by address rather than by reading every object.
  std::vector<const GameObject*> _gone_objects;
  bool _prototypes_destroyed = false;
  std::vector<Handle<Component>> _pending_starts;
  std::vector<Handle<GameObject>> _destroy_objects;
  std::vector<Handle<Component>> _destroy_components;
  std::vector<TimedDestroy> _timed_destroys;
  std::vector<Invocation> _invokes;
  int _next_invoke = 1;
  std::vector<PhaseWork> _phases[static_cast<int>(ePhase::Count)];
  int _next_phase = 1;
  std::unordered_map<int, std::string> _layer_names;
  mutable std::vector<AbsentType> _absent_types;

  std::unique_ptr<CopyScratch> _copy_scratch;  // reused by Instantiate

  // The services in the order of making, each with its type's slot; and each by that slot, null where
  // none was made.
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _services;
  std::vector<void*> _service_slots;
  bool _shutting_down = false;
  Engine* _previous = nullptr;
};

template <class T>
T& Engine::Service() {
  if (T* found = FindService<T>()) return *found;
  return MakeService<T>();
}

template <class T>
T& Engine::MakeService() {
  auto service = std::make_shared<T>(*this);
  T& result = *service;
  const std::size_t slot = TypeSlot<T>();
  if (slot >= _service_slots.size()) _service_slots.resize(slot + 1, nullptr);
  _service_slots[slot] = service.get();
  _services.emplace_back(slot, std::move(service));
  return result;
}

template <class T>
T* Engine::FindService() const {
  const std::size_t slot = TypeSlot<T>();
  return slot < _service_slots.size() ? static_cast<T*>(_service_slots[slot]) : nullptr;
}

template <class T>
void Engine::RememberAbsent() const {
  _absent_types.push_back(
      {TypeSlot<T>(), [](const Component& component) { return ComponentAs<const T>(&component) != nullptr; }});
}

template <class T>
Handle<T> Engine::FindObjectOfType(bool include_inactive) const {
  if (!include_inactive && IsKnownAbsent(TypeSlot<T>())) return {};
  for (const auto& object : _objects) {
    if (object->Destroyed() || object->Transform().Parent()) continue;
    if (auto found = object->GetComponentInChildren<T>(include_inactive)) return found;
  }
  if (!include_inactive) RememberAbsent<T>();
  return {};
}

template <class T>
std::vector<Handle<T>> Engine::FindObjectsOfType(bool include_inactive) const {
  std::vector<Handle<T>> found;
  if (!include_inactive && IsKnownAbsent(TypeSlot<T>())) return found;
  for (const auto& object : _objects) {
    if (object->Destroyed() || object->Transform().Parent()) continue;
    auto below = object->GetComponentsInChildren<T>(include_inactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  if (!include_inactive && found.empty()) RememberAbsent<T>();
  return found;
}

}  // namespace brevink
