// Self-describing types. A type lists its fields and methods once, in its own source file:
//
//   void ChestObj::Describe(Type<ChestObj>& type) {
//     type.Field("_lid", &ChestObj::_lid).Method("OnClick", &ChestObj::OnClick);
//   }
//   BREVINK_TYPE(ChestObj)
//
// That one list drives loading from scenes and templates, the copying of a template with its inner
// references remapped, messages and button handlers by name, and access from scripts.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <boost/json.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/enum.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

class GameObject;
class Resources;
class TypeInfo;

/// Base of authored data that is shared rather than copied: configuration assets and polymorphic
/// records (a timeline's actions, say). Held by Ref; a derived type is chosen by the "type" key.
class Asset {
 public:
  virtual ~Asset() = default;
  /// The resource path it was loaded from, empty for inline data.
  const std::string& AssetPath() const { return _asset_path; }
  void SetAssetPath(std::string path) { _asset_path = std::move(path); }

 private:
  std::string _asset_path;
};

/// What loading needs to resolve names, and where to say a value is wrong.
class LoadContext {
 public:
  std::string file;
  std::string object;
  std::string field;
  /// Finds an object of the file being loaded by its id or path; null when there is none.
  std::function<GameObject*(std::string_view)> find_object;
  Resources* resources = nullptr;

  /// Raises ParseError naming the file, the object and the field.
  [[noreturn]] void Fail(std::string_view what) const;
};

/// Maps the entities of an original hierarchy to those of its copy.
class CopyContext {
 public:
  std::unordered_map<const detail::Anchor*, Entity*> copies;

  template <class T>
  Handle<T> Remap(const Handle<T>& original) const {
    auto found = copies.find(original.AnchorOf());
    if (found == copies.end()) return original;  // outside the copy: shared, like an asset
    return Handle<T>(dynamic_cast<T*>(found->second));
  }
};

/// Arguments of a method called by name: a message's text, and the object that sent it.
struct MethodArguments {
  std::string_view text;
  Handle<GameObject> sender;
  double number = 0;  // for handlers that take a number, such as the receivers of a value tween
};

class FieldInfo {
 public:
  std::string name;
  std::function<void(void* target, const boost::json::value& value, LoadContext& context)> load;
  std::function<void(const void* source, void* target, const CopyContext& context)> copy;
  /// For references: gives an empty one a new child object of `owner` to point at (tests use it).
  std::function<void(void* target, GameObject& owner)> fill_unset;
  /// For scripts: pushes the value; sets it from a stack position. Empty for kinds without a converter.
  std::function<void(const void* target, ScriptStack& stack)> script_get;
  std::function<void(void* target, ScriptStack& stack, int index)> script_set;
};

class MethodInfo {
 public:
  std::string name;
  std::function<void(void* target, const MethodArguments& arguments)> call;
  /// For scripts: reads the arguments from position 2 on (1 is the object), pushes the result and
  /// answers how many it pushed. Empty when a parameter or the result has no converter.
  std::function<int(void* target, ScriptStack& stack)> script_call;
};

class TypeInfo {
 public:
  std::string name;
  std::type_index cpp_type = typeid(void);
  const TypeInfo* base = nullptr;
  void* (*to_base)(void*) = nullptr;  // turns a pointer to this type into one to `base`
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::uint32_t hooks = 0;  // bit per eHook that the type overrides

  // Set for components.
  std::function<std::unique_ptr<Component>()> create_component;
  void* (*from_component)(Component*) = nullptr;
  // Set for assets.
  std::function<std::shared_ptr<Asset>()> create_asset;
  void* (*from_asset)(Asset*) = nullptr;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(const TypeInfo& other) const;
  /// `object`, an instance of this type, as an instance of `other`; null when it is not one.
  void* CastTo(void* object, const TypeInfo& other) const;
  bool HasHook(eHook hook) const { return (hooks >> static_cast<int>(hook)) & 1u; }

  /// Loads the fields named in `object` into `target`; an unknown field fails.
  void LoadFields(void* target, const boost::json::object& object, LoadContext& context,
                  std::initializer_list<std::string_view> reserved = {}) const;
  void CopyFields(const void* source, void* target, const CopyContext& context) const;
};

/// Every described type, by name; for the "type" keys of scenes and templates.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();
  void Add(const TypeInfo& type);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;

 private:
  std::unordered_map<std::string, const TypeInfo*> _types;
  std::unordered_map<std::type_index, const TypeInfo*> _by_type;
};

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

