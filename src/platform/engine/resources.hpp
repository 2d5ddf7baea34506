// Resources: what the content folder holds, loaded by extension-less path. Templates are JSON object
// trees, loaded once into prototypes that can be read and instantiated; a template may name a base
// template and override its fields. Configuration assets are JSON of a described Asset type. Files
// of other kinds come through loaders registered by type. Missing resources give null, silently;
// paths never leave the content folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <boost/json.hpp>

#include "platform/base/bytes.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Engine;
class GameObject;
class Transform;

class Resources {
 public:
  /// Loads a file of some kind (a picture, a sound) into an asset; null when it cannot.
  using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string_view path)>;

  explicit Resources(Engine& engine);

  /// The folder that resource paths are relative to.
  const std::filesystem::path& Root() const { return _root; }
  void SetRoot(std::filesystem::path root);

  /// The prototype of the template at `path` ("Dlg/TitleDlg"); empty when there is none or it is broken.
  Handle<GameObject> LoadTemplate(std::string_view path);
  /// Every template in a folder, in the stable order of their file names.
  std::vector<Handle<GameObject>> LoadAllTemplates(std::string_view folder);
  /// The bytes of a file, by path with its extension; nothing when missing.
  std::optional<Bytes> LoadBytes(std::string_view path_with_extension);

  /// An asset of type T at `path`: a configuration asset (JSON) or a file through T's loader.
  template <class T>
  Ref<T> Load(std::string_view path) {
    return Ref<T>(std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T))));
  }
  template <class T>
  std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> found;
    for (auto& asset : LoadAllAssets(folder, typeid(T))) {
      if (auto typed = std::dynamic_pointer_cast<T>(asset)) found.emplace_back(std::move(typed));
    }
    return found;
  }
  std::shared_ptr<Asset> LoadAsset(std::string_view path, std::type_index type);
  std::vector<std::shared_ptr<Asset>> LoadAllAssets(std::string_view folder, std::type_index type);

  /// Files with these extensions load as assets of type `type` through `loader`.
  void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);

  /// Forgets a cached resource, or all that nothing else holds.
  void Unload(std::string_view path);
  void UnloadUnused();
  /// Unloads what nothing holds and waits a frame, for routines to await.
  Routine UnloadUnusedAsync();

  /// The merged JSON of a template, its bases applied; raises ParseError naming the file.
  boost::json::value TemplateJson(std::string_view path);

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension) const;
  std::vector<std::string> FolderEntries(std::string_view folder, std::string_view extension) const;

  struct LoaderEntry {
    std::type_index type;
    std::vector<std::string> extensions;
    Loader loader;
  };

  Engine& _engine;
  std::filesystem::path _root;
  std::unordered_map<std::string, Handle<GameObject>> _templates;
  std::unordered_map<std::string, std::shared_ptr<Asset>> _assets;
  std::vector<LoaderEntry> _loaders;
  std::vector<std::string> _loading;         // templates being loaded, to refuse a cycle of bases
  std::vector<std::string> _loading_assets;  // configuration assets being loaded, to refuse a cycle
};

/// Builds objects from a JSON object tree into the scene (or as prototypes under a template),
/// resolving references inside the tree. Raises ParseError naming the file, the object and the field.
/// `made`, when given, learns of the root once the objects exist and before their fields load.
GameObject& BuildObjects(Engine& engine, const boost::json::value& node, std::string_view file, bool prototype,
                         Transform* parent = nullptr, const std::function<void(GameObject&)>& made = {});

/// Loads a scene file: `{"objects": [...]}` of object trees, each made a root of the running scene.
/// On an error, logs it and builds nothing; false then.
bool LoadScene(Engine& engine, const std::filesystem::path& file);

}  // namespace brevink
