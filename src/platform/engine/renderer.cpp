/*
 * Keeps two parallel lists of materials, shared and own, and fills the own one lazily: a null own
 * entry means "not copied yet" and is made from the shared entry at the next access through
 * Materials(). Setters keep the lists in step or leave such gaps. The rest works out world bounds,
 * holds a line's points and names the fields that are loaded.
 */
#include "platform/engine/renderer.hpp"

#include <array>
#include <string>

#include "platform/base/error.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

const std::vector<Ref<Material>>& Renderer::Materials() {
  // Follows the shared list's length: surplus own entries are dropped and new ones start null, to
  // be filled below.
  _materials.resize(_shared_materials.size());
  for (std::size_t index = 0; index < _shared_materials.size(); ++index) {
    if (!_materials[index] && _shared_materials[index]) _materials[index] = InstanceOf(*_shared_materials[index]);
  }
  return _materials;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
  // With the same materials in both lists, Materials() finds no gap to fill and so makes no
  // copies.
  _shared_materials = materials;
  _materials = std::move(materials);
}

Ref<Material> Renderer::GetMaterial() {
  const auto& materials = Materials();
  return materials.empty() ? Ref<Material>() : materials.front();
}

void Renderer::SetMaterial(Ref<Material> material) {
  // Brings the own list to the shared one's length, so that `front()` below exists whenever the
  // shared list is not empty.
  Materials();
  if (_shared_materials.empty()) {
    SetMaterials({std::move(material)});
    return;
  }
  _shared_materials.front() = material;
  _materials.front() = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
  _shared_materials = std::move(materials);
  _materials.clear();
}

Ref<Material> Renderer::DrawnMaterial() const {
  if (!_materials.empty() && _materials.front()) return _materials.front();
  return SharedMaterial();
}

Ref<Material> Renderer::SharedMaterial() const {
  return _shared_materials.empty() ? Ref<Material>() : _shared_materials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (_shared_materials.empty()) {
    SetSharedMaterials({std::move(material)});
    return;
  }
  _shared_materials.front() = std::move(material);
  // Only the first copy is forgotten. The others stay, and until Materials() fills the gap
  // DrawnMaterial() falls back to the new shared one.
  if (!_materials.empty()) _materials.front() = nullptr;
}

Ref<Texture> Renderer::MainTexture() {
  auto material = GetMaterial();
  return material ? material->MainTexture() : Ref<Texture>();
}

void Renderer::SetMainTexture(const Ref<Texture>& texture) {
  // Going through Materials() makes any copies not made yet, so the texture is set on those and
  // not on the shared materials they come from.
  for (const auto& material : Materials()) {
    if (material) material->SetMainTexture(texture);
  }
}

void Renderer::SetColorAlpha(float alpha) {
  for (const auto& material : Materials()) {
    if (material) material->SetColor(material->Color().WithAlpha(alpha));
  }
}

brevink::Bounds Renderer::Bounds() const {
  const Transform& transform = GetTransform();
  const Vector3 low = LocalBounds().Min();
  const Vector3 high = LocalBounds().Max();
  // Starts as a point at the first corner, not at the world origin, which would otherwise be taken
  // into the box.
  brevink::Bounds world{transform.TransformPoint(low), Vector3(0.0f)};
  for (int corner = 1; corner < 8; ++corner) {
    // Each bit of `corner` picks high or low on one axis: 5 is binary 101, so high x, low y, high
    // z. All eight corners are needed because a rotation can make any of them the outermost.
    const Vector3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
    world.Encapsulate(transform.TransformPoint(point));
  }
  return world;
}

void Renderer::SetLocalBounds(const brevink::Bounds& bounds) {
  _bounds_center = bounds.center;
  _bounds_extents = bounds.extents;
}

void Renderer::OnDestroy() {
  // Covers the own list as it stands and makes no copies just to destroy them; materials given
  // through SetMaterials are in it too.
  for (const auto& material : _materials) {
    if (material) material->Destroy();
  }
}

void Renderer::Describe(Type<Renderer>& type) {
  // The field named `_materials` fills the shared list; own copies follow on first access.
  type.Field("_materials", &Renderer::_shared_materials)
      .Field("_sorting_order", &Renderer::_sorting_order)
      .Field("_bounds_center", &Renderer::_bounds_center)
      .Field("_bounds_extents", &Renderer::_bounds_extents);
}
BREVINK_TYPE(Renderer)
BREVINK_TYPE(MeshRenderer)
BREVINK_TYPE(SkinnedMeshRenderer)

void ParticleSystemRenderer::Describe(Type<ParticleSystemRenderer>& type) {
  // The trail material is held apart from both lists, so Materials() does not copy it and
  // OnDestroy() does not destroy it.
  type.Base<Renderer>().Field("_trail_material", &ParticleSystemRenderer::_trail_material);
}
BREVINK_TYPE(ParticleSystemRenderer)

void TrailRenderer::Describe(Type<TrailRenderer>& type) { type.Base<Renderer>().Field("_time", &TrailRenderer::_time); }
BREVINK_TYPE(TrailRenderer)

void LineRenderer::SetPositionCount(int count) {
  // Checked before the cast, which would turn a negative count into a huge size.
  if (count < 0) throw ArgumentError("a line of " + std::to_string(count) + " points");
  _positions.resize(static_cast<std::size_t>(count), Vector3(0.0f));
}

Vector3 LineRenderer::GetPosition(int index) const { return At(_positions, index); }

void LineRenderer::SetPosition(int index, const Vector3& position) { At(_positions, index) = position; }

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<Renderer>()
      .Field("_positions", &LineRenderer::_positions)
      .Field("_use_world_space", &LineRenderer::_use_world_space)
      .Field("_start_width", &LineRenderer::_start_width)
      .Field("_end_width", &LineRenderer::_end_width)
      .Field("_start_color", &LineRenderer::_start_color)
      .Field("_end_color", &LineRenderer::_end_color);
}
BREVINK_TYPE(LineRenderer)

}  // namespace brevink
