// Small helpers of the reply handlers: dialogs and managers that may be absent,
// and the guard that confines a failure to one entry of a reply.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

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
/// entry or action costs only itself.
template <class F>
bool Guarded(std::string_view what, F&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogError(std::string(what) + ": " + error.what());
    return false;
  }
}

}  // namespace brevink::replies
