/*
 * Checks what CloudSave queues for each request: message type, name, JSON body and whether the
 * waiting panel is involved. SendOne empties the queue and the waiting stamps, runs one request
 * and copies the result into a Sent, which the table test compares row by row. No reply is applied
 * here, so the callbacks matter only in the last test, which counts them. The queue is shared
 * through the CloudSave singleton and has to be emptied before each send that is measured.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <string>

#include "game/items/mat.hpp"
#include "game/quests/quest_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/network_block.hpp"
#include "game/units/unit_records.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

class RequestsTest : public EngineFixture {
 protected:
  // Member initializers run before this body, so the NetworkBlock already exists when the frame is
  // stepped.
  RequestsTest() { StepFrames(1); }

  /// The one request that `send` queues, as type, name, body and whether it waits on the panel.
  struct Sent {
    int64_t type = 0;
    std::string name;
    std::string body;
    bool panel = false;
  };
  Sent SendOne(const std::function<void(CloudSave&)>& send) {
    CloudSave& cloud = CloudSave::Instance();
    cloud._sending_queue.clear();
    // A stamp left by an earlier request would make the next one look as if it waited on the
    // panel.
    block->_waiting_stamp.clear();
    send(cloud);
    EXPECT_EQ(cloud._sending_queue.size(), 1u);
    // The check above has to be non-fatal, because gtest's ASSERT macros cannot be used in a
    // function that returns a value. This return keeps back() away from an empty queue.
    if (cloud._sending_queue.empty()) return {};
    const Ref<CloudSave::Message>& msg = cloud._sending_queue.back();
    // The values are copied out, as msg refers into a queue that the next call clears. A stamp on
    // the block after the send is what counts as waiting on the panel.
    Sent sent{msg->_header.at("t").as_int64(), msg->Name(), boost::json::serialize(msg->_body),
              !block->_waiting_stamp.empty()};
    return sent;
  }

  Handle<NetworkBlock> block = AddFilled<NetworkBlock>(*engine.CreateObject("NetworkBlock"));
};

struct RequestCase {
  const char* what;
  std::function<void(CloudSave&)> send;
  int64_t type;
  // The name in the message, which can differ from the method called: BuyShopAllItem is sent as
  // BuyShopItem, so the type has to tell them apart.
  const char* name;
  const char* body;
  bool panel;
};

TEST_F(RequestsTest, EachRequestSendsItsTypeNameBodyAndPanel) {
  // The loadout is sent as three groups joined by "^", with "#" inside a group: 3 and 5, then 7,
  // then the eight heart-method places including their zeros. That gives "3#5^7^0#0#12#0#0#0#0#0".
  auto loadout = MakeRef<SkillSequenceSetting>();
  loadout->_id = 2;
  loadout->_jichu = {3, 5};
  loadout->_jueji = {7};
  loadout->_xinfa = {0, 0, 12, 0, 0, 0, 0, 0};
  auto quest = MakeRef<QuestData>();
  quest->_id = 12;
  // Progress 1 of 3 separates the two quest rows: a report sends it as it stands, "12_1_1^3",
  // while finishing directly sends the total in its place, "12_2_3^3".
  quest->_cur_progress = 1;
  quest->_total_progress = 3;
  // Left empty, because this test looks only at what is sent.
  const OnActionOver over;
  const OnGetItemList items;
  // Some rows fix edge cases. An extra value of -1 leaves "ex" out of the body, while 0 is a real
  // value and is sent. Taking equipment off drops the bag index 9 that putting it on sends as "b".
  // Selling pairs the two lists by position, so {0, 4} and {3, 1} become "0^3,4^1". Batch
  // equipping with an empty list still sends "bs" as an empty text.
  const RequestCase cases[] = {
      {"name loses underscores", [&](CloudSave& c) { c.SetMainPlayerName("a_b", over); }, 12, "SetMainPlayerName",
       R"({"n":"ab"})", true},
      {"stamina shows no panel", [&](CloudSave& c) { c.GetTiLiData(over); }, 22, "GetTiLiData", "{}", false},
      {"position inside", [&](CloudSave& c) { c.SavePlayerPosition(4600, true, over); }, 23, "SavePlayerPosition",
       R"({"id":4600,"o":1})", true},
      {"redeem code", [&](CloudSave& c) { c.DuiHuan("CODE", over); }, 37, "DuiHuan", R"({"c":"CODE"})", false},
      {"other players", [&](CloudSave& c) { c.GetOtherPlayer(over); }, 39, "GetOtherPlayer", R"({"c":6})", false},
      {"talisman states", [&](CloudSave& c) { c.GetFuLuState(over); }, 28, "GetFuLuState", "{}", false},
      {"take off", [&](CloudSave& c) { c.UnitChangeEquip(7, 1, 2, false, 9, true); }, 1002, "UnitChangeEquip",
       R"({"uid":7,"s":2,"n":1})", true},
      {"put on", [&](CloudSave& c) { c.UnitChangeEquip(7, 1, 2, true, 9, false); }, 1001, "UnitChangeEquip",
       R"({"uid":7,"s":2,"b":9,"n":1})", true},
      {"heart method without loadout", [&](CloudSave& c) { c.XinFaLvUp(801, 7, nullptr, over); }, 1010, "XinFaLvUp",
       R"({"uid":7,"t":801})", true},
      {"heart method with loadout", [&](CloudSave& c) { c.XinFaLvUp(801, 7, loadout, over); }, 1010, "XinFaLvUp",
       R"({"uid":7,"t":801,"s":2,"v":"3#5^7^0#0#12#0#0#0#0#0"})", true},
      {"basic-attack spirit power", [&](CloudSave& c) { c.SetGongFaLingLiLevel(eItemType::GongFa, 7, 3001, 2, over); },
       1017, "SetGongFaLingLiLevel", R"({"uid":7,"t":3001,"l":2})", true},
      {"other spirit power", [&](CloudSave& c) { c.SetGongFaLingLiLevel(eItemType::JueJi, 7, 5001, 2, over); }, 1018,
       "SetGongFaLingLiLevel", R"({"uid":7,"t":5001,"l":2})", true},
      {"batch equips", [&](CloudSave& c) { c.UnitBatchChangeEquips(7, 0, {}, over); }, 1021, "UnitBatchChangeEquips",
       R"({"uid":7,"bs":"","n":0})", true},
      {"plus quality speaks as level up", [&](CloudSave& c) { c.EquipPlusQuality(4, 5, 6, over); }, 1025,
       "EquipLevelUp", R"({"s":4})", true},
      {"sell tools", [&](CloudSave& c) { c.SellFaQi({1, 2}, items); }, 1102, "SellFaQi", R"({"s":1,"t":0,"bl":"1,2"})",
       true},
      {"decompose materials", [&](CloudSave& c) { c.SellBagItem(true, 3, 1, {0, 4}, {3, 1}, items); }, 1104,
       "SellBagItem", R"({"s":3,"t":1,"bl":"0^3,4^1"})", true},
      {"use without extra", [&](CloudSave& c) { c.UseItem(5, 7, -1, over); }, 1103, "UseItem", R"({"uid":7,"b":5})",
       true},
      {"use with extra 0", [&](CloudSave& c) { c.UseItem(5, 7, 0, over); }, 1103, "UseItem",
       R"({"uid":7,"b":5,"ex":0})", true},
      {"new mails", [&](CloudSave& c) { c.QueryNewMails({{1, eMailState::Read}, {2, eMailState::Unread}}, over); },
       1118, "QueryNewMails", R"({"l":"1^1,2^0"})", false},
      {"batch achievements", [&](CloudSave& c) { c.BatchSubmitAchievement({3, 4}, 9, over); }, 1119,
       "BatchSubmitAchievement", R"({"v":"3^9|4^9"})", true},
      {"report progress", [&](CloudSave& c) { c.SubmitQuest(quest, true, items, over, false); }, 2001, "SubmitQuest",
       R"({"v":"12_1_1^3"})", true},
      {"finish directly", [&](CloudSave& c) { c.SubmitQuest(quest, false, items, over, true); }, 2001, "SubmitQuest",
       R"({"v":"12_2_3^3"})", true},
      {"one asset", [&](CloudSave& c) { c.GetMapAsset(5001, over); }, 3001, "GetMapAsset", R"({"bl":"5001"})", true},
      {"a list of one asset", [&](CloudSave& c) { c.GetMapAsset(std::vector<int32_t>{5001}, over); }, 3001,
       "GetMapAsset", R"({"bl":"5001"})", true},
      {"counted assets", [&](CloudSave& c) { c.GetMapAsset({CloudSave::CountMapAsset(5, 2)}, items); }, 3001,
       "GetMapAsset", R"({"bl":"5^2"})", true},
      {"alchemy", [&](CloudSave& c) { c.LianDan(77, items); }, 3001, "LianDan", R"({"bl":"77"})", true},
      {"kill without cost", [&](CloudSave& c) { c.KillEnemy(9, 2, {}, over); }, 3002, "KillEnemy", R"({"id":9,"lv":2})",
       true},
      {"buy all speaks as buy", [&](CloudSave& c) { c.BuyShopAllItem(4, items); }, 3007, "BuyShopItem", R"({"s":4})",
       true},
      {"formation", [&](CloudSave& c) { c.SetupZhenXing(1, {1000, 5, 2}); }, 4002, "SetupZhenXing",
       R"({"id":1,"l":"1000|5|2"})", true},
      {"area data", [&](CloudSave& c) { c.GetAreaData(3, over); }, 5505, "GetAreaData", R"({"id":3})", false},
      {"final profit", [&](CloudSave& c) { c.TakeAreaProfitFinal(3, items); }, 5506, "TakeAreaProfitFinal",
       R"({"id":3,"f":1})", false},
      {"base item speaks as free forge",
       [&](CloudSave& c) {
         // The base item is sent with count 1 although the Mat holds 4, as one piece is forged;
         // the material keeps its own count of 2.
         c.ForgeItemYuanPei(MakeRef<Mat>(eItemType::Jian, 2, 9, 4), {MakeRef<Mat>(eItemType::LianQiMat, 0, 3, 2)},
                            items);
       },
       6014, "ForgeItemFreely", R"({"yp":"101^2^9^1","ms":"501^0^3^2"})", true},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.what);
    Sent sent = SendOne(c.send);
    EXPECT_EQ(sent.type, c.type);
    EXPECT_EQ(sent.name, c.name);
    EXPECT_EQ(sent.body, c.body);
    EXPECT_EQ(sent.panel, c.panel);
  }
}

// The quest type decides the form here: for SubmitItem the total of 5 is left out and the kind is
// 2, even though the quest is not finished directly.
TEST_F(RequestsTest, AnItemQuestSendsOnlyItsIdAndKind) {
  auto quest = MakeRef<QuestData>();
  quest->_id = 13;
  quest->_type = eQuestType::SubmitItem;
  quest->_total_progress = 5;
  Sent sent = SendOne([&](CloudSave& c) { c.SubmitQuest(quest, false, {}, {}, false); });
  EXPECT_EQ(sent.body, R"({"v":"13_2"})");
}

TEST_F(RequestsTest, TheGoddessStatueIsRefusedBeforeAnythingIsSent) {
  CloudSave& cloud = CloudSave::Instance();
  cloud._sending_queue.clear();
  int calls = 0;
  // One refused list drops all of its entries: {7, 2, 3} is not sent here, though the same values
  // go through on their own below.
  cloud.SendUnitToAreaPoint({{7, 2, 3}, {8, 2, 1}}, OnActionOver::Keyed([&](int32_t) { ++calls; }));
  EXPECT_TRUE(cloud._sending_queue.empty());
  // The refusal happens before the panel is shown, so no stamp is left that a reply would have to
  // clear.
  EXPECT_TRUE(block->_waiting_stamp.empty());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "shennvxiang invalid"));
  log.Clear();
  Sent sent = SendOne([](CloudSave& c) { c.SendUnitToAreaPoint(7, 2, 3, {}); });
  EXPECT_EQ(sent.body, R"({"ls":"7^2^3"})");
  // The refusal does not run the callback either, so a caller that waits for it hears nothing.
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace brevink
