// Building objects from JSON object trees:
//   {"name": "Chest", "id": "chest", "active": true, "layer": 0 | "UI", "tag": "Ground",
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "ChestObj", "enabled": true, "_lid": "lid", ...}],
//    "children": [...]}
// A reference names an object of the same tree by id or by path of names from the root, an object of a
// root that the scene file lists earlier by its full path, or a template as "@path"; a reference to a
// component names its object.
// An object that a template placed inside another tree ("template": its path, "template_id": the id it
// has in that template; both written by the template loader) keeps its ids and paths to itself: from
// inside, names resolve there first; from outside, its ids are seen only while no other part of the
// tree uses the same one, and its objects by their paths from the outer root.
#include <vector>

#include "platform/base/error.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class SceneBuilder {
 public:
  /// `earlier_roots`: the roots of the same scene file built before this one, or null.
  SceneBuilder(Engine& engine, std::string_view file, bool prototype,
               const std::vector<Handle<GameObject>>* earlier_roots = nullptr)
      : _engine(engine), _file(file), _prototype(prototype), _earlier_roots(earlier_roots) {}

  GameObject& Build(const boost::json::value& node, Transform* parent, const std::function<void(GameObject&)>& made) {
    try {
      Create(node, parent, "", -1);
      if (made) made(*_root);
      for (auto& pending : _components) LoadComponent(pending);
    } catch (...) {
      // What was made before the fault goes with it; the root is the first object made.
      if (_root) DestroyImmediate(*_root);
      throw;
    }
    GameObject& root = *_root;
    if (!_prototype) {
      const Transform* up = root.Transform().Parent().Get();
      root.UpdateActiveInHierarchy(up ? up->Object().ActiveInHierarchy() : true);
    }
    return root;
  }

 private:
  struct PendingComponent {
    Component* component;
    const boost::json::object* json;
    std::string path;
    int scope;
  };

  /// The names of one tree, or of a template placed inside it. An id seen from an enclosing scope is
  /// null there once two inner objects use it.
  struct Scope {
    int parent = -1;
    std::string root_path;
    std::unordered_map<std::string, GameObject*> ids;
    std::unordered_map<std::string, GameObject*> inner_ids;
    std::unordered_map<std::string, GameObject*> paths;
  };

  LoadContext Context(const std::string& path, int scope) {
    LoadContext context;
    context.file = _file;
    context.object = path;
    context.resources = &_engine.Service<Resources>();
    context.find_object = [this, scope](std::string_view name) -> GameObject* {
      const std::string key(name);
      for (int at = scope; at >= 0; at = _scopes[static_cast<std::size_t>(at)].parent) {
        const Scope& names = _scopes[static_cast<std::size_t>(at)];
        if (auto found = names.ids.find(key); found != names.ids.end()) return found->second;
        if (auto found = names.paths.find(key); found != names.paths.end()) return found->second;
        if (auto found = names.inner_ids.find(key); found != names.inner_ids.end() && found->second) {
          return found->second;
        }
      }
      return FindInEarlierRoots(name);
    };
    return context;
  }

  int OpenScope(int parent, const std::string& root_path) {
    _scopes.push_back(Scope{parent, root_path, {}, {}, {}});
    return static_cast<int>(_scopes.size()) - 1;
  }

  void AddId(int scope, const std::string& id, GameObject* object, LoadContext& context) {
    Scope& names = _scopes[static_cast<std::size_t>(scope)];
    if (!names.ids.emplace(id, object).second) context.Fail("the id \"" + id + "\" is used twice");
    for (int at = names.parent; at >= 0; at = _scopes[static_cast<std::size_t>(at)].parent) {
      auto [found, added] = _scopes[static_cast<std::size_t>(at)].inner_ids.emplace(id, object);
      if (!added && found->second != object) found->second = nullptr;
    }
  }

  /// Files the object under its path from the root of each scope that holds it, with and without the
  /// root's own name.
  void AddPath(int scope, const std::string& path, GameObject* object) {
    for (int at = scope; at >= 0; at = _scopes[static_cast<std::size_t>(at)].parent) {
      Scope& names = _scopes[static_cast<std::size_t>(at)];
      const std::size_t cut = names.root_path.rfind('/');
      const std::string relative = path.substr(cut == std::string::npos ? 0 : cut + 1);
      const std::size_t slash = relative.find('/');
      names.paths.emplace(relative.substr(slash == std::string::npos ? relative.size() : slash + 1), object);
      names.paths.emplace(relative, object);
    }
  }

  GameObject& Create(const boost::json::value& value, Transform* parent, const std::string& parent_path,
                     int outer_scope) {
    LoadContext context = Context(parent_path, outer_scope);
    if (!value.is_object()) context.Fail("an object must be a JSON object");
    const auto& node = value.get_object();
    std::string name = "GameObject";
    if (const auto* field = node.if_contains("name")) {
      context.field = "name";
      FieldCodec<std::string>::Load(name, *field, context);
    }
    const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
    context.object = path;

    std::unique_ptr<GameObject> owned;
    GameObject* object = nullptr;
    if (_prototype) {
      object = &_engine.CreatePrototype(name);
    } else {
      owned = std::make_unique<GameObject>(_engine, name);
      object = owned.get();
      _engine.Register(std::move(owned));
    }
    if (!_root) _root = object;
    if (parent) {
      object->_transform->_parent = parent;
      parent->_children.push_back(object->_transform);
    }
    const bool placed_template = node.contains("template") || outer_scope < 0;
    const int scope = placed_template ? OpenScope(outer_scope, path) : outer_scope;
    AddPath(scope, path, object);

    Transform& transform = *object->_transform;
    for (const auto& [key, field] : node) {
      context.field = key;
      if (key == "name" || key == "components" || key == "children") continue;
      if (key == "id" || key == "template_id") {
        std::string id;
        FieldCodec<std::string>::Load(id, field, context);
        // The id given where a template is placed names it in the host, and inside it as well.
        if (key == "id" && scope != outer_scope && outer_scope >= 0) AddId(outer_scope, id, object, context);
        AddId(scope, id, object, context);
      } else if (key == "template") {
        if (!field.is_string()) context.Fail("expected a template path");
      } else if (key == "active") {
        FieldCodec<bool>::Load(object->_active_self, field, context);
      } else if (key == "layer") {
        if (field.is_string()) {
          object->_layer = _engine.NameToLayer(field.get_string());
          if (object->_layer < 0) context.Fail("unknown layer");
        } else {
          FieldCodec<std::int32_t>::Load(object->_layer, field, context);
        }
      } else if (key == "tag") {
        FieldCodec<std::string>::Load(object->_tag, field, context);
      } else if (key == "position") {
        FieldCodec<glm::vec3>::Load(transform._local_position, field, context);
      } else if (key == "rotation") {
        FieldCodec<glm::quat>::Load(transform._local_rotation, field, context);
      } else if (key == "scale") {
        FieldCodec<glm::vec3>::Load(transform._local_scale, field, context);
      } else {
        context.Fail("unknown key");
      }
    }
    transform.MarkDirty();

    if (const auto* components = node.if_contains("components")) {
      context.field = "components";
      if (!components->is_array()) context.Fail("expected a list");
      for (const auto& item : components->get_array()) {
        if (!item.is_object()) context.Fail("a component must be a JSON object");
        const auto* type_name = item.get_object().if_contains("type");
        if (!type_name || !type_name->is_string()) context.Fail("a component needs a \"type\"");
        context.field = std::string(type_name->get_string());
        const TypeInfo* type = TypeRegistry::Instance().Find(type_name->get_string());
        if (!type) context.Fail("unknown component type");
        Component* component = nullptr;
        if (type->cpp_type == typeid(Transform)) {
          component = object->_transform;
        } else {
          if (!type->create_component) context.Fail("not a component type");
          auto made = type->create_component();
          made->_object = object;
          made->_type = type;
          component = made.get();
          object->_components.push_back(std::move(made));
        }
        _components.push_back({component, &item.get_object(), path, scope});
      }
    }
    if (const auto* children = node.if_contains("children")) {
      context.field = "children";
      if (!children->is_array()) context.Fail("expected a list");
      for (const auto& child : children->get_array()) Create(child, object->_transform, path, scope);
    }
    return *object;
  }

  /// An object of an earlier root of the scene by its full path ("Root/Child/..."); null when none.
  GameObject* FindInEarlierRoots(std::string_view path) const {
    if (!_earlier_roots) return nullptr;
    const auto slash = path.find('/');
    for (const Handle<GameObject>& root : *_earlier_roots) {
      if (!root || root->Name() != path.substr(0, slash)) continue;
      if (slash == std::string_view::npos) return root.Get();
      if (Transform* found = root->Transform().Find(path.substr(slash + 1))) return &found->Object();
    }
    return nullptr;
  }

  void LoadComponent(const PendingComponent& pending) {
    LoadContext context = Context(pending.path, pending.scope);
    context.field = pending.component->GetType().name;
    Component& component = *pending.component;
    if (const auto* enabled = pending.json->if_contains("enabled")) {
      context.field += ".enabled";
      FieldCodec<bool>::Load(component._enabled, *enabled, context);
      context.field = component.GetType().name;
    }
    const TypeInfo& type = component.GetType();
    context.field.clear();
    try {
      type.LoadFields(type.from_component(&component), *pending.json, context, {"type", "enabled"});
    } catch (const ParseError&) {
      throw;
    }
  }

  Engine& _engine;
  std::string _file;
  bool _prototype;
  const std::vector<Handle<GameObject>>* _earlier_roots;
  std::vector<Scope> _scopes;
  std::vector<PendingComponent> _components;
  GameObject* _root = nullptr;
};

