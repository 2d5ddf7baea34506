/*
 * Keeps one shared Shader per name and lets loaded fields refer to shaders by it.
 */
#include "platform/engine/shader.hpp"

#include "platform/engine/engine.hpp"

namespace brevink {

Ref<Shader> Shader::Find(std::string_view name) { return Engine::Current().Service<ShaderLibrary>().Find(name); }

ShaderLibrary::ShaderLibrary(Engine&) {}

Ref<Shader> ShaderLibrary::Find(std::string_view name) const {
  auto found = _shaders.find(std::string(name));
  return found == _shaders.end() ? Ref<Shader>() : found->second;
}

Ref<Shader> ShaderLibrary::Add(std::string_view name, int render_queue) {
  // The first add fixes the queue: adding a name again with 3000 returns the shader still at 2000.
  if (auto found = Find(name)) return found;
  Ref<Shader> shader(std::make_shared<Shader>(std::string(name), render_queue));
  _shaders.emplace(std::string(name), shader);
  return shader;
}

void FieldCodec<Ref<Shader>>::Load(Ref<Shader>& field, const boost::json::value& value, LoadContext& context) {
  if (value.is_null()) {
    field = nullptr;
    return;
  }
  if (!value.is_string() || value.get_string().empty()) context.Fail("expected a shader name");
  // A new name gets the default queue, so a transparent shader must be added before content names
  // it.
  field = Engine::Current().Service<ShaderLibrary>().Add(std::string_view(value.get_string()));
}

}  // namespace brevink
