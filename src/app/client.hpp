// Runs the client: the engine on the content folder, frame after frame, in a window or without one.
#pragma once

#include "app/options.hpp"

namespace brevink {

/// Returns the process's exit code.
int RunClient(const ClientOptions& options);

}  // namespace brevink
