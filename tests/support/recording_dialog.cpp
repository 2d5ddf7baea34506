#include "support/recording_dialog.hpp"

#include "game/core/singleton.hpp"
#include "platform/base/format.hpp"
#include "platform/base/json.hpp"
#include "platform/base/text.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

std::string RecordedCall::Text() const { return dialog + "." + operation + "(" + Join(argument_texts, ", ") + ")"; }

DialogRecorder& DialogRecorder::Current() { return ClassSingleton<DialogRecorder>::Instance(); }

std::vector<std::string> DialogRecorder::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(_calls.size());
  for (const RecordedCall& call : _calls) texts.push_back(call.Text());
  return texts;
}

std::any DialogRecorder::Receive(RecordedCall call) {
  // The call is noted before its answer runs, so an answer that reads the recorder finds its own
  // call there. It is copied, not moved, because the lookup and the answer still need it. An empty
  // std::any means that no answer was set.
  _calls.push_back(call);
  auto answer = _answers.find(Key(call.dialog, call.operation));
  return answer == _answers.end() ? std::any() : answer->second(call);
}

std::string DialogRecorder::Key(std::string_view dialog, std::string_view operation) {
  return std::string(dialog) + "." + std::string(operation);
}

std::string ArgumentText(float value) { return Format("{0}", value); }

std::string ArgumentText(const boost::json::object& value) { return WriteJson(value); }

namespace {

/// The stand-ins of every dialog class, topic by topic.
const std::vector<StandInDialog>& AllStandIns() {
  // Built on the first use and then kept.
  static const std::vector<StandInDialog> dialogs = [] {
    std::vector<StandInDialog> all;
    for (auto* topic : {&AccountStandIns, &BagStandIns, &CraftStandIns, &HeroStandIns, &MapStandIns, &QuestStandIns,
                        &ShopStandIns, &StoryStandIns}) {
      // begin() and end() come from two calls, so a topic function must return a reference to one
      // lasting list.
      all.insert(all.end(), topic().begin(), topic().end());
    }
    return all;
  }();
  return dialogs;
}

}  // namespace

void InstallAllRecordingDialogs() {
  for (const StandInDialog& dialog : AllStandIns()) dialog.install_recording();
}

void InstallAllQuietDialogs() {
  for (const StandInDialog& dialog : AllStandIns()) dialog.install_quiet();
}

std::vector<std::string> DialogsWithoutAnInstance() {
  std::vector<std::string> names;
  for (const StandInDialog& dialog : AllStandIns()) {
    if (!dialog.has_instance()) names.emplace_back(dialog.name);
  }
  return names;
}

}  // namespace brevink
