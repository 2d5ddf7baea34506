// RendererMainColorChanger: tints the materials of one renderer and puts back the colours they had
// when the changer was made; the unit model greys its renderers with it while an ultimate is cast.
#pragma once

#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"

namespace brevink {

struct MaterialInfo {
  Ref<Material> _material;
  Color _original_color;
};

class RendererMainColorChanger {
 public:
  /// Remembers the main colour of each of the renderer's own materials, in order.
  explicit RendererMainColorChanger(Renderer& renderer);

  void ResetColor();
  /// The remembered colours with every channel, alpha too, halved.
  void ChangeGrayed();
  void ChangeColor(const Color& color);

  static void SetMainColor(Material& material, const Color& color) { material.SetColor(color); }
  static Color GetMainColor(const Material& material) { return material.Color(); }

  std::vector<MaterialInfo> _materials;

 private:
  template <class Colour>
  void Apply(Colour colour_of);
};

}  // namespace brevink
