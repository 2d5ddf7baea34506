// Small script functions that the story runner needs of the interpreter: the coroutine over a script
// object's Main, and a coroutine that waits once for what a script yielded.
#pragma once

#include <string_view>

#include "platform/script/script_stack.hpp"

namespace brevink {
class Engine;
}

namespace brevink::stories {

class StoryScriptHelpers {
 public:
  explicit StoryScriptHelpers(Engine& engine);

  /// "main": a function that runs `argument`:Main(); "wait": a function that yields `argument` once.
  ScriptRef Bind(std::string_view helper, const ScriptRef& argument);

 private:
  Engine& _engine;
  ScriptRef _main_of;
  ScriptRef _yield_once;
};

}  // namespace brevink::stories
