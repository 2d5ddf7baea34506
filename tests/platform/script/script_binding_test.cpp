/*
 * Describes C++ components, records and an enumeration to the script engine, then runs short
 * scripts that use them and checks both the C++ state and the error texts. Values cross by type:
 * plain records and lists as tables, shared records and components as references to the same
 * object, texts as views or copies. Wrong input must raise a script error that names the parameter
 * and the script line. Later cases cover functions registered by path, JSON, and overloads chosen
 * by the arguments, with converters that mark a function as one callback type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/enum.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_host.hpp"
#include "platform/script/script_routine.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// The gap before 7 keeps a member's value apart from its position, so a mix-up of the two would
// show.
BREVINK_ENUM(eLampMode, Off = 0, Steady = 1, Blink = 7)

struct Bulb {
  std::string maker;
  int watts = 0;
  // Held by value in Lamp, so a script sees it as a plain table and replaces it as a whole.
  static void Describe(Type<Bulb>& type) { type.Field("maker", &Bulb::maker).Field("watts", &Bulb::watts); }
};

// Held through a Ref in Lamp, so a script works on the record itself and not on a table copied
// from it.
struct Charge {
  int amount = 0;
  static void Describe(Type<Charge>& type) { type.Field("amount", &Charge::amount); }
};

class Fixture : public Component {
 public:
  std::string _room = "hall";
  int Room(int floor) const { return floor * 100; }
  static void Describe(Type<Fixture>& type) {
    type.Field("_room", &Fixture::_room).Method("Room", &Fixture::Room, {"floor"});
  }
};

class Lamp : public Fixture {
 public:
  int _brightness = 3;
  float _warmth = 0.5f;
  eLampMode _mode = eLampMode::Steady;
  Bulb _bulb{"acme", 40};
  std::vector<int> _levels{1, 2};
  Handle<Lamp> _next;
  // Null until a test fills it.
  Ref<Charge> _charge;

  int Brighten(int steps) { return _brightness += steps; }
  std::string Label(const std::string& prefix, bool loud) const { return prefix + (loud ? "LAMP" : "lamp"); }
  void Link(Handle<Lamp> next) { _next = next; }

  static void Describe(Type<Lamp>& type) {
    // Naming the base is what makes _room and Room usable on a Lamp in scripts.
    type.Base<Fixture>()
        .Field("_brightness", &Lamp::_brightness)
        .Field("_warmth", &Lamp::_warmth)
        .Field("_mode", &Lamp::_mode)
        .Field("_bulb", &Lamp::_bulb)
        .Field("_levels", &Lamp::_levels)
        .Field("_next", &Lamp::_next)
        .Field("_charge", &Lamp::_charge)
        .Method("Brighten", &Lamp::Brighten, {"steps"})
        .Method("Label", &Lamp::Label, {"prefix", "loud"})
        .Method("Link", &Lamp::Link, {"next"});
  }
};

/// Takes texts as views and has methods of one name that differ in their parameters.
class Tuner : public Component {
 public:
  std::string _heard;
  // The two delegates show afterwards which callback overload stored its argument.
  Delegate<void(int)> _on_level;
  Delegate<void(std::string)> _on_name;

  std::string Echo(std::string_view text, const std::string_view& suffix) const {
    return std::string(text) + std::string(suffix);
  }
  std::string Tune(int level) { return "level " + std::to_string(level); }
  std::string Tune(std::string_view station) { return "station " + std::string(station); }
  std::string Tune(int level, Delegate<void(int)> done) {
    _on_level = std::move(done);
    return "level " + std::to_string(level) + " then";
  }
  std::string Tune(int level, Delegate<void(std::string)> done) {
    _on_name = std::move(done);
    return "name " + std::to_string(level) + " then";
  }

  // Tune names four functions, so each entry spells out the result and parameter types to select
  // one. The last callback parameter is called "named" instead of "done", which lets error texts
  // tell the two apart.
  static void Describe(Type<Tuner>& type) {
    type.Method("Echo", &Tuner::Echo, {"text", "suffix"})
        .Method<std::string, int>("Tune", &Tuner::Tune, {"level"})
        .Method<std::string, std::string_view>("Tune", &Tuner::Tune, {"station"})
        .Method<std::string, int, Delegate<void(int)>>("Tune", &Tuner::Tune, {"level", "done"})
        .Method<std::string, int, Delegate<void(std::string)>>("Tune", &Tuner::Tune, {"level", "named"});
  }
};

// A view that a call could keep beyond the script's string is refused where the type is described.
static_assert(ScriptArgumentPullable<std::string_view> && ScriptArgumentPullable<const std::string_view&>);
// A reference that can be written through, or a list of views, could outlast the call's string; a
// view by value or by const reference is accepted above.
static_assert(ScriptRefusedView<std::string_view&> && ScriptRefusedView<std::vector<std::string_view>>);
static_assert(!ScriptRefusedView<std::string> && !ScriptRefusedView<const std::vector<std::string>&>);

// Converts inside the callback, where the stack and index are given, and returns the result by
// value. T must be default constructible.
template <class T>
T Value(const ScriptRef& ref) {
  T value{};
  WithScriptValue(ref, [&](ScriptStack& stack, int index) { value = FieldCodec<T>::Pull(stack, index, "value"); });
  return value;
}

class ScriptBindingTest : public EngineFixture {
 protected:
  // The members below are initialized before this body runs, so the lamp already exists here.
  ScriptBindingTest() { host.SetGlobal("lamp", lamp); }
  // Gives the text of the script error, or "no error", which makes a search for an expected
  // message fail visibly. Exceptions of other types pass through. The chunk name "probe" is what
  // positions such as "probe:1:" refer to.
  std::string ErrorOf(std::string_view source) {
    try {
      host.Run(source, "probe");
    } catch (const ScriptError& error) {
      return error.what();
    }
    return "no error";
  }

  ScriptHost& host = engine.Service<ScriptHost>();
  Handle<Lamp> lamp = engine.CreateObject("desk")->AddComponent<Lamp>();
};

TEST_F(ScriptBindingTest, FieldsReadAndWriteByTheirDescribedNames) {
  // Starts from the defaults: 3 + 2 gives 5, "hall" becomes "hallway", and _levels[2] is the
  // second element, 2, because Lua counts from 1. The enumeration is written by its member name.
  host.Run(R"(
    lamp._brightness = lamp._brightness + 2
    lamp._warmth = 0.25
    lamp._mode = "Blink"
    lamp._room = lamp._room .. "way"
    lamp._bulb = {maker = lamp._bulb.maker, watts = 60}
    lamp._levels = {lamp._levels[2], 5, 8}
  )",
           "write");
  EXPECT_EQ(lamp->_brightness, 5);
  EXPECT_EQ(lamp->_warmth, 0.25f);
  EXPECT_EQ(lamp->_mode, eLampMode::Blink);
  EXPECT_EQ(lamp->_room, "hallway");
  EXPECT_EQ(lamp->_bulb.maker, "acme");
  EXPECT_EQ(lamp->_bulb.watts, 60);
  EXPECT_EQ(lamp->_levels, (std::vector<int>{2, 5, 8}));
  // Read back, the enumeration is its number and not the name that was written.
  EXPECT_EQ(Value<std::int64_t>(host.Run("return lamp._mode", "read")), 7);
}

TEST_F(ScriptBindingTest, MethodsTakeConvertedArgumentsIncludingObjects) {
  auto other = engine.CreateObject("floor")->AddComponent<Lamp>();
  host.SetGlobal("other", other);
  // The brightness starts at 3, so 4 steps return 7.
  EXPECT_EQ(Value<std::int64_t>(host.Run("return lamp:Brighten(4)", "call")), 7);
  EXPECT_EQ(Value<std::string>(host.Run("return lamp:Label('a ', true)", "call")), "a LAMP");
  EXPECT_EQ(Value<std::int64_t>(host.Run("return lamp:Room(3)", "base")), 300);
  host.Run("lamp:Link(other)", "link");
  EXPECT_EQ(lamp->_next, other);
  // Reading the field yields a value that equals the global for the same component and differs
  // from that of another one.
  EXPECT_TRUE(Value<bool>(host.Run("return lamp._next == other and lamp._next ~= lamp", "identity")));
  // A nil argument becomes an empty handle.
  host.Run("lamp:Link(nil)", "unlink");
  EXPECT_FALSE(lamp->_next);
}

TEST_F(ScriptBindingTest, SharedRecordsStayTheSameRecord) {
  lamp->_charge = MakeRef<Charge>();
  // The script changes the amount through its local and assigns the record back; the C++ side must
  // see 9.
  host.Run("local charge = lamp._charge\ncharge.amount = 9\nlamp._charge = charge", "charge");
  EXPECT_EQ(lamp->_charge->amount, 9);
  auto before = lamp->_charge;
  host.Run("lamp._charge = lamp._charge", "same");
  // Compares the references, so a copy made on the way through the script would fail here even
  // with equal contents.
  EXPECT_EQ(lamp->_charge, before);
}

TEST_F(ScriptBindingTest, ADestroyedObjectGivesAnErrorWithATrace) {
  host.Run("function Poke(l)\n  return l._brightness\nend", "poke");
  DestroyImmediate(*lamp);
  // The three ways to touch a component, which are reading a field, writing one and calling a
  // method, must all notice that it is gone.
  for (std::string_view source : {"return Poke(lamp)", "lamp._brightness = 1", "return lamp:Brighten(1)"}) {
    const std::string error = ErrorOf(source);
    EXPECT_NE(error.find("Lamp was destroyed"), std::string::npos) << source << ": " << error;
    EXPECT_NE(error.find("stack traceback:"), std::string::npos) << error;
  }
  EXPECT_NE(ErrorOf("return Poke(lamp)").find("poke:2:"), std::string::npos);
  // Turning a destroyed object into text must still work, so that scripts can log it.
  EXPECT_EQ(Value<std::string>(host.Run("return tostring(lamp)", "text")), "Lamp (destroyed)");
}

TEST_F(ScriptBindingTest, ScriptsCannotReachTheObjectsMetatable) {
  // A script gets a plain string in place of the metatable. Lua's setmetatable accepts only
  // tables, so it rejects the lamp as its first argument.
  EXPECT_EQ(Value<std::string>(host.Run("return getmetatable(lamp)", "meta")), "object");
  EXPECT_NE(ErrorOf("return setmetatable(lamp, {})").find("bad argument #1 to 'setmetatable'"), std::string::npos);
}

TEST_F(ScriptBindingTest, AWrongArgumentNamesTheParameter) {
  struct Case {
    std::string_view source;
    std::string_view message;
  };
  // Each source breaks one rule. 1.5 is a number without an integer value; 2^40 is a whole number
  // but exceeds an int, so it fails by range and not by kind; a bad list element is named with
  // Lua's index, which starts at 1. Calling with a dot passes 2 where the object belongs, hence
  // the hint about the colon.
  const Case cases[] = {
      {"lamp:Brighten('three')", "bad argument 'steps' (integer expected, got string)"},
      {"lamp:Brighten(1.5)", "bad argument 'steps' (integer expected, got number)"},
      {"lamp:Label('x', 1)", "bad argument 'loud' (boolean expected, got number)"},
      {"lamp:Link(lamp._bulb)", "bad argument 'next' (Lamp expected, got table)"},
      {"lamp._mode = 'Dim'", "bad argument '_mode' (a member of the enumeration expected, got string)"},
      {"lamp._levels = {1, 'two'}", "bad argument '_levels[2]' (integer expected, got string)"},
      {"lamp._brightness = 2^40", "out of range"},
      {"lamp.Brighten(2)", "call it with ':'"},
      {"return lamp._missing", "Lamp has no field or method '_missing'"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.source);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.source << ": " << error;
    EXPECT_NE(error.find("probe:1:"), std::string::npos) << c.source << ": " << error;
  }
  // None of the failed calls or writes may have changed the brightness, which is still its
  // default.
  EXPECT_EQ(lamp->_brightness, 3);
}

TEST_F(ScriptBindingTest, CppFunctionsAreReachableByPath) {
  // The dotted path places the function in a global table Utils. Its types come from the lambda
  // and its parameter names from the list, which error texts then use.
  host.Function("Utils.Twice", [](int value) { return value * 2; }, {"value"});
  EXPECT_EQ(Value<std::int64_t>(host.Run("return Utils.Twice(21)", "twice")), 42);
  EXPECT_EQ(Value<std::int64_t>(host.Run("return Utils.Twice(-21)", "twice")), -42) << "negative numbers cross";
  EXPECT_NE(ErrorOf("return Utils.Twice()").find("bad argument 'value' (integer expected, got no value)"),
            std::string::npos);
}

TEST_F(ScriptBindingTest, JsonCrossesAsTables) {
  host.Function("Echo", [](const boost::json::value& value) { return value; }, {"value"});
  host.Function("Keys", [](const boost::json::object& value) { return static_cast<int>(value.size()); }, {"value"});
  const auto sent = ParseJson(R"({"a": 1, "b": [true, "x", 2.5], "c": {"d": null}, "e": []})");
  ASSERT_TRUE(sent);
  host.SetGlobal("sent", *sent.value);
  // Joins the second element "x", the length 3 and the number 1 into "x31".
  EXPECT_EQ(Value<std::string>(host.Run("return sent.b[2] .. #sent.b .. sent.a", "read")), "x31");
  const auto back = Value<boost::json::value>(host.Run("return Echo(sent)", "echo"));
  // Two things are lost on the round trip. A Lua table cannot hold nil, so the null member d
  // vanishes, and an empty table does not say whether it was a list, so [] returns as an empty
  // object.
  EXPECT_EQ(back, *ParseJson(R"({"a": 1, "b": [true, "x", 2.5], "c": {}, "e": {}})").value) << WriteJson(back);
  // A table with mixed keys becomes an object, and its integer key counts as a member too.
  EXPECT_EQ(Value<std::int64_t>(host.Run("return Keys({x = 1, [2] = 'two'})", "keys")), 2);
  // A table that contains itself has no bottom; the depth limit turns it into an error instead of
  // endless recursion.
  const std::string error = ErrorOf("local t = {}\nt.self = t\nreturn Echo(t)");
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

TEST_F(ScriptBindingTest, TextViewsCrossForTheCall) {
  auto tuner = engine.CreateObject("tuner")->AddComponent<Tuner>();
  host.SetGlobal("tuner", tuner);
  // The first argument is joined at run time, so the view points to a string that belongs to the
  // interpreter. Echo copies it into its result before the call ends.
  EXPECT_EQ(Value<std::string>(host.Run("return tuner:Echo('ab' .. 'c', '!')", "echo")), "abc!");
  // A number is not quietly turned into text for a view, although Lua itself converts one when
  // joining strings.
  const std::string error = ErrorOf("return tuner:Echo(5, '!')");
  EXPECT_NE(error.find("bad argument 'text' (string expected, got number)"), std::string::npos) << error;
}

TEST_F(ScriptBindingTest, OverloadsAreChosenByTheArguments) {
  auto tuner = engine.CreateObject("tuner")->AddComponent<Tuner>();
  host.SetGlobal("tuner", tuner);
  // Adds a script function OnNamed that marks a Lua function as this delegate type, which settles
  // the choice between the two callback overloads.
  host.Converter<Delegate<void(std::string)>>("OnNamed");
  EXPECT_EQ(Value<std::string>(host.Run("return tuner:Tune(7)", "level")), "level 7");
  EXPECT_EQ(Value<std::string>(host.Run("return tuner:Tune('north')", "station")), "station north");
  host.Run("heard = ''\nfunction Heard(name) heard = name end", "setup");
  EXPECT_EQ(Value<std::string>(host.Run("return tuner:Tune(1, OnNamed(Heard))", "typed")), "name 1 then");
  ASSERT_TRUE(tuner->_on_name);
  // Calls the stored delegate from C++; it runs Heard, whose effect is then read from the script's
  // global.
  tuner->_on_name("south");
  EXPECT_EQ(Value<std::string>(host.Global("heard")), "south");

  struct Case {
    std::string_view source;
    std::string_view message;
  };
  // A failed choice lists the argument kinds and the candidates. A bare function fits both
  // callback overloads, so the call is refused as ambiguous and not given to the first one; its
  // three entries check separate parts of the same message.
  const Case cases[] = {
      {"tuner:Tune(true)", "no overload takes (boolean): Tune(level: integer); Tune(station: string)"},
      {"tuner:Tune(1, 2, 3)", "no overload takes (number, number, number)"},
      {"tuner:Tune(1, Heard)", "more than one overload takes (number, function)"},
      {"tuner:Tune(1, Heard)", "Tune(level: integer, done: "},
      {"tuner:Tune(1, Heard)", "Tune(level: integer, named: "},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.source);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.source << ": " << error;
    EXPECT_NE(error.find("probe:1:"), std::string::npos) << c.source << ": " << error;
  }
  // Empty because no call chose the int callback and the ambiguous ones stored nothing.
  EXPECT_FALSE(tuner->_on_level);
}

TEST_F(ScriptBindingTest, AConverterMarksAFunctionOrNoneAsItsCallbackType) {
  auto tuner = engine.CreateObject("tuner")->AddComponent<Tuner>();
  host.SetGlobal("tuner", tuner);
  host.Converter<Delegate<void(std::string)>>("OnNamed");
  host.Converter<Delegate<void(int)>>("OnLevel");
  host.Run("heard = ''\nfunction Heard(name) heard = name end", "setup");

  // Marked twice is still the one function, and equal to the delegate of the plain function.
  EXPECT_EQ(Value<std::string>(host.Run("return tuner:Tune(2, OnNamed(OnNamed(Heard)))", "twice")), "name 2 then");
  ASSERT_TRUE(tuner->_on_name);
  tuner->_on_name("east");
  EXPECT_EQ(Value<std::string>(host.Global("heard")), "east");
  ScriptStack stack = host.Stack();
  const ScriptStackGuard guard(stack);
  stack.Push(host.Global("Heard"));
  // A delegate freshly made from the plain function, found at the top of the stack, equals the
  // stored one. Equality follows the Lua function and not the conversion that made the delegate.
  EXPECT_TRUE(tuner->_on_name == FieldCodec<Delegate<void(std::string)>>::Pull(stack, -1, "plain"));

  // Marked nil chooses the overload and passes no callback.
  EXPECT_EQ(Value<std::string>(host.Run("return tuner:Tune(3, OnLevel(nil))", "none")), "level 3 then");
  EXPECT_FALSE(tuner->_on_level);

  // A function already marked as one callback type cannot be marked as another, and the message
  // names both converters.
  const std::string other = ErrorOf("OnNamed(OnLevel(Heard))");
  EXPECT_NE(other.find("bad argument 'function' (OnNamed or a function expected, got OnLevel)"), std::string::npos)
      << other;
  const std::string number = ErrorOf("OnNamed(5)");
  EXPECT_NE(number.find("bad argument 'function' (function expected, got number)"), std::string::npos) << number;
}

TEST_F(ScriptBindingTest, FunctionsOfOnePathAreChosenByTheArguments) {
  // The list version adds 100, so the result also tells which function ran: four letters give 4, a
  // list of two gives 102.
  host.Overloaded("Utils.Size",
                  ScriptOverloads("Utils.Size")
                      .Add([](const std::string& text) { return static_cast<int>(text.size()); }, {"text"})
                      .Add([](const std::vector<int>& list) { return 100 + static_cast<int>(list.size()); }, {"list"}));
  EXPECT_EQ(Value<std::int64_t>(host.Run("return Utils.Size('abcd')", "text")), 4);
  EXPECT_EQ(Value<std::int64_t>(host.Run("return Utils.Size({1, 2})", "list")), 102);
  const std::string error = ErrorOf("return Utils.Size(3)");
  EXPECT_NE(error.find("no overload takes (number): Utils.Size(text: string); Utils.Size(list: list of integer)"),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace brevink
