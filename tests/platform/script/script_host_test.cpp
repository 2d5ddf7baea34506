#include "platform/script/script_host.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/error.hpp"
#include "platform/script/script_routine.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

template <class T>
T Value(const ScriptRef& ref) {
  T value{};
  WithScriptValue(ref, [&](ScriptStack& stack, int index) { value = FieldCodec<T>::Pull(stack, index, "value"); });
  return value;
}

constexpr std::string_view kBundle = R"({"modules": [
  {"name": "HotFix_Project.Greeting", "source": "local Names = require('HotFix_Project.Names')\nlocal M = {}\nfunction M.Hello(who) return 'hello ' .. Names.Polite(who) end\nfunction M.Explode()\n  error('boom')\nend\nreturn M"},
  {"name": "HotFix_Project.Names", "source": "loads = (loads or 0) + 1\nreturn {Polite = function(who) return 'dear ' .. who end}"},
  {"name": "HotFix_Project.Chest", "source": "local Chest = {}\nChest.__index = Chest\nfunction Chest.new() return setmetatable({coins = 3}, Chest) end\nfunction Chest:Open() return self.coins end\nreturn Chest"},
  {"name": "HotFix_Project.Plain", "source": "return {kind = 'plain'}"},
  {"name": "HotFix_Project.Compiled", "source": "\u001bLuaT\u0000"}
]})";

constexpr std::string_view kSymbols =
    R"({"files": {"HotFix_Project.Greeting": "hotfix/greeting.lua", "HotFix_Project.Names": "hotfix/names.lua"}})";

class ScriptHostTest : public EngineFixture {
 protected:
  ScriptHost& host = engine.Service<ScriptHost>();
};

TEST_F(ScriptHostTest, ScriptsGetNoFileProcessDebugOrNativeAccess) {
  const char* absent[] = {"io", "os", "debug", "dofile", "loadfile", "package.loadlib", "package.searchpath"};
  for (const char* name : absent) {
    EXPECT_FALSE(host.Global(name)) << name;
  }
  EXPECT_EQ(Value<std::int64_t>(host.Run("return #package.searchers", "searchers")), 2);
  const char* present[] = {"string.format", "table.insert", "math.floor", "utf8.char", "coroutine.wrap", "pairs"};
  for (const char* name : present) {
    EXPECT_TRUE(host.Global(name)) << name;
  }
}

TEST_F(ScriptHostTest, PrecompiledChunksAreRefusedByLoadAndByRequire) {
  for (const char* mode : {"b", "bt"}) {
    const std::string source = std::string("local f, message = load(string.dump(function() return 1 end), 'x', '") +
                               mode + "')\nreturn f == nil and message:find('binary chunk') ~= nil";
    EXPECT_TRUE(Value<bool>(host.Run(source, "load"))) << mode;
  }
  EXPECT_EQ(Value<std::int64_t>(host.Run("return load('return 7')()", "text")), 7);
  host.LoadBundle(kBundle);
  try {
    host.Require("HotFix_Project.Compiled");
    FAIL() << "a binary module was loaded";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("binary chunk"), std::string::npos) << error.what();
  }
}

TEST_F(ScriptHostTest, ModulesRequireEachOtherFromTheBundleOnce) {
  host.LoadBundle(kBundle);
  EXPECT_TRUE(host.HasModule("HotFix_Project.Names"));
  EXPECT_FALSE(host.HasModule("HotFix_Project.Missing"));
  host.CallStatic("HotFix_Project.Greeting", "Hello", std::string("ann"));
  EXPECT_EQ(Value<std::string>(host.Run("return require('HotFix_Project.Greeting').Hello('bo')", "call")),
            "hello dear bo");
  EXPECT_EQ(Value<std::int64_t>(host.Run("return loads", "count")), 1);
  EXPECT_THROW(host.Require("HotFix_Project.Missing"), ScriptError);
  EXPECT_THROW(host.CallStatic("HotFix_Project.Greeting", "Missing"), ScriptError);
}

TEST_F(ScriptHostTest, StackTracesNameTheFileWhenTheSymbolsAreLoaded) {
  host.LoadBundle(kBundle);
  auto explode = [&] {
    try {
      host.CallStatic("HotFix_Project.Greeting", "Explode");
    } catch (const ScriptError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  const std::string without = explode();
  EXPECT_TRUE(without.starts_with("HotFix_Project.Greeting:5: boom")) << without;
  EXPECT_NE(without.find("stack traceback:\n\t[C]: in function 'error'\n\tHotFix_Project.Greeting:5:"),
            std::string::npos)
      << without;

  host.LoadSymbols(kSymbols);
  const std::string with = explode();
  EXPECT_TRUE(with.starts_with("hotfix/greeting.lua:5: boom")) << with;
  EXPECT_NE(with.find("\n\thotfix/greeting.lua:5:"), std::string::npos) << with;
}

TEST_F(ScriptHostTest, CppCalledFromAScriptSeesTheScriptsStackTrace) {
  std::string trace;
  host.Function("Report", [&](const std::string& who) { trace = who + "\n" + host.StackTrace(); }, {"who"});
  host.LoadBundle(R"({"modules": [{"name": "HotFix_Project.Reporter", "source":
    "local M = {}\nfunction M.Go()\n  Report('me')\nend\nreturn M"}]})");
  host.LoadSymbols(R"({"files": {"HotFix_Project.Reporter": "hotfix/reporter.lua"}})");
  host.CallStatic("HotFix_Project.Reporter", "Go");
  EXPECT_TRUE(trace.starts_with("me\nstack traceback:\n\t[C]: in function 'Report'\n\thotfix/reporter.lua:3:"))
      << trace;
  EXPECT_EQ(host.StackTrace(), "stack traceback:");
}

TEST_F(ScriptHostTest, ObjectsOfScriptClassesAreMadeByFullName) {
  host.LoadBundle(kBundle);
  ScriptRef chest = host.CreateObject("HotFix_Project.Chest");
  ASSERT_TRUE(chest);
  host.SetGlobal("chest", chest);
  EXPECT_EQ(Value<std::int64_t>(host.Run("return chest:Open()", "open")), 3);
  ScriptRef plain = host.CreateObject("HotFix_Project.Plain");
  ASSERT_TRUE(plain);
  host.SetGlobal("plain", plain);
  EXPECT_EQ(Value<std::string>(host.Run("return plain.kind", "kind")), "plain");
  EXPECT_NE(host.CreateObject("HotFix_Project.Plain"), plain);
  EXPECT_FALSE(host.CreateObject("HotFix_Project.Missing"));
}

TEST_F(ScriptHostTest, MalformedBundlesAndSymbolsRaiseParseErrors) {
  for (std::string_view bytes :
       {"", "not json", "{}", R"({"modules": [{"name": "A"}]})", R"({"modules": [{"name": "", "source": ""}]})"}) {
    EXPECT_THROW(host.LoadBundle(bytes), ParseError) << bytes;
  }
  EXPECT_THROW(host.LoadSymbols("[]"), ParseError);
  EXPECT_FALSE(host.HasModule("A"));
}

TEST_F(ScriptHostTest, ScriptErrorsInRunRaiseWithTheirTrace) {
  EXPECT_THROW(host.Run("this is not lua", "bad"), ScriptError);
  try {
    host.Run("local t = nil\nreturn t.field", "nil_index");
    FAIL();
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("nil_index:2:"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("stack traceback:"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace brevink
