/*
 * Loads small script bundles through HotFixRuntimeManager and watches what their modules do.
 * Loading is a routine, so the tests start it on the host component and step frames until it ends;
 * after that the script host can run chunks against the loaded modules. The bundle keeps its call
 * counts in a script global, which the fixture reads back through a registered Report function.
 * The other checks go by the log, where load failures, script errors and script output arrive.
 */
#include "game/hotfix/hot_fix_runtime_manager.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "game/hotfix/hotfix_registrations.hpp"
#include "game/ui/dialogs/account.hpp"
#include "platform/script/script_debug_service.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// A bundle of one entry module whose functions count their calls in the global `calls`.
constexpr std::string_view kBundle = R"({"modules": [
  {"name": "HotFix_Project.GameEngineHotFix", "source":
    "calls = {initialize = 0, reset = -1}\nlocal M = {}\nfunction M.Initialize() calls.initialize = calls.initialize + 1 end\nfunction M.Reset(reason) calls.reset = reason\n if reason ~= 0 then error('bad reason') end end\nreturn M"},
  {"name": "HotFix_Project.Talker", "source":
    "local M = {}\nM.__index = M\nfunction M.new() return setmetatable({}, M) end\nfunction M:Say() Debug.Log('hello') end\nreturn M"}
]})";

// Each test gets its own host and starts with nothing loaded, so a test has to load a bundle
// before it asks for a counter.
class HotFixRuntimeManagerTest : public EngineFixture {
 protected:
  HotFixRuntimeManagerTest() { host = engine.CreateObject("host")->AddComponent<HotFixRuntimeManager>(); }

  // The assertion leaves only this helper, not the test that called it. It allows ten steps, too
  // few for a load that waits on a debugger, which is why that test starts the routine itself.
  void Load(std::optional<Bytes> dll, std::optional<Bytes> pdb = std::nullopt) {
    RoutineHandle handle = host->StartRoutine(host->LoadHotFixAssembly(std::move(dll), std::move(pdb)));
    ASSERT_TRUE(StepUntil([&] { return !handle.Running(); }, 10));
  }
  // Reads calls.<name> from the script. A result of -2 means that Report was not reached, which
  // differs from -1, the bundle's own mark for a Reset that has not run, and from a real 0.
  int64_t Counter(std::string_view name) {
    int64_t value = -2;
    engine.Service<ScriptHost>().Function("Report", [&value](int64_t reported) { value = reported; }, {"value"});
    engine.Service<ScriptHost>().Run("Report(calls." + std::string(name) + ")", "probe");
    return value;
  }

  Handle<HotFixRuntimeManager> host;
};

TEST_F(HotFixRuntimeManagerTest, WithoutSymbolsTheBundleLoadsAndItsEntryIsInitializedOnce) {
  Load(ToBytes(kBundle));
  EXPECT_EQ(Counter("initialize"), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "hotfix mode: interpreter"));
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(HotFixRuntimeManagerTest, WithTheDebuggerSwitchTheEntryWaitsForAConnectionOnLoopback) {
  host->_enable_debugger = true;
  host->_debugger_port = 0;  // any free port
  RoutineHandle loading = host->StartRoutine(host->LoadHotFixAssembly(ToBytes(kBundle), std::nullopt));
  // The routine needs frames to reach its wait; after three it must still be running, with the
  // entry not yet called.
  StepFrames(3);
  ASSERT_TRUE(loading.Running());
  EXPECT_FALSE(log.Contains(eLogLevel::Info, "hotfix mode: interpreter"));  // the entry waits

  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port 0 let the system choose, so the real port is read back from the debugger service. Port
  // and address both go into the structure in network byte order.
  address.sin_port = htons(static_cast<std::uint16_t>(engine.Service<ScriptHost>().Debugger().Port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // The connection is noticed by the routine, so frames must go on running after connect() until
  // it ends.
  EXPECT_TRUE(StepUntil([&] { return !loading.Running(); }, 100));
  ::close(socket);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "Debugger attached!"));
  EXPECT_EQ(Counter("initialize"), 1);
}

