// How each kind of field value is loaded from scenes and templates, copied with a template's inner
// references remapped, and read and written by scripts. Specialise FieldCodec for a new kind.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/json.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/enum.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

template <class M>
struct FieldCodec;

/// Kinds that scripts can read (Push) and write (Pull).
template <class M>
concept ScriptPushable = requires(ScriptStack& stack, const M& value) { FieldCodec<M>::Push(stack, value); };
template <class M>
concept ScriptPullable = requires(ScriptStack& stack) {
  { FieldCodec<M>::Pull(stack, 1, std::string_view()) } -> std::convertible_to<M>;
};

/// Kinds that a call from a script can pass as the parameter A: those that scripts write, and a view
/// of a text, which looks at the script's own string for the call (so a field or a list of views,
/// which would keep it beyond, is never written by scripts).
template <class A>
concept ScriptArgumentPullable = ScriptPullable<std::remove_cvref_t<A>> ||
                                 (std::is_same_v<std::remove_cvref_t<A>, std::string_view> &&
                                  !(std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>));

namespace detail {
template <class T>
constexpr bool kHoldsView = std::is_same_v<std::remove_cvref_t<T>, std::string_view>;
template <class T>
constexpr bool kHoldsView<std::vector<T>> = kHoldsView<T>;
template <class T>
constexpr bool kHoldsView<std::vector<T>&> = kHoldsView<T>;
template <class T>
constexpr bool kHoldsView<const std::vector<T>&> = kHoldsView<T>;
}  // namespace detail

/// A parameter that holds a view of a text but that a script call cannot fill safely (a list of
/// views, a view written back): the method is refused when its type is described.
template <class A>
concept ScriptRefusedView = detail::kHoldsView<A> && !ScriptArgumentPullable<A>;

namespace detail {
std::int64_t JsonInteger(const boost::json::value& value, LoadContext& context, std::int64_t low, std::int64_t high);
double JsonNumber(const boost::json::value& value, LoadContext& context);
GameObject* JsonObjectReference(const boost::json::value& value, LoadContext& context);
std::shared_ptr<Asset> JsonAsset(const boost::json::value& value, LoadContext& context, const TypeInfo* expected);
Component* FindComponentOf(GameObject& object, const std::type_info& type, void* (*cast)(Component*));

template <class T>
constexpr bool kIsHandle = false;
template <class T>
constexpr bool kIsHandle<Handle<T>> = true;
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Load(bool& field, const boost::json::value& value, LoadContext& context) {
    if (value.is_bool()) {
      field = value.get_bool();
    } else {
      field = detail::JsonInteger(value, context, 0, 1) != 0;
    }
  }
  static void Push(ScriptStack& stack, bool value) { stack.PushBool(value); }
  static bool Pull(ScriptStack& stack, int index, std::string_view name) {
    if (stack.TypeAt(index) != eScriptType::Boolean) stack.Expected(index, name, "boolean");
    return stack.ToBool(index);
  }
};

template <class M>
  requires std::integral<M> && (!std::same_as<M, bool>)
struct FieldCodec<M> {
  static void Load(M& field, const boost::json::value& value, LoadContext& context) {
    field = static_cast<M>(detail::JsonInteger(
        value, context, std::numeric_limits<M>::min(),
        static_cast<std::int64_t>(std::min<std::uint64_t>(std::numeric_limits<M>::max(), INT64_MAX))));
  }
  static void Push(ScriptStack& stack, M value) { stack.PushInteger(static_cast<std::int64_t>(value)); }
  static M Pull(ScriptStack& stack, int index, std::string_view name) {
    const std::int64_t value = stack.ToInteger(index, name);
    if (value < static_cast<std::int64_t>(std::numeric_limits<M>::min()) ||
        (value > 0 &&
         static_cast<std::uint64_t>(value) >
             std::min<std::uint64_t>(std::numeric_limits<M>::max(), static_cast<std::uint64_t>(INT64_MAX)))) {
      throw ArgumentError("bad argument '" + std::string(name) + "': " + std::to_string(value) + " out of range");
    }
    return static_cast<M>(value);
  }
};

template <std::floating_point M>
struct FieldCodec<M> {
  static void Load(M& field, const boost::json::value& value, LoadContext& context) {
    field = static_cast<M>(detail::JsonNumber(value, context));
  }
  static void Push(ScriptStack& stack, M value) { stack.PushNumber(static_cast<double>(value)); }
  static M Pull(ScriptStack& stack, int index, std::string_view name) {
    return static_cast<M>(stack.ToNumber(index, name));
  }
};

