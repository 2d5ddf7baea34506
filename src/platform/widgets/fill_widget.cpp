/*
 * Fills turn a fill amount into quads. OnFill works in a unit square, where 0,0 is the low corner
 * and 1,1 the high one, and maps each point both to the drawing rectangle and to the UV rectangle,
 * so the picture is cut off rather than squeezed. Subclasses supply the UV rectangle through
 * OuterUV. Setters call MarkAsChanged after storing a value, and each path through OnFill ends in
 * RunPostFill with the vertex count from before the fill.
 */
#include "platform/widgets/fill_widget.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

// The square's corners lie at odd multiples of 45 degrees, so with this step no wedge spans a
// corner and its outer edge stays on one side. A larger step could cut corners off.
constexpr float kRadialStepDegrees = 45.0f;

/// Where the ray from the centre of the unit square at `degrees` (clockwise from the top) meets its border.
Vector2 UnitSquareEdge(float degrees) {
  float radians = degrees * DegToRad;
  Vector2 direction{std::sin(radians), std::cos(radians)};
  // Scaling by the larger component puts that coordinate exactly on the border. At 45 degrees both
  // are about 0.707, the scale is about 0.707 and the result is 1,1; at 90 degrees it is 1,0.5.
  float scale = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
  return Vector2{0.5f, 0.5f} + direction * scale;
}

}  // namespace

void FillWidget::Describe(Type<FillWidget>& type) {
  type.Base<Widget>()
      .Field("_fill_amount", &FillWidget::_fill_amount)
      .Field("_fill_direction", &FillWidget::_fill_direction)
      .Field("_invert", &FillWidget::_invert);
}
BREVINK_TYPE(FillWidget)

void FillWidget::SetFillAmount(float amount) {
  amount = Clamp01(amount);
  if (amount == _fill_amount) return;
  _fill_amount = amount;
  MarkAsChanged();
}

void FillWidget::SetFillDirection(eFillDirection direction) {
  _fill_direction = direction;
  MarkAsChanged();
}

void FillWidget::SetInvertFill(bool invert) {
  _invert = invert;
  MarkAsChanged();
}

void FillWidget::OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) {
  int before = static_cast<int>(vertices.size());
  // The field can also be set through its description, without SetFillAmount, so it is clamped
  // again here.
  float fill = Clamp01(_fill_amount);
  if (fill <= 0) {
    RunPostFill(before, vertices, uvs, colors);
    return;
  }
  Vector4 rect = DrawingDimensions();
  Rect uv = OuterUV();
  Color tint = DrawColor();
  auto to_rect = [&](Vector2 unit) {
    return Vector3{rect.x + (rect.z - rect.x) * unit.x, rect.y + (rect.w - rect.y) * unit.y, 0};
  };
  auto to_uv = [&](Vector2 unit) { return Vector2{uv.x + uv.width * unit.x, uv.y + uv.height * unit.y}; };

  // A full radial fill skips the wedges and falls through to the plain quad below, whose unit
  // rectangle stays whole.
  if (_fill_direction == eFillDirection::Radial360 && fill < 1) {
    float sweep = fill * 360.0f;
    float sign = _invert ? -1.0f : 1.0f;
    for (float start = 0; start < sweep; start += kRadialStepDegrees) {
      // The last wedge is cut to the sweep: a fill of 0.3 gives 108 degrees, drawn as 0 to 45, 45
      // to 90 and 90 to 108. Inverting negates the angles, which mirrors the wedges.
      float end = std::min(start + kRadialStepDegrees, sweep);
      Vector2 centre{0.5f, 0.5f};
      Vector2 a = UnitSquareEdge(sign * start);
      Vector2 b = UnitSquareEdge(sign * end);
      // Each wedge is a triangle written as four vertices, with the last point repeated, to match
      // the four-cornered quads of the linear fills.
      for (Vector2 unit : {centre, a, b, b}) {
        vertices.push_back(to_rect(unit));
        uvs.push_back(to_uv(unit));
        colors.push_back(tint);
      }
    }
    RunPostFill(before, vertices, uvs, colors);
    return;
  }

  // x and y hold the low corner, z and w the high one. A horizontal fill of 0.25 ends at z = 0.25;
  // inverted, it starts at x = 0.75.
  Vector4 unit{0, 0, 1, 1};
  if (_fill_direction == eFillDirection::Horizontal) {
    if (_invert)
      unit.x = 1 - fill;
    else
      unit.z = fill;
  } else if (_fill_direction == eFillDirection::Vertical) {
    if (_invert)
      unit.y = 1 - fill;
    else
      unit.w = fill;
  }
  Vector3 low = to_rect({unit.x, unit.y});
  Vector3 high = to_rect({unit.z, unit.w});
  Vector2 uv_low = to_uv({unit.x, unit.y});
  Vector2 uv_high = to_uv({unit.z, unit.w});
  WidgetGeometry quad;
  quad.AddQuad({low.x, low.y, high.x, high.y}, {uv_low.x, uv_low.y, uv_high.x, uv_high.y}, tint);
  vertices.insert(vertices.end(), quad.vertices.begin(), quad.vertices.end());
  uvs.insert(uvs.end(), quad.uvs.begin(), quad.uvs.end());
  colors.insert(colors.end(), quad.colors.begin(), quad.colors.end());
  RunPostFill(before, vertices, uvs, colors);
}

void TextureWidget::Describe(Type<TextureWidget>& type) {
  type.Base<FillWidget>().Field("_uv_rect", &TextureWidget::_uv_rect);
}
BREVINK_TYPE(TextureWidget)

void TextureWidget::SetUVRect(const Rect& rect) {
  if (rect == UVRect()) return;
  _uv_rect = {rect.x, rect.y, rect.width, rect.height};
  MarkAsChanged();
}

void TextureWidget::OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) {
  // Without a picture no quad is added, but the post-fill step still runs, as it does for an empty
  // fill.
  if (!Picture()) {
    RunPostFill(static_cast<int>(vertices.size()), vertices, uvs, colors);
    return;
  }
  FillWidget::OnFill(vertices, uvs, colors);
}

void Sprite::Describe(Type<Sprite>& type) { type.Base<FillWidget>().Field("_sprite_name", &Sprite::_sprite_name); }
BREVINK_TYPE(Sprite)

void Sprite::SetSpriteName(std::string name) {
  if (name == _sprite_name) return;
  _sprite_name = std::move(name);
  MarkAsChanged();
}

}  // namespace brevink