// ---- how each kind of field value is loaded and copied; specialise FieldCodec for new kinds ----

template <class M>
struct FieldCodec;

/// Kinds that scripts can read (Push) and write (Pull).
template <class M>
concept ScriptPushable = requires(ScriptStack& stack, const M& value) { FieldCodec<M>::Push(stack, value); };
template <class M>
concept ScriptPullable = requires(ScriptStack& stack) {
  { FieldCodec<M>::Pull(stack, 1, std::string_view()) } -> std::convertible_to<M>;
};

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

namespace detail {
template <class M>
void CopyValue(const M& source, M& target, const CopyContext& context) {
  if constexpr (requires { FieldCodec<M>::Copy(source, target, context); }) {
    FieldCodec<M>::Copy(source, target, context);
  } else {
    target = source;
  }
}

template <class T, class Base>
void HooksFrom(std::uint32_t& hooks) {
  if constexpr (std::is_base_of_v<Component, T>) {
    auto set = [&](eHook hook, bool overridden) {
      if (overridden) hooks |= 1u << static_cast<int>(hook);
    };
    set(eHook::FixedUpdate, !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>);
    set(eHook::Update, !std::is_same_v<decltype(&T::Update), void (Component::*)()>);
    set(eHook::LateUpdate, !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>);
    set(eHook::WillRender, !std::is_same_v<decltype(&T::OnWillRender), void (Component::*)()>);
  }
}
}  // namespace detail

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : _info(info) {}

  /// Takes over the fields and methods of a described base class.
  template <class B>
    requires std::is_base_of_v<B, T>
  Type& Base() {
    const TypeInfo& base = TypeOf<B>();
    _info.base = &base;
    _info.to_base = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
    auto up = [](void* target) { return static_cast<B*>(static_cast<T*>(target)); };
    auto up_const = [](const void* target) { return static_cast<const B*>(static_cast<const T*>(target)); };
    for (const FieldInfo& field : base.fields) {
      FieldInfo adapted;
      adapted.name = field.name;
      adapted.load = [load = field.load, up](void* target, const boost::json::value& value, LoadContext& context) {
        load(up(target), value, context);
      };
      adapted.copy = [copy = field.copy, up, up_const](const void* source, void* target, const CopyContext& context) {
        copy(up_const(source), up(target), context);
      };
      if (field.fill_unset) {
        adapted.fill_unset = [fill = field.fill_unset, up](void* target, GameObject& owner) {
          fill(up(target), owner);
        };
      }
      if (field.script_get) {
        adapted.script_get = [get = field.script_get, up_const](const void* target, ScriptStack& stack) {
          get(up_const(target), stack);
        };
      }
      if (field.script_set) {
        adapted.script_set = [set = field.script_set, up](void* target, ScriptStack& stack, int index) {
          set(up(target), stack, index);
        };
      }
      _info.fields.push_back(std::move(adapted));
    }
    for (const MethodInfo& method : base.methods) {
      MethodInfo adapted;
      adapted.name = method.name;
      adapted.call = [call = method.call, up](void* target, const MethodArguments& arguments) {
        call(up(target), arguments);
      };
      if (method.script_call) {
        adapted.script_call = [call = method.script_call, up](void* target, ScriptStack& stack) {
          return call(up(target), stack);
        };
      }
      _info.methods.push_back(std::move(adapted));
    }
    return *this;
  }

  template <class M>
  Type& Field(std::string_view name, M T::* member) {
    FieldInfo field;
    field.name = name;
    field.load = [member](void* target, const boost::json::value& value, LoadContext& context) {
      FieldCodec<M>::Load(static_cast<T*>(target)->*member, value, context);
    };
    field.copy = [member](const void* source, void* target, const CopyContext& context) {
      detail::CopyValue(static_cast<const T*>(source)->*member, static_cast<T*>(target)->*member, context);
    };
    if constexpr (requires(M& value, GameObject& owner) { FieldCodec<M>::FillUnset(value, owner, name); }) {
      field.fill_unset = [member, field_name = std::string(name)](void* target, GameObject& owner) {
        FieldCodec<M>::FillUnset(static_cast<T*>(target)->*member, owner, field_name);
      };
    }
    if constexpr (ScriptPushable<M>) {
      field.script_get = [member](const void* target, ScriptStack& stack) {
        FieldCodec<M>::Push(stack, static_cast<const T*>(target)->*member);
      };
    }
    if constexpr (ScriptPullable<M>) {
      field.script_set = [member, field_name = std::string(name)](void* target, ScriptStack& stack, int index) {
        static_cast<T*>(target)->*member = FieldCodec<M>::Pull(stack, index, field_name);
      };
    }
    _info.fields.push_back(std::move(field));
    return *this;
  }

  /// A method, called by name from scripts with any arguments that convert (`parameters` names them
  /// in errors), and from messages and buttons when it takes nothing, a message's text, a number, or
  /// the sending object.
  template <class R, class... A>
  Type& Method(std::string_view name, R (T::*method)(A...), std::vector<std::string> parameters = {}) {
    return Add<R, A...>(
        name, [method](T& self, A... arguments) -> R { return (self.*method)(std::forward<A>(arguments)...); },
        std::move(parameters));
  }
  template <class R, class... A>
  Type& Method(std::string_view name, R (T::*method)(A...) const, std::vector<std::string> parameters = {}) {
    return Add<R, A...>(
        name, [method](T& self, A... arguments) -> R { return (self.*method)(std::forward<A>(arguments)...); },
        std::move(parameters));
  }

 private:
  template <class R, class... A, class F>
  Type& Add(std::string_view name, F invoke, std::vector<std::string> parameters) {
    MethodInfo info;
    info.name = name;
    info.call = MessageCall<A...>(invoke);
    if (!info.call) {
      info.call = [method = std::string(name)](void*, const MethodArguments&) {
        throw ArgumentError("the method " + method + " cannot be called by a message");
      };
    }
    if constexpr ((ScriptPullable<std::remove_cvref_t<A>> && ...) &&
                  (std::is_void_v<R> || ScriptPushable<std::remove_cvref_t<R>>)) {
      info.script_call = [invoke, parameters = std::move(parameters)](void* target, ScriptStack& stack) {
        auto bound = [&invoke, target](A... arguments) -> R {
          return invoke(*static_cast<T*>(target), std::forward<A>(arguments)...);
        };
        return detail::InvokeFromStack<R, A...>(stack, 2, parameters, bound);
      };
    }
    _info.methods.push_back(std::move(info));
    return *this;
  }

  template <class... A, class F>
  static std::function<void(void*, const MethodArguments&)> MessageCall(F invoke) {
    if constexpr (sizeof...(A) == 0) {
      return [invoke](void* target, const MethodArguments&) { invoke(*static_cast<T*>(target)); };
    } else if constexpr (sizeof...(A) == 1) {
      using Argument = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
      if constexpr (std::is_same_v<Argument, Handle<GameObject>>) {
        return [invoke](void* target, const MethodArguments& arguments) {
          invoke(*static_cast<T*>(target), arguments.sender);
        };
      } else if constexpr (std::is_convertible_v<std::string_view, Argument> ||
                           std::is_constructible_v<Argument, std::string_view>) {
        return [invoke](void* target, const MethodArguments& arguments) {
          invoke(*static_cast<T*>(target), Argument(arguments.text));
        };
      } else if constexpr (std::is_arithmetic_v<Argument>) {
        return [invoke](void* target, const MethodArguments& arguments) {
          invoke(*static_cast<T*>(target), static_cast<Argument>(arguments.number));
        };
      }
    }
    return {};
  }

  TypeInfo& _info;
};

std::string DemangledName(const std::type_info& type);

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo built;
    built.name = DemangledName(typeid(T));
    built.cpp_type = typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        built.create_component = [] { return std::unique_ptr<Component>(new T()); };
      }
      built.from_component = [](Component* component) -> void* { return static_cast<T*>(component); };
      detail::HooksFrom<T, Component>(built.hooks);
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        built.create_asset = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
      }
      built.from_asset = [](Asset* asset) -> void* { return static_cast<T*>(asset); };
    }
    if constexpr (Described<T>) {
      Type<T> type(built);
      T::Describe(type);
    }
    return built;
  }();
  return info;
}

/// Registers a type under its class name, so that scenes and templates can name it.
template <class T>
bool RegisterType() {
  TypeRegistry::Instance().Add(TypeOf<T>());
  return true;
}

#define BREVINK_TYPE_JOIN2(a, b) a##b
#define BREVINK_TYPE_JOIN(a, b) BREVINK_TYPE_JOIN2(a, b)
/// Put once in the type's source file, at namespace scope.
#define BREVINK_TYPE(T) \
  [[maybe_unused]] static const bool BREVINK_TYPE_JOIN(brevink_registered_, __LINE__) = ::brevink::RegisterType<T>();

}  // namespace brevink
