// UnitModelFadeChanger fades every material of one renderer by scaling the alpha of its main colour,
// swapping the two opaque model shaders for their transparent forms while the model is see-through.
// UnitModelFadeChangerBinder lists the renderers a fade covers on models that are not skinned unit models.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/shader.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class UnitModelFadeChanger {
 public:
  class MaterialInfo {
   public:
    Ref<Material> _material;
    Color _original_color;
    Ref<Shader> _original_shader;
  };

  static constexpr std::string_view kToonShader = "World/Toon/Simple";
  static constexpr std::string_view kToonTransparentShader = "World/Toon/Simple (Transparent)";
  static constexpr std::string_view kDiffuseShader = "Legacy Shaders/Diffuse";
  static constexpr std::string_view kDiffuseTransparentShader = "Legacy Shaders/Transparent/Diffuse";

  /// Records each of the renderer's own materials with its main colour and shader as they are now.
  explicit UnitModelFadeChanger(Renderer& renderer);

  void SetAlpha(float alpha);
  void ResetAlpha() { SetAlpha(1); }

  static Color GetMainColor(const Material& material) { return material.Color(); }
  static void SetMainColor(Material& material, const Color& color) { material.SetColor(color); }
  static void SetupMaterialByAlpha(const MaterialInfo& info, float alpha);

  std::vector<MaterialInfo> _materials;
};

class UnitModelFadeChangerBinder : public Component {
 public:
  /// Fills the list with every renderer of the object and its children.
  void InitRenderers();

  static void Describe(Type<UnitModelFadeChangerBinder>& type);

  std::vector<Handle<Renderer>> _mesh_renderer;
};

}  // namespace brevink
