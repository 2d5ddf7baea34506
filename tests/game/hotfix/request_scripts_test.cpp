#include <gtest/gtest.h>

#include "game/server/cloud_save.hpp"
#include "game/server/cloud_save_scripts.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

class RequestScriptsTest : public ScriptProbe<EngineFixture> {
 protected:
  RequestScriptsTest() { RegisterRequestScripts(Host()); }
};

TEST_F(RequestScriptsTest, AScriptQueuesRequestsWithTheirOwnParametersAndOptionalCallbacks) {
  Host().Run(R"(CloudSave.LockLingShou(5, nil)
                CloudSave.GetShengWangReward(3, function(items) end))",
             "probe");
  CloudSave& cloud = CloudSave::Instance();
  ASSERT_EQ(cloud._sending_queue.size(), 2u);
  EXPECT_EQ(cloud._sending_queue[0]->_body.at("b").as_int64(), 5);
  EXPECT_EQ(cloud._sending_queue[1]->_body.at("id").as_int64(), 3);
  // A parameter of the wrong kind is the script's error; nothing is queued for it.
  EXPECT_THROW(Host().Run("CloudSave.LockLingShou('five', nil)", "probe"), ScriptError);
  EXPECT_EQ(cloud._sending_queue.size(), 2u);
}

}  // namespace
}  // namespace brevink
