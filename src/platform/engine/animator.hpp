// Animation control. A `RuntimeAnimatorController` is an authored list of an animated model's states,
// its parameters, and the moves between states that parameters cause. An `Animator` runs one: it holds
// the parameter values and the current state, plays a state at once when told, and takes a move whose
// condition holds each frame. Without a controller it does nothing and ignores what it is told.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/field_codecs.hpp"

namespace brevink {

enum class eAnimatorParameter : std::int32_t { Float = 0, Int, Bool, Trigger };

template <>
struct FieldCodec<eAnimatorParameter> {
  /// "Float", "Int", "Bool" or "Trigger".
  static void Load(eAnimatorParameter& field, const boost::json::value& value, LoadContext& context);
};

struct AnimatorParameter {
  std::string _name;
  eAnimatorParameter _kind = eAnimatorParameter::Float;
  /// The starting value; for a flag or trigger, non-zero means set.
  float _default = 0.0f;

  static void Describe(Type<AnimatorParameter>& type);
};

/// A move to `_to` from `_from` (or from any state when `_from` is empty), taken when the parameter
/// holds: a trigger or flag is set, a number is above `_threshold`. A trigger is used up by the move.
struct AnimatorTransition {
  std::string _from;
  std::string _to;
  std::string _parameter;
  float _threshold = 0.0f;

  static void Describe(Type<AnimatorTransition>& type);
};

class RuntimeAnimatorController : public Asset {
 public:
  /// The states; the first is where the animator starts.
  const std::vector<std::string>& States() const { return _states; }
  const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
  const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
  bool HasState(std::string_view state) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;

  static void Describe(Type<RuntimeAnimatorController>& type);

 private:
  std::vector<std::string> _states;
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorTransition> _transitions;
};

class Animator : public Component {
 public:
  const Ref<RuntimeAnimatorController>& Controller() const { return _controller; }
  /// A new controller starts over from its first state and its parameters' defaults.
  void SetController(Ref<RuntimeAnimatorController> controller);
  bool HasController() const { return static_cast<bool>(_controller); }

  // Parameters. Without a controller, or for a name that the controller lacks or gives another kind,
  // setting does nothing and reading gives 0 or false; a wrong name is logged as a warning.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// True while the trigger is set and no move has used it.
  bool IsTriggerSet(std::string_view name) const;

  /// Enters `state` at once, from its start; an unknown state is logged as a warning and changes nothing.
  void Play(std::string_view state);
  /// The state it is in; empty without a controller.
  const std::string& CurrentState() const { return Prepared().state; }
  /// Seconds spent in the current state, times the playback speed.
  float StateTime() const { return Prepared().state_time; }

  /// Playback speed: 1 is normal, 0 holds the pose.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  /// Whether state and parameters survive the object's deactivation; otherwise they start over.
  bool KeepStateOnDisable() const { return _keep_state_on_disable; }
  void SetKeepStateOnDisable(bool keep) { _keep_state_on_disable = keep; }

  void OnDisable() override;
  void Update() override;

  static void Describe(Type<Animator>& type);

 private:
  struct Playback {
    Ref<RuntimeAnimatorController> controller;  // what the values below belong to
    std::vector<float> values;                  // one per parameter, in the controller's order
    std::string state;
    float state_time = 0.0f;
  };
  /// The value of the parameter of that name and kind; null when the controller has none.
  float* FindValue(std::string_view name, eAnimatorParameter kind) const;
  /// The playback of the current controller, started over when the controller changed; so that an
  /// animator on an object that was never active (or a loaded template) answers like any other.
  Playback& Prepared() const;
  void Restart() const;
  void TakeTransition();

  Ref<RuntimeAnimatorController> _controller;
  float _speed = 1.0f;
  bool _keep_state_on_disable = false;

  mutable Playback _playback;
};

}  // namespace brevink
