/*
 * Folds a list of on/off inputs into one output and switches game objects when that output flips.
 * SetActive stores the input, Output combines them by _mode and Apply passes the result to the
 * target. _output_active holds the state last applied; while the output equals it nothing is
 * touched, so its initial value must match how the target is set up.
 */
#include "game/ui/multi_input_activator.hpp"

#include <algorithm>

#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void MultiInputActivator::InputData::Describe(Type<InputData>& type) {
  type.Field("_id", &InputData::_id).Field("_active", &InputData::_active);
}

void MultiInputActivator::Describe(Type<MultiInputActivator>& type) {
  type.Base<Component>()
      .Field("_inputs", &MultiInputActivator::_inputs)
      .Field("_mode", &MultiInputActivator::_mode)
      .Field("_output_active", &MultiInputActivator::_output_active)
      .Field("_target", &MultiInputActivator::_target);
}
BREVINK_TYPE(MultiInputActivator)

void MultiInputActivator::SetActive(int32_t id, bool active) {
  // Searches from the back, so among duplicate ids the last entry changes; earlier ones keep their
  // state and still count in Output.
  auto found = std::find_if(_inputs.rbegin(), _inputs.rend(), [id](const InputData& input) { return input._id == id; });
  if (found == _inputs.rend()) {
    LogError("can not find active target id: " + std::to_string(id));
  } else {
    found->_active = active;
  }
  const bool output = Output();
  if (output == _output_active) return;
  Apply(output);
  _output_active = output;
}

bool MultiInputActivator::Output() const {
  auto is_set = [](const InputData& input) { return input._active; };
  switch (_mode) {
    case eCalculateMode::Or: return std::any_of(_inputs.begin(), _inputs.end(), is_set);
    // Without inputs this yields true, while the Or case yields false.
    case eCalculateMode::And: return std::all_of(_inputs.begin(), _inputs.end(), is_set);
  }
  LogError("unsupported calculate mode: " + EnumName(_mode));
  return false;
}

void MultiInputActivator::Apply(bool active) {
  switch (_target) {
    case eTarget::Self: Object().SetActive(active); return;
    case eTarget::Children:
      for (Transform* child : GetTransform().Children()) child->Object().SetActive(active);
      return;
  }
  LogError("unsupported target: " + EnumName(_target));
}

}  // namespace brevink
