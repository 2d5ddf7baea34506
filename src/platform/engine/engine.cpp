#include "platform/engine/engine.hpp"

#include "platform/engine/running_engine.hpp"

#include <algorithm>

#include "platform/base/error.hpp"
#include "platform/engine/anchor_order.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {
/// Objects released by one compaction past which the free anchors are put back in order.
constexpr std::size_t kManyObjectsGone = 4096;
}  // namespace

/// What one copy needs while it is made; kept between copies, so that filling a map with thousands of
/// them allocates nothing for the bookkeeping.
struct Engine::CopyScratch {
  CopyContext context;
  std::vector<std::pair<const Component*, Component*>> components;
};

Engine::Engine(EngineOptions options) : _options(std::move(options)), _random(_options.seed) {
  _previous = detail::running_engine;
  detail::running_engine = this;
  SetCurrentLog(&_log);
  _application.SetFolders(_options.content, _options.user_data);
  for (int layer : {0, 1, 2, 4, 5}) {
    static const char* const kBuiltIn[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    _layer_names[layer] = kBuiltIn[layer];
  }
}

Engine::~Engine() {
  _shutting_down = true;
  for (auto& root : Roots()) {
    if (root) DestroyNow(*root);
  }
  _routines.StopAll();
  _invokes.clear();
  _released.clear();
  const std::size_t gone = _objects.size() + _prototypes.size();
  _objects.clear();
  _prototypes.clear();
  _pending_starts.clear();
  _destroy_objects.clear();
  _destroy_components.clear();
  _timed_destroys.clear();
  // Each service goes before those made before it, and is no longer found while it goes.
  while (!_services.empty()) {
    std::shared_ptr<void> service = std::move(_services.back().second);
    _service_slots[_services.back().first] = nullptr;
    _services.pop_back();
    service.reset();
  }
  // A scene's worth gone: what the next engine makes takes neighbouring anchors.
  if (gone >= kManyObjectsGone) detail::OrderFreeAnchors();
  detail::running_engine = _previous;
  SetCurrentLog(_previous ? &_previous->_log : nullptr);
}

void Engine::ThrowNoEngine() { throw NullReferenceError("no engine is running"); }

RunningEngine::RunningEngine(Engine& engine) : _before(detail::running_engine) {
  detail::running_engine = &engine;
  SetCurrentLog(&engine.Log());
}

RunningEngine::~RunningEngine() {
  detail::running_engine = _before;
  SetCurrentLog(_before ? &_before->Log() : nullptr);
}

bool Engine::Guarded(const std::function<void()>& work, std::string_view context) {
  try {
    work();
    return true;
  } catch (...) {
    LogCurrentException(context);
    return false;
  }
}

// ---- the frame ----

void Engine::Step(float seconds) {
  brevink::Time& time = _time;
  if (!(seconds > 0)) seconds = 0;  // also a NaN, which would stop the clock for good
  time._unscaled_delta_time = seconds;
  time._delta_time = seconds * time._time_scale;
  time._unscaled_time += seconds;
  time._game_time += time._delta_time;
  ++time._frame_count;
  _routines.SetClock(time._frame_count, time._game_time, time._unscaled_time);

  RunPhase(ePhase::FrameStart);
  RunStarts();

  time._fixed_accumulator += std::min(time._delta_time, time._maximum_delta_time);
  while (time._fixed_delta_time > 0 && time._fixed_accumulator >= time._fixed_delta_time - 1e-7) {
    time._fixed_accumulator -= time._fixed_delta_time;
    time._fixed_time += time._fixed_delta_time;
    time._in_fixed_step = true;
    RunHook(eHook::FixedUpdate);
    RunPhase(ePhase::FixedStep);
    time._in_fixed_step = false;
  }

  RunHook(eHook::Update);
  RunPhase(ePhase::AfterUpdate);
  _routines.ResumeFrame(time._frame_count, time._game_time, time._unscaled_time);
  RunInvokes();
  RunPhase(ePhase::BeforeLateUpdate);
  RunHook(eHook::LateUpdate);
  RunHook(eHook::WillRender);
  RunPhase(ePhase::Render);
  _routines.ResumeEndOfFrame(time._frame_count);
  RunPhase(ePhase::EndOfFrame);
  RunDestroys();
  Compact();
}

float Time::UnscaledDeltaTime() const {
  if (!_in_fixed_step) return _unscaled_delta_time;
  return _time_scale > 0 ? _fixed_delta_time / _time_scale : 0.0f;
}

void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0) _fixed_delta_time = seconds;
}

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0)) {
    LogError("time scale must be zero or positive");
    return;
  }
  _time_scale = scale;
}

