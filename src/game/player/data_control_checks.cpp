// The server clock, the stamina check, the minors' play-time check and the local store of DataControl.
#include <cmath>

#include <fmt/format.h>
#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed.hpp"
#include "game/player/data_control.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/progression/calendar_tables.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

namespace {

constexpr float kTiLiCheckMargin = 3.0f;  // seconds after the tick, so that the server has added it
constexpr float kPollSeconds = 1.0f;
constexpr int32_t kMinorsFromHour = 20;
constexpr int32_t kMinorsToHour = 21;

/// Midnight of 2022-01-01 UTC, from which the game channel counts its time.
constexpr int64_t kEpoch2022 = 1640995200;

float UnscaledNow() { return Engine::Current().Time().UnscaledTime(); }

bool IsMinor(eRealNameIdentityState state) {
  return state == eRealNameIdentityState::Limit_0_8 || state == eRealNameIdentityState::Limit_8_16 ||
         state == eRealNameIdentityState::Limit_16_18;
}

}  // namespace

// Adds the whole seconds of unscaled engine time since the last sync to the server stamp taken
// then. With a stamp of 1000 taken at local 5.0, a call at 12.9 gives 1007.
int64_t DataControl::GetCurrentTime() const {
  double elapsed = static_cast<double>(UnscaledNow()) - static_cast<double>(_account._local_time);
  Handle<TestBed> test_bed = TestBed::Instance();
  // This branch has no clamp, so a negative test offset can move the clock back before the stamp.
  // A negative difference counts as an error only when the offset is off.
  if (test_bed && test_bed->_test_server_time_offset_enabled) {
    elapsed += static_cast<double>(test_bed->ServerTimeOffsetSeconds());
  } else if (elapsed < 0) {
    LogError("fatal error: unscaledTime goes back.");
    elapsed = 0;
  }
  return _account._remote_timestamp.Value + static_cast<int64_t>(std::trunc(elapsed));
}

// For p = 86400000 and a server offset of 8 hours the stamp is 1640995200 + 86400 - 28800 =
// 1641052800, which is midnight of 2022-01-02 in that zone.
void DataControl::UpdateCurrentTime(int64_t p) {
  constexpr int64_t kSecondsPerHour = 3600;
  // Milliseconds since midnight of 2022-01-01 in the server's zone, so the zone's offset comes off.
  _account._remote_timestamp =
      UnixTimeStamp(kEpoch2022 + p / 1000 - kSecondsPerHour * player_links::ServerOffsetHours());
  // Taken together with the stamp: GetCurrentTime measures from this moment, so changing one
  // without the other shifts the clock.
  _account._local_time = UnscaledNow();
}

// Takes Unix milliseconds, which are already UTC, so neither the 2022 base nor the zone offset
// applies as it does in UpdateCurrentTime.
void DataControl::UpdateCurrentTimeByServerTimestamp(int64_t tms) {
  _account._remote_timestamp = UnixTimeStamp(tms / 1000);
  _account._local_time = UnscaledNow();
}

void DataControl::SetTiLi(const TiLiData& tili) {
  // The amount is kept twice, in _tili and in _tili_value, which IsTiLiFull reads. Both are
  // written before the dialogs refresh, so that they don't draw the old amount.
  _account._tili->CopyFrom(tili);
  _account._tili_value.SetValue(tili._value);
  TriggerRefreshByTiLi();
}

bool DataControl::IsTiLiFull() const {
  // An amount above the automatic maximum also counts as full.
  return _account._tili_value.Value() >= GlobalBuyTiLiTable::MaxAutoGenerateTiLi();
}

void DataControl::TriggerRefreshByTiLi() {
  if (Ref<TiLiDlg> dialog = TiLiDlg::Instance()) dialog->Refresh();
  if (Ref<FuBenDlg> dialog = FuBenDlg::Instance()) dialog->RefreshByTiLi();
  if (Ref<FuBenShouHuoDlg> dialog = FuBenShouHuoDlg::Instance()) dialog->RefreshByTiLi();
  if (Ref<DaZuoXiuXingDlg> dialog = DaZuoXiuXingDlg::Instance()) dialog->OnTiLiValueChanged();
}

// Schedules the next stamina request. It is also the callback of that request, so each successful
// reply sets up the following wait, while a non-zero error code returns without scheduling one.
void DataControl::CheckTiLiData(int32_t error_code) {
  if (error_code != 0) return;
  int32_t difference = static_cast<int32_t>(_account._tili->_next_update_timestamp.Value - GetCurrentTime());
  // A tick due in 120 seconds gives a wait of 123; one that is already overdue gives just the
  // margin of 3.
  float delay = difference < 0 ? kTiLiCheckMargin : static_cast<float>(difference) + kTiLiCheckMargin;
  // Replaces a wait that is still pending, so repeated calls don't pile up requests.
  if (_check_tili_coroutine) StopRoutine(_check_tili_coroutine);
  _check_tili_coroutine = StartRoutine(CheckTiLiAsync(delay));
}

Routine DataControl::CheckTiLiAsync(float delay_seconds) {
  co_await RealSeconds(delay_seconds);
  while (!player_links::IsWebSocketOpen()) co_await RealSeconds(kPollSeconds);
  // Cleared before the request, because the callback CheckTiLiData stops whatever routine this
  // handle still names, and this one is about to end by itself.
  _check_tili_coroutine = {};
  player_links::GetTiLiData(OnActionOver::Bind(Handle<DataControl>(this), &DataControl::CheckTiLiData));
}

