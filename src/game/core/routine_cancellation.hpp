// RoutineCancellation: a flag that long routines poll to end early. Shared between the one who cancels
// and the routines that check it, so hold it by Ref.
#pragma once

#include "platform/base/error.hpp"

namespace brevink {

/// Raised by a routine that finds its work cancelled.
class OperationCancelledError : public Error {
 public:
  using Error::Error;
};

class RoutineCancellation {
 public:
  bool IsCancellationRequested() const { return _is_cancellation_requested; }
  /// For good: the flag never clears.
  void Cancel() { _is_cancellation_requested = true; }
  /// Raises OperationCancelledError once cancelled.
  void AbortIfCancellationRequested() const {
    if (_is_cancellation_requested) throw OperationCancelledError("the operation was cancelled");
  }

 private:
  bool _is_cancellation_requested = false;
};

}  // namespace brevink
