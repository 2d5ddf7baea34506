// What scripts need of the system before the hot-update side runs, registered with the script host in
// this order by the interpreter host: the callback shapes that cross to scripts, the adaptors through
// which script objects implement the system's abstract classes, and the log functions that append the
// calling script's stack trace; then the single instances that scripts reach. Members of the system's types need no
// registration: scripts reach them through each type's own description.
#pragma once

#include <string>
#include <vector>

namespace brevink {

class ScriptHost;

class HotFixDelegateHelper {
 public:
  /// Every system callback type that a script function can be handed as, in registration order.
  static void Register(ScriptHost& host);
  /// The names registered, in order.
  static const std::vector<std::string>& Converters();
};

class HotFixAdaptorHelper {
 public:
  /// "<Class>.SetInstance(object)" for each abstract class that a script object can implement (every
  /// dialog class and DataParse): the object becomes the class's single instance.
  static void Register(ScriptHost& host);
};

class HotFixRedirectionHelper {
 public:
  /// "Debug.Log", "Debug.LogFormat", "Debug.LogWarning", "Debug.LogWarningFormat", "Debug.LogError",
  /// "Debug.LogErrorFormat": the message (formatted first), two line feeds and the script's stack
  /// trace, at the same level. "Debug.LogException" logs the error unchanged.
  static void Register(ScriptHost& host);
};

class HotFixBindings {
 public:
  /// The single instances that scripts reach by class name ("GameEngine.Instance()"); their members
  /// come from their descriptions.
  static void Register(ScriptHost& host);
};

}  // namespace brevink
