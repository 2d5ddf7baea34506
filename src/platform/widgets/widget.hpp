// Widget: the base of everything the interface draws — a rectangle of a given size around a pivot,
// with a colour, a depth that orders it within its panel, and geometry that a fill hook builds. A
// widget belongs to the nearest panel above it; its final alpha multiplies the alphas of the widgets
// and panels above it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/shader.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Panel;
class Widget;

/// Vertices, texture points and colours of a widget, in the widget's local space.
struct WidgetGeometry {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;

  void Clear();
  /// Appends the quad x0..x1, y0..y1 (bottom-left, top-left, top-right, bottom-right) in one colour.
  void AddQuad(const Vector4& rect, const Vector4& uv, const Color& color);
};

/// Called after a widget filled its geometry: the widget, the vertex count before it filled, the lists.
using PostFillCallback = std::function<void(Widget& widget, int vertex_count_before, std::vector<Vector3>& vertices,
                                            std::vector<Vector2>& uvs, std::vector<Color>& colors)>;

class Widget : public Component {
 public:
  static void Describe(Type<Widget>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int Depth() const { return _depth; }
  void SetDepth(int depth);

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color);
  /// The colour's fourth channel.
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha);
  /// This widget's alpha times the final alpha of the nearest widget or panel above it.
  float FinalAlpha() const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Sizes below 2 are raised to 2, as a widget cannot be thinner.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetDimensions(int width, int height);
  Vector2 LocalSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

  /// Where the transform's origin lies in the rectangle: (0, 0) bottom-left, (1, 1) top-right.
  const Vector2& Pivot() const { return _pivot; }
  void SetPivot(const Vector2& pivot);

  /// The rectangle drawn, in local space: (x0, y0, x1, y1).
  virtual Vector4 DrawingDimensions() const;
  /// Corners in local and world space: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;

  /// Asks for the geometry to be filled again before the next draw.
  void MarkAsChanged();
  bool HasChanged() const { return _changed; }
  /// Clears the changed flag without filling.
  void ClearChanged() { _changed = false; }
  /// Off: the geometry stays as last set by hand (see SetGeometry) and is never filled again.
  bool FillsGeometry() const { return _fill_geometry; }
  void SetFillGeometry(bool fill) { _fill_geometry = fill; }
  /// Replaces the geometry by hand.
  void SetGeometry(WidgetGeometry geometry);
  const WidgetGeometry& Geometry() const { return _geometry; }
  /// Fills the geometry again when it changed or its final alpha did (and filling is on); true when it did.
  bool UpdateGeometry();
  void SetPostFill(PostFillCallback callback) { _post_fill = std::move(callback); }
  const PostFillCallback& PostFill() const { return _post_fill; }

  /// The fill hook: appends this widget's vertices, texture points and colours, then calls RunPostFill.
  /// The base adds nothing.
  virtual void OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors);

  /// The nearest panel above this widget (or on its object); empty when there is none.
  Handle<Panel> GetPanel() const;
  /// Leaves the panel's draw calls; the next draw builds them again with this widget's new state.
  void RemoveFromPanel();
  /// True once after RemoveFromPanel; the draw queue asks it.
  bool TakeRemovedFromPanel() { return std::exchange(_panel_removed, false); }

  /// What the widget draws with, empty when unset. A change leaves the panel's draw calls.
  const Ref<Material>& GetMaterial() const { return _material; }
  virtual void SetMaterial(Ref<Material> material);
  const Ref<Texture>& MainTexture() const { return _main_texture; }
  virtual void SetMainTexture(Ref<Texture> texture);
  const Ref<brevink::Shader>& GetShader() const { return _shader; }
  virtual void SetShader(Ref<brevink::Shader> shader);
  /// The shader's name; empty without one.
  std::string ShaderName() const { return _shader ? _shader->Name() : std::string(); }

  /// Pointer events reach a widget only where its object has an enabled box collider: its hit area.
  bool HasHitArea() const;
  /// On: gives the object a box collider sized to the widget (when it has none); off: disables it.
  void SetHitArea(bool hit_area);
  /// With this set, the box collider follows the widget's size and pivot.
  bool AutoResizeHitArea() const { return _auto_resize_hit_area; }
  void SetAutoResizeHitArea(bool resize) { _auto_resize_hit_area = resize; }
  /// Sizes the object's box collider to the drawing rectangle, keeping its depth.
  void ResizeCollider();
  /// The hit area in local space (x0, y0, x1, y1): the box collider's face, or the drawing rectangle
  /// when there is none.
  Vector4 HitRect() const;

  /// Rising each time the widget changes; draw queues compare it.
  std::uint64_t Version() const { return _version; }

 protected:
  /// Calls the post-fill callback, when set, with the vertex count from before this fill.
  void RunPostFill(int vertex_count_before, std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                   std::vector<Color>& colors);
  /// Called after the width, height or pivot changed.
  virtual void OnDimensionsChanged() {}
  /// The colour to draw with: the colour with the final alpha.
  Color DrawColor() const;

 private:
  int _depth = 0;
  Color _color = color::White;
  int _width = 100;
  int _height = 100;
  Vector2 _pivot{0.5f, 0.5f};
  bool _auto_resize_hit_area = false;
  Ref<Material> _material;
  Ref<Texture> _main_texture;
  Ref<brevink::Shader> _shader;

  bool _changed = true;
  bool _fill_geometry = true;
  float _filled_alpha = -1;  // the final alpha the geometry was filled with
  bool _panel_removed = false;
  std::uint64_t _version = 1;
  WidgetGeometry _geometry;
  PostFillCallback _post_fill;
};

/// The alpha that an object inherits: the final alpha of the nearest widget or panel above it, or 1.
float InheritedAlpha(const GameObject& object);

}  // namespace brevink
