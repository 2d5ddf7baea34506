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

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/field_codecs.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/type_slot.hpp"

namespace brevink {

namespace detail {
template <class M>
void CopyValue(const M& source, M& target, const CopyContext& context) {
  if constexpr (requires { FieldCodec<M>::Copy(source, target, context); }) {
    FieldCodec<M>::Copy(source, target, context);
  } else {
    target = source;
  }
}

/// Adds the fields and methods of `base` to `derived`, reached through `derived.to_base`.
void InheritMembers(TypeInfo& derived, const TypeInfo& base);
/// Adds `method` to `type`; a second method of the same name declared by the type itself becomes an
/// overload, which a script call chooses by its arguments.
void AddMethod(TypeInfo& type, MethodInfo method);

/// A pointer to a member, kept as plain bytes. Descriptions are built from a few small functions made
/// for each class and member type, which read the pointer back; everything around them is the same for
/// every class and is compiled once, in type.cpp, rather than in every file that describes a type.
template <std::size_t Size>
class ErasedMember {
 public:
  template <class P>
  explicit ErasedMember(P member) {
    static_assert(std::is_trivially_copyable_v<P> && sizeof(P) <= Size);
    std::memcpy(_bytes, &member, sizeof member);
  }
  template <class P>
  P As() const {
    P member;
    std::memcpy(&member, _bytes, sizeof member);
    return member;
  }

