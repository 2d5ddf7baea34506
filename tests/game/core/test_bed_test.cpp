/*
 * Checks the developer's test bench: which of its settings survive outside the editor, what its
 * commands do, and how its clock and time offset are worked out. Benches are either built from a
 * scene text or added to an empty object. The reset happens while the scene is being built, but
 * the time scale reaches the engine only with the first frame, so the editor flag is set before
 * building and frames are stepped afterwards. Further tests cover the frame rate label, the time
 * scale tester and the life cycle detector. The tests that write settings and files run on an
 * engine with its own temporary folder.
 */
#include "game/core/test_bed.hpp"

#include "game/progression/fulu_manager.hpp"

#include "game/server/cloud_save.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/battle/battle_manager.hpp"
#include "game/core/my_encrpt.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed_diagnostics.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "platform/base/files.hpp"
#include "platform/engine/resources.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// A scene as a developer left it: online play off, lag, cheats, and the values the reset leaves alone.
constexpr std::string_view kDevelopmentScene = R"({"name": "Start", "components": [{"type": "TestBed",
    "_online_or_offline": false, "_simulate_network_lag": 5, "_freeze_hp": true, "_time_scale": 3,
    "_make_damage_multi": 4, "_add_battle_hp": 900, "_test_login_status": 2, "_test_calendar": true,
    "_network_error_code": 7, "_test_server_time_offset_negative": true, "_test_server_time_offset_days": 1,
    "_offset_screen_gap_top": 30, "_add_dynamic_object_clock_hours": 6, "_repeat_get_map_asset_enabled": true,
    "_add_hudun_to_enemy_type_on_battle_begin": "Huo", "_add_hudun_to_enemy_value_on_battle_begin": 500,
    "_story_id": "s1"}]})";

class TestBedTest : public EngineFixture {
 protected:
  // Builds live objects from the text and returns the bench on the root object. With true as the
  // last argument, BuildObjects makes a prototype for copying instead.
  Handle<TestBed> Build(std::string_view scene) {
    GameObject& root = BuildObjects(engine, boost::json::parse(scene), "start", false);
    return root.GetComponent<TestBed>();
  }
  Handle<TestBed> AddBench() { return engine.CreateObject("TestBed")->AddComponent<TestBed>(); }
};

TEST_F(TestBedTest, OutsideTheEditorTheSwitchesAreResetButTheShieldsStay) {
  // This must come before Build: the checks below run without a single frame, so the reset has
  // already been decided by then.
  engine.App().SetEditor(false);
  Handle<TestBed> bench = Build(kDevelopmentScene);

  EXPECT_EQ(TestBed::Instance(), bench);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "TestBed.ResetToOrigin on non-editor environment."));
  EXPECT_TRUE(bench->_online_or_offline);
  EXPECT_EQ(bench->_simulate_network_lag, 0);
  EXPECT_FALSE(bench->_freeze_hp);
  EXPECT_FALSE(bench->_test_calendar);
  EXPECT_EQ(bench->_time_scale, 1);
  EXPECT_EQ(bench->_make_damage_multi, 1);
  EXPECT_EQ(bench->_add_battle_hp, 0);
  EXPECT_EQ(bench->_test_login_status, 0);
  // Kept: they act only with a switch that the reset cleared, or only in the editor.
  EXPECT_EQ(bench->_network_error_code, 7);
  EXPECT_TRUE(bench->_test_server_time_offset_negative);
  EXPECT_EQ(bench->_offset_screen_gap_top, 30);
  EXPECT_EQ(bench->_add_dynamic_object_clock_hours, 6);
  EXPECT_TRUE(bench->_repeat_get_map_asset_enabled);
  EXPECT_EQ(bench->_story_id, "s1");
  // Kept in every build: a shipped scene with a shield value gives every enemy that shield.
  EXPECT_EQ(bench->_add_hudun_to_enemy_type_on_battle_begin, eUnitWuXingType::Huo);
  EXPECT_EQ(bench->_add_hudun_to_enemy_value_on_battle_begin, 500);

  // The scene asked for a scale of 3. The first frame applies the value left by the reset, so the
  // engine stays at 1.
  StepFrames(1);
  EXPECT_EQ(engine.Time().TimeScale(), 1);
}

