// What every request body of the catalogue shares: a message with or without the wait panel, and the
// callback registered before it is queued.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/server/cloud_save.hpp"
#include "platform/base/text.hpp"

namespace brevink::requests {

namespace detail {
inline void AddFields(CloudSave::Message&) {}
template <class Value, class... Rest>
void AddFields(CloudSave::Message& msg, const char* key, Value&& value, Rest&&... rest) {
  msg.AddField(key, std::forward<Value>(value));
  AddFields(msg, std::forward<Rest>(rest)...);
}
}  // namespace detail

/// A request whose body is the `key, value` pairs that follow, in order.
template <class... Fields>
Ref<CloudSave::Message> Prepare(std::string name, int32_t type, bool need_wait_block, Fields&&... fields) {
  static_assert(sizeof...(Fields) % 2 == 0, "fields go in key, value pairs");
  Ref<CloudSave::Message> msg = CloudSave::Instance().PrepareMsg(std::move(name), type, need_wait_block, false);
  detail::AddFields(*msg, std::forward<Fields>(fields)...);
  return msg;
}
/// A request that shows the wait panel with delayed dimming, as most do.
template <class... Fields>
Ref<CloudSave::Message> WithPanel(std::string name, int32_t type, Fields&&... fields) {
  return Prepare(std::move(name), type, true, std::forward<Fields>(fields)...);
}
/// A request that shows no wait panel.
template <class... Fields>
Ref<CloudSave::Message> NoPanel(std::string name, int32_t type, Fields&&... fields) {
  return Prepare(std::move(name), type, false, std::forward<Fields>(fields)...);
}

/// Registers the callback (either kind; an empty one is ignored) and queues the request.
template <class Callback>
void Send(const Ref<CloudSave::Message>& msg, Callback callback) {
  msg->SetCallback(std::move(callback));
  CloudSave::Instance().SendMsg(msg);
}
inline void Send(const Ref<CloudSave::Message>& msg) { CloudSave::Instance().SendMsg(msg); }

/// The numbers joined by `separator`, nothing at either end.
inline std::string JoinNumbers(const std::vector<int32_t>& numbers, std::string_view separator) {
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  for (int32_t number : numbers) texts.push_back(std::to_string(number));
  return Join(texts, separator);
}

/// The text forms of the records joined by `separator`.
template <class Record>
std::string JoinRecords(const std::vector<Record>& records, std::string_view separator) {
  std::vector<std::string> texts;
  texts.reserve(records.size());
  for (const Record& record : records) texts.push_back(record.ToString());
  return Join(texts, separator);
}

}  // namespace brevink::requests
