// Widgets that build their own geometry: UIPolygon draws a radar chart, one axis per fill amount, and
// UIRenderQueuePlaceholder holds a place in its panel's draw order with its material while drawing
// nothing visible.
#pragma once

#include <vector>

#include "platform/widgets/widget.hpp"

namespace brevink {

class UIPolygon : public Widget {
 public:
  static constexpr const char* kDefaultShaderName = "Unlit/Transparent Colored";

  static void Describe(Type<UIPolygon>& type);

  /// The material's shader, else the own one (the default shader, looked up on first use).
  Ref<brevink::Shader> PolygonShader();
  void SetShader(Ref<brevink::Shader> shader) override;

  void OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) override;
  /// Asks for the geometry to be built again after `_axes_fill_amount` changed.
  void MarkAsChangedManually() { MarkAsChanged(); }

  /// A point of the unit square around the centre (-1 to 1) in the drawing rectangle.
  Vector3 UnitPositionToDrawingDimension(const Vector2& unit) const;

  float _start_angle = 90;  // degrees, anticlockwise from the positive x axis
  std::vector<float> _axes_fill_amount{1, 1, 1};
  Ref<brevink::Shader> _shader;
};

class UIRenderQueuePlaceholder : public Widget {
 public:
  static void Describe(Type<UIRenderQueuePlaceholder>& type);
  void Awake() override;

  const Ref<Texture>& mainTexture() const { return mTex; }
  const Ref<Material>& material() const { return mMat; }
  /// Both are fixed: settings are ignored.
  void SetMainTexture(Ref<Texture>) override {}
  void SetMaterial(Ref<Material>) override {}

  Ref<Texture> mTex;
  Ref<Material> mMat;
};

}  // namespace brevink
