/*
 * Loads technique icons by name from one resource folder, through the current engine's resource
 * service.
 */
#include "game/ui/techniques/technique_art.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace brevink {

Ref<Texture> LoadGongFaIcon(std::string_view name) {
  return Engine::Current().Service<Resources>().Load<Texture>("GongFaIcon/" + std::string(name));
}

}  // namespace brevink
