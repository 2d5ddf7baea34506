// Building objects from JSON object trees:
//   {"name": "Chest", "id": "chest", "active": true, "layer": 0 | "UI", "tag": "Ground",
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "ChestObj", "enabled": true, "_lid": "lid", ...}],
//    "children": [...]}
// A reference names an object of the same tree by id or by path of names from the root, an object of a
// root that the scene file lists earlier by its full path, or a template as "@path"; a reference to a
// component names its object.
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
      Create(node, parent, "");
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
  };

  LoadContext Context(const std::string& path) {
    LoadContext context;
    context.file = _file;
    context.object = path;
    context.resources = &_engine.Service<Resources>();
    context.find_object = [this](std::string_view name) -> GameObject* {
      if (auto found = _ids.find(std::string(name)); found != _ids.end()) return found->second;
      if (auto found = _paths.find(std::string(name)); found != _paths.end()) return found->second;
      return FindInEarlierRoots(name);
    };
    return context;
  }

  GameObject& Create(const boost::json::value& value, Transform* parent, const std::string& parent_path) {
    LoadContext context = Context(parent_path);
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
    _paths.emplace(path.substr(path.find('/') == std::string::npos ? path.size() : path.find('/') + 1), object);
    _paths.emplace(path, object);

    Transform& transform = *object->_transform;
    for (const auto& [key, field] : node) {
      context.field = key;
      if (key == "name" || key == "components" || key == "children") continue;
      if (key == "id") {
        std::string id;
        FieldCodec<std::string>::Load(id, field, context);
        if (!_ids.emplace(id, object).second) context.Fail("the id \"" + id + "\" is used twice");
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
        _components.push_back({component, &item.get_object(), path});
      }
    }
    if (const auto* children = node.if_contains("children")) {
      context.field = "children";
      if (!children->is_array()) context.Fail("expected a list");
      for (const auto& child : children->get_array()) Create(child, object->_transform, path);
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
    LoadContext context = Context(pending.path);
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
  std::unordered_map<std::string, GameObject*> _ids;
  std::unordered_map<std::string, GameObject*> _paths;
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
    if (!parsed) throw ParseError(file.string() + ": broken JSON: " + parsed.error);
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
