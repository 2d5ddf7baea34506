/*
 * Reveals a label's text by raising its visible character count from real time gathered frame by
 * frame. Enabling starts a run unless one is going, and Update advances it. Finish ends it,
 * whether the text ran out, a caller asked or a restart came.
 */
#include "platform/widgets/typewriter.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

void TypewriterEffect::Describe(Type<TypewriterEffect>& type) {
  type.Field("_chars_per_second", &TypewriterEffect::_chars_per_second)
      .Field("_on_finished", &TypewriterEffect::_on_finished)
      .Method("ResetToBeginning", &TypewriterEffect::ResetToBeginning)
      .Method("Finish", &TypewriterEffect::Finish);
}
BREVINK_TYPE(TypewriterEffect)

Handle<Label> TypewriterEffect::TargetLabel() const { return Object().GetComponent<Label>(); }

void TypewriterEffect::OnEnable() {
  if (!_active) ResetToBeginning();
}

void TypewriterEffect::ResetToBeginning() {
  if (_active) Finish();
  _active = true;
  _progress = 0;
  if (auto label = TargetLabel()) label->SetVisibleCharacters(0);
}

void TypewriterEffect::Update() {
  if (!_active) return;
  auto label = TargetLabel();
  if (!label) return;
  int total = static_cast<int>(label->Printed().size());
  // A rate below 1 counts as 1. At 20 per second, a 0.125 s frame adds 2.5, so two characters show
  // and the half carries over.
  _progress += GetEngine().Time().UnscaledDeltaTime() * static_cast<float>(std::max(_chars_per_second, 1));
  int shown = static_cast<int>(std::floor(_progress));
  if (shown >= total) {
    Finish();
    return;
  }
  label->SetVisibleCharacters(shown);
}

void TypewriterEffect::Finish() {
  if (!_active) return;
  // Cleared before the handlers run, so one that restarts the effect does not enter Finish again.
  _active = false;
  if (auto label = TargetLabel()) label->SetVisibleCharacters(-1);
  ExecuteAll(_on_finished, Object().Self());
  if (_on_finished_callback) Engine::Guarded(_on_finished_callback, Name());
}

}  // namespace brevink
