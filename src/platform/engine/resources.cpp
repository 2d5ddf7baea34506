#include "platform/engine/resources.hpp"

#include <algorithm>

#include "platform/base/error.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/media_loaders.hpp"
#include "platform/engine/text_asset.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr std::string_view kJson = ".json";

std::optional<std::string> ReadText(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  return ToText(*bytes);
}

boost::json::value ParseJsonFile(const std::string& text, std::string_view file) {
  JsonParseResult parsed = ParseJson(text);
  if (!parsed.value) throw ParseError(std::string(file) + ": broken JSON: " + parsed.error);
  return std::move(*parsed.value);
}

/// Lays `over` onto `base`: components match by type, children by name, other keys are replaced.
void Merge(boost::json::object& base, const boost::json::object& over) {
  for (const auto& [key, value] : over) {
    if (key == "base") continue;
    if ((key == "components" || key == "children") && value.is_array() && base.contains(key) &&
        base.at(key).is_array()) {
      const char* match_key = key == "components" ? "type" : "name";
      auto& into = base.at(key).get_array();
      // Only the base's own items match; those added here stay apart, even when of one type.
      const std::size_t base_count = into.size();
      std::vector<bool> matched(base_count, false);
      for (const auto& item : value.get_array()) {
        bool merged = false;
        if (item.is_object() && item.get_object().contains(match_key)) {
          for (std::size_t index = 0; index < base_count && !merged; ++index) {
            if (matched[index] || !into[index].is_object()) continue;
            const auto* other = into[index].get_object().if_contains(match_key);
            if (other && *other == item.get_object().at(match_key)) {
              Merge(into[index].get_object(), item.get_object());
              matched[index] = merged = true;
            }
          }
        }
        if (!merged) into.push_back(item);
      }
      continue;
    }
    base[key] = value;
  }
}

}  // namespace

Resources::Resources(Engine& engine) : _engine(engine), _root(engine.App().ContentPath()) {
  TextAsset::RegisterLoader(*this);
  RegisterMediaLoaders(*this);
}

Routine Resources::UnloadUnusedAsync() {
  UnloadUnused();
  co_await NextFrame();
}

void Resources::SetRoot(std::filesystem::path root) {
  _root = std::move(root);
  _templates.clear();
  _assets.clear();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view extension) const {
  if (path.empty() || _root.empty()) return std::nullopt;
  const std::string relative = std::string(path) + std::string(extension);
  std::error_code error;
  // Every extension of every loader is tried, so most look-ups are of files that are not there: one
  // look at the name turns those away before the proof that the path stays inside the folder, which
  // walks each folder on the way and is needed only for a file that exists.
  if (!std::filesystem::is_regular_file(_root / relative, error)) return std::nullopt;
  auto file = ResolveInside(_root, relative);
  if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
  return file;
}

std::vector<std::string> Resources::FolderEntries(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> names;
  auto resolved = folder.empty() ? std::optional<std::filesystem::path>(_root) : ResolveInside(_root, folder);
  if (!resolved) return names;
  for (const auto& entry : ListFolder(*resolved)) {
    const std::string file = entry.filename().string();
    std::error_code error;
    if (file.ends_with(extension) && std::filesystem::is_regular_file(*resolved / entry, error)) {
      names.push_back(file.substr(0, file.size() - extension.size()));
    }
  }
  return names;
}

boost::json::value Resources::TemplateJson(std::string_view path) {
  auto file = Resolve(path, kJson);
  if (!file) throw ParseError("no template \"" + std::string(path) + "\"");
  if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
    throw ParseError(file->string() + ": its bases form a cycle");
  }
  _loading.emplace_back(path);
  struct Pop {
    std::vector<std::string>& loading;
    ~Pop() { loading.pop_back(); }
  } pop{_loading};

  auto text = ReadText(*file);
  if (!text) throw ParseError(file->string() + ": cannot be read");
  boost::json::value node = ParseJsonFile(*text, file->string());
  if (!node.is_object()) throw ParseError(file->string() + ": a template must be an object");

  // Bases apply at every level: an object of the tree may name a template to start from.
  std::function<void(boost::json::value&)> apply = [&](boost::json::value& value) {
    if (!value.is_object()) return;
    auto& object = value.get_object();
    if (auto* children = object.if_contains("children"); children && children->is_array()) {
      for (auto& child : children->get_array()) apply(child);
    }
    if (auto* base = object.if_contains("base")) {
      if (!base->is_string()) throw ParseError(file->string() + ": \"base\" must be a template path");
      boost::json::value merged = TemplateJson(base->get_string());
      if (&value != &node) {
        // A template inside another tree keeps its ids and paths to itself, so that two copies of
        // one template, or a template and its host, may use the same names. The id given here names
        // the object in the host; the template's own id names it inside the template.
        auto& inner = merged.get_object();
        boost::json::value own_id = inner.contains("id") ? inner.at("id") : boost::json::value();
        inner.erase("id");
        Merge(inner, object);
        inner["template"] = base->get_string();
        if (!own_id.is_null()) inner["template_id"] = std::move(own_id);
      } else {
        Merge(merged.get_object(), object);
      }
      value = std::move(merged);
    }
  };
  apply(node);
  return node;
}

