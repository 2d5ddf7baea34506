/*
 * Expands the combined dialog list into one static table, built on the first call and shared by
 * later callers.
 */
#include "game/ui/dialogs/all_dialogs.hpp"

namespace brevink {

const std::vector<DialogDescription>& AllDialogs() {
#define BREVINK_DESCRIBE_DIALOG_(Name, OPS) \
  DialogDescription{DialogTraits<Name>::DialogName(), &DialogTraits<Name>::Operations()},
  // Each expansion brings its own trailing comma, which an initializer list accepts.
  static const std::vector<DialogDescription> dialogs{BREVINK_ALL_DIALOGS(BREVINK_DESCRIBE_DIALOG_)};
#undef BREVINK_DESCRIBE_DIALOG_
  return dialogs;
}

}  // namespace brevink
