/*
 * Holds the runtime descriptions of types: lookup of fields and methods by name, loading from
 * JSON, copying, casting up the base chain, and a registry by name and by C++ type. Members are
 * stored as closures over untyped object pointers, so a caller must pass the address of an object
 * of the very type whose description it uses. Inherited members are copied into the derived type
 * with an added step that moves the pointer to the base part. Methods declared under one name in
 * the same type merge into one entry, which picks a script overload at call time.
 */
#include "platform/engine/type.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include <cxxabi.h>

#include <boost/json.hpp>

#include "platform/base/error.hpp"
#include "platform/engine/type_slot.hpp"

namespace brevink {

void LoadContext::Fail(std::string_view what) const {
  std::string message = file.empty() ? std::string("<memory>") : file;
  if (!object.empty()) message += ": object \"" + object + "\"";
  if (!field.empty()) message += ", field \"" + field + "\"";
  message += ": ";
  message += what;
  throw ParseError(message);
}

// The pointer leads into the fields vector, so adding a field to this type can invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const FieldInfo& info : fields) {
    if (info.name == field) return &info;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  // The most derived declaration wins: later entries override the base's.
  for (auto info = methods.rbegin(); info != methods.rend(); ++info) {
    if (info->name == method) return &*info;
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    // The C++ type is compared as well as the address, so two descriptions of one C++ type count
    // as the same.
    if (type == &other || type->cpp_type == other.cpp_type) return true;
  }
  return false;
}

// Goes through the keys of the JSON object, not the fields, so a field without a key keeps the
// value it had. Reserved keys are skipped, and an unknown key fails the load, with the fields
// before it already written.
void TypeInfo::LoadFields(void* target, const boost::json::object& object, LoadContext& context,
                          std::initializer_list<std::string_view> reserved) const {
  const std::string outer_field = context.field;
  for (const auto& [key, value] : object) {
    if (std::find(reserved.begin(), reserved.end(), std::string_view(key)) != reserved.end()) continue;
    // Nested loads build a dotted path for error messages: key "x" inside field "size" becomes
    // "size.x". The outer path is put back after the loop, so that the caller's later errors don't
    // name an inner field.
    context.field = outer_field.empty() ? std::string(key) : outer_field + "." + std::string(key);
    const FieldInfo* field = nullptr;
    // Searched from the end, so of two fields with one name the one added last is loaded.
    for (auto info = fields.rbegin(); info != fields.rend(); ++info) {
      if (info->name == std::string_view(key)) {
        field = &*info;
        break;
      }
    }
    if (!field) context.Fail("no such field in " + name);
    field->load(target, value, context);
  }
  context.field = outer_field;
}

void TypeInfo::CopyFields(const void* source, void* target, const CopyContext& context) const {
  for (const FieldInfo& field : fields) field.copy(source, target, context);
}

// Climbs the base chain and adjusts the pointer at each step, since a base part need not start at
// the address of the whole object. Gives null for a null object, for an unrelated type, or when a
// step has no conversion to its base.
void* TypeInfo::CastTo(void* object, const TypeInfo& other) const {
  for (const TypeInfo* type = this; type && object; type = type->base) {
    if (type == &other || type->cpp_type == other.cpp_type) return object;
    if (!type->to_base) return nullptr;
    object = type->to_base(object);
  }
  return nullptr;
}

// Built on first use, so types can register during static initialization whatever the order of the
// source files.
TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

