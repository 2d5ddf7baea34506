/*
 * Keeps a widget's size, pivot, color and geometry, and fits its box collider to the drawn
 * rectangle. Setters compare first, then mark the widget as changed; UpdateGeometry later refills
 * the vertices if it is marked or its final alpha has moved. _version rises with these changes,
 * with new geometry and with depth. Alpha is worked out by climbing the parents.
 */
#include "platform/widgets/widget.hpp"

#include <algorithm>

#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/draw_queue.hpp"
#include "platform/widgets/panel.hpp"

namespace brevink {

namespace {
constexpr int kMinimumSize = 2;
}

void WidgetGeometry::Clear() {
  vertices.clear();
  uvs.clear();
  colors.clear();
}

void WidgetGeometry::AddQuad(const Vector4& rect, const Vector4& uv, const Color& color) {
  // Corners run bottom-left, top-left, top-right, bottom-right, with x, y as the low corner and z,
  // w as the high one. The three arrays must keep this same order and grow by four together.
  vertices.insert(vertices.end(), {{rect.x, rect.y, 0}, {rect.x, rect.w, 0}, {rect.z, rect.w, 0}, {rect.z, rect.y, 0}});
  uvs.insert(uvs.end(), {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}});
  colors.insert(colors.end(), 4, color);
}

void Widget::Describe(Type<Widget>& type) {
  type.Field("_depth", &Widget::_depth)
      .Field("_color", &Widget::_color)
      .Field("_width", &Widget::_width)
      .Field("_height", &Widget::_height)
      .Field("_pivot", &Widget::_pivot)
      .Field("_auto_resize_hit_area", &Widget::_auto_resize_hit_area)
      .Field("_material", &Widget::_material)
      .Field("_main_texture", &Widget::_main_texture)
      .Field("_shader", &Widget::_shader);
}
BREVINK_TYPE(Widget)

void Widget::OnEnable() {
  GetEngine().Service<DrawQueue>();
  // A widget loaded with its size (not set through SetDimensions) fits its collider to it here.
  if (_auto_resize_hit_area) ResizeCollider();
  MarkAsChanged();
}
void Widget::OnDisable() { MarkAsChanged(); }
void Widget::OnDestroy() { RemoveFromPanel(); }

void Widget::SetDepth(int depth) {
  if (_depth == depth) return;
  _depth = depth;
  // Depth does not alter the vertices, so the version rises without asking for a refill.
  ++_version;
}

void Widget::SetColor(const Color& color) {
  // Alpha is compared on its own, so a fade that leaves the color alone is still noticed.
  if (_color == color && _color.a == color.a) return;
  _color = color;
  MarkAsChanged();
}

void Widget::SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

float Widget::FinalAlpha() const {
  // A panel on the same object already includes the alpha from above, so the parents are climbed
  // only without one. A widget at 0.5 under a parent widget at 0.5, with nothing further up, gives
  // 0.25.
  if (auto panel = Object().GetComponent<Panel>()) return _color.a * panel->FinalAlpha();
  return _color.a * InheritedAlpha(Object());
}

void Widget::SetWidth(int width) { SetDimensions(width, _height); }
void Widget::SetHeight(int height) { SetDimensions(_width, height); }

void Widget::SetDimensions(int width, int height) {
  // Raised to the minimum before the comparison, so asking for 0 by 0 on a 2 by 2 widget changes
  // nothing.
  width = std::max(width, kMinimumSize);
  height = std::max(height, kMinimumSize);
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  if (_auto_resize_hit_area) ResizeCollider();
  MarkAsChanged();
  OnDimensionsChanged();
}

void Widget::SetPivot(const Vector2& pivot) {
  if (_pivot == pivot) return;
  _pivot = pivot;
  if (_auto_resize_hit_area) ResizeCollider();
  MarkAsChanged();
  OnDimensionsChanged();
}

Vector4 Widget::DrawingDimensions() const {
  // The pivot is the local origin. A 100 by 40 widget with pivot (0.5, 0.5) spans -50, -20 to 50,
  // 20; with pivot (0, 0) it spans 0, 0 to 100, 40.
  float x0 = -_pivot.x * static_cast<float>(_width);
  float y0 = -_pivot.y * static_cast<float>(_height);
  return {x0, y0, x0 + static_cast<float>(_width), y0 + static_cast<float>(_height)};
}

std::array<Vector3, 4> Widget::LocalCorners() const {
  Vector4 r = DrawingDimensions();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.w, 0}, Vector3{r.z, r.w, 0}, Vector3{r.z, r.y, 0}};
}