// Ends an earlier loop first, so a second call doesn't leave two running, and a player who is no
// longer a minor loses the old one even when no new loop starts.
void DataControl::StartFangChenMiCheck() {
  StopFangChenMiCheck();
  Handle<TestBed> test_bed = TestBed::Instance();
  bool forced = test_bed && test_bed->_force_enable_fang_chen_mi_check_loop;
  // The test switch starts the loop for any identity state, but the loop's own check still lets
  // Full and None pass.
  if (!IsMinor(_account._real_name_state) && !forced) {
    LogInfo("skip fang chen mi check loop.");
    return;
  }
  _check_fang_chen_mi_coroutine = StartRoutine(FangChenMiCheckLoop());
  LogInfo("fang chen mi check loop is started.");
}

void DataControl::StopFangChenMiCheck() {
  if (_check_fang_chen_mi_coroutine) StopRoutine(_check_fang_chen_mi_coroutine);
  _check_fang_chen_mi_coroutine = {};
}

Routine DataControl::FangChenMiCheckLoop() {
  // The wait comes first, so the first check runs one second after the start. The loop goes on
  // while play is allowed and ends at the first refusal.
  do {
    co_await RealSeconds(kPollSeconds);
  } while (CheckUnderAgeFangChenMiGameTimeLimit());
  LogInfo("client FangChenMi check result: not pass.");
  // Cleared before the error is handled, so a later StopFangChenMiCheck doesn't try to stop a
  // routine that has finished.
  _check_fang_chen_mi_coroutine = {};
  player_links::HandleError_UnderAgeGameTimeLimit();
}

// True means that play may go on. Without an account id of at least 1, or with the state Full or
// None, the hours are not looked at.
bool DataControl::CheckUnderAgeFangChenMiGameTimeLimit() const {
  const eRealNameIdentityState state = _account._real_name_state;
  if (_account._id < 1 || state == eRealNameIdentityState::Full || state == eRealNameIdentityState::None) return true;
  // Uses the server's clock and zone, so the device's own time settings don't move the allowed
  // hour.
  return IsUnderAgeGameTime(UnixTimeStamp(GetCurrentTime()).ToLocalDateTime(player_links::ServerOffsetHours()));
}

bool DataControl::IsUnderAgeGameTime(const DateTime& t) {
  if (!IsUnderAgeGameDay(t)) return false;
  const DateTime from = t.Date() + TimeSpan::Make(0, kMinorsFromHour, 0, 0);
  const DateTime to = t.Date() + TimeSpan::Make(0, kMinorsToHour, 0, 0);
  // Both ends count: 20:00:00 and 21:00:00 are allowed, 21:00:01 is not.
  return from <= t && t <= to;
}

bool DataControl::IsUnderAgeGameDay(const DateTime& t) {
  switch (t.DayOfWeek()) {
    case eDayOfWeek::Friday:
    case eDayOfWeek::Saturday:
    case eDayOfWeek::Sunday: return true;
    // Monday to Thursday are allowed only when the holiday table lists the date.
    default: return GlobalOfficialHolidayTable::Instance().IsHoliday(t);
  }
}

std::string DataControl::ReadString(const std::string& key, const std::string& default_value, bool) {
  return MyPlayerPrefs::GlobalInstance().GetString(key, default_value);
}
void DataControl::WriteString(const std::string& key, const std::string& value, bool) {
  MyPlayerPrefs::GlobalInstance().SetString(key, value);
}
double DataControl::ReadDouble(const std::string& key, double default_value, bool) {
  double value = default_value;
  std::string text = MyPlayerPrefs::GlobalInstance().GetString(key);
  // Doubles are stored as text. A missing key or text that does not parse gives the default.
  return MyPlayerPrefs::GlobalInstance().HasKey(key) && TryParseDouble(text, value) ? value : default_value;
}
void DataControl::WriteDouble(const std::string& key, double value, bool) {
  // The "{}" format writes the shortest text that reads back as the same double, so no precision
  // is lost.
  MyPlayerPrefs::GlobalInstance().SetString(key, fmt::format("{}", value));
}
int32_t DataControl::ReadInt(const std::string& key, int32_t default_value, bool) {
  return MyPlayerPrefs::GlobalInstance().GetInt(key, default_value);
}
void DataControl::WriteInt(const std::string& key, int32_t value, bool) {
  MyPlayerPrefs::GlobalInstance().SetInt(key, value);
}
int64_t DataControl::ReadLong(const std::string& key, int64_t default_value, bool) {
  int64_t value = default_value;
  std::string text = MyPlayerPrefs::GlobalInstance().GetString(key);
  return MyPlayerPrefs::GlobalInstance().HasKey(key) && TryParseInt64(text, value) ? value : default_value;
}
void DataControl::WriteLong(const std::string& key, int64_t value, bool) {
  // Written as decimal text, which keeps all 64 bits; ReadLong parses it back.
  MyPlayerPrefs::GlobalInstance().SetString(key, std::to_string(value));
}
float DataControl::ReadFloat(const std::string& key, float default_value, bool) {
  return MyPlayerPrefs::GlobalInstance().GetFloat(key, default_value);
}
void DataControl::WriteFloat(const std::string& key, float value, bool) {
  MyPlayerPrefs::GlobalInstance().SetFloat(key, value);
}
void DataControl::DeleteKey(const std::string& key, bool) { MyPlayerPrefs::GlobalInstance().DeleteKey(key); }
bool DataControl::HasKey(const std::string& key, bool) { return MyPlayerPrefs::GlobalInstance().HasKey(key); }

}  // namespace brevink
