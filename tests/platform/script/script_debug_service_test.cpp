#include "platform/script/script_debug_service.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class Runner : public Component {};

/// A debugger's connection to the loopback port; closed with the test.
class Connection {
 public:
  explicit Connection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~Connection() { ::close(_socket); }
  bool connected = false;

 private:
  int _socket;
};

class ScriptDebugServiceTest : public EngineFixture {
 protected:
  ScriptDebugService& debugger = engine.Service<ScriptHost>().Debugger();
  Handle<Runner> runner = engine.CreateObject("runner")->AddComponent<Runner>();
};

TEST_F(ScriptDebugServiceTest, IsOffUntilStarted) {
  EXPECT_FALSE(debugger.Listening());
  EXPECT_EQ(debugger.Port(), 0);
  EXPECT_FALSE(debugger.Attached());
  EXPECT_EQ(ScriptDebugService::kDefaultPort, 56000);
}

TEST_F(ScriptDebugServiceTest, AConnectionOnLoopbackCountsAsAttached) {
  ASSERT_TRUE(debugger.Start(0));
  ASSERT_GT(debugger.Port(), 0);
  RoutineHandle wait = runner->StartRoutine(debugger.WaitForDebugger(60));
  StepFrames(3);
  EXPECT_TRUE(wait.Running());
  EXPECT_FALSE(debugger.Attached());
  Connection connection(debugger.Port());
  ASSERT_TRUE(connection.connected);
  EXPECT_TRUE(StepUntil([&] { return !wait.Running(); }, 100));
  EXPECT_TRUE(debugger.Attached());
  debugger.Stop();
  EXPECT_FALSE(debugger.Listening());
  EXPECT_FALSE(debugger.Attached());
}

TEST_F(ScriptDebugServiceTest, TheWaitEndsAfterItsLimitWithoutADebugger) {
  ASSERT_TRUE(debugger.Start(0));
  RoutineHandle wait = runner->StartRoutine(debugger.WaitForDebugger(0.5f));
  StepSeconds(0.4f);
  EXPECT_TRUE(wait.Running());
  StepSeconds(0.2f);
  EXPECT_FALSE(wait.Running());
  EXPECT_FALSE(debugger.Attached());
}

}  // namespace
}  // namespace brevink