// Covers no bytes at all and bytes that are no bundle. Both times the load routine still ends
// normally, and the failure shows in the log and in IsLoaded().
TEST_F(HotFixRuntimeManagerTest, AMissingOrDamagedBundleIsLoggedAndNothingRuns) {
  for (auto bytes : {std::optional<Bytes>(), std::optional<Bytes>(ToBytes("\x12garbage"))}) {
    log.Clear();
    Load(bytes);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "加载热更代码失败。"));
    EXPECT_FALSE(host->IsLoaded());
  }
  log.Clear();
}

TEST_F(HotFixRuntimeManagerTest, ResetPassesItsReasonAndAFailingResetIsLogged) {
  Load(ToBytes(kBundle));
  host->ResetModules(0);
  EXPECT_EQ(Counter("reset"), 0);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
  // The bundle's Reset raises an error for any reason other than 0. The error must end up in the
  // log and not leave ResetModules.
  host->ResetModules(3);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "invoke Reset error: "));
  log.Clear();
}

TEST_F(HotFixRuntimeManagerTest, ObjectsAreMadeByClassNameAndAMissingClassGivesNoneSilently) {
  Load(ToBytes(kBundle));
  // The class name is the module's name in the bundle, and the object comes from that module's new
  // function.
  EXPECT_TRUE(host->CreateHotFixObject("HotFix_Project.Talker"));
  EXPECT_FALSE(host->CreateHotFixObject("HotFix_Project.Nobody"));
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(HotFixRuntimeManagerTest, ScriptLogsCarryTheirStackTraceAndExceptionsStayUnchanged) {
  Load(ToBytes(kBundle));
  ScriptHost& scripts = engine.Service<ScriptHost>();
  scripts.Run("require('HotFix_Project.Talker').new():Say()", "caller");
  // Searched by its beginning, because the stack trace is appended to the text and the entry is no
  // longer equal to "hello".
  const auto said = std::find_if(log.Entries().begin(), log.Entries().end(),
                                 [](const LogEntry& entry) { return entry.text.starts_with("hello"); });
  ASSERT_NE(said, log.Entries().end());
  EXPECT_EQ(said->level, eLogLevel::Info);
  EXPECT_TRUE(said->text.starts_with("hello\n\nstack traceback:")) << said->text;

  // Placeholders count from 0 although Lua tables count from 1: {0} takes 'one', the first
  // element.
  scripts.Run("Debug.LogWarningFormat('{0} of {1}', {'one', 'two'})", "caller");
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "one of two\n\nstack traceback:"));
  scripts.Run("Debug.LogException('it broke')", "caller");
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "it broke"));
  // The line break that would begin a stack trace must not follow the text of an exception.
  EXPECT_FALSE(log.Contains(eLogLevel::Exception, "it broke\n\n"));
  log.Clear();
}

TEST_F(HotFixRuntimeManagerTest, AScriptObjectRegisteredAsTheTitleDialogReceivesItsOperations) {
  // The script's Title has just the one method this test calls, and Initialize registers it, so
  // the instance exists as soon as the load has ended.
  Load(ToBytes(R"({"modules": [{"name": "HotFix_Project.GameEngineHotFix", "source":
    "shown = 0\nlocal Title = {}\nTitle.__index = Title\nfunction Title:ShowEnterGame() shown = shown + 1 end\nlocal M = {}\nfunction M.Initialize() TitleDlg.SetInstance(setmetatable({}, Title)) end\nreturn M"}]})"));
  Ref<TitleDlg> title = HotFixSingleton<TitleDlg>::Instance();
  ASSERT_TRUE(title);
  // The call goes from the C++ dialog type into the script method, which raises the global read
  // back below.
  title->ShowEnterGame();
  int64_t shown = 0;
  engine.Service<ScriptHost>().Function("Report", [&shown](int64_t value) { shown = value; }, {"value"});
  engine.Service<ScriptHost>().Run("Report(shown)", "probe");
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(HotFixDelegateHelper::Converters().empty());
}

}  // namespace
}  // namespace brevink
