#include <gtest/gtest.h>

#include "platform/base/json.hpp"
#include "sample/server/world_fixture.hpp"

namespace brevink::sample {
namespace {

/// The value of the first action of `code` in a reply, or "(none)".
std::string ActionValue(const boost::json::value& reply, int code) {
  const auto* data = reply.is_object() ? reply.get_object().if_contains("d") : nullptr;
  const auto* actions = data && data->is_object() ? data->get_object().if_contains("al") : nullptr;
  if (!actions || !actions->is_array()) return "(none)";
  for (const auto& action : actions->get_array()) {
    if (GetInt(action, "a", 0) == code) return GetString(action, "v");
  }
  return "(none)";
}

TEST(BattleRulesTest, TheLoginBringsBothHeroesWithLoadoutsInTheFormation) {
  GameWorld world = TestWorld();
  const boost::json::value load = Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":1})");
  EXPECT_EQ(ActionValue(load, 101), "1000_1_Li,1_1_林破军");
  EXPECT_EQ(ActionValue(load, 116), "1000_1_1^3001^5001^,1_1_1^3002^5002^");
  EXPECT_EQ(ActionValue(load, 501), "1^1^1000|1|0");
}

TEST(BattleRulesTest, ARearrangedFormationIsKeptAndSentBackAndABadOneRefused) {
  GameWorld world = TestWorld();
  const boost::json::value moved = Reply(world, R"({"v":1,"s":"sig-001","t":4002,"p":2,"d":{"id":1,"l":"1|0|1000"}})");
  EXPECT_EQ(ActionValue(moved, 502), "1^1^1|0|1000");
  const boost::json::value load = Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":3})");
  EXPECT_EQ(ActionValue(load, 501), "1^1^1|0|1000");

  for (const char* refused : {R"({"v":1,"s":"sig-001","t":4002,"p":4,"d":{"id":2,"l":"1|0|1000"}})",
                              R"({"v":1,"s":"sig-001","t":4002,"p":5,"d":{"id":1,"l":"1|1000"}})",
                              R"({"v":1,"s":"sig-001","t":4002,"p":6,"d":{"id":1,"l":"1|x|1000"}})"}) {
    const boost::json::value reply = Reply(world, refused);
    EXPECT_NE(GetInt(reply, "c", 0), 0) << refused;
    EXPECT_TRUE(HasField(reply, "w")) << refused;
  }
  EXPECT_EQ(ActionValue(Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":7})"), 501), "1^1^1|0|1000");
}

TEST(BattleRulesTest, AKillPaysTwentySpiritStones) {
  GameWorld world = TestWorld();
  const boost::json::value kill = Reply(world, R"({"v":1,"s":"sig-001","t":3002,"p":8,"d":{"id":10801,"lv":3}})");
  EXPECT_EQ(ActionValue(kill, 10), "1^520^20");
}

}  // namespace
}  // namespace brevink::sample
