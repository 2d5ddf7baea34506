// The description of a type as loading, copying, messages and scripts read it: its fields and methods
// by name, its base, and the registry that finds a type by the name that scenes and templates give.
// Descriptions are built by Type<T> (type.hpp); this header is enough to read one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/json/fwd.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class ScriptStack;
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

/// Maps the entities of an original hierarchy to those of its copy. A flat list, sorted once every pair
/// is in: a copy holds a few entities, and is made thousands of times when a map fills.
class CopyContext {
 public:
  void Add(const detail::Anchor* original, Entity* copy) { _copies.emplace_back(original, copy); }
  /// Called once every pair is in, before the first Remap.
  void Seal() { std::sort(_copies.begin(), _copies.end(), Before); }
  void Clear() { _copies.clear(); }

  template <class T>
  Handle<T> Remap(const Handle<T>& original) const {
    const detail::Anchor* anchor = original.AnchorOf();
    auto found = std::lower_bound(_copies.begin(), _copies.end(), Pair(anchor, nullptr), Before);
    if (found == _copies.end() || found->first != anchor) return original;  // outside the copy: shared
    return Handle<T>(dynamic_cast<T*>(found->second));
  }

 private:
  using Pair = std::pair<const detail::Anchor*, Entity*>;
  static bool Before(const Pair& a, const Pair& b) { return std::less<const detail::Anchor*>()(a.first, b.first); }
  std::vector<Pair> _copies;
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
  /// For choosing among overloads: whether the arguments convert, and how messages name the method.
  std::function<bool(ScriptStack& stack, bool exact)> script_accepts;
  std::function<std::string()> script_signature;
  bool inherited = false;  // taken over from the base
};

class TypeInfo {
 public:
  std::string name;
  std::type_index cpp_type = typeid(void);
  std::size_t slot = kNoSlot;  // the type's `TypeSlot`, for described types
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  const TypeInfo* base = nullptr;
  void* (*to_base)(void*) = nullptr;  // turns a pointer to this type into one to `base`
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::uint32_t hooks = 0;  // bit per eHook that the type overrides
  // Whether the type overrides the contact hooks: physics tells only the components that listen.
  bool hears_triggers = false;
  bool hears_collisions = false;

  // Set for components.
  std::unique_ptr<Component> (*create_component)() = nullptr;
  void* (*from_component)(Component*) = nullptr;
  // Set for assets.
  std::shared_ptr<Asset> (*create_asset)() = nullptr;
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

namespace detail {
/// By the slot of a component's own type: true where components of that type were found not to be a
/// T. The answer is the same for every component of the type, and look-ups ask it of the same few
/// types again and again. Main thread only, as handles are.
template <class T>
std::vector<bool>& KnownNotA() {
  static std::vector<bool> answers;
  return answers;
}
}  // namespace detail

/// `component` as a T (or derived), or null. A component's description is of its own type, so a
/// type once found not to be a T is not searched again.
template <class T, class C>
  requires std::is_base_of_v<Component, std::remove_cv_t<C>>
T* ComponentAs(C* component) {
  if constexpr (std::is_convertible_v<C*, T*>) {
    return component;
  } else {
    if (component == nullptr) return nullptr;
    const std::size_t type = component->GetType().slot;
    std::vector<bool>& not_a = detail::KnownNotA<std::remove_cv_t<T>>();
    if (type < not_a.size() && not_a[type]) return nullptr;
    T* found = detail::CastTo<T>(component);
    if (found == nullptr && type != TypeInfo::kNoSlot) {
      if (type >= not_a.size()) not_a.resize(type + 1);
      not_a[type] = true;
    }
    return found;
  }
}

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

}  // namespace brevink
