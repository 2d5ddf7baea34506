#include <gtest/gtest.h>

#include "platform/base/json.hpp"
#include "sample/server/world_fixture.hpp"

namespace brevink::sample {
namespace {

std::string ActionsOf(const boost::json::value& reply) { return WriteJson(reply.at("d").at("al")); }

TEST(ShopRulesTest, TheVillageShopSellsEachShelfOnceForSpiritStones) {
  GameWorld world = TestWorld();
  EXPECT_EQ(ActionsOf(Reply(world, 3005, 1, R"({"s":1})")),
            R"([{"a":308,"v":"1_0_0_1^0^0^10_102^1^1^1^1^0^0000|0100$1^0^0^30,401^1^1^3$1^0^0^20"}])");
  EXPECT_NE(GetInt(Reply(world, 3005, 2, R"({"s":2})"), "c", 0), 0);

  // The spear goes to the equipment bag after the bag's own sword and the gift.
  EXPECT_EQ(ActionsOf(Reply(world, 3003, 3, R"({"s":1,"b":0,"c":1})")),
            R"([{"a":202,"v":"2#102^1^1^1^1^0^0000|0100"},{"a":309,"v":"1_0#102^1^1^0^1^0^0000|0100$1^0^0^30"},)"
            R"({"a":10,"v":"1^470^-30"}])");
  // The herbs go to the first free place of the material bag, whose stones lie at 0.
  EXPECT_EQ(ActionsOf(Reply(world, 3003, 4, R"({"s":1,"b":1,"c":3})")),
            R"([{"a":205,"v":"1#401^1^1^3"},{"a":309,"v":"1_1#401^1^1^0$1^0^0^20"},{"a":10,"v":"1^450^-20"}])");

  int session = 5;
  for (const char* refused : {R"({"s":1,"b":0,"c":1})", R"({"s":1,"b":2,"c":1})", R"({"s":1,"b":-1,"c":1})"}) {
    EXPECT_NE(GetInt(Reply(world, 3003, session++, refused), "c", 0), 0) << refused;
  }
}

TEST(ShopRulesTest, TheMainHeroPutsOnAndTakesOffToolsOfItsFirstSuit) {
  GameWorld world = TestWorld();
  EXPECT_EQ(ActionsOf(Reply(world, 1001, 1, R"({"uid":1000,"s":0,"b":1,"n":0})")), R"([{"a":105,"v":"1000_0_0#1"}])");
  // The same tool in another slot leaves the first one.
  EXPECT_EQ(ActionsOf(Reply(world, 1001, 2, R"({"uid":1000,"s":3,"b":1,"n":0})")),
            R"([{"a":106,"v":"1000_0_0"},{"a":105,"v":"1000_3_0#1"}])");
  EXPECT_EQ(ActionsOf(Reply(world, 1002, 3, R"({"uid":1000,"s":3,"n":0})")), R"([{"a":106,"v":"1000_3_0"}])");

  int session = 4;
  for (const char* refused : {R"({"uid":1001,"s":0,"b":1,"n":0})", R"({"uid":1000,"s":6,"b":1,"n":0})",
                              R"({"uid":1000,"s":0,"b":1,"n":1})", R"({"uid":1000,"s":0,"b":2,"n":0})"}) {
    EXPECT_NE(GetInt(Reply(world, 1001, session++, refused), "c", 0), 0) << refused;
  }
}

}  // namespace
}  // namespace brevink::sample
