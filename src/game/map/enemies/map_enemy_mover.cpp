/*
 * Walks an enemy group's model through a small state machine: OnAfterCreateInEnemy starts the walk
 * to the target, PatrolStop and PatrolMove then take turns, and OnBeforeDeathAnimate or a lost
 * model puts the machine back to Invalid. Each change into a walk or a pause keeps one order:
 * AllocateState gives the state object, Setup fills it with the model and freshly drawn values,
 * and ChangeState puts it in force. The model handle travels from state to state through Setup,
 * because each of these states drops its own copy on exit. OnMoveUpdate feeds the frame time to
 * the state in force.
 */
#include "game/map/enemies/map_enemy_mover.hpp"

#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

float RandomBetween(float min, float max) { return Engine::Current().Random().Range(min, max); }

}  // namespace

void MapEnemyMover::Describe(Type<MapEnemyMover>& type) {
  type.Base<AssetMover>()
      .Field("_target_pos", &MapEnemyMover::_target_pos)
      .Field("_move_min_speed", &MapEnemyMover::_move_min_speed)
      .Field("_move_max_speed", &MapEnemyMover::_move_max_speed)
      .Field("_patrol_radius", &MapEnemyMover::_patrol_radius)
      .Field("_stop_min_duration", &MapEnemyMover::_stop_min_duration)
      .Field("_stop_max_duration", &MapEnemyMover::_stop_max_duration)
      .Method("OnAfterCreateInEnemy", &MapEnemyMover::OnAfterCreateInEnemy)
      .Method("OnBeforeDeathAnimate", &MapEnemyMover::OnBeforeDeathAnimate);
}

// Each key must be paired with the class whose State returns it, because callers static_cast the
// result of AllocateState to that class with no check at run time.
MapEnemyMover::StateManager::StateManager() {
  AddState(eState::Invalid, std::make_unique<InvalidState>());
  AddState(eState::MoveToTarget, std::make_unique<MoveToTargetState>());
  AddState(eState::PatrolMove, std::make_unique<PatrolMoveState>());
  AddState(eState::PatrolStop, std::make_unique<PatrolStopState>());
}

// Builds the machine on first use and enters Invalid at once, so callers get a manager that
// already has a state in force.
MapEnemyMover::StateManager& MapEnemyMover::EnsureStateManager() {
  if (!_state_manager) {
    _state_manager = std::make_unique<StateManager>();
    _state_manager->ChangeState(*this, _state_manager->AllocateState(eState::Invalid));
  }
  return *_state_manager;
}

Handle<UnitModelControl> MapEnemyMover::GroupModel() const {
  Handle<MapEnemyDefine> owner = GetComponent<MapEnemyDefine>();
  if (!owner || !owner->_in_enemy) return {};
  return owner->_in_enemy->Object().GetComponentInChildren<UnitModelControl>(true);
}

Vector3 MapEnemyMover::StartPosition() const {
  Handle<MapEnemyDefine> owner = GetComponent<MapEnemyDefine>();
  return owner ? owner->_original_pos : GetTransform().Position();
}

MapEnemyMover::eState MapEnemyMover::CurrentStateKey() const {
  if (!_state_manager || !_state_manager->CurrentState()) return eState::Invalid;
  return _state_manager->CurrentState()->State();
}

void MapEnemyMover::OnMoveUpdate(float delta_time) { EnsureStateManager().Update(*this, delta_time); }

void MapEnemyMover::OnAfterCreateInEnemy() {
  StateManager& manager = EnsureStateManager();
  auto* move_to_target = static_cast<MoveToTargetState*>(manager.AllocateState(eState::MoveToTarget));
  move_to_target->Setup(*this, GroupModel());
  manager.ChangeState(*this, move_to_target);
}

void MapEnemyMover::OnBeforeDeathAnimate() {
  StateManager& manager = EnsureStateManager();
  // In Invalid there is no walk to end, so a second call does nothing, StopWalk included.
  if (CurrentStateKey() == eState::Invalid) return;
  manager.ChangeState(*this, manager.AllocateState(eState::Invalid));
  // The model is looked up afresh through the map enemy, since the state just left has dropped its
  // handle.
  if (Handle<UnitModelControl> model = GroupModel()) model->StopWalk();
}

namespace {

void WalkTo(UnitModelControl& model, const Vector3& target) { model.MoveToTarget(target.x, target.y, target.z); }

template <class TState>
TState& Allocate(MapEnemyMover::Manager& manager, MapEnemyMover::eState key) {
  return *static_cast<TState*>(manager.AllocateState(key));
}

void ToInvalid(MapEnemyMover& mover, MapEnemyMover::Manager& manager) {
  manager.ChangeState(mover, manager.AllocateState(MapEnemyMover::eState::Invalid));
}

}  // namespace

