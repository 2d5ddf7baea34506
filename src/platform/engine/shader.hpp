// Shader: how a material is drawn, known here only by its name and the queue it draws in. Shaders are
// found by name in the engine's library, which knows every shader that content names or code adds;
// the window maps the names to its own drawing.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/ref.hpp"
#include "platform/engine/field_codecs.hpp"

namespace brevink {

class Engine;

class Shader : public Asset {
 public:
  /// The queue of opaque geometry; transparent shaders draw later.
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  Shader() = default;
  Shader(std::string name, int render_queue) : _name(std::move(name)), _render_queue(render_queue) {}

  const std::string& Name() const { return _name; }
  int RenderQueue() const { return _render_queue; }

  /// The shader of that name in the running engine's library; null for an unknown name.
  static Ref<Shader> Find(std::string_view name);

 private:
  std::string _name;
  int _render_queue = kGeometryQueue;
};

/// The engine's shaders by name (a service).
class ShaderLibrary {
 public:
  explicit ShaderLibrary(Engine& engine);

  /// The shader of that name; null when none was added.
  Ref<Shader> Find(std::string_view name) const;
  /// The shader of that name, added with `render_queue` when it is new.
  Ref<Shader> Add(std::string_view name, int render_queue = Shader::kGeometryQueue);

 private:
  std::unordered_map<std::string, Ref<Shader>> _shaders;
};

/// A shader field names its shader; the name joins the library when it is new.
template <>
struct FieldCodec<Ref<Shader>> {
  static void Load(Ref<Shader>& field, const boost::json::value& value, LoadContext& context);
};

}  // namespace brevink
