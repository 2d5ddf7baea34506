// Small helpers of the reply handlers: the tolerant parses of server text, dialogs that may be absent,
// and the guard that confines a failure to one entry of a reply.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/ref.hpp"

namespace brevink::replies {

/// A whole 32-bit decimal integer, else `default_value`.
inline int32_t TolerantInt(std::string_view text, int32_t default_value = 0) {
  int32_t value = 0;
  return TryParseInt32(text, value) ? value : default_value;
}

/// Calls `call` with the registered dialog of type D; an absent dialog is logged by the look-up.
template <class D, class F>
void WithDialog(F&& call) {
  if (Ref<D> dialog = D::Instance()) call(*dialog);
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
