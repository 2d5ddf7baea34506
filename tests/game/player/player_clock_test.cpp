// The player data's clock and the checks that run on it: when minors may play, who is checked, the
// stamina check, and server time in the server's zone.
#include "game/player/data_control.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/core/test_bed.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/tables/progression/calendar_tables.hpp"

namespace brevink {
namespace {

class PlayerClockTest : public ReplyFixture {
 protected:
  // These templates name the fields of the texts that Apply sends: under id_sh, "5_3" carries 5 in
  // the first field and 3 in the second.
  PlayerClockTest() { SetSchema("id_sh", "uid_lv_nm_bm"); }
};

struct PlayTimeCase {
  DateTime when;
  bool allowed;
};

// The dates keep the two day rules apart: the December Saturday lies outside the holiday, and
// October 6 is a weekday that passes only because the table row covers it. The hour still matters
// on a permitted day, down to the second after 21:00:00.
TEST_F(PlayerClockTest, MinorsPlayFromEightToNineOnWeekendsAndHolidays) {
  WriteTable("OfficialHoliday.csv", "id,begin,end,name\n1,2026-10-1,2026-10-8,National Day\n");
  ASSERT_TRUE(LoadTable<GlobalOfficialHolidayTable>("OfficialHoliday.csv"));
  const PlayTimeCase cases[] = {
      {DateTime(2026, 12, 26, 20, 30, 0), true},  // Saturday
      {DateTime(2026, 12, 26, 21, 0, 0), true},   // the end is included
      {DateTime(2026, 12, 26, 21, 0, 1), false},  {DateTime(2026, 12, 26, 19, 59, 59), false},
      {DateTime(2026, 12, 29, 20, 30, 0), false},  // Tuesday
      {DateTime(2026, 10, 6, 20, 30, 0), true},    // Tuesday of a holiday
      {DateTime(2026, 10, 8, 20, 30, 0), false},   // the holiday's end is excluded (a Thursday)
  };
  for (const PlayTimeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.when.Day() << " " << c.when.Hour() << ":" << c.when.Second());
    EXPECT_EQ(DataControl::IsUnderAgeGameTime(c.when), c.allowed);
  }
}

TEST_F(PlayerClockTest, OnlyMinorsStartThePlayTimeCheck) {
  // The second field decides: 1 leaves the loop unstarted with a log line, 3 starts it.
  Apply({{1, "5_1"}});
  EXPECT_FALSE(data->_check_fang_chen_mi_coroutine);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "skip fang chen mi check loop."));
  Apply({{1, "5_3"}});
  EXPECT_TRUE(data->_check_fang_chen_mi_coroutine);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "fang chen mi check loop is started."));
  data->StopFangChenMiCheck();
  EXPECT_FALSE(data->_check_fang_chen_mi_coroutine);
}

TEST_F(PlayerClockTest, AForcedPlayTimeCheckLetsOnlyAdultsAndTheUnverifiedPlayAtAnyHour) {
  // With this flag on, the loop starts for the states 0 and 1 too, so each verdict comes from the
  // check itself and not from a loop that was skipped.
  engine.CreateObject("TestBed")->AddComponent<TestBed>()->_force_enable_fang_chen_mi_check_loop = true;
  CloudSave::Instance()._settings._server_offset_hours = 0;
  struct Case {
    int32_t state;
    bool passes;
  };
  // A state that names no identity band is checked like a minor's.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{7, false}}) {
    SCOPED_TRACE(c.state);
    // Each case must start with an empty log, because its verdict is read from whether the "not
    // pass" line is there.
    log.Clear();
    Apply({{1, "5_" + std::to_string(c.state)}});
    // The argument counts milliseconds from the start of 2022 in the server's zone: 3 days and 10
    // hours. A weekday morning is closed to minors, so a pass can only come from the state.
    data->UpdateCurrentTime((3 * 86400 + 10 * 3600) * 1000LL);  // Tuesday 2022-01-04 10:00
    ASSERT_TRUE(data->_check_fang_chen_mi_coroutine);
    StepSeconds(1.5f);
    EXPECT_EQ(log.Contains(eLogLevel::Info, "client FangChenMi check result: not pass."), !c.passes);
    data->StopFangChenMiCheck();
  }
  log.Clear();
}

TEST_F(PlayerClockTest, TheStaminaCheckStartsOnlyWithoutAnError) {
  data->CheckTiLiData(7);
  EXPECT_FALSE(data->_check_tili_coroutine);
  data->CheckTiLiData(0);
  // The copied handle follows the first routine, so it turns false once the second call stops that
  // routine and stores a new one.
  RoutineHandle first = data->_check_tili_coroutine;
  EXPECT_TRUE(first);
  data->CheckTiLiData(0);
  EXPECT_FALSE(first);  // replaced
  EXPECT_TRUE(data->_check_tili_coroutine);
  data->OnResetModule();
  EXPECT_FALSE(data->_check_tili_coroutine);
}

TEST_F(PlayerClockTest, TheClockReadsServerTimeInTheServersZoneAndRunsOnRealTime) {
  CloudSave::Instance()._settings._server_offset_hours = 8;
  data->UpdateCurrentTime(1000);
  EXPECT_EQ(data->GetCurrentTime(), 1'640'966'401);  // 2022-01-01 00:00:01 at UTC+8
  // Scaled time now stands still. The clock still goes from second 1 to 3.5, which reads as 3
  // because fractions are dropped.
  engine.Time().SetTimeScale(0);
  StepSeconds(2.5f);
  EXPECT_EQ(data->GetCurrentTime(), 1'640'966'403);
  // This call takes Unix milliseconds, so no zone offset is applied; 999 ms are cut off, not
  // rounded up.
  data->UpdateCurrentTimeByServerTimestamp(1'700'000'000'999);
  EXPECT_EQ(data->GetCurrentTime(), 1'700'000'000);
}

}  // namespace
}  // namespace brevink
