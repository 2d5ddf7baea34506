// A test fixture's script host with one function, Report, whose argument the test reads back: run a
// snippet, get what it reported.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/script/script_host.hpp"

namespace brevink {

/// Adds the probe to a fixture that owns an `engine`.
template <class Fixture>
class ScriptProbe : public Fixture {
 protected:
  ScriptProbe() {
    Host().Function("Report", [this](std::string text) { reported = std::move(text); }, {"text"});
  }
  ScriptHost& Host() { return this->engine.template Service<ScriptHost>(); }
  /// What the script passes to Report.
  std::string Reported(std::string_view source) {
    reported.clear();
    Host().Run(source, "probe");
    return reported;
  }

  std::string reported;
};

}  // namespace brevink
