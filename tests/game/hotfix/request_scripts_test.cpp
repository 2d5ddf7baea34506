/*
 * Runs CloudSave requests from scripts and inspects what lands in the sending queue, without a
 * server. The fixture registers the callback markers and the request functions, a script calls
 * them, and the tests read the queued bodies by their wire keys. Where one request name has
 * several forms, the kinds of the arguments decide which one runs, and a call that fits none or
 * several raises an error and queues nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/hotfix/hotfix_registrations.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/cloud_save_scripts.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

class RequestScriptsTest : public ScriptProbe<EngineFixture> {
 protected:
  RequestScriptsTest() {
    HotFixDelegateHelper::Register(Host());
    RegisterRequestScripts(Host());
  }
  // Returns the message of the ScriptError that the source raises, or "no error" when it runs
  // through, so a missing error fails the text checks with a readable value.
  std::string ErrorOf(std::string_view source) {
    try {
      Host().Run(source, "probe");
    } catch (const ScriptError& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(RequestScriptsTest, AScriptQueuesRequestsWithTheirOwnParametersAndOptionalCallbacks) {
  // A callback may be nil or a function. The last call passes its records as plain tables, which
  // become one string, with ^ inside a record and | between records.
  Host().Run(R"(CloudSave.LockLingShou(5, nil)
                CloudSave.GetShengWangReward(3, function(items) end)
                CloudSave.KillEnemy(12, 4, {{_bag_pos = 7, _count = 2}, {_bag_pos = 9, _count = 1}}, nil))",
             "probe");
  CloudSave& cloud = CloudSave::Instance();
  ASSERT_EQ(cloud._sending_queue.size(), 3u);
  EXPECT_EQ(cloud._sending_queue[0]->_body.at("b").as_int64(), 5);
  EXPECT_EQ(cloud._sending_queue[1]->_body.at("id").as_int64(), 3);
  // Payload records are tables of their fields.
  EXPECT_EQ(cloud._sending_queue[2]->_body.at("ml").as_string(), "7^2|9^1");
  // A parameter of the wrong kind is the script's error; nothing is queued for it.
  EXPECT_THROW(Host().Run("CloudSave.LockLingShou('five', nil)", "probe"), ScriptError);
  // Still the three from the script above, so the arguments are converted before anything is
  // queued.
  EXPECT_EQ(cloud._sending_queue.size(), 3u);
}

TEST_F(RequestScriptsTest, RequestsOfOneNameAreChosenByTheirArguments) {
  // The manager has to exist before the script runs, because the checks below look for the
  // callbacks in its maps.
  auto replies = engine.CreateObject("replies")->AddComponent<NetworkDataManager>();
  // The first argument alone separates a number, a list of numbers and a list of records. The
  // second needs a marker, OnGetItemList or OnActionOver, to tell two function kinds apart; the
  // marker also works around nil.
  Host().Run(R"(CloudSave.GetMapAsset(7, OnGetItemList(function(items) end))
                CloudSave.GetMapAsset({3, 4}, OnActionOver(function(code) end))
                CloudSave.GetMapAsset({{_asset_id = 5, _count = 2}, {_asset_id = 6, _count = 1}}, OnActionOver(nil))
                CloudSave.SendUnitToAreaPoint(1000, 2, 3, nil)
                CloudSave.SendUnitToAreaPoint({{_unit_id = 1001, _area_id = 2, _area_point_id = 4}}, nil))",
             "probe");
  CloudSave& cloud = CloudSave::Instance();
  ASSERT_EQ(cloud._sending_queue.size(), 5u);
  // The three forms share the key "bl": a single id is written bare, ids are joined by commas, and
  // records become id^count, as in "5^2,6^1".
  EXPECT_EQ(cloud._sending_queue[0]->_body.at("bl").as_string(), "7");
  EXPECT_EQ(cloud._sending_queue[1]->_body.at("bl").as_string(), "3,4");
  EXPECT_EQ(cloud._sending_queue[2]->_body.at("bl").as_string(), "5^2,6^1");
  // The three loose numbers and the record form give the same layout, unit^area^point.
  EXPECT_EQ(cloud._sending_queue[3]->_body.at("ls").as_string(), "1000^2^3");
  EXPECT_EQ(cloud._sending_queue[4]->_body.at("ls").as_string(), "1001^2^4");
  // The marked function went to the callback of its own kind.
  EXPECT_TRUE(replies->_get_itemlist_callback.contains(cloud._sending_queue[0]->SessionId()));
  // Callbacks are filed under the session id of their request, so request 0 must be absent from
  // the map of the other kind.
  EXPECT_FALSE(replies->_action_over_callback.contains(cloud._sending_queue[0]->SessionId()));
  EXPECT_TRUE(replies->_action_over_callback.contains(cloud._sending_queue[1]->SessionId()));

  // A plain function fits both callback kinds: the error names every form, and nothing is sent.
  const std::string error = ErrorOf("CloudSave.GetMapAsset(7, function(code) end)");
  EXPECT_NE(error.find("more than one overload takes (number, function)"), std::string::npos) << error;
  EXPECT_NE(error.find("CloudSave.GetMapAsset(asset_id: integer, on_action_over: OnActionOver)"), std::string::npos)
      << error;
  EXPECT_NE(error.find("CloudSave.GetMapAsset(asset_id: integer, on_get_item_list: OnGetItemList)"), std::string::npos)
      << error;
  // A third argument fits no form, which is a different error from the ambiguous call above.
  EXPECT_NE(ErrorOf("CloudSave.GetMapAsset(7, OnActionOver(function(code) end), 1)").find("no overload takes"),
            std::string::npos);
  // Neither failing call added to the five requests queued before.
  EXPECT_EQ(cloud._sending_queue.size(), 5u);
}

}  // namespace
}  // namespace brevink
