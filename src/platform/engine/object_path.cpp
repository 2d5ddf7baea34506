/*
 * Finds a scene object by matching the first name against the engine's roots and leaving the rest
 * of the path to the root's Transform.
 */
#include "platform/engine/object_path.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

GameObject* FindByPath(const Engine& engine, std::string_view path) {
  const auto slash = path.find('/');
  // Without a slash, the count is npos and this takes the whole path.
  const std::string_view root_name = path.substr(0, slash);
  for (const auto& root : engine.Roots()) {
    if (root->Name() != root_name) continue;
    if (slash == std::string_view::npos) return root.Get();
    if (Transform* found = root->Transform().Find(path.substr(slash + 1))) return &found->Object();
  }
  return nullptr;
}

}  // namespace brevink