template <>
struct FieldCodec<std::string> {
  static void Load(std::string& field, const boost::json::value& value, LoadContext& context) {
    if (!value.is_string()) context.Fail("expected a text");
    field = value.get_string();
  }
  static void Push(ScriptStack& stack, std::string_view value) { stack.PushString(value); }
  static std::string Pull(ScriptStack& stack, int index, std::string_view name) { return stack.ToString(index, name); }
};

template <>
struct FieldCodec<std::string_view> {
  static void Push(ScriptStack& stack, std::string_view value) { stack.PushString(value); }
};

/// Enumerations: a number, or a member name where the enumeration names its members.
template <class E>
  requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Load(E& field, const boost::json::value& value, LoadContext& context) {
    using Underlying = std::underlying_type_t<E>;
    if (value.is_string()) {
      if constexpr (DescribedEnum<E>) {
        auto member = ParseEnum<E>(value.get_string());
        if (!member) context.Fail("unknown member \"" + std::string(value.get_string()) + "\"");
        field = *member;
        return;
      } else {
        context.Fail("expected a number");
      }
    }
    field = static_cast<E>(static_cast<Underlying>(detail::JsonInteger(
        value, context, std::numeric_limits<Underlying>::min(), std::numeric_limits<Underlying>::max())));
  }
  static void Push(ScriptStack& stack, E value) {
    stack.PushInteger(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
  }
  /// A number, or a member's name where the enumeration names its members.
  static E Pull(ScriptStack& stack, int index, std::string_view name) {
    if constexpr (DescribedEnum<E>) {
      if (stack.TypeAt(index) == eScriptType::String) {
        auto member = ParseEnum<E>(stack.ToString(index, name));
        if (!member) stack.Expected(index, name, "a member of the enumeration");
        return *member;
      }
    }
    return static_cast<E>(FieldCodec<std::underlying_type_t<E>>::Pull(stack, index, name));
  }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  static void Load(glm::vec<N, float, glm::defaultp>& field, const boost::json::value& value, LoadContext& context) {
    if (!value.is_array() || value.get_array().size() != N) context.Fail("expected " + std::to_string(N) + " numbers");
    for (glm::length_t index = 0; index < N; ++index) {
      field[index] = static_cast<float>(detail::JsonNumber(value.get_array()[index], context));
    }
  }
  /// Scripts see a table with fields x, y, z, w.
  static void Push(ScriptStack& stack, const glm::vec<N, float, glm::defaultp>& value) {
    stack.NewTable(0, N);
    for (glm::length_t index = 0; index < N; ++index) {
      stack.PushNumber(value[index]);
      stack.SetField(-2, kAxes[index]);
    }
  }
  static glm::vec<N, float, glm::defaultp> Pull(ScriptStack& stack, int index, std::string_view name) {
    if (stack.TypeAt(index) != eScriptType::Table) stack.Expected(index, name, "vector");
    glm::vec<N, float, glm::defaultp> value{};
    const int table = stack.Absolute(index);
    for (glm::length_t axis = 0; axis < N; ++axis) {
      stack.GetField(table, kAxes[axis]);
      value[axis] = static_cast<float>(stack.ToNumber(-1, name));
      stack.Pop();
    }
    return value;
  }
  static constexpr const char* kAxes[4] = {"x", "y", "z", "w"};
};

template <>
struct FieldCodec<glm::quat> {
  /// Three numbers are Euler degrees; four are x, y, z, w.
  static void Load(glm::quat& field, const boost::json::value& value, LoadContext& context);
  /// Scripts see a table with fields x, y, z, w.
  static void Push(ScriptStack& stack, const glm::quat& value);
  static glm::quat Pull(ScriptStack& stack, int index, std::string_view name);
};

/// Parsed JSON: scripts see tables (objects by key, arrays from 1), numbers, texts, booleans; null is
/// nil. A table whose keys are exactly 1..n becomes an array, any other an object.
template <>
struct FieldCodec<boost::json::value> {
  static void Push(ScriptStack& stack, const boost::json::value& value);
  static boost::json::value Pull(ScriptStack& stack, int index, std::string_view name);
};
template <>
struct FieldCodec<boost::json::object> {
  static void Push(ScriptStack& stack, const boost::json::object& value);
  static boost::json::object Pull(ScriptStack& stack, int index, std::string_view name);
};
template <>
struct FieldCodec<boost::json::array> {
  static void Push(ScriptStack& stack, const boost::json::array& value);
  static boost::json::array Pull(ScriptStack& stack, int index, std::string_view name);
};

