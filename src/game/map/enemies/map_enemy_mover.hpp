// MapEnemyMover: the patrol of a roaming map enemy. A new group walks from the spawn point to a target
// point, then alternates random pauses and walks to random points of a disc around it; it never chases
// the party. The group's model walks its own object and carries the map enemy along.
#pragma once

#include <cstdint>
#include <memory>

#include "game/map/enemies/asset_mover.hpp"
#include "platform/base/enum.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class UnitModelControl;

class MapEnemyMover : public AssetMover {
 public:
  BREVINK_NESTED_ENUM(eState, Invalid = 0, MoveToTarget = 1, PatrolMove = 2, PatrolStop = 3)

  class StateManager;
  using MoverState = AssetMoverState<eState, MapEnemyMover>;
  using Manager = AssetMoverStateManager<eState, MapEnemyMover>;

  class InvalidState : public MoverState {
   public:
    eState State() const override { return eState::Invalid; }
  };

  class MoveToTargetState : public MoverState {
   public:
    eState State() const override { return eState::MoveToTarget; }
    void Setup(MapEnemyMover& mover, Handle<UnitModelControl> model);
    void OnEnter(MapEnemyMover& mover, Manager& state_manager) override;
    void OnUpdate(MapEnemyMover& mover, Manager& state_manager, float delta_time) override;
    void OnExit(MapEnemyMover& mover, Manager& state_manager) override;

    Handle<UnitModelControl> _model;
    float _move_speed = 0;
  };

  class PatrolMoveState : public MoverState {
   public:
    eState State() const override { return eState::PatrolMove; }
    void Setup(MapEnemyMover& mover, Handle<UnitModelControl> model);
    void OnEnter(MapEnemyMover& mover, Manager& state_manager) override;
    void OnUpdate(MapEnemyMover& mover, Manager& state_manager, float delta_time) override;
    void OnExit(MapEnemyMover& mover, Manager& state_manager) override;

    Vector3 _target_pos{0.0f};
    float _move_speed = 0;
    Handle<UnitModelControl> _model;
  };

  class PatrolStopState : public MoverState {
   public:
    eState State() const override { return eState::PatrolStop; }
    void Setup(MapEnemyMover& mover, Handle<UnitModelControl> model);
    void OnEnter(MapEnemyMover& mover, Manager& state_manager) override;
    void OnUpdate(MapEnemyMover& mover, Manager& state_manager, float delta_time) override;
    void OnExit(MapEnemyMover& mover, Manager& state_manager) override;

    Handle<UnitModelControl> _model;
    float _duration = 0;
  };

  /// Holds one object of each state, reused for the manager's whole life.
  class StateManager : public AssetMoverStateManager<eState, MapEnemyMover> {
   public:
    StateManager();
  };

  static void Describe(Type<MapEnemyMover>& type);

  void OnMoveUpdate(float delta_time) override;
  void OnAfterCreateInEnemy();
  void OnBeforeDeathAnimate();

  /// The state in force; Invalid before the machine exists.
  eState CurrentStateKey() const;
  /// The model of the group now held by this object's map enemy, or none.
  Handle<UnitModelControl> GroupModel() const;
  /// The map enemy's recorded start position, used as a world position.
  Vector3 StartPosition() const;

  Vector3 _target_pos{0.0f};
  float _move_min_speed = 0;
  float _move_max_speed = 0;
  float _patrol_radius = 0;
  float _stop_min_duration = 0;
  float _stop_max_duration = 0;
  std::unique_ptr<StateManager> _state_manager;

 private:
  StateManager& EnsureStateManager();
};

}  // namespace brevink