std::array<Vector3, 4> Widget::WorldCorners() const {
  auto corners = LocalCorners();
  for (auto& corner : corners) corner = GetTransform().TransformPoint(corner);
  return corners;
}

void Widget::MarkAsChanged() {
  _changed = true;
  ++_version;
}

void Widget::SetGeometry(WidgetGeometry geometry) {
  _geometry = std::move(geometry);
  ++_version;
}

bool Widget::UpdateGeometry() {
  // Without _fill_geometry nothing is rebuilt here, so geometry given to SetGeometry stays.
  if (!_fill_geometry) return false;
  float alpha = FinalAlpha();
  if (alpha != _filled_alpha) _changed = true;  // a panel or parent above faded
  if (!_changed) return false;
  // Cleared before OnFill, so a change marked during the fill leads to another refill on the next
  // call.
  _changed = false;
  _filled_alpha = alpha;
  _geometry.Clear();
  OnFill(_geometry.vertices, _geometry.uvs, _geometry.colors);
  return true;
}

void Widget::OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) {
  RunPostFill(static_cast<int>(vertices.size()), vertices, uvs, colors);
}

void Widget::RunPostFill(int vertex_count_before, std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                         std::vector<Color>& colors) {
  if (_post_fill) _post_fill(*this, vertex_count_before, vertices, uvs, colors);
}

Handle<Panel> Widget::GetPanel() const { return Object().GetComponentInParent<Panel>(true); }

void Widget::RemoveFromPanel() {
  _panel_removed = true;
  MarkAsChanged();
}

void Widget::SetMaterial(Ref<Material> material) {
  if (material == _material) return;
  // Reached only when the material differs, so setting the same one again does not take the widget
  // off its panel.
  RemoveFromPanel();
  _material = std::move(material);
}

void Widget::SetMainTexture(Ref<Texture> texture) {
  if (texture == _main_texture) return;
  RemoveFromPanel();
  _main_texture = std::move(texture);
}

void Widget::SetShader(Ref<brevink::Shader> shader) {
  if (shader == _shader) return;
  RemoveFromPanel();
  _shader = std::move(shader);
}

bool Widget::HasHitArea() const {
  auto box = Object().GetComponent<BoxCollider>();
  return box && box->Enabled();
}

void Widget::SetHitArea(bool hit_area) {
  auto box = Object().GetComponent<BoxCollider>();
  if (!hit_area) {
    // The collider is disabled, not removed, so its size is still there when the hit area returns.
    if (box) box->SetEnabled(false);
    return;
  }
  if (!box) {
    box = Object().AddComponent<BoxCollider>();
    // ResizeCollider keeps the box's z size, so it is zeroed first to make a new box flat. The fit
    // happens here even when automatic resizing is off.
    box->SetSize({0, 0, 0});
    ResizeCollider();
  }
  box->SetEnabled(true);
}

void Widget::ResizeCollider() {
  auto box = Object().GetComponent<BoxCollider>();
  if (!box) return;
  Vector4 rect = DrawingDimensions();
  // Only x and y follow the widget; z stays as set on the box. With pivot (0, 0), a 100 by 40
  // widget gets its center at (50, 20).
  box->SetCenter({(rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f, box->Center().z});
  box->SetSize({rect.z - rect.x, rect.w - rect.y, box->Size().z});
}

Vector4 Widget::HitRect() const {
  auto box = Object().GetComponent<BoxCollider>();
  // Without a box the drawn rectangle stands in. A disabled box still gives its own rectangle, so
  // HasHitArea must be asked separately.
  if (!box) return DrawingDimensions();
  Vector3 half = box->Size() * 0.5f;
  return {box->Center().x - half.x, box->Center().y - half.y, box->Center().x + half.x, box->Center().y + half.y};
}

Color Widget::DrawColor() const { return _color.WithAlpha(FinalAlpha()); }

float InheritedAlpha(const GameObject& object) {
  for (auto parent = object.Transform().Parent(); parent; parent = parent->Parent()) {
    GameObject& above = parent->Object();
    // The nearest widget or panel is enough, since its final alpha includes those above it. The
    // widget is asked first because its result also takes in a panel on the same object; the
    // panel's alone would miss the widget's own alpha.
    if (auto widget = above.GetComponent<Widget>()) return widget->FinalAlpha();
    if (auto panel = above.GetComponent<Panel>()) return panel->FinalAlpha();
  }
  return 1.0f;
}

}  // namespace brevink
