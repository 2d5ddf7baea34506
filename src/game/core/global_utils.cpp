/*
 * Computes a sortable date number and fetches a date over HTTP as JSON. `GetTime` runs as a
 * routine that suspends until the request ends, then writes into the date object it shares with
 * the caller.
 */
#include "game/core/global_utils.hpp"

#include <memory>
#include <optional>

#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/net/http.hpp"
#include "platform/net/net_service.hpp"

namespace brevink {

namespace {

/// Field `key` when it is an integer that fits a 32-bit int.
std::optional<std::int32_t> DateField(const boost::json::value& reply, std::string_view key) {
  const boost::json::value* field = FindField(reply, key);
  if (!field) return std::nullopt;
  // JSON integers come in a signed and an unsigned kind, and both are accepted when in range. Text
  // and fractional numbers give none.
  if (field->is_int64()) {
    const std::int64_t value = field->get_int64();
    if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<std::int32_t>(value);
  } else if (field->is_uint64()) {
    if (field->get_uint64() <= static_cast<std::uint64_t>(INT32_MAX))
      return static_cast<std::int32_t>(field->get_uint64());
  }
  return std::nullopt;
}

}  // namespace

// 372 is 12 × 31, so months and years never overlap: 2024-01-31 gives 752990 and 2024-02-01 gives
// 752991. Gaps appear after shorter months, so differences are not day counts.
std::int32_t GlobalUtils::GetDay(std::int32_t year, std::int32_t month, std::int32_t day) {
  return year * 372 + month * 31 + day;
}

void GlobalUtils::ShareToWechat(bool /*fromTitleScene*/) {}

Routine GlobalUtils::GetTime(Ref<SelfDate> svr_time) {
  // Done before anything can fail, so every early return below leaves no old date behind.
  svr_time->Reset();
  LogInfo("开始请求服务器");
  Engine& engine = Engine::Current();
  const std::string address = engine.Service<TimePageSetting>()._host + kTimePagePath;
  // Dropping the request, also when this routine is stopped, aborts it.
  auto request = MakeRef<HttpRequest>(engine.Service<NetService>(), eHttpMethod::Get, address);
  request->Send();
  co_await WaitFor(request);
  const HttpResponse& response = request->Response();
  if (!response.received || response.status < 200 || response.status >= 300) co_return;
  const JsonParseResult reply = ParseJson(response.body);
  if (!reply.value) co_return;
  const auto year = DateField(*reply.value, "year");
  const auto month = DateField(*reply.value, "month");
  const auto day = DateField(*reply.value, "day");
  // All three fields are checked before the first is stored, so a partial date is never written.
  if (!year || !month || !day) co_return;
  svr_time->year = *year;
  svr_time->month = *month;
  svr_time->day = *day;
}

}  // namespace brevink
