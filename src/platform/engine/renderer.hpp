// Renderers: the components that put something on screen — meshes, skinned meshes, particles, trails and
// lines. Here they keep what is drawn and how (materials, order, bounds, points); the window draws it.
// A renderer's materials are its own copies of its shared materials, made on first access and the same
// ones on each later read, so that changing them changes this renderer alone.
#pragma once

#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Renderer : public Component {
 public:
  /// Its own materials, in order, copied from the shared ones where not made yet; a missing shared
  /// material gives a null entry.
  const std::vector<Ref<Material>>& Materials();
  /// Makes `materials` its own and shared ones at once, without copying them.
  void SetMaterials(std::vector<Ref<Material>> materials);
  /// The first of its own materials; null when it has none.
  Ref<Material> GetMaterial();
  void SetMaterial(Ref<Material> material);

  /// What is drawn: its first own material once made, else its first shared one; copies nothing.
  Ref<Material> DrawnMaterial() const;

  const std::vector<Ref<Material>>& SharedMaterials() const { return _shared_materials; }
  /// Replaces the shared materials and forgets its own copies.
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  Ref<Material> SharedMaterial() const;
  void SetSharedMaterial(Ref<Material> material);

  /// The main texture of its first material; setting it gives every own material that texture.
  Ref<Texture> MainTexture();
  void SetMainTexture(const Ref<Texture>& texture);
  /// Sets the alpha of the main colour of every own material, keeping red, green and blue.
  void SetColorAlpha(float alpha);

  int SortingOrder() const { return _sorting_order; }
  void SetSortingOrder(int order) { _sorting_order = order; }

  /// The box of what it draws, in its own space; a point at its origin unless set.
  brevink::Bounds LocalBounds() const { return {_bounds_center, _bounds_extents}; }
  void SetLocalBounds(const brevink::Bounds& bounds);
  /// The world box that holds its local box as placed by its transform.
  brevink::Bounds Bounds() const;

  /// Its own materials go with it.
  void OnDestroy() override;

  static void Describe(Type<Renderer>& type);

 private:
  std::vector<Ref<Material>> _shared_materials;
  std::vector<Ref<Material>> _materials;  // own copies, parallel to the shared ones
  int _sorting_order = 0;
  Vector3 _bounds_center{0.0f};
  Vector3 _bounds_extents{0.0f};
};

class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type) { type.Base<Renderer>(); }
};

/// A mesh bent by the bones of an animated model.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(Type<SkinnedMeshRenderer>& type) { type.Base<Renderer>(); }
};

/// Draws the particles of the particle system on its object, and their trails with a second material.
class ParticleSystemRenderer : public Renderer {
 public:
  const Ref<Material>& TrailMaterial() const { return _trail_material; }
  void SetTrailMaterial(Ref<Material> material) { _trail_material = std::move(material); }

  static void Describe(Type<ParticleSystemRenderer>& type);

 private:
  Ref<Material> _trail_material;
};

/// A ribbon left behind a moving object, fading over `Time` seconds.
class TrailRenderer : public Renderer {
 public:
  float Time() const { return _time; }
  void SetTime(float seconds) { _time = seconds; }

  static void Describe(Type<TrailRenderer>& type);

 private:
  float _time = 5.0f;
};

/// A polyline through its points, from a start width and colour to an end width and colour.
class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(_positions.size()); }
  /// Adds points at the origin or drops the last ones.
  void SetPositionCount(int count);
  /// Point `index`; raises IndexError when there is none.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  const std::vector<Vector3>& Positions() const { return _positions; }
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

  /// Points in world space, or else in the space of its transform.
  bool UseWorldSpace() const { return _use_world_space; }
  void SetUseWorldSpace(bool world) { _use_world_space = world; }
  float StartWidth() const { return _start_width; }
  void SetStartWidth(float width) { _start_width = width; }
  float EndWidth() const { return _end_width; }
  void SetEndWidth(float width) { _end_width = width; }
  const Color& StartColor() const { return _start_color; }
  void SetStartColor(const Color& color) { _start_color = color; }
  const Color& EndColor() const { return _end_color; }
  void SetEndColor(const Color& color) { _end_color = color; }

  static void Describe(Type<LineRenderer>& type);

 private:
  std::vector<Vector3> _positions{Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)};
  bool _use_world_space = true;
  float _start_width = 1.0f;
  float _end_width = 1.0f;
  Color _start_color = color::White;
  Color _end_color = color::White;
};

}  // namespace brevink
