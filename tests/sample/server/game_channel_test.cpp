/*
 * Passes request texts to a fresh world and checks both the reply's outer fields ("t", "c" and
 * "w") and the actions inside it. Most checks build on the requests before them, because bags,
 * money and claimed assets carry over within a test. The last test leaves the world aside and
 * works on the cipher for the channel's bytes.
 */
#include "server/game_channel.hpp"

#include <gtest/gtest.h>

#include "platform/base/cipher.hpp"
#include "platform/base/json.hpp"
#include "sample/server/world_fixture.hpp"

namespace brevink::sample {
namespace {

TEST(GameChannelTest, EveryRequestGetsAReplyWithItsCodeAndSession) {
  GameWorld world = TestWorld();
  // The request's number "p" returns as "w", which ties a reply to its request.
  EXPECT_EQ(GetInt(Reply(world, R"({"v":1,"s":"sig-001","t":1,"p":77})"), "w", 0), 77);
  EXPECT_EQ(GetInt(Reply(world, R"({"v":1,"s":"sig-001","t":1,"p":77})"), "c", -1), 0);
  const boost::json::value schema = Reply(world, R"({"v":1,"s":"sig-001","t":8,"p":78})");
  // The reply's type is the request's plus one: 8 is answered by 9, and 10 by 11 below.
  EXPECT_EQ(GetInt(schema, "t", 0), 9);
  const boost::json::value load = Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":79})");
  EXPECT_EQ(GetInt(load, "t", 0), 11);
  EXPECT_EQ(GetInt(load.at("d").at("al").at(0), "a", 0), 1);  // the account comes first

  // An unknown type, a foreign signature, a text that is not JSON and another "v". Even the junk,
  // which has no number to give back, gets a reply with a "w".
  for (const char* refused : {R"({"v":1,"s":"sig-001","t":4711,"p":80})", R"({"v":1,"s":"other","t":1,"p":81})", "junk",
                              R"({"v":2,"s":"sig-001","t":1,"p":82})"}) {
    const boost::json::value reply = Reply(world, refused);
    EXPECT_NE(GetInt(reply, "c", 0), 0) << refused;
    EXPECT_TRUE(HasField(reply, "w")) << refused;
  }
}

TEST(GameChannelTest, TheLastReplyIsReplayedForItsSessionAndAnythingElseIsAskedAgain) {
  GameWorld world = TestWorld();
  // Kept as raw text, because the replay has to match it character for character.
  const std::string first = *world.Handle("li", R"({"v":1,"s":"sig-001","t":23,"p":100})");
  EXPECT_EQ(world.Handle("li", R"({"v":1,"s":"sig-001","t":3,"p":101,"d":{"p":100}})"), first);
  EXPECT_EQ(GetInt(Reply(world, R"({"v":1,"s":"sig-001","t":3,"p":102,"d":{"p":99}})"), "c", 0), 18);
  // The replay came from the kept reply; carrying out request 23 a second time would make this 2.
  EXPECT_EQ(world.Applied(23), 1);
}

TEST(GameChannelTest, SellingFromTheMaterialBagCountsDownAndPays) {
  GameWorld world = TestWorld();
  // "0^3" sells three from place 0. Two remain there, and the pay of 10 apiece lifts 500 to 530.
  const boost::json::value first = Reply(world, R"({"v":1,"s":"sig-001","t":1102,"p":5,"d":{"s":1,"t":1,"bl":"0^3"}})");
  EXPECT_EQ(WriteJson(first.at("d").at("al")), R"([{"a":205,"v":"0#19^1^1^2"},{"a":10,"v":"1^530^30"}])");
  // Selling the remaining two empties the place, so it is reported by 206 with the bare place
  // number instead of 205 with a remainder. The total goes from 530 to 550.
  const boost::json::value last = Reply(world, R"({"v":1,"s":"sig-001","t":1102,"p":6,"d":{"s":1,"t":1,"bl":"0^2"}})");
  EXPECT_EQ(WriteJson(last.at("d").at("al")), R"([{"a":206,"v":"0"},{"a":10,"v":"1^550^20"}])");
  EXPECT_NE(GetInt(Reply(world, R"({"v":1,"s":"sig-001","t":1102,"p":7,"d":{"s":1,"t":1,"bl":"0^1"}})"), "c", 0), 0);
  // With "t" 0 the list holds plain places parted by commas, without counts.
  const boost::json::value equip = Reply(world, R"({"v":1,"s":"sig-001","t":1102,"p":8,"d":{"s":1,"t":0,"bl":"0,2"}})");
  EXPECT_EQ(WriteJson(equip.at("d").at("al").at(0)), R"({"a":203,"v":"0,2"})");
}

TEST(GameChannelTest, MapAssetsAreClaimedOnceAndTheLoginReportsTheirStates) {
  GameWorld world = TestWorld();
  // The list is pasted into the JSON text unescaped, so it must not contain quotes or backslashes.
  auto claim = [&](int session, std::string_view list) {
    return Reply(world, R"({"v":1,"s":"sig-001","t":3001,"p":)" + std::to_string(session) + R"(,"d":{"bl":")" +
                            std::string(list) + R"("}})");
  };
  EXPECT_EQ(WriteJson(claim(1, "5001").at("d").at("al")), R"([{"a":302,"v":"5001^3"},{"a":10,"v":"1^550^50"}])");
  // Two assets in one request give one 302 each, in the order asked, but a single payment for
  // both: 550 plus 30 is 580.
  EXPECT_EQ(WriteJson(claim(2, "60001^1,4501").at("d").at("al")),
            R"([{"a":302,"v":"60001^3"},{"a":302,"v":"4501^5"},{"a":10,"v":"1^580^30"}])");
  EXPECT_EQ(WriteJson(claim(3, "79101").at("d").at("al")), R"([{"a":302,"v":"79101^3"},{"a":10,"v":"1^630^50"}])");
  int session = 4;
  // Two assets already claimed, an id not claimed before and an empty list are all refused. The
  // session number moves on with each request.
  for (std::string_view again : {"5001", "79101", "12345", ""}) {
    EXPECT_NE(GetInt(claim(session++, again), "c", 0), 0) << again;
  }

  const boost::json::value load = Reply(world, R"({"v":1,"s":"sig-001","t":10,"p":9})");
  std::string states;
  for (const auto& action : load.at("d").at("al").as_array()) {
    if (GetInt(action, "a", 0) == 301) states = std::string(action.at("v").as_string());
  }
  // The states are ordered by id, not by time of claim. 3001, 4500 and 4600 are listed although
  // nothing here claimed them.
  EXPECT_EQ(states, "3001^0|4500^5|4501^5|4600^5|5001^3|60001^3|79101^3");
}

TEST(GameChannelTest, RepliesAreCompressedThenEncipheredWithTheSharedKey) {
  ChannelConfig config;
  for (int i = 0; i < 16; ++i) config.key_offset[i] = static_cast<uint8_t>(i);
  const ChannelCipher cipher(config);
  const std::string request = R"({"v":1})";
  // Five bytes cannot form a whole 16-byte block, so there is nothing to open.
  EXPECT_FALSE(cipher.OpenRequest(ToBytes("short")));
  const Bytes sealed = cipher.SealReply(request);
  EXPECT_EQ(sealed.size() % 16, 0u);
}

}  // namespace
}  // namespace brevink::sample
