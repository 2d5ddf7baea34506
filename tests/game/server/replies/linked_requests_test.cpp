/*
 * Runs a table of helper calls from map_requests, player_links and stories and checks two ends of
 * the same path: the message that lands in the CloudSave queue, and the callback that runs once a
 * reply for that message comes in. Each row's lambda is handed both kinds of callback and passes
 * on those its helper takes. The reply is fed to the applier under the queued message's own
 * session id and name, which ties the callback to its request. The queue belongs to the CloudSave
 * singleton, so it is emptied before each row.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <string>

#include "game/map/world/map_requests.hpp"
#include "game/quests/player_links.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/network_block.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/story/story_map_links.hpp"
#include "reply_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

using OnOver = Delegate<void(int32_t)>;
using OnItems = Delegate<void(ItemList)>;

// The requests that the world map, the quests and the stories send reach the game channel with their
// bodies, and the callback they pass is the one the reply runs.
class LinkedRequestsTest : public ReplyFixture {
 protected:
  Handle<NetworkBlock> block = AddFilled<NetworkBlock>(*engine.CreateObject("NetworkBlock"));
};

struct LinkedCase {
  const char* what;
  std::function<void(OnOver, OnItems)> send;
  int64_t type;
  const char* name;
  // Compared with the serialized body as text, so the order of the keys counts as well as their
  // values.
  const char* body;
};

TEST_F(LinkedRequestsTest, EachLinkedRequestQueuesItsMessageAndHearsItsReply) {
  // The two quest rows differ in form: 12 reports progress 1 of 3 and sends "12_1_1^3", while 13
  // is an item quest and sends "13_2" without its 0 and 5. A story asset with count 0 sends the
  // bare id, and count 2 adds "^2".
  const LinkedCase cases[] = {
      {"map enemy kill with a token", [](OnOver over, OnItems) { map_requests::KillEnemy(9, 2, {{4, 1}}, over); }, 3002,
       "KillEnemy", R"({"id":9,"lv":2,"ml":"4^1"})"},
      {"map asset", [](OnOver, OnItems items) { map_requests::GetMapAsset(5001, items); }, 3001, "GetMapAsset",
       R"({"bl":"5001"})"},
      {"several map assets", [](OnOver, OnItems items) { map_requests::GetMapAssets({5001, 6801}, items); }, 3001,
       "GetMapAsset", R"({"bl":"5001,6801"})"},
      {"illusion-realm achievement", [](OnOver over, OnItems) { map_requests::SubmitAchievement(103, 4, over); }, 1110,
       "SubmitAchievement", R"({"c":103,"v":4})"},
      {"building product", [](OnOver over, OnItems) { map_requests::GetBuildingProduct(800, over); }, 6006,
       "GetBuildingProduct", R"({"b":800})"},
      {"area profit", [](OnOver, OnItems items) { map_requests::TakeAreaProfit(3, items); }, 5506, "TakeAreaProfit",
       R"({"id":3})"},
      {"quest report", [](OnOver over, OnItems items) { player_links::SubmitQuest(12, true, true, 1, 3, items, over); },
       2001, "SubmitQuest", R"({"v":"12_1_1^3"})"},
      {"item quest", [](OnOver over, OnItems items) { player_links::SubmitQuest(13, false, false, 0, 5, items, over); },
       2001, "SubmitQuest", R"({"v":"13_2"})"},
      {"quest activation", [](OnOver over, OnItems) { player_links::ActiveQuest(12, over); }, 2002, "ActiveQuest",
       R"({"v":"12"})"},
      {"quest claim", [](OnOver over, OnItems) { player_links::GetMapAsset(10, over); }, 3001, "GetMapAsset",
       R"({"bl":"10"})"},
      {"quest area", [](OnOver over, OnItems) { player_links::GetAreaData(3, over); }, 5505, "GetAreaData",
       R"({"id":3})"},
      {"talisman states", [](OnOver over, OnItems) { player_links::GetFuLuState(over); }, 28, "GetFuLuState", "{}"},
      {"story asset", [](OnOver over, OnItems) { stories::RequestMapAsset(5001, 0, over); }, 3001, "GetMapAsset",
       R"({"bl":"5001"})"},
      {"story asset with a count", [](OnOver over, OnItems) { stories::RequestMapAsset(5001, 2, over); }, 3001,
       "GetMapAsset", R"({"bl":"5001^2"})"},
  };
  CloudSave& cloud = CloudSave::Instance();
  for (const LinkedCase& c : cases) {
    SCOPED_TRACE(c.what);
    cloud._sending_queue.clear();
    int heard = 0;
    // Both callbacks raise the same counter, so the check below sees how many ran but not which.
    c.send(OnOver::Keyed([&](int32_t) { ++heard; }), OnItems::Keyed([&](ItemList) { ++heard; }));
    // A fatal check, because back() on an empty queue is undefined; a failure here also skips the
    // remaining rows.
    ASSERT_EQ(cloud._sending_queue.size(), 1u);
    const Ref<CloudSave::Message> msg = cloud._sending_queue.back();
    EXPECT_EQ(msg->_header.at("t").as_int64(), c.type);
    EXPECT_EQ(msg->Name(), c.name);
    EXPECT_EQ(boost::json::serialize(msg->_body), c.body);
    // The empty action list lets the item callback run, and InvokeActionOver then runs the end
    // callback with code 0. A row that registered one of the two therefore counts 1.
    Apply({}, msg->SessionId(), msg->Name());
    applier->InvokeActionOver(msg->SessionId(), 0);
    EXPECT_EQ(heard, c.type == 2001 ? 2 : 1);  // a quest submit hears both its items and its end
  }
}

}  // namespace
}  // namespace brevink