void Time::SetRefreshRate(std::uint32_t numerator, std::uint32_t denominator) {
  _refresh_numerator = numerator;
  _refresh_denominator = denominator == 0 ? 1 : denominator;
}

void Engine::RunPhase(ePhase phase) {
  auto& works = _phases[static_cast<int>(phase)];
  for (std::size_t index = 0; index < works.size(); ++index) {
    auto work = works[index].work;  // a copy: the work may remove itself
    Guarded(work, "");
  }
}

void Engine::RunStarts() {
  while (!_pending_starts.empty()) {
    auto pending = std::move(_pending_starts);
    _pending_starts.clear();
    for (auto& component : pending) {
      if (!component) continue;
      component->_start_pending = false;
      if (component->_started || !component->IsActiveAndEnabled()) continue;
      component->_started = true;
      Guarded([&] { component->Start(); }, component->Name());
    }
  }
}

void Engine::RunHook(eHook hook) {
  auto& list = _hooked[static_cast<int>(hook)];
  const std::size_t count = list.size();
  // The hooked components lie wherever they were made. Each hook is a call the processor cannot look
  // past, so a frame that finds them out of the caches (after another program ran on this core) would
  // wait for them one at a time; asked for a few ahead, they arrive side by side.
  constexpr std::size_t kAhead = 8;
  for (std::size_t index = 0; index < count; ++index) {
    if (index + kAhead < count) {
      if (const auto* ahead = reinterpret_cast<const char*>(list[index + kAhead])) {
        __builtin_prefetch(ahead);
        __builtin_prefetch(ahead + 64);
      }
    }
    Component* component = list[index];
    if (!component || !component->_started) continue;
    try {
      switch (hook) {
        case eHook::FixedUpdate: component->FixedUpdate(); break;
        case eHook::Update: component->Update(); break;
        case eHook::LateUpdate: component->LateUpdate(); break;
        case eHook::WillRender: component->OnWillRender(); break;
        case eHook::Count: break;
      }
    } catch (...) {
      // The list may have moved; the component's memory lives until the end of the frame.
      LogCurrentException(component->Name());
    }
  }
}

void Engine::RunInvokes() {
  const double now = _time._game_time;
  // The due calls are chosen first: a call that adds or cancels others must not shift the rest.
  std::vector<int> due;
  for (const Invocation& invocation : _invokes) {
    if (invocation.due <= now) due.push_back(invocation.id);
  }
  for (int id : due) {
    auto found = std::find_if(_invokes.begin(), _invokes.end(),
                              [id](const Invocation& invocation) { return invocation.id == id; });
    if (found == _invokes.end()) continue;  // cancelled by an earlier call
    Invocation invocation = std::move(*found);
    _invokes.erase(found);
    if (!invocation.owner) continue;
    Guarded(invocation.call, invocation.owner->Name());
  }
}

int Engine::AddInvoke(Component& owner, std::function<void()> call, float delay) {
  const int id = _next_invoke++;
  _invokes.push_back({id, Handle<Component>(&owner), _time._game_time + std::max(delay, 0.0f), std::move(call)});
  return id;
}

void Engine::CancelInvoke(int id) {
  std::erase_if(_invokes, [id](const Invocation& invocation) { return invocation.id == id; });
}

bool Engine::HasInvoke(int id) const {
  return std::any_of(_invokes.begin(), _invokes.end(),
                     [id](const Invocation& invocation) { return invocation.id == id && invocation.owner; });
}

int Engine::OnPhase(ePhase phase, std::function<void()> work) {
  const int id = _next_phase++;
  _phases[static_cast<int>(phase)].push_back({id, std::move(work)});
  return id;
}

void Engine::RemovePhase(int id) {
  for (auto& works : _phases) std::erase_if(works, [id](const PhaseWork& work) { return work.id == id; });
}

// ---- activation ----

bool Engine::IsKnownAbsent(std::size_t slot) const {
  return std::any_of(_absent_types.begin(), _absent_types.end(),
                     [slot](const AbsentType& absent) { return absent.slot == slot; });
}

