#include "game/core/core_scripts.hpp"

#include <gtest/gtest.h>

#include <any>
#include <boost/json.hpp>
#include <string>

#include "game/core/event_dispatcher.hpp"
#include "game/core/event_message.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "game/core/utils.hpp"
#include "platform/base/error.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

/// A record with a described time stamp.
struct Stamped {
  static void Describe(Type<Stamped>& type) { type.Field("_time", &Stamped::_time); }
  UnixTimeStamp _time;
};

class CoreScriptsTest : public ScriptProbe<EngineFixture> {
 protected:
  CoreScriptsTest() { RegisterCoreScripts(Host()); }
};

TEST_F(CoreScriptsTest, ScriptsKeepSettingsInTheAccountsStoreAndTheDeviceWideOne) {
  MyPlayerPrefs::SetUid(1234);
  Host().Run(R"(MyPlayerPrefs.UserInstance():SetInt("battle_speed_up", 2)
                MyPlayerPrefs.GlobalInstance():SetString("login_token", "t")
                MyPlayerPrefs.Save())",
             "probe");
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetInt("uid_1234.battle_speed_up"), 2);
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetString("login_token"), "t");
  EXPECT_EQ(Reported(R"(local user = MyPlayerPrefs.UserInstance()
                        Report(user:GetInt("battle_speed_up") .. "/" .. user:GetInt("absent") .. "/" ..
                               user:GetInt("absent", 7) .. "/[" .. user:GetString("absent") .. "]/" ..
                               tostring(MyPlayerPrefs.GlobalInstance():HasKey("battle_speed_up"))))"),
            "2/0/7/[]/false");
}