struct Color;
template <>
struct FieldCodec<Color> {
  /// "#RRGGBB", "#RRGGBBAA", or three or four numbers in 0..1.
  static void Load(Color& field, const boost::json::value& value, LoadContext& context);
  /// Scripts see a table with fields r, g, b, a.
  static void Push(ScriptStack& stack, const Color& value);
  static Color Pull(ScriptStack& stack, int index, std::string_view name);
};

template <class T>
struct FieldCodec<Handle<T>> {
  static void Load(Handle<T>& field, const boost::json::value& value, LoadContext& context) {
    if (value.is_null()) {
      field = nullptr;
      return;
    }
    GameObject* object = detail::JsonObjectReference(value, context);
    if constexpr (std::is_same_v<T, GameObject>) {
      field = Handle<GameObject>(object);
    } else {
      auto* found =
          detail::FindComponentOf(*object, typeid(T), [](Component* c) -> void* { return dynamic_cast<T*>(c); });
      if (!found) context.Fail(std::string("the referenced object has no ") + typeid(T).name());
      field = Handle<T>(dynamic_cast<T*>(found));
    }
  }
  static void Copy(const Handle<T>& source, Handle<T>& target, const CopyContext& context) {
    target = context.Remap(source);
  }
  static void FillUnset(Handle<T>& field, GameObject& owner, std::string_view name);
  /// Scripts hold the object itself, as its own class; touching it once destroyed raises an error.
  static void Push(ScriptStack& stack, const Handle<T>& value) {
    T* object = value.Get();
    if (!object) return stack.PushNil();
    const TypeInfo* type = &TypeOf<T>();
    void* typed = object;
    if constexpr (std::is_base_of_v<Component, T>) {
      type = &object->GetType();
      typed = type->from_component(object);
    }
    stack.PushEntity(Handle<Entity>(object), *type, typed);
  }
  static Handle<T> Pull(ScriptStack& stack, int index, std::string_view name) {
    Handle<Entity> handle;
    if (!stack.ToObject(index, TypeOf<T>(), name, &handle, nullptr)) return {};
    Handle<T> typed = handle.template As<T>();
    if (!typed) stack.Expected(index, name, TypeOf<T>().name);
    return typed;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Load(std::vector<T>& field, const boost::json::value& value, LoadContext& context) {
    if (!value.is_array()) context.Fail("expected a list");
    field.clear();
    field.reserve(value.get_array().size());
    for (const auto& item : value.get_array()) {
      T element{};
      FieldCodec<T>::Load(element, item, context);
      field.push_back(std::move(element));
    }
  }
  static void Copy(const std::vector<T>& source, std::vector<T>& target, const CopyContext& context)
    requires requires(const T& a, T& b) { FieldCodec<T>::Copy(a, b, context); }
  {
    target.resize(source.size());
    for (std::size_t index = 0; index < source.size(); ++index)
      FieldCodec<T>::Copy(source[index], target[index], context);
  }
  /// Scripts see a list (a table indexed from 1); it is a copy.
  static void Push(ScriptStack& stack, const std::vector<T>& value)
    requires requires(const T& element) { FieldCodec<T>::Push(stack, element); }
  {
    stack.NewTable(static_cast<int>(value.size()), 0);
    for (std::size_t index = 0; index < value.size(); ++index) {
      FieldCodec<T>::Push(stack, value[index]);
      stack.SetIndex(-2, static_cast<std::int64_t>(index) + 1);
    }
  }
  static std::vector<T> Pull(ScriptStack& stack, int index, std::string_view name)
    requires requires { FieldCodec<T>::Pull(stack, index, name); }
  {
    if (stack.TypeAt(index) != eScriptType::Table) stack.Expected(index, name, "list");
    const int table = stack.Absolute(index);
    std::vector<T> value;
    const std::int64_t count = stack.Length(table);
    value.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    for (std::int64_t element = 1; element <= count; ++element) {
      stack.GetIndex(table, element);
      value.push_back(FieldCodec<T>::Pull(stack, -1, std::string(name) + "[" + std::to_string(element) + "]"));
      stack.Pop();
    }
    return value;
  }
};

/// Shared data: "@path" loads an asset; an object builds one inline, of the type its "type" key names.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Load(Ref<T>& field, const boost::json::value& value, LoadContext& context) {
    if (value.is_null()) {
      field = nullptr;
      return;
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
      const TypeInfo* expected = nullptr;
      if constexpr (Described<T>) expected = &TypeOf<T>();
      auto asset = detail::JsonAsset(value, context, expected);
      auto typed = std::dynamic_pointer_cast<T>(asset);
      if (asset && !typed) context.Fail(std::string("the asset is not a ") + typeid(T).name());
      field = Ref<T>(std::move(typed));
    } else {
      static_assert(Described<T>, "a Ref field needs a described record or an asset type");
      if (!value.is_object()) context.Fail("expected an object");
      auto record = std::make_shared<T>();
      TypeOf<T>().LoadFields(record.get(), value.get_object(), context);
      field = Ref<T>(std::move(record));
    }
  }
  /// Scripts hold the shared record itself, as its own class where it is a described asset.
  static void Push(ScriptStack& stack, const Ref<T>& value) {
    if (!value) return stack.PushNil();
    const TypeInfo* type = &TypeOf<T>();
    void* typed = value.Get();
    if constexpr (std::is_base_of_v<Asset, T>) {
      if (const TypeInfo* actual = TypeRegistry::Instance().Find(typeid(*value.Get())); actual && actual->from_asset) {
        type = actual;
        typed = actual->from_asset(value.Get());
      }
    }
    stack.PushShared(std::shared_ptr<void>(value.Shared()), *type, typed);
  }
  static Ref<T> Pull(ScriptStack& stack, int index, std::string_view name) {
    std::shared_ptr<void> keep;
    void* object = stack.ToObject(index, TypeOf<T>(), name, nullptr, &keep);
    if (!object) return {};
    if (!keep) stack.Expected(index, name, TypeOf<T>().name);
    return Ref<T>(std::shared_ptr<T>(std::move(keep), static_cast<T*>(object)));
  }
};