void Engine::NoteReachable(const Component& component) {
  if (_absent_types.empty()) return;
  std::erase_if(_absent_types, [&component](const AbsentType& absent) { return absent.is_one(component); });
}

void Engine::Activated(Component& component) {
  if (component.Destroyed() || component._destroying || !component.Object().ActiveInHierarchy() ||
      !component.Object()._in_scene)
    return;
  if (!component._awoken) {
    component._awoken = true;
    Guarded([&] { component.Awake(); }, component.Name());
    if (component.Destroyed() || !component.Object().ActiveInHierarchy()) return;
  }
  if (!component._enabled || component._enabled_in_hierarchy) return;
  component._enabled_in_hierarchy = true;
  const TypeInfo& type = component.GetType();
  for (int hook = 0; hook < static_cast<int>(eHook::Count); ++hook) {
    if (!type.HasHook(static_cast<eHook>(hook))) continue;
    component._hook_slots[hook] = static_cast<std::uint32_t>(_hooked[hook].size());
    _hooked[hook].push_back(&component);
  }
  if (!component._started && !component._start_pending) {
    component._start_pending = true;
    _pending_starts.emplace_back(&component);
  }
  Guarded([&] { component.OnEnable(); }, component.Name());
}

void Engine::Deactivated(Component& component) {
  const bool object_inactive = !component.Object().ActiveInHierarchy() || component.Destroyed();
  if (component._enabled_in_hierarchy) {
    component._enabled_in_hierarchy = false;
    for (int hook = 0; hook < static_cast<int>(eHook::Count); ++hook) {
      std::uint32_t& slot = component._hook_slots[hook];
      if (slot == ~0u) continue;
      _hooked[hook][slot] = nullptr;
      slot = ~0u;
      _hooks_dirty = true;
    }
    Guarded([&] { component.OnDisable(); }, component.Name());
  }
  // Routines end with their owner's deactivation, not with its being disabled.
  if (object_inactive) component.StopAllRoutines();
}

// ---- creation ----

void Engine::Register(std::unique_ptr<GameObject> object) {
  object->_in_scene = true;
  _objects.push_back(std::move(object));
}

Handle<GameObject> Engine::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  Register(std::move(object));
  if (parent) {
    created.Transform().SetParent(parent, false);
  } else {
    created.UpdateActiveInHierarchy(true);
  }
  return created.Self();
}

GameObject& Engine::CreatePrototype(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  object->_prototype = true;
  GameObject& created = *object;
  _prototypes.push_back(std::move(object));
  if (parent) created.Transform().SetParent(parent, false);
  return created;
}

Handle<GameObject> Engine::Instantiate(const GameObject& original, Transform* parent, bool world_position_stays) {
  if (original.Destroyed()) throw NullReferenceError("cannot copy a destroyed object");
  // Taken for the duration of the copy: a hook that the copy wakes may make copies of its own.
  std::unique_ptr<CopyScratch> scratch = std::move(_copy_scratch);
  if (!scratch) scratch = std::make_unique<CopyScratch>();
  CopyContext& context = scratch->context;
  auto& components = scratch->components;
  context.Clear();
  components.clear();

  // First the bare structure, so that every reference inside it can be remapped.
  auto build = [&](auto& self, const GameObject& from, Transform* under) -> GameObject& {
    auto object = std::make_unique<GameObject>(*this, from.Name());
    GameObject& copy = *object;
    copy._layer = from._layer;
    copy._tag = from._tag;
    copy._active_self = from._active_self;
    copy._components.reserve(from._components.size());
    Register(std::move(object));
    if (under) {
      copy._transform->_parent = under;
      under->_children.push_back(copy._transform);
    }
    copy._transform->_local_position = from._transform->_local_position;
    copy._transform->_local_rotation = from._transform->_local_rotation;
    copy._transform->_local_scale = from._transform->_local_scale;
    context.Add(Handle<GameObject>(const_cast<GameObject*>(&from)).AnchorOf(), &copy);
    context.Add(Handle<Component>(from._transform).AnchorOf(), copy._transform);
    for (const auto& component : from._components) {
      if (component.get() == from._transform || component->Destroyed()) continue;
      const TypeInfo& type = component->GetType();
      if (!type.create_component) {
        LogError("cannot copy component " + type.name, from.Name());
        continue;
      }
      auto made = type.create_component();
      made->_object = &copy;
      made->_type = &type;
      made->_enabled = component->_enabled;
      context.Add(Handle<Component>(component.get()).AnchorOf(), made.get());
      components.emplace_back(component.get(), made.get());
      copy._components.push_back(std::move(made));
    }
    if (!from._transform->Children().empty()) copy._transform->_children.reserve(from._transform->Children().size());
    for (const Transform* child : from._transform->Children()) {
      if (!child->Object().Destroyed()) self(self, child->Object(), copy._transform);
    }
    return copy;
  };
  GameObject& root = build(build, original, nullptr);
  context.Seal();

  for (auto [from, to] : components) {
    const TypeInfo& type = from->GetType();
    type.CopyFields(type.from_component(const_cast<Component*>(from)), type.from_component(to), context);
  }
  _copy_scratch = std::move(scratch);

  if (parent) {
    root._transform->SetParent(parent, world_position_stays);
  } else {
    root.UpdateActiveInHierarchy(true);
  }
  root._transform->MarkDirty();
  return root.Self();
}