GameObject& BuildObjects(Engine& engine, const boost::json::value& node, std::string_view file, bool prototype,
                         Transform* parent, const std::function<void(GameObject&)>& made) {
  return SceneBuilder(engine, file, prototype).Build(node, parent, made);
}

bool LoadScene(Engine& engine, const std::filesystem::path& file) {
  try {
    auto bytes = ReadFile(file);
    if (!bytes) throw ParseError(file.string() + ": cannot be read");
    JsonParseResult parsed = ParseJson(ToText(*bytes));
    if (!parsed.value) throw ParseError(file.string() + ": broken JSON: " + parsed.error);
    const boost::json::value& scene = *parsed.value;
    const auto* objects = scene.is_object() ? scene.get_object().if_contains("objects") : nullptr;
    if (!objects || !objects->is_array()) throw ParseError(file.string() + ": a scene needs an \"objects\" list");
    // Each root is checked in full before anything is made, so that a broken scene builds nothing.
    std::vector<Handle<GameObject>> built;
    try {
      for (const auto& node : objects->get_array())
        built.push_back(SceneBuilder(engine, file.string(), false, &built).Build(node, nullptr, nullptr).Self());
    } catch (...) {
      for (auto& root : built) {
        if (root) DestroyImmediate(*root);
      }
      throw;
    }
    return true;
  } catch (const std::exception& error) {
    LogError(error.what());
    return false;
  }
}

}  // namespace brevink
