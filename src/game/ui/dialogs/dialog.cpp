/*
 * Turns the operation lists of the dialog macros into data for DialogOperations.
 * DialogTraits<Name>::Operations passes in the stringized declarations and keeps the result in a
 * function-local static, so each dialog is parsed once. The pieces are views into that text until
 * they are copied into the strings of each DialogOperation.
 */
#include "game/ui/dialogs/dialog.hpp"

#include "platform/base/text.hpp"

namespace brevink {

namespace {

/// Splits "(a, b)" at the commas outside angle brackets.
std::vector<std::string_view> SplitParameters(std::string_view parameters) {
  parameters = Trim(parameters);
  if (parameters.size() >= 2 && parameters.front() == '(' && parameters.back() == ')') {
    parameters = parameters.substr(1, parameters.size() - 2);
  }
  std::vector<std::string_view> pieces;
  // Without this exit "()" would give one empty piece, and an operation without parameters would
  // report one.
  if (Trim(parameters).empty()) return pieces;
  // Nesting depth keeps "Delegate<void(int, int)> f" in one piece.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    char c = parameters[index];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (c == ',' && depth == 0) {
      pieces.push_back(Trim(parameters.substr(start, index - start)));
      start = index + 1;
    }
  }
  // No comma follows the last parameter, so the loop leaves it over.
  pieces.push_back(Trim(parameters.substr(start)));
  return pieces;
}

}  // namespace

std::vector<DialogOperation> ParseDialogOperations(std::initializer_list<DialogOperationText> texts) {
  std::vector<DialogOperation> operations;
  operations.reserve(texts.size());
  for (const DialogOperationText& text : texts) {
    DialogOperation operation{std::string(text.name), std::string(text.result), {}, {}};
    for (std::string_view parameter : SplitParameters(text.parameters)) {
      // The name is the last word; the type is everything before it.
      std::size_t gap = parameter.find_last_of(" \t");
      operation.parameter_types.emplace_back(Trim(parameter.substr(0, gap)));
      operation.parameter_names.emplace_back(parameter.substr(gap + 1));
    }
    operations.push_back(std::move(operation));
  }
  return operations;
}

}  // namespace brevink
