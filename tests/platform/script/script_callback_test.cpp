#include <gtest/gtest.h>

#include <algorithm>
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

  void Subscribe(Delegate<void(int)> handler) { handlers.push_back(std::move(handler)); }
  void Unsubscribe(Delegate<void(int)> handler) { std::erase(handlers, handler); }
  void Ring(int times) {
    auto copy = handlers;
    for (const auto& handler : copy) handler(times);
  }
  Delegate<int(int)> Doubler() {
    return Delegate<int(int)>::Keyed([](int value) { return value * 2; });
  }
  static void Describe(Type<Bell>& type) {
    type.Method("Subscribe", &Bell::Subscribe, {"handler"})
        .Method("Unsubscribe", &Bell::Unsubscribe, {"handler"})
        .Method("Doubler", &Bell::Doubler);
  }
};

class ScriptCallbackTest : public EngineFixture {
 protected:
  ScriptCallbackTest() {
    host.SetGlobal("bell", bell);
    host.Run("heard = 0\nfunction OnRing(times) heard = heard + times end\nfunction Other(times) end", "setup");
  }
  std::int64_t Heard() {
    std::int64_t heard = 0;
    WithScriptValue(host.Global("heard"),
                    [&](ScriptStack& stack, int index) { heard = stack.ToInteger(index, "heard"); });
    return heard;
  }
  ScriptHost& host = engine.Service<ScriptHost>();
  Handle<Bell> bell = engine.CreateObject("bell")->AddComponent<Bell>();
};

TEST_F(ScriptCallbackTest, TheSameFunctionUnsubscribesWhatItSubscribed) {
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
  host.Run("bell:Subscribe(function(times) error('cracked') end)\nbell:Subscribe(OnRing)", "subscribe");
  bell->Ring(2);
  EXPECT_EQ(Heard(), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "cracked"));
  log.Clear();
}

TEST_F(ScriptCallbackTest, CppCallablesAreCallableFromScripts) {
  std::int64_t result = 0;
  WithScriptValue(host.Run("return bell:Doubler()(21)", "call"),
                  [&](ScriptStack& stack, int index) { result = stack.ToInteger(index, "result"); });
  EXPECT_EQ(result, 42);
}

}  // namespace
}  // namespace brevink
