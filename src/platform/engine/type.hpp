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
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <boost/json.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/enum.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"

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
};

class MethodInfo {
 public:
  std::string name;
  std::function<void(void* target, const MethodArguments& arguments)> call;
};

class TypeInfo {
 public:
  std::string name;
  std::type_index cpp_type = typeid(void);
  const TypeInfo* base = nullptr;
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
};

template <class M>
  requires std::integral<M> && (!std::same_as<M, bool>)
struct FieldCodec<M> {
  static void Load(M& field, const boost::json::value& value, LoadContext& context) {
    field = static_cast<M>(detail::JsonInteger(
        value, context, std::numeric_limits<M>::min(),
        static_cast<std::int64_t>(std::min<std::uint64_t>(std::numeric_limits<M>::max(), INT64_MAX))));
  }
};

template <std::floating_point M>
struct FieldCodec<M> {
  static void Load(M& field, const boost::json::value& value, LoadContext& context) {
    field = static_cast<M>(detail::JsonNumber(value, context));
  }
};

template <>
struct FieldCodec<std::string> {
  static void Load(std::string& field, const boost::json::value& value, LoadContext& context) {
    if (!value.is_string()) context.Fail("expected a text");
    field = value.get_string();
  }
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
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  static void Load(glm::vec<N, float, glm::defaultp>& field, const boost::json::value& value, LoadContext& context) {
    if (!value.is_array() || value.get_array().size() != N) context.Fail("expected " + std::to_string(N) + " numbers");
    for (glm::length_t index = 0; index < N; ++index) {
      field[index] = static_cast<float>(detail::JsonNumber(value.get_array()[index], context));
    }
  }
};

template <>
struct FieldCodec<glm::quat> {
  /// Three numbers are Euler degrees; four are x, y, z, w.
  static void Load(glm::quat& field, const boost::json::value& value, LoadContext& context);
};

struct Color;
template <>
struct FieldCodec<Color> {
  /// "#RRGGBB", "#RRGGBBAA", or three or four numbers in 0..1.
  static void Load(Color& field, const boost::json::value& value, LoadContext& context);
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
    for (const FieldInfo& field : base.fields) {
      _info.fields.push_back({field.name,
                              [load = field.load](void* target, const boost::json::value& value, LoadContext& context) {
                                load(static_cast<B*>(static_cast<T*>(target)), value, context);
                              },
                              [copy = field.copy](const void* source, void* target, const CopyContext& context) {
                                copy(static_cast<const B*>(static_cast<const T*>(source)),
                                     static_cast<B*>(static_cast<T*>(target)), context);
                              },
                              {}});
      if (field.fill_unset) {
        _info.fields.back().fill_unset = [fill = field.fill_unset](void* target, GameObject& owner) {
          fill(static_cast<B*>(static_cast<T*>(target)), owner);
        };
      }
    }
    for (const MethodInfo& method : base.methods) {
      _info.methods.push_back({method.name, [call = method.call](void* target, const MethodArguments& arguments) {
                                 call(static_cast<B*>(static_cast<T*>(target)), arguments);
                               }});
    }
    return *this;
  }

  template <class M>
  Type& Field(std::string_view name, M T::* member) {
    _info.fields.push_back({std::string(name),
                            [member](void* target, const boost::json::value& value, LoadContext& context) {
                              FieldCodec<M>::Load(static_cast<T*>(target)->*member, value, context);
                            },
                            [member](const void* source, void* target, const CopyContext& context) {
                              detail::CopyValue(static_cast<const T*>(source)->*member,
                                                static_cast<T*>(target)->*member, context);
                            },
                            {}});
    if constexpr (requires(M& field, GameObject& owner) { FieldCodec<M>::FillUnset(field, owner, name); }) {
      _info.fields.back().fill_unset = [member, field_name = std::string(name)](void* target, GameObject& owner) {
        FieldCodec<M>::FillUnset(static_cast<T*>(target)->*member, owner, field_name);
      };
    }
    return *this;
  }

  /// A handler called by name: with no argument, with a message's text, with a number, or with the
  /// sending object.
  template <class R>
  Type& Method(std::string_view name, R (T::*method)()) {
    return Add(name, [method](T& self, const MethodArguments&) { (self.*method)(); });
  }
  template <class R, class A>
    requires std::is_convertible_v<std::string_view, std::decay_t<A>> ||
             std::is_constructible_v<std::decay_t<A>, std::string_view>
  Type& Method(std::string_view name, R (T::*method)(A)) {
    return Add(
        name, [method](T& self, const MethodArguments& arguments) { (self.*method)(std::decay_t<A>(arguments.text)); });
  }
  template <class R, class A>
    requires std::is_arithmetic_v<A>
  Type& Method(std::string_view name, R (T::*method)(A)) {
    return Add(name, [method](T& self, const MethodArguments& arguments) {
      (self.*method)(static_cast<A>(arguments.number));
    });
  }
  template <class R>
  Type& Method(std::string_view name, R (T::*method)(Handle<GameObject>)) {
    return Add(name, [method](T& self, const MethodArguments& arguments) { (self.*method)(arguments.sender); });
  }

 private:
  Type& Add(std::string_view name, std::function<void(T&, const MethodArguments&)> call) {
    _info.methods.push_back(
        {std::string(name), [call = std::move(call)](void* target, const MethodArguments& arguments) {
           call(*static_cast<T*>(target), arguments);
         }});
    return *this;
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