// Keeps the address, not a copy, so the description must stay alive and in place as long as it can
// be looked up. A later type with the same name or C++ type replaces the earlier entry.
void TypeRegistry::Add(const TypeInfo& type) {
  _types[type.name] = &type;
  _by_type[type.cpp_type] = &type;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto found = _by_type.find(type);
  return found == _by_type.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = _types.find(std::string(name));
  return found == _types.end() ? nullptr : found->second;
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If demangling
  // fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Scenes name types without their namespace.
  const auto colons = name.rfind("::");
  // "brevink::Texture" becomes "Texture".
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

namespace detail {

std::size_t NextTypeSlot() {
  // Types may ask for their first slot from several threads at once.
  static std::atomic<std::size_t> next{0};
  // Relaxed order is enough: callers need distinct numbers, and the counter publishes no other
  // data.
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Copies the base's members as they are now, so the base must be fully described first; what it
// gains later does not reach the derived type. Each copy wraps the base's closure, so a member
// from two levels up converts the pointer twice, one step per level.
void InheritMembers(TypeInfo& derived, const TypeInfo& base) {
  // Captured by value in the closures below, so to_base must be set before this call.
  void* (*up)(void*) = derived.to_base;
  auto up_const = [up](const void* target) -> const void* { return up(const_cast<void*>(target)); };
  for (const FieldInfo& field : base.fields) {
    FieldInfo adapted;
    adapted.name = field.name;
    adapted.load = [load = field.load, up](void* target, const boost::json::value& value, LoadContext& context) {
      load(up(target), value, context);
    };
    adapted.copy = [copy = field.copy, up, up_const](const void* source, void* target, const CopyContext& context) {
      copy(up_const(source), up(target), context);
    };
    // Optional hooks are wrapped only where the base has them; an empty one must stay empty, or it
    // would look supported and then call nothing.
    if (field.fill_unset) {
      adapted.fill_unset = [fill = field.fill_unset, up](void* target, GameObject& owner) { fill(up(target), owner); };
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
    derived.fields.push_back(std::move(adapted));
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
    // Neither of these takes the object, so they need no pointer conversion.
    adapted.script_accepts = method.script_accepts;
    adapted.script_signature = method.script_signature;
    // Lets a method that the derived type declares under this name become an entry of its own,
    // instead of merging with the base's as an overload.
    adapted.inherited = true;
    derived.methods.push_back(std::move(adapted));
  }
}

// Binds the untyped member handle into closures, so users of a FieldInfo need only an object
// pointer.
void AddField(TypeInfo& type, std::string_view name, const FieldAccess& access) {
  FieldInfo field;
  field.name = name;
  const FieldMember member = access.member;
  if (access.load) {
    field.load = [load = access.load, member](void* target, const boost::json::value& value, LoadContext& context) {
      load(member, target, value, context);
    };
  } else {
    // A callback, say: set at run time, by scripts or code.
    field.load = [](void*, const boost::json::value&, LoadContext& context) {
      context.Fail("this field is set at run time and cannot be loaded");
    };
  }
  field.copy = [copy = access.copy, member](const void* source, void* target, const CopyContext& context) {
    copy(member, source, target, context);
  };
  if (access.fill_unset) {
    // The name is copied into a string because the closure can outlive the text behind the
    // string_view.
    field.fill_unset = [fill = access.fill_unset, member, field_name = std::string(name)](
                           void* target, GameObject& owner) { fill(member, target, owner, field_name); };
  }
  if (access.script_get) {
    field.script_get = [get = access.script_get, member](const void* target, ScriptStack& stack) {
      get(member, target, stack);
    };
  }
  if (access.script_set) {
    field.script_set = [set = access.script_set, member, field_name = std::string(name)](
                           void* target, ScriptStack& stack, int index) {
      set(member, target, stack, index, field_name);
    };
  }
  type.fields.push_back(std::move(field));
}

void AddMethod(TypeInfo& type, std::string_view name, const MethodAccess& access, std::vector<std::string> parameters) {
  MethodInfo info;
  info.name = name;
  const MethodMember method = access.method;
  if (access.call) {
    info.call = [call = access.call, method](void* target, const MethodArguments& arguments) {
      call(method, target, arguments);
    };
  } else {
    // The method can still be registered and found; the error comes only when a message calls it.
    info.call = [method_name = std::string(name)](void*, const MethodArguments&) {
      throw ArgumentError("the method " + method_name + " cannot be called by a message");
    };
  }
  if (access.script_call) {
    // Callback kinds are named by converters registered later, so the signature is made when a
    // message needs it.
    info.script_signature = [signature = access.script_signature, method_name = std::string(name), parameters] {
      return signature(method_name, parameters);
    };
    info.script_accepts = access.script_accepts;
    // Moves the parameters, so it must come after the signature closure above has taken its copy.
    info.script_call = [call = access.script_call, method, parameters = std::move(parameters)](
                           void* target, ScriptStack& stack) { return call(method, target, stack, parameters); };
  }
  AddMethod(type, std::move(info));
}

// Adds a method, or merges it with one of the same name that this type itself declared.
void AddMethod(TypeInfo& type, MethodInfo method) {
  auto same = std::find_if(type.methods.begin(), type.methods.end(), [&](const MethodInfo& existing) {
    return !existing.inherited && existing.name == method.name;
  });
  if (same == type.methods.end()) {
    type.methods.push_back(std::move(method));
    return;
  }
  // Messages and buttons call the last declared, as the type's own lookup finds; scripts choose among
  // those that they can call.
  same->call = std::move(method.call);
  // Without a script form the new declaration changes only the message call; scripts keep what
  // they had.
  if (!method.script_call) return;
  if (!same->script_call) {
    same->script_call = std::move(method.script_call);
    same->script_accepts = std::move(method.script_accepts);
    same->script_signature = std::move(method.script_signature);
    return;
  }
  struct Overload {
    std::function<int(void*, ScriptStack&)> call;
    std::function<bool(ScriptStack&, bool)> accepts;
    std::function<std::string()> signature;
  };
  // Shared by the three closures below, which stay valid when the MethodInfo is copied or moved.
  auto overloads = std::make_shared<std::vector<Overload>>();
  // The existing closures must be copied here before they are replaced below, or the merged call
  // would end up calling itself.
  overloads->push_back({same->script_call, same->script_accepts, same->script_signature});
  overloads->push_back(
      {std::move(method.script_call), std::move(method.script_accepts), std::move(method.script_signature)});
  same->script_call = [overloads](void* target, ScriptStack& stack) {
    const std::size_t chosen = ChooseOverload(
        stack, 2, overloads->size(),
        [&](std::size_t index, bool exact) { return (*overloads)[index].accepts(stack, exact); },
        [&](std::size_t index) { return (*overloads)[index].signature(); });
    return (*overloads)[chosen].call(target, stack);
  };
  // A third overload sees this set as one candidate that accepts what any of its members accepts.
  same->script_accepts = [overloads](ScriptStack& stack, bool exact) {
    return std::any_of(overloads->begin(), overloads->end(),
                       [&](const Overload& each) { return each.accepts(stack, exact); });
  };
  // With a third overload C, the first entry is already the merged pair, so the text becomes "A;
  // B" and then "; C".
  same->script_signature = [overloads] { return (*overloads)[0].signature() + "; " + (*overloads)[1].signature(); };
}

}  // namespace detail

}  // namespace brevink