TEST_F(TestBedTest, InTheEditorTheSceneValuesHoldAndTheTimeScaleIsApplied) {
  engine.App().SetEditor(true);
  Handle<TestBed> bench = Build(kDevelopmentScene);

  EXPECT_FALSE(log.Contains(eLogLevel::Info, "ResetToOrigin"));
  EXPECT_FALSE(bench->_online_or_offline);
  EXPECT_EQ(bench->_simulate_network_lag, 5);
  EXPECT_TRUE(bench->_freeze_hp);
  // The bench holds 3 already, but the engine keeps 1 until the first frame has run.
  EXPECT_EQ(engine.Time().TimeScale(), 1);
  StepFrames(1);
  EXPECT_EQ(engine.Time().TimeScale(), 3);

  bench->_time_scale = 0.5f;
  // After the first frame a changed field is passed on by this command.
  bench->RefreshTimeScale();
  EXPECT_EQ(engine.Time().TimeScale(), 0.5f);

  bench->ResetToOrigin();  // the command resets without the log line
  EXPECT_TRUE(bench->_online_or_offline);
  EXPECT_EQ(bench->_simulate_network_lag, 0);
  EXPECT_FALSE(log.Contains(eLogLevel::Info, "ResetToOrigin"));
}

TEST_F(TestBedTest, ANewBenchHasTheDocumentedDefaults) {
  // Outside the editor the reset would turn the lag of 5 into 0 before it could be checked.
  engine.App().SetEditor(true);
  Handle<TestBed> bench = AddBench();
  EXPECT_TRUE(bench->_online_or_offline);
  EXPECT_EQ(bench->_simulate_network_lag, 5);
  EXPECT_EQ(bench->_chest_id, 2);
  EXPECT_EQ(bench->_offset_screen_gap_top, 100);
  EXPECT_EQ(bench->_offset_screen_gap_bottom, 80);
  EXPECT_EQ(bench->_repeat_get_map_asset_cd, 1);
  EXPECT_TRUE(bench->_access_token.empty());
}

TEST_F(TestBedTest, ABenchInsideATemplateDoesNotTakeOverTheInstance) {
  Handle<TestBed> bench = AddBench();
  // The prototype holds a bench too, but making it must not replace the live bench as the
  // instance.
  GameObject& prototype = BuildObjects(engine, boost::json::parse(kDevelopmentScene), "template", true);
  EXPECT_EQ(TestBed::Instance(), bench);

  Handle<GameObject> copy = engine.Instantiate(prototype);
  EXPECT_EQ(TestBed::Instance(), copy->GetComponent<TestBed>());  // a live copy is the newest bench
}

TEST_F(TestBedTest, ClockTextsReadMissingOrBadPartsAsZero) {
  struct Case {
    std::string_view text;
    int32_t hours, minutes, seconds;
  };
  // A part keeps its place even when it is unreadable: "7:xx:5" is 7 hours, 0 minutes and 5
  // seconds. Blanks around a number are ignored, and so is a fourth part.
  const Case cases[] = {
      {"7", 7, 0, 0}, {"7:xx:5", 7, 0, 5}, {"", 0, 0, 0}, {"23:59:59:12", 23, 59, 59}, {" 8 :30", 8, 30, 0},
  };
  for (const Case& c : cases) {
    TestBed::ClockTime clock = TestBed::ParseClock(c.text);
    EXPECT_EQ(clock.hours, c.hours) << c.text;
    EXPECT_EQ(clock.minutes, c.minutes) << c.text;
    EXPECT_EQ(clock.seconds, c.seconds) << c.text;
  }
}

