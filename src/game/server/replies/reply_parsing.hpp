// Small helpers of the reply handlers: dialogs and managers that may be absent,
// and the guard that confines a failure to one entry of a reply.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink::replies {

/// Calls `call` with the registered dialog of type D; an absent dialog is logged by the look-up.
template <class D, class F>
void WithDialog(F&& call) {
  if (Ref<D> dialog = D::Instance()) call(*dialog);
}

/// Calls `call` on the scene's manager of type M; a missing one is logged by the look-up.
template <class M, class F>
void WithManager(F&& call) {
  if (Handle<M> manager = M::Instance()) call(*manager);
}

/// Runs `work`; an error it raises is logged with `what` and goes no further, so that one malformed
/// entry or action costs only itself. `what` is a text, or a function that makes it: a text made of the
/// entry is then made only when the entry fails, not for each of the thousands that do not.
template <class What, class F>
bool Guarded(const What& what, F&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    if constexpr (std::is_invocable_v<const What&>)
      LogError(what() + ": " + error.what());
    else
      LogError(std::string(std::string_view(what)) + ": " + error.what());
    return false;
  }
}

}  // namespace brevink::replies
