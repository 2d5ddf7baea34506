// A scope in which a given engine is the running one, for programs that keep several engines.
#pragma once

namespace brevink {

class Engine;

/// Makes an engine the running one while it lives, and the one before it again afterwards: for a
/// program that keeps several engines and steps them by turns, since lookups go to the running one.
class RunningEngine {
 public:
  explicit RunningEngine(Engine& engine);
  RunningEngine(const RunningEngine&) = delete;
  RunningEngine& operator=(const RunningEngine&) = delete;
  ~RunningEngine();

 private:
  Engine* _before;
};

}  // namespace brevink
