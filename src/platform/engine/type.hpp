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
    FieldInfo field;
    field.name = name;
    if constexpr (requires(M& field_value, const boost::json::value& value, LoadContext& context) {
                    FieldCodec<M>::Load(field_value, value, context);
                  }) {
      field.load = [member](void* target, const boost::json::value& value, LoadContext& context) {
        FieldCodec<M>::Load(static_cast<T*>(target)->*member, value, context);
      };
    } else {
      // A callback, say: set at run time, by scripts or code.
      field.load = [](void*, const boost::json::value&, LoadContext& context) {
        context.Fail("this field is set at run time and cannot be loaded");
      };
    }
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
    static_assert(!(ScriptRefusedView<A> || ...),
                  "a parameter holds a view of a script's text beyond the call (a list of views, or a view "
                  "written back): take std::string or a std::string_view by value");
    if constexpr ((ScriptArgumentPullable<A> && ...) && (std::is_void_v<R> || ScriptPushable<std::remove_cvref_t<R>>)) {
      info.script_signature = detail::LazySignature<A...>(name, parameters);
      info.script_accepts = [](ScriptStack& stack, bool exact) {
        return detail::ArgumentsConvert<A...>(stack, 2, exact);
      };
      info.script_call = [invoke, parameters = std::move(parameters)](void* target, ScriptStack& stack) {
        auto bound = [&invoke, target](A... arguments) -> R {
          return invoke(*static_cast<T*>(target), std::forward<A>(arguments)...);
        };
        return detail::InvokeFromStack<R, A...>(stack, 2, parameters, bound);
      };
    }
    detail::AddMethod(_info, std::move(info));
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
