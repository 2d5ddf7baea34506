// The sample world's quest line as its server plays it: taking up, reporting and handing in quests, the
// talisman that the first quest gives, and the item quest's pelts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/json.hpp"
#include "sample/server/world_fixture.hpp"

namespace brevink::sample {
namespace {

class QuestRulesTest : public testing::Test {
 protected:
  QuestRulesTest() : world(TestWorld()) {}

  /// The reply to request `t` with the body `body`; its actions as "code:value" texts, or "refused".
  std::vector<std::string> Ask(int t, const std::string& body) {
    const boost::json::value reply = Reply(world, t, ++session, body);
    if (GetInt(reply, "c", -1) != 0) return {"refused"};
    std::vector<std::string> actions;
    if (!HasField(reply, "d")) return actions;
    for (const boost::json::value& action : reply.at("d").at("al").as_array()) {
      actions.push_back(std::to_string(GetInt(action, "a", 0)) + ":" + GetString(action, "v"));
    }
    return actions;
  }

  GameWorld world;
  int64_t session = 0;
};

/// The texts of `actions` whose code is `code`.
std::vector<std::string> OfCode(const std::vector<std::string>& actions, const std::string& code) {
  std::vector<std::string> found;
  for (const std::string& action : actions) {
    if (action.starts_with(code + ":")) found.push_back(action.substr(code.size() + 1));
  }
  return found;
}

TEST_F(QuestRulesTest, TheWolfHuntIsHandedInOnceItsKillIsReportedAndBringsThePeltsAndTheReport) {
  EXPECT_EQ(Ask(2002, R"({"v":"1006"})"), std::vector<std::string>{"402:1006_1_1_0^1"});
  EXPECT_EQ(Ask(2001, R"({"v":"1006_2_0^1"})"), std::vector<std::string>{"refused"});
  EXPECT_EQ(Ask(2001, R"({"v":"1006_1_1^1"})"), std::vector<std::string>{"402:1006_1_1_1^1"});

  const std::vector<std::string> done = Ask(2001, R"({"v":"1006_2_1^1"})");
  EXPECT_EQ(OfCode(done, "402"), std::vector<std::string>{"1006_1_2_1^1"});
  EXPECT_EQ(OfCode(done, "10"), std::vector<std::string>{"1^700^200"});
  EXPECT_EQ(OfCode(done, "205"), std::vector<std::string>{"91#401^1^3^2"});
  EXPECT_EQ(OfCode(done, "302"), std::vector<std::string>{"7003^0"});
  ASSERT_EQ(OfCode(done, "351").size(), 1u);
  EXPECT_TRUE(OfCode(done, "351")[0].starts_with("1^1^0^"));
  EXPECT_EQ(Ask(2001, R"({"v":"1006_2_1^1"})"), std::vector<std::string>{"refused"});

  // The pelts: an item quest, handed in while the bag holds them, which ends the report.
  EXPECT_EQ(Ask(2002, R"({"v":"1005"})"), std::vector<std::string>{"402:1005_2_1_401^1^3^2"});
  const std::vector<std::string> pelts = Ask(2001, R"({"v":"1005_2"})");
  EXPECT_EQ(OfCode(pelts, "206"), std::vector<std::string>{"91"});
  EXPECT_EQ(OfCode(pelts, "302"), std::vector<std::string>{"7003^3"});
  EXPECT_EQ(Ask(2001, R"({"v":"1005_2"})"), std::vector<std::string>{"refused"});
}

TEST_F(QuestRulesTest, TheChiefsTalismansAreUsedOneByOneAndStayInForceForAWhile) {
  EXPECT_EQ(OfCode(Ask(2001, R"({"v":"1001_2_0^1"})"), "205"), std::vector<std::string>{"90#14^1^1^2"});
  EXPECT_EQ(Ask(1103, R"({"uid":0,"b":5})"), std::vector<std::string>{"refused"});

  const std::vector<std::string> used = Ask(1103, R"({"uid":0,"b":90})");
  EXPECT_EQ(OfCode(used, "205"), std::vector<std::string>{"90#14^1^1^1"});
  ASSERT_EQ(OfCode(used, "561").size(), 1u);
  const std::string in_force = OfCode(used, "561")[0];
  EXPECT_TRUE(in_force.starts_with("1^"));
  // Asked at once, the talisman has not run out: its end stands, and nothing leaves.
  const std::vector<std::string> state = Ask(28, "{}");
  EXPECT_EQ(OfCode(state, "561"), std::vector<std::string>{in_force});
  EXPECT_TRUE(OfCode(state, "562").empty());

  EXPECT_EQ(OfCode(Ask(1103, R"({"uid":0,"b":90})"), "206"), std::vector<std::string>{"90"});
  EXPECT_EQ(Ask(1103, R"({"uid":0,"b":90})"), std::vector<std::string>{"refused"});
}

}  // namespace
}  // namespace brevink::sample
