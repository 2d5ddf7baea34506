// Typewriter effect: shows a label's characters one by one at a rate per second of real time. It can
// be restarted and finished at once, and says when the whole text is shown — also for an empty text,
// and for the run that a restart cuts short.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/widgets/event_delegate.hpp"

namespace brevink {

class Label;

class TypewriterEffect : public Component {
 public:
  static void Describe(Type<TypewriterEffect>& type);
  void OnEnable() override;
  void Update() override;

  int CharactersPerSecond() const { return _chars_per_second; }
  /// Takes effect for the characters still to come.
  void SetCharactersPerSecond(int rate) { _chars_per_second = rate; }
  bool IsActive() const { return _active; }

  /// Starts again from the first character; a run still going counts as finished first.
  void ResetToBeginning();
  /// Shows the whole text now.
  void Finish();
  /// Handlers bound in the scene, called when the whole text is shown.
  std::vector<EventDelegate>& OnFinishedList() { return _on_finished; }
  /// A handler bound in code, called after the list.
  void SetOnFinished(std::function<void()> callback) { _on_finished_callback = std::move(callback); }

 private:
  Handle<Label> TargetLabel() const;

  int _chars_per_second = 20;
  bool _active = false;
  float _progress = 0;  // characters shown, with the fraction of the next
  std::vector<EventDelegate> _on_finished;
  std::function<void()> _on_finished_callback;
};

}  // namespace brevink
