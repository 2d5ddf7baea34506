// The form of every abstract dialog class, made from one list of its operations. A topic header lists
// each dialog's operations once, in declaration order:
//
//   #define BREVINK_ACCOUNT_DLG(OP)                                 \
//     OP(void, ShowUp, (), ())                                      \
//     OP(void, SetMoveType, (eMoveInputType move_type), (move_type))
//   BREVINK_DIALOG(AccountDlg, BREVINK_ACCOUNT_DLG)
//
// and BREVINK_DIALOG makes of that list:
// - `AccountDlg`, the abstract class that the hot-update side implements and registers as the
//   HotFixSingleton instance; its operations are pure virtual, in the listed order, overloads included;
// - `AccountDlgForwarding<F>`, an implementation whose every operation hands the dialog's name, the
//   operation's name and the arguments to a forwarder, `_forwarder.template Call<R>("AccountDlg",
//   "SetMoveType", move_type)`: with the script layer's forwarder a script object implements the
//   dialog, with a recording one a test watches the calls;
// - `DialogOperations<AccountDlg>()`, the operations as data: names, result and parameter types as
//   written, for the script binder.
// A macro argument must hold no bare comma: lists and other templates of two arguments take an alias.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/hotfix/hotfix_singleton.hpp"

namespace brevink {

/// One operation of a dialog class, as declared.
struct DialogOperation {
  std::string name;
  std::string result;  // "void" when it gives nothing
  std::vector<std::string> parameter_types;
  std::vector<std::string> parameter_names;
};

/// An operation's declaration as the list spells it: result, name, "(type name, ...)".
struct DialogOperationText {
  std::string_view result;
  std::string_view name;
  std::string_view parameters;
};

/// Splits each declared parameter list into types and names.
std::vector<DialogOperation> ParseDialogOperations(std::initializer_list<DialogOperationText> texts);

/// Static members that a dialog class publishes besides its operations; none for most.
template <class D>
struct DialogStatics {
 private:
  DialogStatics() = default;
  friend D;
};

/// What BREVINK_DIALOG knows of a dialog class: its name, its forwarding implementation, its operations.
template <class D>
struct DialogTraits;

template <class D>
const std::vector<DialogOperation>& DialogOperations() {
  return DialogTraits<D>::Operations();
}

}  // namespace brevink

#define BREVINK_DIALOG_PURE_(R, Operation, Parameters, Arguments) virtual R Operation Parameters = 0;

#define BREVINK_DIALOG_ARGUMENTS_(...) __VA_OPT__(, ) __VA_ARGS__

#define BREVINK_DIALOG_FORWARD_(R, Operation, Parameters, Arguments)                                  \
  R Operation Parameters override {                                                                   \
    return _forwarder.template Call<R>(DialogName(), #Operation BREVINK_DIALOG_ARGUMENTS_ Arguments); \
  }

#define BREVINK_DIALOG_TEXT_(R, Operation, Parameters, Arguments) \
  ::brevink::DialogOperationText{#R, #Operation, #Parameters},

/// Declares the abstract dialog class `Name`, its forwarding implementation and its traits, from the
/// operation list `OPS` (a macro that applies its argument to each operation).
// NOLINTBEGIN(bugprone-macro-parentheses): `Name` names the classes declared here, which take no parentheses.
#define BREVINK_DIALOG(Name, OPS)                                                                                \
  class Name : public HotFixSingleton<Name>, public DialogStatics<Name> {                                        \
   public:                                                                                                       \
    OPS(BREVINK_DIALOG_PURE_)                                                                                    \
  };                                                                                                             \
                                                                                                                 \
  template <class Forwarder>                                                                                     \
  class Name##Forwarding final : public Name {                                                                   \
   public:                                                                                                       \
    explicit Name##Forwarding(Forwarder forwarder = Forwarder()) : _forwarder(std::move(forwarder)) {}           \
    static constexpr std::string_view DialogName() { return #Name; }                                             \
    OPS(BREVINK_DIALOG_FORWARD_)                                                                                 \
                                                                                                                 \
   private:                                                                                                      \
    Forwarder _forwarder;                                                                                        \
  };                                                                                                             \
                                                                                                                 \
  template <>                                                                                                    \
  struct DialogTraits<Name> {                                                                                    \
    static constexpr std::string_view DialogName() { return #Name; }                                             \
    template <class Forwarder>                                                                                   \
    using Forwarding = Name##Forwarding<Forwarder>;                                                              \
    static const std::vector<DialogOperation>& Operations() {                                                    \
      static const std::vector<DialogOperation> operations = ParseDialogOperations({OPS(BREVINK_DIALOG_TEXT_)}); \
      return operations;                                                                                         \
    }                                                                                                            \
  };
// NOLINTEND(bugprone-macro-parentheses)
