// EventMessage: what the event dispatcher carries — an event type, a free integer, text and sender, and a
// keyed payload. Messages come only from the engine's pool and go back to it after they are published,
// so a handler must not keep one.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/object_pool.hpp"

namespace brevink {

class Engine;
class EventMessage;
template <class T>
class Type;

using EventMessagePtr = std::shared_ptr<EventMessage>;

class EventMessage : public std::enable_shared_from_this<EventMessage> {
 public:
  using Pool = ObjectPool<EventMessage>;

  /// The fields that scripts read and write.
  static void Describe(Type<EventMessage>& type);

  /// A pooled message as it is; it may still carry the event type of its previous use.
  static EventMessagePtr Get();
  static EventMessagePtr Get(std::string event_type, std::any sender);
  static EventMessagePtr Get(std::string event_type, std::string string_value, std::int32_t int_value, std::any sender);
  /// The running engine's pool of messages.
  static Pool& GetPool();

  /// Back to the pool, reset.
  void Release();

  /// When the payload has `key`, makes its value `Current` and answers true.
  bool Check(std::string_view key);
  // `Current` read as one exact type; another type raises ArgumentError, an empty one NullReferenceError
  // (AsString gives none instead).
  std::int32_t AsInt() const;
  std::optional<std::string> AsString() const;
  float AsFloat() const;
  bool AsBool() const;
  std::int64_t AsLong() const;
  const std::any& Current() const { return _current; }

  const std::string& EventType() const { return _event_type; }

  // The keyed payload.
  void Set(std::string key, std::any value) { _payload[std::move(key)] = std::move(value); }
  bool ContainsKey(std::string_view key) const { return _payload.find(std::string(key)) != _payload.end(); }
  bool Remove(std::string_view key) { return _payload.erase(std::string(key)) > 0; }
  std::size_t Count() const { return _payload.size(); }
  const std::unordered_map<std::string, std::any>& Payload() const { return _payload; }

  std::string _event_type;
  std::int32_t _int_value = 0;
  std::string _string_value;
  std::any _sender;

 private:
  friend struct EventMessagePool;
  EventMessage() = default;
  template <class T>
  T CurrentAs(const char* type_name) const;

  std::unordered_map<std::string, std::any> _payload;
  std::any _current;
};

}  // namespace brevink
