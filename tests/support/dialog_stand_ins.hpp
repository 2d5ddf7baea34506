// What the sources of the stand-in dialogs share: the forwarders behind a recording dialog and a quiet
// one, and the macro by which each topic's source makes both for its dialogs. A stand-in's forwarding
// class, its single instance and every operation's call are made only there, once, rather than in each
// test that installs one.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/json.hpp>

#include "game/core/unix_time_stamp.hpp"
#include "game/ui/dialogs/dialog.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/error.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "support/dialog_recorder.hpp"

namespace brevink {

// The text of an argument in a recorded call.
inline std::string ArgumentText(bool value) { return value ? "true" : "false"; }
template <std::integral I>
  requires(!std::same_as<I, bool>)
std::string ArgumentText(I value) {
  return std::to_string(value);
}
std::string ArgumentText(float value);
inline std::string ArgumentText(const std::string& value) { return "\"" + value + "\""; }
template <class E>
  requires std::is_enum_v<E>
std::string ArgumentText(E value) {
  if constexpr (DescribedEnum<E>) {
    return EnumName(value);
  } else {
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }
}
inline std::string ArgumentText(const UnixTimeStamp& value) { return value.ToString(); }
std::string ArgumentText(const boost::json::object& value);
template <class T>
std::string ArgumentText(const Ref<T>& value) {
  return value ? "ref" : "null";
}
template <class T>
std::string ArgumentText(const Handle<T>& value) {
  return value ? "handle" : "null";
}
template <class Signature>
std::string ArgumentText(const Delegate<Signature>& value) {
  return value ? "callback" : "null";
}
template <class T>
std::string ArgumentText(const std::vector<T>& values) {
  std::string text = "[";
  for (std::size_t index = 0; index < values.size(); ++index) {
    if (index > 0) text += ", ";
    text += ArgumentText(values[index]);
  }
  return text + "]";
}

/// Checks an answer that a test set against the operation's result type.
template <class R>
R AnswerAs(const std::any& answer, std::string_view dialog, std::string_view operation) {
  if (!answer.has_value()) return R{};
  if (const R* value = std::any_cast<R>(&answer)) return *value;
  throw ArgumentError(std::string(dialog) + "." + std::string(operation) + ": the answer set has the wrong type");
}

/// The forwarder of a recording dialog: every call goes to the engine's DialogRecorder.
class RecordingForwarder {
 public:
  template <class R, class... A>
  R Call(std::string_view dialog, std::string_view operation, const A&... arguments) {
    std::any answer = DialogRecorder::Current().Receive(
        {std::string(dialog), std::string(operation), {ArgumentText(arguments)...}, {std::any(arguments)...}});
    if constexpr (!std::is_void_v<R>) return AnswerAs<R>(answer, dialog, operation);
  }
};

/// The forwarder of a quiet dialog: it answers the result type's default and keeps nothing.
class QuietForwarder {
 public:
  template <class R, class... A>
  R Call(std::string_view, std::string_view, const A&...) {
    if constexpr (!std::is_void_v<R>) return R{};
  }
};

/// Registers `made` as the single instance of `D`, in place of any other. The record is shared as a `D`
/// from the start, so that every kind of stand-in of a dialog makes the same one kind of shared record.
template <class D>
Ref<D> RegisterStandInDialog(D* made) {
  Ref<D> dialog{std::shared_ptr<D>(made)};
  D::SetInstance(dialog);
  return dialog;
}

/// Registers an implementation of `D` through `Forwarder` as its single instance, in place of any other.
template <class D, class Forwarder>
Ref<D> InstallStandInDialog() {
  return RegisterStandInDialog<D>(new typename DialogTraits<D>::template Forwarding<Forwarder>());
}

// Declared for the tests in recording_dialog.hpp.
template <class D>
Ref<D> InstallRecordingDialog() {
  return InstallStandInDialog<D, RecordingForwarder>();
}

/// What can be done with the stand-ins of one dialog class.
struct StandInDialog {
  std::string_view name;
  void (*install_recording)();
  void (*install_quiet)();
  bool (*has_instance)();
};

// Each topic's dialogs, in the order of its list; one function in each topic's source.
const std::vector<StandInDialog>& AccountStandIns();
const std::vector<StandInDialog>& BagStandIns();
const std::vector<StandInDialog>& CraftStandIns();
const std::vector<StandInDialog>& HeroStandIns();
const std::vector<StandInDialog>& MapStandIns();
const std::vector<StandInDialog>& QuestStandIns();
const std::vector<StandInDialog>& ShopStandIns();
const std::vector<StandInDialog>& StoryStandIns();

}  // namespace brevink

#define BREVINK_STAND_IN_MAKE_(Name, OPS) template Ref<Name> InstallRecordingDialog<Name>();
#define BREVINK_STAND_IN_ENTRY_(Name, OPS)                                                           \
  ::brevink::StandInDialog{DialogTraits<Name>::DialogName(), [] { InstallRecordingDialog<Name>(); }, \
                           [] { InstallStandInDialog<Name, QuietForwarder>(); }, &Name::HasInstance},

/// Makes the recording stand-in of each dialog of a topic's list `DIALOGS` (a macro that applies its
/// argument to each dialog) and defines `<Topic>StandIns`, the table of them all.
#define BREVINK_STAND_IN_DIALOGS(Topic, DIALOGS)                                       \
  DIALOGS(BREVINK_STAND_IN_MAKE_)                                                      \
  const std::vector<StandInDialog>& Topic##StandIns() {                                \
    static const std::vector<StandInDialog> dialogs{DIALOGS(BREVINK_STAND_IN_ENTRY_)}; \
    return dialogs;                                                                    \
  }
