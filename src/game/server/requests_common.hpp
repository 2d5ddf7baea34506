// What every request body of the catalogue shares: a message with or without the wait panel, and the
// callback registered before it is queued.
#pragma once

#include <string>
#include <vector>

#include "game/server/cloud_save.hpp"
#include "platform/base/text.hpp"

namespace brevink::requests {

/// A request that shows the wait panel with delayed dimming, as most do.
inline Ref<CloudSave::Message> WithPanel(std::string name, int32_t type) {
  return CloudSave::Instance().PrepareMsg(std::move(name), type, true, false);
}
/// A request that shows no wait panel.
inline Ref<CloudSave::Message> NoPanel(std::string name, int32_t type) {
  return CloudSave::Instance().PrepareMsg(std::move(name), type, false, false);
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

/// A request whose body is one number under `key`.
template <class Callback>
void OneField(std::string name, int32_t type, const char* key, int32_t value, Callback callback) {
  Ref<CloudSave::Message> msg = WithPanel(std::move(name), type);
  msg->AddField(key, value);
  Send(msg, std::move(callback));
}

}  // namespace brevink::requests