std::vector<Handle<GameObject>> Engine::Roots() const {
  std::vector<Handle<GameObject>> roots;
  for (const auto& object : _objects) {
    if (!object->Destroyed() && !object->Transform().Parent()) roots.emplace_back(object.get());
  }
  return roots;
}

// ---- layers ----

void Engine::SetLayerName(int layer, std::string name) { _layer_names[layer] = std::move(name); }

const std::string& Engine::LayerName(int layer) const {
  static const std::string kNone;
  auto found = _layer_names.find(layer);
  return found == _layer_names.end() ? kNone : found->second;
}

int Engine::NameToLayer(std::string_view name) const {
  for (const auto& [layer, layer_name] : _layer_names) {
    if (!name.empty() && layer_name == name) return layer;
  }
  return -1;
}

// ---- destruction ----

void Engine::ScheduleDestroy(Entity& target, float delay) {
  if (target.Destroyed()) return;
  auto* object = dynamic_cast<GameObject*>(&target);
  auto* component = dynamic_cast<Component*>(&target);
  if (delay > 0) {
    _timed_destroys.push_back({_time._game_time + delay, Handle<GameObject>(object), Handle<Component>(component)});
  } else if (object) {
    _destroy_objects.emplace_back(object);
  } else if (component) {
    _destroy_components.emplace_back(component);
  }
}

void Engine::DestroyNow(Component& component) {
  if (component.Destroyed() || component._destroying) return;
  if (&component == &component.Object().Transform()) {
    DestroyNow(component.Object());
    return;
  }
  GameObject& object = component.Object();
  component._destroying = true;  // no hook of it may wake, enable or destroy it again
  Deactivated(component);
  component.StopAllRoutines();
  component.CancelInvokes();
  if (component._awoken) Guarded([&] { component.OnDestroy(); }, component.Name());
  component.MarkDestroyed();
  auto found = std::find_if(object._components.begin(), object._components.end(),
                            [&](const auto& owned) { return owned.get() == &component; });
  if (found != object._components.end()) {
    _released.push_back(std::move(*found));
    object._components.erase(found);
  }
}

void Engine::DestroyNow(GameObject& object) {
  if (object.Destroyed()) return;
  // Children go first, then the object's own components, the transform last.
  // Last first, so that each leaves its parent's list from the end.
  auto children = object.Transform().Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) DestroyNow((*child)->Object());
  object.MarkDestroyed();
  const bool was_active = object._active_in_hierarchy;
  object._active_in_hierarchy = false;
  std::vector<Component*> components;
  components.reserve(object._components.size());
  for (auto& component : object._components) components.push_back(component.get());
  for (Component* component : components) {
    if (component->_destroying) continue;  // its own destruction, under way, calls this
    component->_destroying = true;
    if (was_active && object._in_scene) Deactivated(*component);
    component->StopAllRoutines();
    component->CancelInvokes();
    if (component->_awoken) Guarded([&] { component->OnDestroy(); }, object.Name());
    component->MarkDestroyed();
  }
  // Objects that the hooks above put under this one die with it, or they would keep a released parent.
  for (auto late = object.Transform().Children(); !late.empty(); late = object.Transform().Children()) {
    for (Transform* child : late) {
      if (child->Object().Destroyed()) {
        child->Detach();
      } else {
        DestroyNow(child->Object());
      }
    }
  }
  object.Transform().Detach();
  _objects_destroyed = true;  // freed by Compact, at the end of the frame
  if (object._prototype) {
    _prototypes_destroyed = true;
  } else {
    _gone_objects.push_back(&object);
  }
}

