// Material: the look of a surface — a shader, a main colour and texture, named colours, numbers and
// textures for the shader ("_DeepColor", "_MaskClip"), and the queue it draws in. Copying a material
// gives an independent one that shares only its textures and shader.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/field_codecs.hpp"
#include "platform/engine/shader.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

/// Shader properties by name.
template <class T>
using NamedValues = std::map<std::string, T, std::less<>>;

class Material : public Asset {
 public:
  /// The names under which the main colour and texture are also reached.
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";
  /// A render queue that leaves the choice to the shader.
  static constexpr int kShaderQueue = -1;

  Material() = default;
  explicit Material(Ref<brevink::Shader> shader) : _shader(std::move(shader)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  /// Its own name, or else the file name of the resource it was loaded from.
  std::string Name() const;
  void SetName(std::string name) { _name = std::move(name); }
  const Ref<brevink::Shader>& Shader() const { return _shader; }
  void SetShader(Ref<brevink::Shader> shader) { _shader = std::move(shader); }
  /// The shader's name; empty without a shader.
  std::string ShaderName() const { return _shader ? _shader->Name() : std::string(); }

  const brevink::Color& Color() const { return _color; }
  void SetColor(const brevink::Color& color) { _color = color; }
  const Ref<Texture>& MainTexture() const { return _main_texture; }
  void SetMainTexture(Ref<Texture> texture) { _main_texture = std::move(texture); }

  /// A named colour; the main colour under kMainColor; transparent black when unset.
  brevink::Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const brevink::Color& color);
  /// A named number; 0 when unset.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  /// A named texture; the main texture under kMainTexture; null when unset.
  Ref<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Ref<Texture> texture);
  /// True when the property has been given a value (the main colour and texture always count).
  bool HasProperty(std::string_view name) const;

  /// The queue it draws in: its own when set, else its shader's.
  int RenderQueue() const;
  void SetRenderQueue(int queue) { _render_queue = queue; }

  /// A destroyed material keeps its values, but its holders test it as gone and skip it.
  bool Destroyed() const { return _destroyed; }
  void Destroy() { _destroyed = true; }

  static void Describe(Type<Material>& type);

 private:
  std::string _name;
  Ref<brevink::Shader> _shader;
  brevink::Color _color = color::White;
  Ref<Texture> _main_texture;
  NamedValues<brevink::Color> _colors;
  NamedValues<float> _floats;
  NamedValues<Ref<Texture>> _textures;
  int _render_queue = kShaderQueue;
  bool _destroyed = false;
};

/// A copy of `source` with the same name that shares none of its values, only its textures and shader.
Ref<Material> InstanceOf(const Material& source);

/// Named values load from a JSON object, each value by its own kind.
template <class T>
struct FieldCodec<NamedValues<T>> {
  static void Load(NamedValues<T>& field, const boost::json::value& value, LoadContext& context) {
    if (!value.is_object()) context.Fail("expected an object of named values");
    field.clear();
    for (const auto& [name, item] : value.get_object()) {
      T element{};
      FieldCodec<T>::Load(element, item, context);
      field.insert_or_assign(std::string(name), std::move(element));
    }
  }
};

}  // namespace brevink