TEST_F(CoreScriptsTest, NumberTextAndIdentityHelpersAnswerScriptsAsTheyAnswerTheClient) {
  struct Case {
    const char* expression;
    const char* expected;
  };
  const Case cases[] = {
      {R"(AnyRadixConvert.x2h(" zz ", 62))", "3843"},
      {"ScaledInteger.ConvertToPercent(2500)", "25.0"},
      {R"(Utils.ToString1(2.5) .. Utils.ToString1(2.0))", "2.52"},
      {"table.concat(Utils.ConvertTotalSecondsToHMS(3725), ':')", "1:2:5"},
      {R"(table.concat(Utils.GetBytesFromHexString("0aFf"), ','))", "10,255"},
      {R"(Utils.MaskMobilePhoneNumber("13812345678"))", "138*****678"},
      {R"(tostring(Utils.CheckIdCardLast8("0231123X")))", "true"},
      {R"(tostring(Utils.IsChinese("〇")) .. tostring(Utils.IsDigit("a")) .. tostring(Utils.IsLetter("a")))",
       "truefalsetrue"},
      {"Utils.GetLingQiTypeFromLingGen(3)", "7"},
      {"UnixTimeStamp.ToLocalDateTime(0, 8).hour", "8"},
      {"UnixTimeStamp.FromLocalDateTime(UnixTimeStamp.ToLocalDateTime(86399, 8), 8)", "86399"},
      {"Utils.GetStringFromDateTime({year = 2023, month = 2, day = 1, hour = 7}, false)", "2023-02-01 07:00:00"},
      {R"(UnixTimeStamp.TryParse("12") - UnixTimeStamp.TryParse(" 2"))", "10"},
      {R"(UnixTimeStamp.TryParse(""))", "nil"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Reported("Report(tostring(" + std::string(c.expression) + "))"), c.expected) << c.expression;
  }
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(CoreScriptsTest, ScriptsSetTheBenchSwitchesAndRunRoutinesOnTheUtilityComponent) {
  Handle<TestBed> bench = engine.CreateObject("bench")->AddComponent<TestBed>();
  engine.CreateObject("utils")->AddComponent<Utils>();
  Host().Run(R"(TestBed.Instance()._online_or_offline = false
                Utils.StartRoutine_(function()
                  coroutine.yield(Wait.Seconds(0.5))
                  Report("waited")
                end))",
             "probe");
  EXPECT_FALSE(bench->_online_or_offline);
  EXPECT_TRUE(reported.empty());
  StepSeconds(1);
  EXPECT_EQ(reported, "waited");
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(CoreScriptsTest, ScriptsSubscribeToEventsAndPostPooledMessages) {
  Handle<EventDispatcher> dispatcher = engine.CreateObject("events")->AddComponent<EventDispatcher>();
  dispatcher->StartAsyncListener();
  Host().Run(R"(function OnDoor(msg)
                  assert(EventMessage.Check(msg, "gold"))
                  Report(EventMessage.EventType(msg) .. "/" .. msg._int_value .. "/" .. msg._string_value .. "/" ..
                         EventMessage.AsInt(msg))
                end
                EventDispatcher.Subscribe("door", OnDoor))",
             "probe");
  EventMessagePtr from_client = EventMessage::Get("door", "east", 3, {});
  from_client->Set("gold", int32_t{40});
  dispatcher->PostSync(from_client);
  EXPECT_EQ(reported, "door/3/east/40");

  std::string seen;
  dispatcher->Subscribe("chest", EventDispatcher::Handler::Keyed(
                                     [&seen](EventMessage& msg) {
                                       msg.Check("opened");
                                       seen = msg._string_value + "/" + std::to_string(msg.AsBool());
                                     },
                                     &seen, "chest"));
  Host().Run(R"(local msg = EventMessage.Get("chest", "c-1", 0)
                EventMessage.Set(msg, "opened", true)
                EventDispatcher.Post(msg)
                EventDispatcher.UnSubscribe("door", OnDoor))",
             "probe");
  EXPECT_TRUE(seen.empty());  // posted: it waits for the dispatcher's next frame
  StepFrames(1);
  EXPECT_EQ(seen, "c-1/1");
  reported.clear();
  dispatcher->PostSync(EventMessage::Get("door", "west", 1, {}));
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(CoreScriptsTest, AScriptPostsActionsAndMessagesThatCarryTheirSender) {
  Handle<EventDispatcher> dispatcher = engine.CreateObject("events")->AddComponent<EventDispatcher>();
  dispatcher->StartAsyncListener();
  Host().Run(R"(order = ""
                function OnBell(msg) order = order .. "event " .. tostring(msg._sender and msg._sender.name) .. ";" end
                EventDispatcher.Subscribe("bell", OnBell)
                local msg = EventMessage.Get("bell", "", 0)
                msg._sender = {name = "tower"}
                EventDispatcher.Post(msg)
                EventDispatcher.Post(function() order = order .. "action;" end))",
             "probe");
  // The action runs before the event posted in the same frame.
  StepFrames(3);
  EXPECT_EQ(Reported("Report(order)"), "action;event tower;");

  Host().Run(R"(function OnGong(msg) seen = tostring(msg._sender) end
                EventDispatcher.Subscribe("gong", OnGong))",
             "probe");
  Handle<GameObject> ringer(engine.CreateObject("ringer"));
  dispatcher->PostSync(EventMessage::Get("gong", ringer));
  EXPECT_EQ(Reported("Report(seen)"), "GameObject");
  dispatcher->PostSync(EventMessage::Get("gong", std::any()));
  EXPECT_EQ(Reported("Report(seen)"), "nil");
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(CoreScriptsTest, ADescribedTimeStampLoadsAndCrossesAsItsSeconds) {
  auto stamped = MakeRef<Stamped>();
  LoadContext context;
  TypeOf<Stamped>().LoadFields(stamped.Get(), boost::json::parse(R"({"_time": 1700000000})").as_object(), context);
  EXPECT_EQ(stamped->_time.Value, 1700000000);
  EXPECT_THROW(
      TypeOf<Stamped>().LoadFields(stamped.Get(), boost::json::parse(R"({"_time": "soon"})").as_object(), context),
      ParseError);

  Host().Function("Stamped", [stamped] { return stamped; });
  EXPECT_EQ(Reported("local s = Stamped() s._time = s._time + 60 Report(tostring(s._time))"), "1700000060");
  EXPECT_EQ(stamped->_time.Value, 1700000060);
}

}  // namespace
}  // namespace brevink
