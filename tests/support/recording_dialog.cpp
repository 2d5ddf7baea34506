#include "support/recording_dialog.hpp"

#include "game/core/singleton.hpp"
#include "platform/base/format.hpp"
#include "platform/base/json.hpp"
#include "platform/base/text.hpp"

namespace brevink {

std::string RecordedCall::Text() const { return dialog + "." + operation + "(" + Join(argument_texts, ", ") + ")"; }

DialogRecorder& DialogRecorder::Current() { return ClassSingleton<DialogRecorder>::Instance(); }

std::vector<std::string> DialogRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const RecordedCall& call : _calls) texts.push_back(call.Text());
  return texts;
}

std::any DialogRecorder::Receive(RecordedCall call) {
  _calls.push_back(call);
  auto answer = _answers.find(Key(call.dialog, call.operation));
  return answer == _answers.end() ? std::any() : answer->second(call);
}

std::string DialogRecorder::Key(std::string_view dialog, std::string_view operation) {
  return std::string(dialog) + "." + std::string(operation);
}

std::string ArgumentText(float value) { return Format("{0}", value); }

std::string ArgumentText(const boost::json::object& value) { return WriteJson(value); }

void InstallAllRecordingDialogs() {
#define BREVINK_INSTALL_RECORDING_(Name, OPS) InstallRecordingDialog<Name>();
  BREVINK_ALL_DIALOGS(BREVINK_INSTALL_RECORDING_)
#undef BREVINK_INSTALL_RECORDING_
}

}  // namespace brevink
