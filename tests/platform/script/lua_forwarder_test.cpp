/*
 * Calls a script object through an abstract C++ class and checks what happens when the script side
 * fails. A forwarding class turns each virtual call into a named call on LuaForwarder, which runs
 * the method of the script object and converts the result. The fixture loads the module and its
 * symbols before it creates the object, and also publishes that object to scripts as dlg. Script
 * failures must end in the log with a neutral result, not in an exception.
 */
#include "platform/script/lua_forwarder.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/script/script_host.hpp"
#include "platform/script/script_routine.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// The shape of a dialog contract: an abstract class, and a forwarding class generated from its list of
// operations.
class GateDlg {
 public:
  virtual ~GateDlg() = default;
  virtual void ShowUp(bool quick) = 0;
  virtual int CountOf(const std::string& name) = 0;
  virtual std::string Title() = 0;
  virtual void Hide() = 0;
};

// Each override names its class and method as text and picks the result conversion by the template
// argument. Those names also form the log context, such as "GateDlg.Title".
template <class Forwarder>
class GateDlgForwarding : public GateDlg {
 public:
  explicit GateDlgForwarding(Forwarder forwarder) : _forwarder(std::move(forwarder)) {}
  void ShowUp(bool quick) override { _forwarder.template Call<void>("GateDlg", "ShowUp", quick); }
  int CountOf(const std::string& name) override { return _forwarder.template Call<int>("GateDlg", "CountOf", name); }
  std::string Title() override { return _forwarder.template Call<std::string>("GateDlg", "Title"); }
  void Hide() override { _forwarder.template Call<void>("GateDlg", "Hide"); }

 private:
  Forwarder _forwarder;
};

constexpr std::string_view kBundle = R"({"modules": [{"name": "HotFix_Project.GateDlg", "source":
  "local GateDlg = {}\nGateDlg.__index = GateDlg\nfunction GateDlg.new() return setmetatable({shown = 0}, GateDlg) end\nfunction GateDlg:ShowUp(quick)\n  self.shown = self.shown + 1\n  self.quick = quick\nend\nfunction GateDlg:CountOf(name) return #name end\nfunction GateDlg:Title()\n  error('no title yet')\nend\nreturn GateDlg"}]})";

// Maps the module name to the path that messages and traces show in its place.
constexpr std::string_view kSymbols = R"({"files": {"HotFix_Project.GateDlg": "ui/gate_dlg.lua"}})";

class LuaForwarderTest : public EngineFixture {
 protected:
  LuaForwarderTest() {
    host.LoadBundle(kBundle);
    host.LoadSymbols(kSymbols);
    object = host.CreateObject("HotFix_Project.GateDlg");
    host.SetGlobal("dlg", object);
  }
  ScriptHost& host = engine.Service<ScriptHost>();
  ScriptRef object;
};

TEST_F(LuaForwarderTest, AScriptObjectImplementsTheAbstractClass) {
  GateDlgForwarding<LuaForwarder> forwarding{LuaForwarder(object)};
  GateDlg& dlg = forwarding;
  dlg.ShowUp(true);
  dlg.ShowUp(true);
  EXPECT_EQ(dlg.CountOf("four"), 4);
  // Two calls reached the same script object, so its counter went from 0 to 2 and the bool arrived
  // as a Lua boolean.
  ScriptRef shown = host.Run("return dlg.shown == 2 and dlg.quick == true", "check");
  bool ok = false;
  WithScriptValue(shown, [&](ScriptStack& stack, int index) { ok = stack.ToBool(index); });
  EXPECT_TRUE(ok);
}

TEST_F(LuaForwarderTest, AMissingOrRaisingMethodIsLoggedWithItsTraceAndGivesANeutralValue) {
  GateDlgForwarding<LuaForwarder> dlg{LuaForwarder(object)};
  EXPECT_EQ(dlg.Title(), "");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "ui/gate_dlg.lua:10: no title yet"));
  // Matches a line of the trace, set off by a tab, and not just the message above it.
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "\n\tui/gate_dlg.lua:10: in "));
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries().back().context, "GateDlg.Title");
  log.Clear();

  dlg.Hide();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no function 'Hide'"));
  log.Clear();

  // A forwarder without any object gives the neutral value as well: 0 for an int, as the empty
  // string above for text.
  GateDlgForwarding<LuaForwarder> empty{LuaForwarder{}};
  EXPECT_EQ(empty.CountOf("x"), 0);
}

TEST_F(LuaForwarderTest, AResultOfTheWrongKindIsLoggedAndGivesANeutralValue) {
  // Defines CountOf on the object itself. Lua looks there before it follows __index, so this
  // version hides the module's for this one object.
  host.Run("function dlg:CountOf(name) return 'many' end", "patch");
  GateDlgForwarding<LuaForwarder> dlg{LuaForwarder(object)};
  EXPECT_EQ(dlg.CountOf("x"), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "bad argument 'result' (integer expected, got string)"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
