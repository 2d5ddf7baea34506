// HotFixObject: an object of a hot-update class as the system holds it: a script object of the
// interpreter host, or a native object of the second host. Empty when none could be made.
#pragma once

#include <memory>

#include "platform/script/script_stack.hpp"

namespace brevink {

struct HotFixObject {
  ScriptRef _script;              // made by the interpreter host
  std::shared_ptr<void> _native;  // made by the second host's factory

  explicit operator bool() const { return static_cast<bool>(_script) || static_cast<bool>(_native); }
};

}  // namespace brevink
