/*
 * Runs an animator as a small state machine over the data of its controller. What changes while it
 * runs sits in one mutable `_playback`, which readers and setters reach through Prepared(), so
 * that it is rebuilt first if it belongs to another controller. Parameter values of every kind are
 * floats in one list, parallel to the controller's parameters. Setters write to that list;
 * Update() then adds time and lets TakeTransition() read the list and move at most once.
 */
#include "platform/engine/animator.hpp"

#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void FieldCodec<eAnimatorParameter>::Load(eAnimatorParameter& field, const boost::json::value& value,
                                          LoadContext& context) {
  static constexpr std::pair<std::string_view, eAnimatorParameter> kNames[] = {
      {"Float", eAnimatorParameter::Float},
      {"Int", eAnimatorParameter::Int},
      {"Bool", eAnimatorParameter::Bool},
      {"Trigger", eAnimatorParameter::Trigger}};
  // The match is exact, case included. Text that matches nothing and values that are not strings
  // both fall through to the failure below, with `field` left as it was.
  if (value.is_string()) {
    for (const auto& [name, kind] : kNames) {
      if (value.get_string() == name) {
        field = kind;
        return;
      }
    }
  }
  context.Fail("expected \"Float\", \"Int\", \"Bool\" or \"Trigger\"");
}

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
  type.Field("_name", &AnimatorParameter::_name)
      .Field("_kind", &AnimatorParameter::_kind)
      .Field("_default", &AnimatorParameter::_default);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
  type.Field("_from", &AnimatorTransition::_from)
      .Field("_to", &AnimatorTransition::_to)
      .Field("_parameter", &AnimatorTransition::_parameter)
      .Field("_threshold", &AnimatorTransition::_threshold);
}

bool RuntimeAnimatorController::HasState(std::string_view state) const {
  return std::find(_states.begin(), _states.end(), state) != _states.end();
}

const AnimatorParameter* RuntimeAnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& parameter : _parameters) {
    if (parameter._name == name) return &parameter;
  }
  return nullptr;
}

void RuntimeAnimatorController::Describe(Type<RuntimeAnimatorController>& type) {
  type.Field("_states", &RuntimeAnimatorController::_states)
      .Field("_parameters", &RuntimeAnimatorController::_parameters)
      .Field("_transitions", &RuntimeAnimatorController::_transitions);
}
BREVINK_TYPE(RuntimeAnimatorController)

void Animator::SetController(Ref<RuntimeAnimatorController> controller) {
  _controller = std::move(controller);
  Restart();
}

// Const because it touches only the mutable `_playback`, which lets a plain read such as
// GetFloat() trigger it. The new playback records the controller it was built from; Prepared()
// compares against that record.
void Animator::Restart() const {
  _playback = Playback{_controller, {}, {}, 0.0f};
  if (!_controller) return;
  // Pushed in the controller's order, so that an index into Parameters() is also an index into
  // `values`. FindValue() and TakeTransition() rely on this.
  for (const AnimatorParameter& parameter : _controller->Parameters()) _playback.values.push_back(parameter._default);
  if (!_controller->States().empty()) _playback.state = _controller->States().front();
}

Animator::Playback& Animator::Prepared() const {
  if (_playback.controller != _controller) Restart();
  return _playback;
}

// Both name and kind must match, so GetFloat() on an Int parameter finds nothing. The pointer
// leads into `_playback.values` and is good only until the next Restart(), so callers use it at
// once and don't keep it.
float* Animator::FindValue(std::string_view name, eAnimatorParameter kind) const {
  Playback& playback = Prepared();
  if (!_controller) return nullptr;
  const auto& parameters = _controller->Parameters();
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    if (parameters[index]._name == name && parameters[index]._kind == kind) return &playback.values[index];
  }
  return nullptr;
}

namespace {
/// Setting a parameter that the controller lacks is an authoring mistake worth a warning, not an error.
float* Checked(float* value, const Animator& animator, std::string_view name) {
  if (!value && animator.HasController()) {
    LogWarning("animator of \"" + animator.Name() + "\" has no parameter \"" + std::string(name) + "\" of that kind");
  }
  return value;
}
}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
  if (float* found = Checked(FindValue(name, eAnimatorParameter::Float), *this, name)) *found = value;
}