void MapEnemyMover::MoveToTargetState::Setup(MapEnemyMover& mover, Handle<UnitModelControl> model) {
  _model = std::move(model);
  _move_speed = RandomBetween(mover._move_min_speed, mover._move_max_speed);
}

void MapEnemyMover::MoveToTargetState::OnEnter(MapEnemyMover& mover, Manager& /*state_manager*/) {
  // StartPosition falls back to the current position when the object has no MapEnemyDefine, so
  // this then moves nothing.
  mover.GetTransform().SetPosition(mover.StartPosition());
  if (!_model) return;
  _model->_move_speed = _move_speed;
  WalkTo(*_model, mover._target_pos);
}

void MapEnemyMover::MoveToTargetState::OnUpdate(MapEnemyMover& mover, Manager& state_manager, float /*delta_time*/) {
  if (!_model) return ToInvalid(mover, state_manager);
  if (_model->IsBusyMoving()) return;
  // The model can stop short of the target, and is then sent off again. With a gap of 0.5, a rest
  // at 2.0 repeats the order, while exactly 0.5 counts as arrived.
  if (Distance(mover.GetTransform().Position(), mover._target_pos) > _model->_min_target_gap) {
    WalkTo(*_model, mover._target_pos);
    return;
  }
  auto& stop = Allocate<PatrolStopState>(state_manager, eState::PatrolStop);
  // Setup must come before ChangeState: OnExit clears this state's _model, and a handle passed on
  // after that would be empty.
  stop.Setup(mover, _model);
  state_manager.ChangeState(mover, &stop);
}

void MapEnemyMover::MoveToTargetState::OnExit(MapEnemyMover& /*mover*/, Manager& /*state_manager*/) {
  _model = {};
  _move_speed = 0;
}

void MapEnemyMover::PatrolStopState::Setup(MapEnemyMover& mover, Handle<UnitModelControl> model) {
  _model = std::move(model);
  _duration = RandomBetween(mover._stop_min_duration, mover._stop_max_duration);
}

void MapEnemyMover::PatrolStopState::OnEnter(MapEnemyMover& /*mover*/, Manager& /*state_manager*/) {
  if (_model) _model->StopWalk();
}

void MapEnemyMover::PatrolStopState::OnUpdate(MapEnemyMover& mover, Manager& state_manager, float delta_time) {
  if (!_model) return ToInvalid(mover, state_manager);
  _duration -= delta_time;
  // A pause of 1.0 with ticks of 0.4 leaves 0.6, 0.2, then -0.2 and ends on the third; a drawn 0
  // ends on the first.
  if (_duration > 0) return;
  auto& move = Allocate<PatrolMoveState>(state_manager, eState::PatrolMove);
  move.Setup(mover, _model);
  state_manager.ChangeState(mover, &move);
}

void MapEnemyMover::PatrolStopState::OnExit(MapEnemyMover& /*mover*/, Manager& /*state_manager*/) {
  _model = {};
  _duration = 0;
}

void MapEnemyMover::PatrolMoveState::Setup(MapEnemyMover& mover, Handle<UnitModelControl> model) {
  _model = std::move(model);
  const Vector2 point = Engine::Current().Random().InsideUnitCircle();
  // The disc lies flat around the mover's own target, so walks do not drift away over time. Centre
  // (10, 0, 20), radius 5 and point (0.6, -0.8) give (13, 0, 16).
  _target_pos = mover._target_pos + Vector3(point.x * mover._patrol_radius, 0.0f, point.y * mover._patrol_radius);
  _move_speed = RandomBetween(mover._move_min_speed, mover._move_max_speed);
}

void MapEnemyMover::PatrolMoveState::OnEnter(MapEnemyMover& /*mover*/, Manager& /*state_manager*/) {
  if (!_model) return;
  _model->_move_speed = _move_speed;
  WalkTo(*_model, _target_pos);
}

void MapEnemyMover::PatrolMoveState::OnUpdate(MapEnemyMover& mover, Manager& state_manager, float /*delta_time*/) {
  if (!_model) return ToInvalid(mover, state_manager);
  // There is no distance check here: a walk that ends early still leads to the pause, and the next
  // walk picks a new point.
  if (_model->IsBusyMoving()) return;
  auto& stop = Allocate<PatrolStopState>(state_manager, eState::PatrolStop);
  stop.Setup(mover, _model);
  state_manager.ChangeState(mover, &stop);
}

void MapEnemyMover::PatrolMoveState::OnExit(MapEnemyMover& /*mover*/, Manager& /*state_manager*/) {
  _model = {};
  _target_pos = Vector3(0.0f);
  _move_speed = 0;
}

}  // namespace brevink

BREVINK_TYPE(brevink::MapEnemyMover)
