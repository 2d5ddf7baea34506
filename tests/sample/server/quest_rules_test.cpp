// The sample world's quest line as its server plays it: taking up, reporting and handing in quests, the
// talisman that the first quest gives, the item quest's pelts, and the lamp's kill rewards.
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

TEST_F(QuestRulesTest, ThePeltsBringTheLampAndTheStatueAndTenKillsClaimEachOfTheLampsRewards) {
  const auto claim = [this] { return Ask(3001, R"({"bl":"10"})"); };
  const auto kill = [this] { return OfCode(Ask(3002, R"({"id":10801,"lv":3})"), "38"); };
  EXPECT_EQ(kill(), std::vector<std::string>{"0^1"});  // kills count before the lamp too
  EXPECT_EQ(claim(), std::vector<std::string>{"refused"});

  Ask(2002, R"({"v":"1006"})");
  Ask(2001, R"({"v":"1006_2_1^1"})");
  Ask(2002, R"({"v":"1005"})");
  const std::vector<std::string> pelts = Ask(2001, R"({"v":"1005_2"})");
  EXPECT_EQ(OfCode(pelts, "26"), std::vector<std::string>{"6^0|1^0"});
  EXPECT_EQ(OfCode(pelts, "554"), std::vector<std::string>{"1^1^1"});

  EXPECT_EQ(claim(), std::vector<std::string>{"refused"});  // one kill of ten
  for (int k = 2; k < 20; ++k) kill();
  EXPECT_EQ(kill(), std::vector<std::string>{"0^20"});
  // 500 to start, 20 for each kill, 200 and 150 for the two quests, then 30 for the reward.
  EXPECT_EQ(claim(), (std::vector<std::string>{"38:1^20", "10:1^1280^30"}));
  EXPECT_EQ(OfCode(claim(), "38"), std::vector<std::string>{"2^20"});
  for (int k = 0; k < 10; ++k) kill();
  EXPECT_EQ(claim(), std::vector<std::string>{"refused"});  // the lamp's two rewards are taken

  const std::vector<std::string> login = Ask(10, "{}");
  EXPECT_EQ(OfCode(login, "25"), std::vector<std::string>{"1^0|6^0"});
  EXPECT_EQ(OfCode(login, "37"), std::vector<std::string>{"2^30"});
  ASSERT_EQ(OfCode(login, "550").size(), 1u);
  EXPECT_TRUE(OfCode(login, "550")[0].starts_with("1_")) << OfCode(login, "550")[0];
  EXPECT_TRUE(OfCode(login, "550")[0].ends_with("__1^1_0")) << OfCode(login, "550")[0];
}

}  // namespace
}  // namespace brevink::sample
