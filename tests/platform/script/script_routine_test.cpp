#include "platform/script/script_routine.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class Runner : public Component {};

class Marker : public Component {
 public:
  static void Describe(Type<Marker>&) {}
};

class ScriptRoutineTest : public EngineFixture {
 protected:
  std::string Stage() {
    std::string stage;
    WithScriptValue(host.Global("stage"),
                    [&](ScriptStack& stack, int index) { stage = stack.ToString(index, "stage"); });
    return stage;
  }
  RoutineHandle Start(std::string_view function) {
    return runner->StartRoutine(ScriptRoutine(ScriptEnumerator(host.Global(function))));
  }
  ScriptHost& host = engine.Service<ScriptHost>();
  Handle<Runner> runner = engine.CreateObject("runner")->AddComponent<Runner>();
};

TEST_F(ScriptRoutineTest, ACoroutineWaitsScaledSecondsAsARoutine) {
  host.Run(
      "stage = 'new'\nfunction Open()\n  stage = 'opening'\n  coroutine.yield(Wait.Seconds(1))\n  stage = 'open'\nend",
      "open");
  RoutineHandle routine = Start("Open");
  EXPECT_EQ(Stage(), "opening");  // runs at once to its first wait
  StepSeconds(0.9f);
  EXPECT_EQ(Stage(), "opening");
  StepSeconds(0.2f);
  EXPECT_EQ(Stage(), "open");
  EXPECT_FALSE(routine.Running());
}

TEST_F(ScriptRoutineTest, NestedCoroutinesConditionsAndCppRoutinesAreAwaited) {
  bool gate = false;
  host.Function("Gate", [&gate] { return gate; });
  RoutineHandle cpp = runner->StartRoutine([]() -> Routine { co_await Seconds(0.5f); }());
  host.SetGlobal("cpp", cpp);
  host.Run(R"(
    stage = 'start'
    function Chain()
      coroutine.yield(Wait.Until(Gate))
      stage = 'gate'
      coroutine.yield(function() coroutine.yield() stage = 'nested' coroutine.yield() end)
      stage = 'after nested'
      coroutine.yield(cpp)
      stage = 'done'
    end)",
           "chain");
  Start("Chain");
  StepFrames(3);
  EXPECT_EQ(Stage(), "start");
  gate = true;
  StepFrames(1);
  EXPECT_EQ(Stage(), "gate");
  StepFrames(1);
  EXPECT_EQ(Stage(), "nested");
  StepFrames(1);
  EXPECT_EQ(Stage(), "after nested");
  StepUntil([&] { return !cpp.Running(); });
  StepFrames(1);
  EXPECT_EQ(Stage(), "done");
}

TEST_F(ScriptRoutineTest, ARaisingConditionEndsTheRoutine) {
  host.Run("function Stuck()\n  coroutine.yield(Wait.While(function() error('no gate') end))\nend", "stuck");
  RoutineHandle routine = Start("Stuck");
  StepFrames(2);
  EXPECT_FALSE(routine.Running());
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "stuck:2: no gate"));
  log.Clear();
}

TEST_F(ScriptRoutineTest, AnEnumeratorNamesTheKindOfEachYieldedValue) {
  auto marker = engine.CreateObject("marker")->AddComponent<Marker>();
  host.SetGlobal("marker", marker);
  host.Run(
      "function Yields()\n coroutine.yield()\n coroutine.yield(Wait.RealSeconds(2))\n"
      " coroutine.yield(function() end)\n coroutine.yield(marker)\n coroutine.yield(42)\nend",
      "yields");
  ScriptEnumerator enumerator(host.Global("Yields"));
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.CurrentKind(), eScriptYield::Nothing);
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.CurrentKind(), eScriptYield::Wait);
  auto wait = enumerator.CurrentAs<Ref<ScriptWait>>();
  EXPECT_EQ(wait->KindName(), "RealSeconds");
  EXPECT_EQ(wait->seconds, 2.0f);
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(ScriptYieldName(enumerator.CurrentKind()), "enumerator");
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.CurrentKind(), eScriptYield::Object);
  EXPECT_EQ(enumerator.CurrentTypeName(), "Marker");
  EXPECT_EQ(enumerator.CurrentAs<Handle<Marker>>(), marker);
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.CurrentKind(), eScriptYield::Other);
  EXPECT_EQ(enumerator.CurrentTypeName(), "number");
  EXPECT_FALSE(enumerator.MoveNext());
  EXPECT_TRUE(enumerator.Finished());
  EXPECT_FALSE(enumerator.MoveNext());
}

TEST_F(ScriptRoutineTest, ARaisingCoroutineEndsWithItsTraceLogged) {
  host.Run("function Breaks()\n  coroutine.yield()\n  error('snapped')\nend", "breaks");
  ScriptEnumerator enumerator(host.Global("Breaks"));
  ASSERT_TRUE(enumerator.MoveNext());
  try {
    enumerator.MoveNext();
    FAIL() << "no error";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("breaks:3: snapped\nstack traceback:"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(enumerator.Finished());

  RoutineHandle routine = Start("Breaks");
  StepFrames(2);
  EXPECT_FALSE(routine.Running());
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "snapped"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