 private:
  alignas(void*) unsigned char _bytes[Size] = {};
};
using FieldMember = ErasedMember<sizeof(int Component::*)>;
using MethodMember = ErasedMember<sizeof(void (Component::*)())>;

/// What a field of one class and member type can do, each given the member. Null where the member's
/// kind does not allow it: loading (a callback, set at run time), filling, or either script access.
struct FieldAccess {
  explicit FieldAccess(FieldMember member) : member(member) {}
  FieldMember member;
  void (*load)(FieldMember, void* target, const boost::json::value& value, LoadContext& context) = nullptr;
  void (*copy)(FieldMember, const void* source, void* target, const CopyContext& context) = nullptr;
  void (*fill_unset)(FieldMember, void* target, GameObject& owner, const std::string& name) = nullptr;
  void (*script_get)(FieldMember, const void* target, ScriptStack& stack) = nullptr;
  void (*script_set)(FieldMember, void* target, ScriptStack& stack, int index, const std::string& name) = nullptr;
};
void AddField(TypeInfo& type, std::string_view name, const FieldAccess& access);

template <class T, class M>
struct MemberField {
  static M& At(FieldMember member, void* target) { return static_cast<T*>(target)->*member.As<M T::*>(); }
  static const M& At(FieldMember member, const void* target) {
    return static_cast<const T*>(target)->*member.As<M T::*>();
  }
  static void Load(FieldMember member, void* target, const boost::json::value& value, LoadContext& context) {
    FieldCodec<M>::Load(At(member, target), value, context);
  }
  static void Copy(FieldMember member, const void* source, void* target, const CopyContext& context) {
    CopyValue(At(member, source), At(member, target), context);
  }
  static void FillUnset(FieldMember member, void* target, GameObject& owner, const std::string& name) {
    FieldCodec<M>::FillUnset(At(member, target), owner, name);
  }
  static void Get(FieldMember member, const void* target, ScriptStack& stack) {
    FieldCodec<M>::Push(stack, At(member, target));
  }
  static void Set(FieldMember member, void* target, ScriptStack& stack, int index, const std::string& name) {
    At(member, target) = FieldCodec<M>::Pull(stack, index, name);
  }
};

/// What a method of one class and signature can do, each given the member function. Null where the
/// signature does not allow it: a call by a message, or by a script.
struct MethodAccess {
  explicit MethodAccess(MethodMember method) : method(method) {}
  MethodMember method;
  void (*call)(MethodMember, void* target, const MethodArguments& arguments) = nullptr;
  int (*script_call)(MethodMember, void* target, ScriptStack& stack,
                     const std::vector<std::string>& parameters) = nullptr;
  bool (*script_accepts)(ScriptStack& stack, bool exact) = nullptr;
  std::string (*script_signature)(std::string_view name, const std::vector<std::string>& parameters) = nullptr;
};
/// Adds the method `name` as AddMethod does.
void AddMethod(TypeInfo& type, std::string_view name, const MethodAccess& access, std::vector<std::string> parameters);

/// Whether a script call's arguments (from position 2 on; 1 is the object) convert to A.
template <class... A>
bool ScriptArgumentsConvert(ScriptStack& stack, bool exact) {
  return ArgumentsConvert<A...>(stack, 2, exact);
}

/// `P` is `R (T::*)(A...)`, const or not.
template <class T, class P, class R, class... A>
struct MemberMethod {
  static R Invoke(MethodMember method, void* target, A... arguments) {
    return (static_cast<T*>(target)->*method.As<P>())(std::forward<A>(arguments)...);
  }
  using MessageCall = void (*)(MethodMember, void* target, const MethodArguments& arguments);
  /// Messages and buttons pass nothing, their text, their number or the sending object; null for
  /// other parameters.
  static MessageCall CallFromMessages() {
    if constexpr (sizeof...(A) == 0) {
      return [](MethodMember method, void* target, const MethodArguments&) { Invoke(method, target); };
    } else if constexpr (sizeof...(A) == 1) {
      using Argument = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
      if constexpr (std::is_same_v<Argument, Handle<GameObject>>) {
        return [](MethodMember method, void* target, const MethodArguments& arguments) {
          Invoke(method, target, arguments.sender);
        };
      } else if constexpr (std::is_convertible_v<std::string_view, Argument> ||
                           std::is_constructible_v<Argument, std::string_view>) {
        return [](MethodMember method, void* target, const MethodArguments& arguments) {
          Invoke(method, target, Argument(arguments.text));
        };
      } else if constexpr (std::is_arithmetic_v<Argument>) {
        return [](MethodMember method, void* target, const MethodArguments& arguments) {
          Invoke(method, target, static_cast<Argument>(arguments.number));
        };
      }
    }
    return nullptr;
  }
  static int ScriptCall(MethodMember method, void* target, ScriptStack& stack,
                        const std::vector<std::string>& parameters) {
    auto bound = [method, target](A... arguments) -> R {
      return Invoke(method, target, std::forward<A>(arguments)...);
    };
    return InvokeFromStack<R, A...>(stack, 2, parameters, bound);
  }
};

template <class T>
void HooksFrom(TypeInfo& info) {
  if constexpr (std::is_base_of_v<Component, T>) {
    auto set = [&](eHook hook, bool overridden) {
      if (overridden) info.hooks |= 1u << static_cast<int>(hook);
    };
    set(eHook::FixedUpdate, !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>);
    set(eHook::Update, !std::is_same_v<decltype(&T::Update), void (Component::*)()>);
    set(eHook::LateUpdate, !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>);
    set(eHook::WillRender, !std::is_same_v<decltype(&T::OnWillRender), void (Component::*)()>);
    info.hears_triggers = !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
    info.hears_collisions = !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>;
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
    detail::InheritMembers(_info, base);
    return *this;
  }

  template <class M>
  Type& Field(std::string_view name, M T::* member) {
    using Member = detail::MemberField<T, M>;
    detail::FieldAccess access(detail::FieldMember{member});
    if constexpr (requires(M& field_value, const boost::json::value& value, LoadContext& context) {
                    FieldCodec<M>::Load(field_value, value, context);
                  }) {
      access.load = &Member::Load;
    }
    access.copy = &Member::Copy;
    if constexpr (requires(M& value, GameObject& owner) { FieldCodec<M>::FillUnset(value, owner, name); }) {
      access.fill_unset = &Member::FillUnset;
    }
    if constexpr (ScriptPushable<M>) access.script_get = &Member::Get;
    if constexpr (ScriptPullable<M>) access.script_set = &Member::Set;
    detail::AddField(_info, name, access);
    return *this;
  }

  /// A method, called by name from scripts with any arguments that convert (`parameters` names them
  /// in errors), and from messages and buttons when it takes nothing, a message's text, a number, or
  /// the sending object.
  template <class R, class... A>
  Type& Method(std::string_view name, R (T::*method)(A...), std::vector<std::string> parameters = {}) {
    return Add<R, A...>(name, method, std::move(parameters));
  }
  template <class R, class... A>
  Type& Method(std::string_view name, R (T::*method)(A...) const, std::vector<std::string> parameters = {}) {
    return Add<R, A...>(name, method, std::move(parameters));
  }

 private:
  template <class R, class... A, class P>
  Type& Add(std::string_view name, P method, std::vector<std::string> parameters) {
    using Member = detail::MemberMethod<T, P, R, A...>;
    static_assert(!(ScriptRefusedView<A> || ...),
                  "a parameter holds a view of a script's text beyond the call (a list of views, or a view "
                  "written back): take std::string or a std::string_view by value");
    detail::MethodAccess access(detail::MethodMember{method});
    access.call = Member::CallFromMessages();
    if constexpr ((ScriptArgumentPullable<A> && ...) && (std::is_void_v<R> || ScriptPushable<std::remove_cvref_t<R>>)) {
      access.script_call = &Member::ScriptCall;
      access.script_accepts = &detail::ScriptArgumentsConvert<A...>;
      access.script_signature = &detail::ScriptSignature<A...>;
    }
    detail::AddMethod(_info, name, access, std::move(parameters));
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
    built.slot = TypeSlot<T>();
    if constexpr (std::is_base_of_v<Component, T>) {
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        built.create_component = [] { return std::unique_ptr<Component>(new T()); };
      }
      built.from_component = [](Component* component) -> void* { return static_cast<T*>(component); };
      detail::HooksFrom<T>(built);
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
/// Put once in the type's source file, at namespace scope. Besides registering the type, it keeps an
/// out-of-line copy of `TypeOf<T>` in that file: other files see only its declaration, and an optimising
/// build would otherwise inline every use here and leave them nothing to link against.
#define BREVINK_TYPE(T)                                                                                               \
  [[maybe_unused]] static const bool BREVINK_TYPE_JOIN(brevink_registered_, __LINE__) = ::brevink::RegisterType<T>(); \
  [[gnu::used]] static const ::brevink::TypeInfo& (*const BREVINK_TYPE_JOIN(brevink_type_of_, __LINE__))() =          \
      &::brevink::TypeOf<T>;

}  // namespace brevink
