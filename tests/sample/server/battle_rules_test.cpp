/*
 * Sends login, formation and kill requests as JSON text to a world made fresh in each test, and
 * compares the actions that come back. Each action pairs a number "a" with a text "v", and the two
 * helpers pick out texts by that number. Requests within a test share one world, so a later login
 * (t 10) shows what the earlier requests left behind.
 */
#include <gtest/gtest.h>

#include "platform/base/json.hpp"
#include "sample/server/world_fixture.hpp"

namespace brevink::sample {
namespace {

/// The value of the first action of `code` in a reply, or "(none)".
std::string ActionValue(const boost::json::value& reply, int code) {
  // Each level is checked before the next one is read, so a reply without "d" or "al" yields
  // "(none)" instead of an exception.
  const auto* data = reply.is_object() ? reply.get_object().if_contains("d") : nullptr;
  const auto* actions = data && data->is_object() ? data->get_object().if_contains("al") : nullptr;
  if (!actions || !actions->is_array()) return "(none)";
  for (const auto& action : actions->get_array()) {
    if (GetInt(action, "a", 0) == code) return GetString(action, "v");
  }
  return "(none)";
}

/// The values of every action of `code` in a reply, one a line.
std::string ActionValues(const boost::json::value& reply, int code) {
  std::string values;
  // Unlike ActionValue, this throws when the reply has no action list, so it suits only replies
  // that are expected to succeed.
  for (const auto& action : reply.at("d").at("al").as_array()) {
    if (GetInt(action, "a", 0) == code) values += GetString(action, "v") + "\n";
  }
  return values;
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
  // The new order comes back at once under 502, and the login below carries the same text under
  // 501, in place of the 1000|1|0 of a fresh world.
  const boost::json::value moved = Reply(world, R"({"v":1,"s":"sig-001","t":4002,"p":2,"d":{"id":1,"l":"1|0|1000"}})");
  EXPECT_EQ(ActionValue(moved, 502), "1^1^1|0|1000");
  const boost::json::value load = Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":3})");
  EXPECT_EQ(ActionValue(load, 501), "1^1^1|0|1000");

  // Three ways to be refused: a formation id other than 1, a list of two places instead of three,
  // and a place that is not a number.
  for (const char* refused : {R"({"v":1,"s":"sig-001","t":4002,"p":4,"d":{"id":2,"l":"1|0|1000"}})",
                              R"({"v":1,"s":"sig-001","t":4002,"p":5,"d":{"id":1,"l":"1|1000"}})",
                              R"({"v":1,"s":"sig-001","t":4002,"p":6,"d":{"id":1,"l":"1|x|1000"}})"}) {
    const boost::json::value reply = Reply(world, refused);
    EXPECT_NE(GetInt(reply, "c", 0), 0) << refused;
    EXPECT_TRUE(HasField(reply, "w")) << refused;
  }
  // The order accepted first still stands, so none of the refused requests changed it even in
  // part.
  EXPECT_EQ(ActionValue(Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":7})"), 501), "1^1^1|0|1000");
}

TEST(BattleRulesTest, AKillPaysTwentySpiritStones) {
  GameWorld world = TestWorld();
  const boost::json::value kill = Reply(world, R"({"v":1,"s":"sig-001","t":3002,"p":8,"d":{"id":10801,"lv":3}})");
  // The middle number is the new total and the last one the change: 500 at the start plus 20 makes
  // 520.
  EXPECT_EQ(ActionValue(kill, 10), "1^520^20");
}

TEST(BattleRulesTest, BeatenGuardsStayBeatenForTheAccountWhileRoamingWolvesAreNotKept) {
  GameWorld world = TestWorld();
  const boost::json::value first = Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":1})");
  // The baseline: the guards are missing from the login of a fresh world, so their entry further
  // down can only come from the fight.
  EXPECT_EQ(ActionValues(first, 301).find("40001"), std::string::npos);

  const boost::json::value guards = Reply(world, 3002, 2, R"({"id":40001,"lv":3})");
  EXPECT_EQ(ActionValue(guards, 302), "40001^3");
  EXPECT_EQ(ActionValue(guards, 10), "1^520^20");
  const boost::json::value wolves = Reply(world, 3002, 3, R"({"id":10801,"lv":3})");
  EXPECT_EQ(ActionValue(wolves, 302), "(none)");
  Reply(world, 3002, 4, R"({"id":8002,"lv":1})");
  Reply(world, 3002, 5, R"({"id":40001,"lv":3})");  // beaten again: still one entry

  const boost::json::value again = Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":6})");
  // 8002 was beaten after 40001 but is listed before it. The line break that ActionValues adds
  // pins the end of the text, so a second 40001^3 behind the first would make the search fail.
  EXPECT_NE(ActionValues(again, 301).find("8002^3|40001^3\n"), std::string::npos);
}

}  // namespace
}  // namespace brevink::sample
