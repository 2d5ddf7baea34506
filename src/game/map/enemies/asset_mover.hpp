// Movers of map assets that move on their own, stepped by the grid visibility with the fixed time step:
// the abstract AssetMover, the circle mover (walks out from its start, then circles it) and the small
// state machine on which the patrol of a roaming enemy is built.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/engine/component.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class AssetMover : public Component {
 public:
  static void Describe(Type<AssetMover>& type);

  virtual void OnMoveUpdate(float delta_time) = 0;
};

class AssetMoveCircle : public AssetMover {
 public:
  static void Describe(Type<AssetMoveCircle>& type);

  void OnMoveUpdate(float delta_time) override;

  float _radius = 0;
  float _angle_speed = 0;  // degrees per second
  float _move_speed = 0;   // of the way out
  std::optional<Vector3> _original_pos;
  float _distance = 0;
  float _angle = 0;  // degrees
};

template <class TState, class TMover>
class AssetMoverStateManager;

/// One state of a mover's machine; the hooks do nothing unless a state overrides them.
template <class TState, class TMover>
class AssetMoverState {
 public:
  using Manager = AssetMoverStateManager<TState, TMover>;
  virtual ~AssetMoverState() = default;

  virtual TState State() const = 0;
  virtual void OnEnter(TMover& /*mover*/, Manager& /*state_manager*/) {}
  virtual void OnUpdate(TMover& /*mover*/, Manager& /*state_manager*/, float /*delta_time*/) {}
  virtual void OnExit(TMover& /*mover*/, Manager& /*state_manager*/) {}
};

template <class TState, class TMover>
class AssetMoverStateManager {
 public:
  using StateObject = AssetMoverState<TState, TMover>;
  virtual ~AssetMoverStateManager() = default;

  StateObject* CurrentState() const { return _current_state; }
  /// A key may be added once; a second object for it is ignored.
  void AddState(TState state, std::unique_ptr<StateObject> state_obj) {
    _states_cache.try_emplace(state, std::move(state_obj));
  }
  StateObject* AllocateState(TState state) const {
    auto found = _states_cache.find(state);
    return found == _states_cache.end() ? nullptr : found->second.get();
  }
  /// Exits the state in force (even when it is the new one), then enters the new one.
  void ChangeState(TMover& mover, StateObject* new_state) {
    if (_current_state) {
      StateObject* old = _current_state;
      _current_state = nullptr;
      old->OnExit(mover, *this);
    }
    if (new_state) new_state->OnEnter(mover, *this);
    _current_state = new_state;
  }
  void Update(TMover& mover, float delta_time) {
    if (_current_state) _current_state->OnUpdate(mover, *this, delta_time);
  }

 protected:
  std::map<TState, std::unique_ptr<StateObject>> _states_cache;
  StateObject* _current_state = nullptr;
};

}  // namespace brevink
