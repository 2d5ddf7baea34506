/*
 * Keeps event messages in one pool for the running engine and binds them to scripts. The two
 * filling overloads of `Get` build on the plain one and `Release` goes back to the same pool, so
 * all of them need a current engine. `Check` selects a payload value and the `As...` readers then
 * read that selection, so a reader belongs after a `Check` that answered true.
 */
#include "game/core/event_message.hpp"

#include "platform/base/error.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

/// Who sent a message, as scripts see it: the value a script set, a scene object that C++ set, else
/// nil. Only scripts and C++ set it; it is never loaded.
template <>
struct FieldCodec<std::any> {
  static void Load(std::any&, const boost::json::value&, LoadContext& context) {
    context.Fail("a message's sender is set at run time");
  }
  static void Push(ScriptStack& stack, const std::any& value) {
    // The pointer form of `any_cast` gives null on a mismatch instead of throwing, so a sender of
    // any other type falls through to nil.
    if (const auto* script = std::any_cast<ScriptRef>(&value)) return stack.Push(*script);
    if (const auto* object = std::any_cast<Handle<GameObject>>(&value)) {
      return FieldCodec<Handle<GameObject>>::Push(stack, *object);
    }
    stack.PushNil();
  }
  static std::any Pull(ScriptStack& stack, int index, std::string_view) {
    // Nil becomes an empty `any`. Everything else is held as a script reference, so even a scene
    // object written by a script is not stored as a `Handle<GameObject>`.
    if (stack.TypeAt(index) == eScriptType::Nil) return {};
    return stack.ToRef(index);
  }
};

/// The engine's one pool of messages. The reset keeps the event type and `Current`.
struct EventMessagePool {
  explicit EventMessagePool(Engine&)
      : pool([] { return EventMessagePtr(new EventMessage()); },
             [](EventMessage& message) {
               message._int_value = 0;
               message._string_value.clear();
               message._sender.reset();
               message._payload.clear();
             }) {}
  EventMessage::Pool pool;
};

void EventMessage::Describe(Type<EventMessage>& type) {
  type.Field("_event_type", &EventMessage::_event_type)
      .Field("_int_value", &EventMessage::_int_value)
      .Field("_string_value", &EventMessage::_string_value)
      .Field("_sender", &EventMessage::_sender);
}

EventMessage::Pool& EventMessage::GetPool() { return Engine::Current().Service<EventMessagePool>().pool; }

EventMessagePtr EventMessage::Get() { return GetPool().Get(); }

// Leaves the integer, text and payload alone: a pooled message relies on the reset for those.
EventMessagePtr EventMessage::Get(std::string event_type, std::any sender) {
  EventMessagePtr message = Get();
  message->_event_type = std::move(event_type);
  message->_sender = std::move(sender);
  return message;
}

EventMessagePtr EventMessage::Get(std::string event_type, std::string string_value, std::int32_t int_value,
                                  std::any sender) {
  EventMessagePtr message = Get(std::move(event_type), std::move(sender));
  message->_string_value = std::move(string_value);
  message->_int_value = int_value;
  return message;
}

// `shared_from_this` needs an owning `shared_ptr`, which the pool's maker creates around each
// message.
void EventMessage::Release() { GetPool().Release(shared_from_this()); }

bool EventMessage::Check(std::string_view key) {
  auto found = _payload.find(std::string(key));
  // A miss leaves the earlier selection in place, so the answer has to be tested before reading.
  if (found == _payload.end()) return false;
  _current = found->second;
  return true;
}

template <class T>
T EventMessage::CurrentAs(const char* type_name) const {
  if (!_current.has_value()) throw NullReferenceError("the message's current value is null");
  // The match is exact, with no widening: a stored `std::int32_t` 5 read through `AsLong` raises
  // ArgumentError.
  if (const T* value = std::any_cast<T>(&_current)) return *value;
  throw ArgumentError(std::string("the message's current value is not a ") + type_name);
}

std::int32_t EventMessage::AsInt() const { return CurrentAs<std::int32_t>("32-bit integer"); }
float EventMessage::AsFloat() const { return CurrentAs<float>("float"); }
bool EventMessage::AsBool() const { return CurrentAs<bool>("bool"); }
std::int64_t EventMessage::AsLong() const { return CurrentAs<std::int64_t>("64-bit integer"); }

std::optional<std::string> EventMessage::AsString() const {
  if (!_current.has_value()) return std::nullopt;
  return CurrentAs<std::string>("string");
}

}  // namespace brevink