TEST_F(TestBedTest, ServerTimeOffsetAddsItsPartsWithItsSign) {
  Handle<TestBed> bench = AddBench();
  bench->_test_server_time_offset_days = 1;
  bench->_test_server_time_offset_negative = true;
  EXPECT_EQ(bench->ServerTimeOffsetSeconds(), -86400);

  bench->_test_server_time_offset_negative = false;
  bench->_test_server_time_offset_hours = 2;
  bench->_test_server_time_offset_minutes = 3;
  bench->_test_server_time_offset_seconds = 4;
  // One day, two hours, three minutes and four seconds make 93784 seconds.
  EXPECT_EQ(bench->ServerTimeOffsetSeconds(), 86400 + 7200 + 180 + 4);

  bench->_test_server_time_offset_days = 4294967295u;  // the largest day count does not wrap
  // The day count is the largest unsigned 32-bit value, so the multiplication has to be done in 64
  // bits. The 7384 are the hours, minutes and seconds still set from above.
  EXPECT_EQ(bench->ServerTimeOffsetSeconds(), 4294967295LL * 86400 + 7384);
}

TEST_F(TestBedTest, CommandsAreReachableByName) {
  Handle<TestBed> bench = AddBench();
  // Commands are found by their text name in the type's method table, so a renamed or unregistered
  // method would show up here and not at compile time.
  const MethodInfo* enter = TypeOf<TestBed>().FindMethod("EnterTestBattle");
  ASSERT_NE(enter, nullptr);
  enter->call(bench.Get(), {});
  // The flag is set although no battle could be found to start.
  EXPECT_TRUE(bench->_is_test_enemy);
  // The test battle asks the scene's battle, which this scene lacks.
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "BattleManager is needed in the scene"));
  log.Clear();
  // These are only looked up, not called.
  for (std::string_view name :
       {"ResetToOrigin", "RefreshTimeScale", "ClearLoginToken", "SetMenPaiName", "EnterLianQi", "TestChest",
        "TestChest2", "LeaveBattleWithWin", "DisconnectToServer", "DecryptFile", "EncryptFile", "TestPlayStory",
        "TestSubmitAchievement", "TestGetAchievementAward", "SetAccessToken", "KillEnemyWithCost", "SetClockHhMmSs"}) {
    EXPECT_NE(TypeOf<TestBed>().FindMethod(name), nullptr) << name;
  }
}

TEST_F(TestBedTest, ServerCommandsQueueTheirRequests) {
  Handle<TestBed> bench = AddBench();
  // The underscore does not reach the server: the request below carries "BlueCloud".
  bench->_test_menpai_name = "Blue_Cloud";
  bench->_achievement_id = 1005;
  bench->_achievement_value = 42;
  CloudSave& cloud = CloudSave::Instance();
  cloud._sending_queue.clear();
  bench->SetMenPaiName();
  bench->TestSubmitAchievement();
  // Asserted, not expected, because the lines below index into the queue.
  ASSERT_EQ(cloud._sending_queue.size(), 2u);
  EXPECT_EQ(cloud._sending_queue[0]->Name(), "SetMenPaiName");
  EXPECT_EQ(boost::json::serialize(cloud._sending_queue[0]->_body), R"({"n":"BlueCloud"})");
  EXPECT_EQ(cloud._sending_queue[1]->Name(), "SubmitAchievement");
  cloud._sending_queue.clear();
  // Without a demon-slaying token in the bag nothing is sent.
  engine.CreateObject("talismans")->AddComponent<FuLuManager>();
  bench->KillEnemyWithCost();
  EXPECT_TRUE(cloud._sending_queue.empty());
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "背包内未找到屠魔令"));
}