float Animator::GetFloat(std::string_view name) const {
  const float* found = FindValue(name, eAnimatorParameter::Float);
  return found ? *found : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (float* found = Checked(FindValue(name, eAnimatorParameter::Int), *this, name)) *found = static_cast<float>(value);
}

// The value is stored as a float, so whole numbers beyond 2^24 may come back rounded: 16777217
// reads as 16777216.
int Animator::GetInteger(std::string_view name) const {
  const float* found = FindValue(name, eAnimatorParameter::Int);
  return found ? static_cast<int>(*found) : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (float* found = Checked(FindValue(name, eAnimatorParameter::Bool), *this, name)) *found = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const float* found = FindValue(name, eAnimatorParameter::Bool);
  return found && *found != 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (float* found = Checked(FindValue(name, eAnimatorParameter::Trigger), *this, name)) *found = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  if (float* found = Checked(FindValue(name, eAnimatorParameter::Trigger), *this, name)) *found = 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const float* found = FindValue(name, eAnimatorParameter::Trigger);
  return found && *found != 0;
}

// Playing the state it is already in starts that state again from time 0. Parameters and set
// triggers are left alone.
void Animator::Play(std::string_view state) {
  if (!_controller) return;
  if (!_controller->HasState(state)) {
    LogWarning("animator of \"" + Name() + "\" has no state \"" + std::string(state) + "\"");
    return;
  }
  // Prepared() has to come before the state is written: if it rebuilt the playback afterwards, the
  // first state would replace the one asked for.
  Playback& playback = Prepared();
  playback.state = state;
  playback.state_time = 0;
}

// Starting over here also puts the parameters back to their defaults, so values set before the
// object was disabled are lost unless `_keep_state_on_disable` is true.
void Animator::OnDisable() {
  if (!_keep_state_on_disable) Restart();
}

void Animator::Update() {
  // A speed of 0 stops the moves as well as the clock: a trigger set meanwhile stays set until the
  // speed changes.
  if (!_controller || _speed == 0) return;
  // Time is added before the move is looked for, so a state entered in this frame starts at
  // exactly 0 and gets its first time in the next one.
  Prepared().state_time += GetEngine().Time().DeltaTime() * _speed;
  TakeTransition();
}

// Takes the first transition, in the controller's order, whose condition holds; the order is
// therefore the priority. It returns after one move, so a chain from A to B to C needs two frames
// even when both conditions hold.
void Animator::TakeTransition() {
  Playback& playback = Prepared();
  const auto& parameters = _controller->Parameters();
  for (const AnimatorTransition& transition : _controller->Transitions()) {
    if (!transition._from.empty() && transition._from != playback.state) continue;
    std::size_t index = 0;
    while (index < parameters.size() && parameters[index]._name != transition._parameter) ++index;
    // A transition whose parameter the controller lacks is skipped without a warning; so is one to
    // an unknown state, below.
    if (index == parameters.size()) continue;
    float& value = playback.values[index];
    const eAnimatorParameter kind = parameters[index]._kind;
    // Numbers must be strictly above the threshold: with 0.5, a value of 0.5 doesn't move and 0.6
    // does. Flags and triggers ignore the threshold.
    const bool holds = (kind == eAnimatorParameter::Bool || kind == eAnimatorParameter::Trigger)
                           ? value != 0
                           : value > transition._threshold;
    if (!holds || !_controller->HasState(transition._to)) continue;
    // A standing condition keeps the state it led to rather than entering it again each frame.
    if (kind != eAnimatorParameter::Trigger && transition._to == playback.state) continue;
    // The trigger is cleared only once the move is certain. One set while no transition from the
    // current state uses it waits, and fires when such a state is reached.
    if (kind == eAnimatorParameter::Trigger) value = 0;
    playback.state = transition._to;
    playback.state_time = 0;
    return;
  }
}

void Animator::Describe(Type<Animator>& type) {
  type.Field("_controller", &Animator::_controller)
      .Field("_speed", &Animator::_speed)
      .Field("_keep_state_on_disable", &Animator::_keep_state_on_disable);
}
BREVINK_TYPE(Animator)

}  // namespace brevink
