/*
 * Passes functions between scripts and C++ as delegates and plain std::function values, and checks
 * their identity, errors and lifetime. A Bell component stores callbacks that scripts hand in and
 * fires them from Ring, while script globals record what ran. Lifetime is measured by noting
 * functions in a table with weak keys and counting those left after a collection. The cases also
 * cover callbacks that raise an error and one whose interpreter has been destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/engine/engine.hpp"
#include "platform/script/script_host.hpp"
#include "platform/script/script_routine.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Keeps a list of handlers, as the game's event lists do.
class Bell : public Component {
 public:
  std::vector<Delegate<void(int)>> handlers;
  Delegate<void(int)> _on_ring;
  std::function<int(int)> _weigh;

  void Subscribe(Delegate<void(int)> handler) { handlers.push_back(std::move(handler)); }
  // Removes every handler equal to the given one, so it relies on a delegate made later from the
  // same script function comparing equal.
  void Unsubscribe(Delegate<void(int)> handler) { std::erase(handlers, handler); }
  void Ring(int times) {
    // Goes through a copy, so a handler may subscribe or unsubscribe during the ring without
    // upsetting the loop. The callback field is read afterwards and runs last.
    auto copy = handlers;
    for (const auto& handler : copy) handler(times);
    if (_on_ring) _on_ring(times);
  }
  void SetWeigh(std::function<int(int)> weigh) { _weigh = std::move(weigh); }
  Delegate<int(int)> Doubler() {
    return Delegate<int(int)>::Keyed([](int value) { return value * 2; });
  }
  static void Describe(Type<Bell>& type) {
    type.Field("_on_ring", &Bell::_on_ring)
        .Method("SetWeigh", &Bell::SetWeigh, {"weigh"})
        .Method("Subscribe", &Bell::Subscribe, {"handler"})
        .Method("Unsubscribe", &Bell::Unsubscribe, {"handler"})
        .Method("Doubler", &Bell::Doubler);
  }
};

class ScriptCallbackTest : public EngineFixture {
 protected:
  // The table noted has weak keys, so noting a function does not keep it alive. Note returns its
  // argument and can therefore wrap a function right where it is passed on.
  ScriptCallbackTest() {
    host.SetGlobal("bell", bell);
    host.Run(
        "heard = 0\nfunction OnRing(times) heard = heard + times end\nfunction Other(times) end\n"
        "noted = setmetatable({}, {__mode = 'k'})\nfunction Note(f) noted[f] = true return f end",
        "setup");
  }
  std::int64_t Heard() {
    std::int64_t heard = 0;
    WithScriptValue(host.Global("heard"),
                    [&](ScriptStack& stack, int index) { heard = stack.ToInteger(index, "heard"); });
    return heard;
  }
  /// How many of the functions noted by Note the interpreter still holds.
  std::int64_t Held() {
    std::int64_t held = 0;
    // Collects fully twice before counting, since a second pass can free what finalizers released
    // during the first.
    WithScriptValue(host.Run("collectgarbage()\ncollectgarbage()\nlocal n = 0\nfor _ in pairs(noted) do n = n + 1 end\n"
                             "return n",
                             "held"),
                    [&](ScriptStack& stack, int index) { held = stack.ToInteger(index, "held"); });
    return held;
  }
  ScriptHost& host = engine.Service<ScriptHost>();
  Handle<Bell> bell = engine.CreateObject("bell")->AddComponent<Bell>();
};

TEST_F(ScriptCallbackTest, TheSameFunctionUnsubscribesWhatItSubscribed) {
  // OnRing crosses again for the later unsubscribe and must match the delegate stored here. Heard
  // then stays at 3 after the second ring, as only Other is left.
  host.Run("bell:Subscribe(OnRing)\nbell:Subscribe(Other)", "subscribe");
  ASSERT_EQ(bell->handlers.size(), 2u);
  EXPECT_TRUE(bell->handlers[0] == bell->handlers[0]);
  EXPECT_FALSE(bell->handlers[0] == bell->handlers[1]);
  bell->Ring(3);
  EXPECT_EQ(Heard(), 3);
  host.Run("bell:Unsubscribe(OnRing)", "unsubscribe");
  ASSERT_EQ(bell->handlers.size(), 1u);
  bell->Ring(3);
  EXPECT_EQ(Heard(), 3);
}

TEST_F(ScriptCallbackTest, ARaisingCallbackIsLoggedAndTheCallerGoesOn) {
  // The raising handler comes first, so a count of 2 proves that the one after it still ran.
  host.Run("bell:Subscribe(function(times) error('cracked') end)\nbell:Subscribe(OnRing)", "subscribe");
  bell->Ring(2);
  EXPECT_EQ(Heard(), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "cracked"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "stack traceback:")) << log.Errors();
  log.Clear();
}

TEST_F(ScriptCallbackTest, CppCallablesAreCallableFromScripts) {
  std::int64_t result = 0;
  // The first call returns a C++ delegate to the script, and the second calls it with 21.
  WithScriptValue(host.Run("return bell:Doubler()(21)", "call"),
                  [&](ScriptStack& stack, int index) { result = stack.ToInteger(index, "result"); });
  EXPECT_EQ(result, 42);
}

TEST_F(ScriptCallbackTest, ACallbackFieldIsSetFiredReplacedAndReleased) {
  host.Run("bell._on_ring = Note(function(times) heard = heard + times end)", "set");
  bell->Ring(2);
  EXPECT_EQ(Heard(), 2);
  EXPECT_EQ(Held(), 1) << "the delegate holds its function";
  // Adds ten times the argument, so Ring(1) takes the count from 2 to 12; had the old function run
  // as well, it would be 13. Calling the field from the script adds another 10, giving 22.
  host.Run("bell._on_ring = function(times) heard = heard + 10 * times end", "replace");
  bell->Ring(1);
  EXPECT_EQ(Heard(), 12) << "only the new function runs";
  EXPECT_EQ(Held(), 0) << "the replaced function is let go";
  host.Run("bell._on_ring(1)", "read back");
  EXPECT_EQ(Heard(), 22);
  host.Run("bell._on_ring = nil", "clear");
  EXPECT_FALSE(bell->_on_ring);
}

TEST_F(ScriptCallbackTest, APlainCallbackTakesAScriptFunctionWithItsResult) {
  host.Run("bell:SetWeigh(Note(function(times) return times * 3 end))", "set");
  ASSERT_TRUE(bell->_weigh);
  EXPECT_EQ(bell->_weigh(5), 15);
  // Emptying the std::function must release the Lua function as well; the count of noted functions
  // falls to 0.
  bell->_weigh = nullptr;
  EXPECT_EQ(Held(), 0);
}

TEST_F(ScriptCallbackTest, DroppedDelegatesLetTheirFunctionsGo) {
  // Two separate functions are noted, so each delegate dropped below must lower the count by
  // exactly one.
  host.Run("bell:Subscribe(Note(function(times) end))\nbell:Subscribe(Note(function(times) end))", "subscribe");
  EXPECT_EQ(Held(), 2);
  bell->handlers.pop_back();
  EXPECT_EQ(Held(), 1);
  bell->handlers.clear();
  EXPECT_EQ(Held(), 0);
}

TEST_F(ScriptCallbackTest, ACallbackOfAnInterpreterThatHasGoneDoesNothingAndSaysSoOnce) {
  // A second interpreter on the same engine hands its function to the shared bell and is destroyed
  // before the bell rings.
  auto other = std::make_unique<ScriptHost>(engine);
  other->SetGlobal("bell", bell);
  other->Run("bell:Subscribe(function(times) error('must not run') end)", "subscribe");
  other.reset();
  bell->Ring(1);
  bell->Ring(2);
  int said = 0;
  for (const LogEntry& entry : log.Entries()) {
    if (entry.text.find("after the script interpreter had gone") != std::string::npos) ++said;
  }
  // Two rings give a single notice, and the check below makes sure that it is not logged as an
  // error.
  EXPECT_EQ(said, 1);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace brevink