TEST_F(TestBedTest, TheClockCommandSetsTheDayClockAndLeavingABattleNeedsOneRunning) {
  Handle<TestBed> bench = AddBench();
  Handle<DynamicObjectManager> day_clock = engine.CreateObject("clock")->AddComponent<DynamicObjectManager>();
  Handle<BattleManager> battle = engine.CreateObject("battle")->AddComponent<BattleManager>();
  bench->_set_clock_hhmmss = "25:30:x";  // a day wraps; a bad part is 0
  ASSERT_TRUE(bench->RunCommand("SetClock"));
  // Hour 25 wraps to hour 1, so the clock stands at 3600 + 1800 = 5400 seconds.
  EXPECT_FLOAT_EQ(day_clock->GetClockInSeconds(), 3600 + 30 * 60);
  // The command is known and so reports success, yet with no battle running it changes nothing and
  // logs no departure.
  ASSERT_TRUE(bench->RunCommand("以胜利方式离开战斗"));
  EXPECT_EQ(battle->GetBattleState(), BattleManager::eState::OutOfBattle);
  EXPECT_FALSE(log.Contains(eLogLevel::Info, "leave battle"));
}

TEST_F(TestBedTest, TheFrameRateLabelShowsOneFrameEachInterval) {
  Handle<ShowFps> fps = AddFilled<ShowFps>(*engine.CreateObject("Fps"));
  engine.Time().SetTimeScale(3);  // real time counts
  engine.Step(0.04f);
  // 1 / 0.04 s is 25. Measured in game time at scale 3 the frame would last 0.12 s and show about
  // 8.3.
  EXPECT_EQ(fps->_fps_lb->Text(), "25.0");
  engine.Step(0.5f);
  EXPECT_EQ(fps->_fps_lb->Text(), "25.0");
  engine.Step(0.3f);
  engine.Step(0.25f);
  // The rate is that of the latest frame alone, 1 / 0.25 s, not a mean: the last three frames took
  // 1.05 s together, which would average to about 2.9.
  EXPECT_EQ(fps->_fps_lb->Text(), "4.0");
}

TEST_F(TestBedTest, TheTimeScaleTesterRecordsUntilItsLateFrameCountAndRestoresTheScale) {
  engine.Time().SetTimeScale(1.5f);
  // The first argument is the number of late frames to record, the second the time scale, which is
  // set at once.
  Handle<TimeScaleTester> tester = TimeScaleTester::CreateTester(3, 0.5f);
  EXPECT_EQ(tester->Object().Name(), "TimeScaleTester");
  EXPECT_EQ(engine.Time().TimeScale(), 0.5f);
  // Two frames more than the tester records. After the third it switches its object off and puts
  // back the scale of 1.5 that it found.
  StepFrames(5, 0.1f);
  EXPECT_EQ(tester->_late_updates.size(), 3u);
  EXPECT_EQ(tester->_updates.size(), 3u);
  // A frame of 0.1 s at scale 0.5 is 0.05 s of game time.
  EXPECT_FLOAT_EQ(tester->_updates[0]._delta_time, 0.05f);
  EXPECT_FALSE(tester->Object().ActiveSelf());
  EXPECT_EQ(engine.Time().TimeScale(), 1.5f);
}

TEST_F(TestBedTest, TheTimeScaleTesterRecordsFixedStepsAndSetsAndRestoresTheScaleOnDemand) {
  engine.Time().SetFixedDeltaTime(0.02f);
  // A limit of 100 keeps the tester recording for the whole test.
  Handle<TimeScaleTester> tester = TimeScaleTester::CreateTester(100, 0.5f);
  tester->SetTimeScale(4);
  EXPECT_EQ(engine.Time().TimeScale(), 4);
  tester->RestoreTimeScale();
  // Restoring on demand goes back to the tester's own scale, not to the one in force before it was
  // made.
  EXPECT_EQ(engine.Time().TimeScale(), 0.5f);

  StepFrames(1, 0.1f);  // 0.05 s of game time: two fixed steps of 0.02 s
  EXPECT_EQ(tester->_fixed_updates.size(), 2u);
  EXPECT_EQ(tester->_updates.size(), 1u);
  EXPECT_EQ(tester->_late_updates.size(), 1u);
}