Handle<GameObject> Resources::LoadTemplate(std::string_view path) {
  const std::string key(path);
  if (auto found = _templates.find(key); found != _templates.end() && found->second) return found->second;
  if (!Resolve(path, kJson)) return {};
  try {
    boost::json::value node = TemplateJson(path);
    // Known before its fields load, so that a template may refer to itself or to one that refers back.
    GameObject& root = BuildObjects(_engine, node, (_root / (key + std::string(kJson))).string(), true, nullptr,
                                    [&](GameObject& made) { _templates[key] = made.Self(); });
    return root.Self();
  } catch (const std::exception& error) {
    LogError(error.what());
    return {};
  }
}

std::vector<Handle<GameObject>> Resources::LoadAllTemplates(std::string_view folder) {
  std::vector<Handle<GameObject>> found;
  for (const std::string& name : FolderEntries(folder, kJson)) {
    std::string path = folder.empty() ? name : std::string(folder) + "/" + name;
    if (auto prototype = LoadTemplate(path)) found.push_back(prototype);
  }
  return found;
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path_with_extension) {
  auto file = Resolve(path_with_extension, "");
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
  _loaders.push_back({type, std::move(extensions), std::move(loader)});
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, std::type_index type) {
  const std::string key = std::string(path) + '\n' + type.name();
  if (auto found = _assets.find(key); found != _assets.end()) return found->second;
  std::shared_ptr<Asset> asset;
  for (const LoaderEntry& entry : _loaders) {
    if (entry.type != type && type != typeid(Asset)) continue;
    for (const std::string& extension : entry.extensions) {
      if (auto file = Resolve(path, extension)) {
        asset = entry.loader(*file, path);
        break;
      }
    }
    if (asset) break;
  }
  if (!asset) {
    auto file = Resolve(path, kJson);
    if (!file) return nullptr;
    // Shared references in a circle would never be freed, and loading them would never end.
    if (std::find(_loading_assets.begin(), _loading_assets.end(), key) != _loading_assets.end()) {
      throw ParseError(file->string() + ": the assets refer to each other in a circle");
    }
    _loading_assets.push_back(key);
    struct Pop {
      std::vector<std::string>& loading;
      ~Pop() { loading.pop_back(); }
    } pop{_loading_assets};
    try {
      auto text = ReadText(*file);
      if (!text) return nullptr;
      boost::json::value value = ParseJsonFile(*text, file->string());
      LoadContext context;
      context.file = file->string();
      context.resources = this;
      const TypeInfo* expected = TypeRegistry::Instance().Find(type);
      asset = detail::JsonAsset(value, context, expected);
    } catch (const std::exception& error) {
      if (_loading_assets.size() > 1) throw;  // the asset that refers to this one reports it, once
      LogError(error.what());
      return nullptr;
    }
  }
  if (!asset) return nullptr;
  asset->SetAssetPath(std::string(path));
  _assets[key] = asset;
  return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAssets(std::string_view folder, std::type_index type) {
  std::vector<std::string> names = FolderEntries(folder, kJson);
  for (const LoaderEntry& entry : _loaders) {
    if (entry.type != type) continue;
    for (const std::string& extension : entry.extensions) {
      auto more = FolderEntries(folder, extension);
      names.insert(names.end(), more.begin(), more.end());
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::shared_ptr<Asset>> found;
  for (const std::string& name : names) {
    if (auto asset = LoadAsset(folder.empty() ? name : std::string(folder) + "/" + name, type)) found.push_back(asset);
  }
  return found;
}

void Resources::Unload(std::string_view path) {
  const std::string key(path);
  if (auto found = _templates.find(key); found != _templates.end()) {
    if (found->second) DestroyImmediate(*found->second);
    _templates.erase(found);
  }
  std::erase_if(_assets, [&](const auto& entry) { return entry.first.starts_with(key + '\n'); });
}

void Resources::UnloadUnused() {
  std::erase_if(_assets, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace brevink