/// Plain records with their own description, copied by value.
template <Described T>
  requires(!std::is_base_of_v<Component, T>)
struct FieldCodec<T> {
  static void Load(T& field, const boost::json::value& value, LoadContext& context) {
    if (!value.is_object()) context.Fail("expected an object");
    TypeOf<T>().LoadFields(&field, value.get_object(), context);
  }
  static void Copy(const T& source, T& target, const CopyContext& context) {
    target = source;
    TypeOf<T>().CopyFields(&source, &target, context);
  }
  /// Scripts see a table of the fields that they can read; it is a copy.
  static void Push(ScriptStack& stack, const T& value) {
    stack.NewTable();
    for (const FieldInfo& field : TypeOf<T>().fields) {
      if (!field.script_get) continue;
      field.script_get(&value, stack);
      stack.SetField(-2, field.name.c_str());
    }
  }
  /// Fields that the table leaves out keep their defaults.
  static T Pull(ScriptStack& stack, int index, std::string_view name) {
    if (stack.TypeAt(index) != eScriptType::Table) stack.Expected(index, name, TypeOf<T>().name);
    const int table = stack.Absolute(index);
    T value{};
    for (const FieldInfo& field : TypeOf<T>().fields) {
      if (field.script_set && stack.GetField(table, field.name.c_str())) field.script_set(&value, stack, -1);
      stack.Pop();
    }
    return value;
  }
};

/// A plain callback takes a script function as a delegate does, and crosses back as a callable.
template <class R, class... A>
  requires(ScriptPushable<std::remove_cvref_t<A>> && ...) &&
          (std::is_void_v<R> || ScriptPullable<std::remove_cvref_t<R>>)
struct FieldCodec<std::function<R(A...)>> {
  static void Push(ScriptStack& stack, const std::function<R(A...)>& value) {
    if (!value) return stack.PushNil();
    stack.PushCallable(ScriptCallable([value](A... arguments) -> R { return value(arguments...); }), "callback");
  }
  static std::function<R(A...)> Pull(ScriptStack& stack, int index, std::string_view name) {
    Delegate<R(A...)> callback = FieldCodec<Delegate<R(A...)>>::Pull(stack, index, name);
    if (!callback) return {};
    return [callback = std::move(callback)](A... arguments) -> R { return callback(arguments...); };
  }
};
template <class R, class... A>
struct ScriptKind<std::function<R(A...)>> : ScriptKind<Delegate<R(A...)>> {};

/// How messages name the kind of an object, list or record parameter.
template <class T>
struct ScriptKind<Handle<T>> {
  static std::string Name() { return TypeOf<T>().name; }
};
template <class T>
struct ScriptKind<Ref<T>> {
  static std::string Name() { return TypeOf<T>().name; }
};
template <class T>
struct ScriptKind<std::vector<T>> {
  static std::string Name() { return "list of " + ScriptKind<T>::Name(); }
};
template <Described T>
struct ScriptKind<T> {
  static std::string Name() { return TypeOf<T>().name; }
};

}  // namespace brevink