void Engine::RunDestroys() {
  const double now = _time._game_time;
  // One pass: the due ones go to the destroy lists in the order they were asked for, the rest close up.
  std::size_t kept = 0;
  for (std::size_t index = 0; index < _timed_destroys.size(); ++index) {
    TimedDestroy& timed = _timed_destroys[index];
    if (timed.due > now) {
      if (index != kept) _timed_destroys[kept] = std::move(timed);
      ++kept;
      continue;
    }
    if (timed.object) _destroy_objects.push_back(timed.object);
    if (timed.component) _destroy_components.push_back(timed.component);
  }
  _timed_destroys.erase(_timed_destroys.begin() + static_cast<std::ptrdiff_t>(kept), _timed_destroys.end());
  while (!_destroy_objects.empty() || !_destroy_components.empty()) {
    auto components = std::move(_destroy_components);
    _destroy_components.clear();
    for (auto& component : components) {
      if (component) DestroyNow(*component);
    }
    auto objects = std::move(_destroy_objects);
    _destroy_objects.clear();
    for (auto& object : objects) {
      if (object) DestroyNow(*object);
    }
  }
}

std::size_t Engine::EraseGoneObjects() {
  // The few objects of a frame are mostly its newest, so each is looked for from the back, its address
  // compared rather than its memory read: a crowd's thousands of objects stay out of the cache. Past a
  // budget of comparisons, one pass that asks every object is cheaper.
  const std::size_t budget = 2 * _objects.size();
  std::size_t compared = 0;
  std::size_t lowest = _objects.size();
  std::size_t found = 0;
  for (const GameObject* gone : _gone_objects) {
    for (std::size_t slot = _objects.size(); slot-- > 0 && compared < budget;) {
      ++compared;
      if (_objects[slot].get() != gone) continue;
      _objects[slot].reset();
      lowest = std::min(lowest, slot);
      ++found;
      break;
    }
    if (compared >= budget) break;
  }
  const bool searched_all = compared < budget;
  _gone_objects.clear();
  if (searched_all) {
    const auto from = _objects.begin() + static_cast<std::ptrdiff_t>(lowest);
    _objects.erase(std::remove(from, _objects.end(), nullptr), _objects.end());
    return found;
  }
  // The slots emptied above are counted again here.
  return std::erase_if(_objects, [](const auto& object) { return !object || object->Destroyed(); });
}

void Engine::Compact() {
  if (_objects_destroyed) {
    _released.clear();  // components first: they may still point at their objects
    std::size_t gone = EraseGoneObjects();
    if (_prototypes_destroyed) {
      gone += std::erase_if(_prototypes, [](const auto& object) { return object->Destroyed(); });
      _prototypes_destroyed = false;
    }
    _objects_destroyed = false;
    // A scene's worth at once, as when a scene is left: what the next one makes takes neighbouring
    // anchors. Rare enough for the sort of the free list not to matter.
    if (gone >= kManyObjectsGone) detail::OrderFreeAnchors();
  }
  if (_hooks_dirty) {
    for (int hook = 0; hook < static_cast<int>(eHook::Count); ++hook) {
      auto& list = _hooked[hook];
      std::erase(list, nullptr);
      for (std::size_t index = 0; index < list.size(); ++index) {
        list[index]->_hook_slots[hook] = static_cast<std::uint32_t>(index);
      }
    }
    _hooks_dirty = false;
  }
  _routines.Collect();
  _released.clear();
}

void Application::SetScreenSize(int width, int height) {
  _screen_width = width;
  _screen_height = height;
  _safe_area = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Application::SetFolders(const std::filesystem::path& content, const std::filesystem::path& user_data) {
  _content_path = content;
  _data_path = content;
  _packaged_path = content / "packaged";
  _scripts_path = content / "scripts";
  _persistent_path = user_data / "persistent";
}

}  // namespace brevink
