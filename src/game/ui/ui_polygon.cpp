/*
 * Builds widget geometry by hand instead of drawing a plain rectangle. The polygon turns each fill
 * amount into a point around the centre, scales the points into the drawing rectangle and emits
 * one triangle per pair of neighbours. The placeholder sets one fixed quad on waking.
 */
#include "game/ui/ui_polygon.hpp"

#include <cmath>

#include "platform/engine/mathf.hpp"
#include "platform/engine/type.hpp"

namespace brevink {
namespace {

constexpr float kFullTurnDegrees = 360;

// Maps -1 to 0, 0 to 0.5 and 1 to 1; values beyond that range are clamped to the rectangle's edge.
float ToDrawing(float t) { return Clamp01(t * 0.5f + 0.5f); }

}  // namespace

void UIPolygon::Describe(Type<UIPolygon>& type) {
  type.Base<Widget>()
      .Field("_start_angle", &UIPolygon::_start_angle)
      .Field("_axes_fill_amount", &UIPolygon::_axes_fill_amount)
      .Field("_shader", &UIPolygon::_shader)
      .Method("MarkAsChangedManually", &UIPolygon::MarkAsChangedManually);
}
BREVINK_TYPE(UIPolygon)

Ref<brevink::Shader> UIPolygon::PolygonShader() {
  if (GetMaterial()) return GetMaterial()->Shader();
  if (!_shader) _shader = Shader::Find(kDefaultShaderName);
  return _shader;
}

void UIPolygon::SetShader(Ref<brevink::Shader> shader) {
  if (shader == _shader) return;
  RemoveFromPanel();
  _shader = shader;
  Widget::SetShader(std::move(shader));
  // PolygonShader prefers a material's shader, so only a widget without a material asks for a
  // rebuild here.
  if (!GetMaterial()) MarkAsChanged();
}

Vector3 UIPolygon::UnitPositionToDrawingDimension(const Vector2& unit) const {
  const Vector4 rect = DrawingDimensions();
  return {rect.x + (rect.z - rect.x) * ToDrawing(unit.x), rect.y + (rect.w - rect.y) * ToDrawing(unit.y), 0};
}

void UIPolygon::OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) {
  const int before = static_cast<int>(vertices.size());
  const std::size_t n = _axes_fill_amount.size();
  if (n > 0) {
    std::vector<Vector2> points(n);
    std::vector<Vector2> texture_points(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Axes are spread evenly: three axes from a start angle of 90 point to 90, 210 and 330
      // degrees.
      const float degrees = kFullTurnDegrees / static_cast<float>(n) * static_cast<float>(i) + _start_angle;
      const float theta = degrees * DegToRad;
      const float fill = Clamp01(_axes_fill_amount[i]);
      points[i] = {std::cos(theta) * fill, std::sin(theta) * fill};
      texture_points[i] = {std::cos(theta) * fill * 0.5f + 0.5f, std::sin(theta) * fill * 0.5f + 0.5f};
    }
    const Color color = DrawColor();
    const Vector3 centre = UnitPositionToDrawingDimension({0, 0});
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      const Vector3 pi = UnitPositionToDrawingDimension(points[i]);
      // The fourth corner repeats the third, which makes the quad a triangle. The wrapped j joins
      // the last axis to the first; one or two axes enclose no area.
      vertices.insert(vertices.end(), {centre, UnitPositionToDrawingDimension(points[j]), pi, pi});
      uvs.insert(uvs.end(), {Vector2{0.5f, 0.5f}, texture_points[j], texture_points[i], texture_points[i]});
      colors.insert(colors.end(), 4, color);
    }
  }
  RunPostFill(before, vertices, uvs, colors);
}

void UIRenderQueuePlaceholder::Describe(Type<UIRenderQueuePlaceholder>& type) {
  type.Base<Widget>().Field("mTex", &UIRenderQueuePlaceholder::mTex).Field("mMat", &UIRenderQueuePlaceholder::mMat);
}
BREVINK_TYPE(UIRenderQueuePlaceholder)

void UIRenderQueuePlaceholder::Awake() {
  Widget::Awake();
  mTex = MakeRef<Texture>();
  // Called on the base class by name, because the overrides here ignore what they are given.
  Widget::SetMainTexture(mTex);
  Widget::SetMaterial(mMat);
  ClearChanged();
  SetFillGeometry(false);
  WidgetGeometry geometry;
  // All four corners lie on the x axis, so the quad has no area.
  geometry.vertices = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  geometry.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  geometry.colors.assign(4, color::White);
  SetGeometry(std::move(geometry));
}

}  // namespace brevink
