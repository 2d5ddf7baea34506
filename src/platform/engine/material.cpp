/*
 * Keeps the values of a material, with the main colour and texture in fields of their own and all
 * other properties in maps by name. The by-name getters and setters send the two main names to
 * those fields, so both ways of access see the same value. Describe binds field names to members,
 * and InstanceOf makes a separate copy at run time.
 */
#include "platform/engine/material.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

std::string Material::Name() const {
  // An explicit name wins; with neither name nor path the result is empty. The file name keeps its
  // extension: "a/b/Rock.mat" gives "Rock.mat".
  if (!_name.empty() || AssetPath().empty()) return _name;
  const auto slash = AssetPath().rfind('/');
  return slash == std::string::npos ? AssetPath() : AssetPath().substr(slash + 1);
}

brevink::Color Material::GetColor(std::string_view name) const {
  // The main colour is never looked up in _colors, which SetColor leaves alone for this name too.
  if (name == kMainColor) return _color;
  auto found = _colors.find(name);
  return found == _colors.end() ? color::Clear : found->second;
}

void Material::SetColor(std::string_view name, const brevink::Color& color) {
  if (name == kMainColor) {
    _color = color;
    return;
  }
  _colors.insert_or_assign(std::string(name), color);
}

float Material::GetFloat(std::string_view name) const {
  auto found = _floats.find(name);
  return found == _floats.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }

Ref<Texture> Material::GetTexture(std::string_view name) const {
  if (name == kMainTexture) return _main_texture;
  auto found = _textures.find(name);
  return found == _textures.end() ? Ref<Texture>() : found->second;
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
  if (name == kMainTexture) {
    _main_texture = std::move(texture);
    return;
  }
  _textures.insert_or_assign(std::string(name), std::move(texture));
}

bool Material::HasProperty(std::string_view name) const {
  return name == kMainColor || name == kMainTexture || _colors.contains(name) || _floats.contains(name) ||
         _textures.contains(name);
}

int Material::RenderQueue() const {
  // kShaderQueue (-1) means no queue of its own; without a shader either, the geometry queue is
  // used.
  if (_render_queue != kShaderQueue) return _render_queue;
  return _shader ? _shader->RenderQueue() : Shader::kGeometryQueue;
}

void Material::Describe(Type<Material>& type) {
  type.Field("_name", &Material::_name)
      .Field("_shader", &Material::_shader)
      .Field("_color", &Material::_color)
      .Field("_main_texture", &Material::_main_texture)
      .Field("_colors", &Material::_colors)
      .Field("_floats", &Material::_floats)
      .Field("_textures", &Material::_textures)
      .Field("_render_queue", &Material::_render_queue);
}
BREVINK_TYPE(Material)

Ref<Material> InstanceOf(const Material& source) {
  auto copy = std::make_shared<Material>(source);
  // The source's name may come from its asset path, so it is fixed as the copy's own name;
  // otherwise clearing the path below would lose it.
  copy->SetName(source.Name());
  copy->SetAssetPath({});
  return Ref<Material>(std::move(copy));
}

}  // namespace brevink
