// A described record that a script holds as a shared object, passed where C++ takes the record
// itself (`Update(const MailUpdateData& update)`): the call gets a copy of the object the script
// passes, and a record handed to a script becomes a shared copy.
//
//   template <>
//   struct FieldCodec<MailUpdateData> : SharedRecordCodec<MailUpdateData> {};
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/ref.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

template <class T>
struct SharedRecordCodec {
  static void Push(ScriptStack& stack, const T& value) {
    auto copy = std::make_shared<T>(value);
    T* object = copy.get();
    stack.PushShared(std::shared_ptr<void>(std::move(copy)), TypeOf<T>(), object);
  }
  static T Pull(ScriptStack& stack, int index, std::string_view name) {
    Ref<T> record = FieldCodec<Ref<T>>::Pull(stack, index, name);
    if (!record) stack.Expected(index, name, TypeOf<T>().name);
    return *record;
  }
};

}  // namespace brevink