TEST_F(TestBedTest, TheLifeCycleDetectorLogsEachHook) {
  Handle<GameObject> object = engine.CreateObject("Detector");
  object->AddComponent<BehaviourLifeCycleDetector>();
  StepFrames(1);
  // The object is only marked here and still gets its second Update; DestroyImmediate would remove
  // it on the spot.
  Destroy(*object);
  StepFrames(1);
  std::vector<std::string> lines;
  for (const LogEntry& entry : log.Entries()) lines.push_back(entry.text);
  // Destroyed at the end of the second frame, after its hooks.
  EXPECT_EQ(lines, (std::vector<std::string>{"OnEnable", "Start", "Update", "Update", "OnDestroy"}));
}

/// An engine whose settings and files lie in a folder of the test's own.
class TestBedFilesTest : public testing::Test {
 protected:
  // The order of these members matters. The engine takes its path from the folder, and the log and
  // the bench need the engine. Destruction runs the other way, so the folder outlives the engine
  // that writes into it.
  TempFolder folder;
  // The options go to the constructor, so the folder for user data must be filled in before the
  // engine is made.
  std::unique_ptr<Engine> engine = [this] {
    EngineOptions options;
    options.user_data = folder.Path() / "user";
    return std::make_unique<Engine>(options);
  }();
  CapturedLog log{engine->Log()};
  Handle<TestBed> bench = engine->CreateObject("TestBed")->AddComponent<TestBed>();
};

TEST_F(TestBedFilesTest, AccessTokenIsStoredAsTheLoginTokenWithStatusZero) {
  const MyPlayerPrefs global = MyPlayerPrefs::GlobalInstance();
  global.SetInt("login_status", 3);
  // With an empty token the command only logs an error: no token is stored and the login status
  // keeps its 3.
  bench->SetAccessToken();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "AccessToken为空"));
  EXPECT_FALSE(global.HasKey("login_token"));
  EXPECT_EQ(global.GetInt("login_status"), 3);

  log.Clear();
  bench->_access_token = "tok-123";
  bench->SetAccessToken();
  EXPECT_EQ(global.GetString("login_token"), "tok-123");
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(global.GetInt("login_status", -1), 0);
  // A login token grants access to an account, so no log line may contain it, not even as part of
  // a longer text.
  for (const LogEntry& entry : log.Entries()) EXPECT_EQ(entry.text.find("tok-123"), std::string::npos);
}

TEST_F(TestBedFilesTest, FilesEncipherAndDecipherBesideThemselves) {
  // The key is set before either command runs, and a refused key ends the test here.
  ASSERT_TRUE(MyEncrpt::SetAssetKey("5a0c3e91d7b2f4086e1a9c53b7d20e4f", "c88cd639987b4e682c5d5f77669937c1"));
  // The text has 14 bytes, not 12, because the Chinese character takes three in UTF-8.
  const std::filesystem::path plain = folder.Write("table.csv", "id,name\n1,剑\n");
  bench->_plain_file_path = plain.string();
  bench->EncryptFile();
  const std::optional<Bytes> cipher = ReadFile(plain.string() + ".encrypted");
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size(), 16u);  // 14 bytes of text and two of padding

  // Under its new name the file no longer ends in ".encrypted". The result shows that ".decrypted"
  // is appended to whatever name is given, with no suffix taken off.
  std::filesystem::rename(plain.string() + ".encrypted", folder.Path() / "table.bin");
  bench->_encrypted_file_path = (folder.Path() / "table.bin").string();
  bench->DecryptFile();
  const std::optional<Bytes> back = ReadFile((folder.Path() / "table.bin.decrypted"));
  ASSERT_TRUE(back);
  EXPECT_EQ(std::string(back->begin(), back->end()), "id,name\n1,剑\n");

  bench->_plain_file_path = (folder.Path() / "missing.csv").string();
  // A missing input file raises an error to the caller instead of leaving an empty result.
  EXPECT_THROW(bench->EncryptFile(), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace brevink
