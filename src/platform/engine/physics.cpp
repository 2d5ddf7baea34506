#include "platform/engine/physics.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {
namespace {

/// A volume that would lie in more cells than this is tested against every other instead.
constexpr std::int64_t kMaxCellsPerVolume = 64;
/// Cell coordinates are kept within ±2^20 so that three fit one key; far volumes share edge cells.
constexpr std::int64_t kCellLimit = (std::int64_t{1} << 20) - 1;
constexpr float kSmallestCell = 1e-3f;

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (std::uint64_t{a} << 32) | b;
}

std::int64_t CellOf(float coordinate, float cell_size) {
  double cell = std::floor(static_cast<double>(coordinate) / cell_size);
  if (!(cell >= -kCellLimit)) return -kCellLimit;  // also NaN
  if (cell > kCellLimit) return kCellLimit;
  return static_cast<std::int64_t>(cell);
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z) {
  auto part = [](std::int64_t value) { return static_cast<std::uint64_t>(value + kCellLimit) & 0x1FFFFF; };
  return part(x) << 42 | part(y) << 21 | part(z);
}

/// Spreads the bits of a cell key over the table's slots (the finaliser of splitmix64).
std::uint64_t MixedKey(std::uint64_t key) {
  key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ull;
  key = (key ^ (key >> 27)) * 0x94D049BB133111EBull;
  return key ^ (key >> 31);
}

std::uint64_t CellKeyOf(const Vector3& point, float cell_size) {
  return CellKey(CellOf(point.x, cell_size), CellOf(point.y, cell_size), CellOf(point.z, cell_size));
}

bool OnLayers(std::int32_t layer, std::int32_t layer_mask) {
  return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(layer_mask) >> layer) & 1u) != 0;
}

std::vector<Handle<Component>> ComponentsOf(const GameObject& object) {
  std::vector<Handle<Component>> found;
  found.reserve(object.Components().size());
  for (const auto& component : object.Components()) found.emplace_back(component.get());
  return found;
}

/// Halfway between each volume's point nearest to the other's centre: inside the overlap when the
/// volumes cross, the touching point when they only touch.
ContactPoint ContactOf(const WorldShape& receiver, const WorldShape& other) {
  Vector3 point = (receiver.ClosestPoint(other.center) + other.ClosestPoint(receiver.center)) * 0.5f;
  Vector3 normal = Normalized(receiver.center - point);
  if (normal == vector3::Zero) normal = Normalized(receiver.center - other.center);
  return {point, normal};
}

}  // namespace

Physics::Physics(Engine& engine) : _engine(engine) {
  _phase = engine.OnPhase(ePhase::FixedStep, [this] { Simulate(); });
}

Physics::~Physics() { _engine.RemovePhase(_phase); }

void Physics::Add(Collider& collider) {
  if (collider._physics_slot >= 0) return;
  collider._physics_slot = static_cast<int>(_entries.size());
  collider._physics_id = _next_id++;
  _entries.push_back({Handle<Collider>(&collider), collider._physics_id});
}

void Physics::Remove(Collider& collider) {
  int slot = collider._physics_slot;
  if (slot < 0 || slot >= static_cast<int>(_entries.size())) return;
  collider._physics_slot = -1;
  collider._physics_id = 0;
  _entries[slot] = _entries.back();
  _entries.pop_back();
  if (slot < static_cast<int>(_entries.size()) && _entries[slot].collider) {
    _entries[slot].collider->_physics_slot = slot;
  }
}

// ---- overlaps ----

void Physics::Simulate() {
  PlaceColliders();
  float cell_size = CellSize();
  FillCells(cell_size);
  std::vector<Meeting> overlapping;
  FindOverlaps(cell_size, overlapping);
  std::sort(overlapping.begin(), overlapping.end(), [](const Meeting& a, const Meeting& b) { return a.key < b.key; });

  // Both lists are sorted by key, so one walk finds the pairs that did not touch at the last step.
  std::vector<Meeting> new_meetings;
  std::vector<std::uint64_t> touching;
  touching.reserve(overlapping.size());
  auto before = _touching.begin();
  for (const Meeting& meeting : overlapping) {
    if (!touching.empty() && touching.back() == meeting.key) continue;
    touching.push_back(meeting.key);
    while (before != _touching.end() && *before < meeting.key) ++before;
    if (before == _touching.end() || *before != meeting.key) new_meetings.push_back(meeting);
  }
  _touching = std::move(touching);
  for (const Meeting& meeting : new_meetings) Report(meeting);
}

void Physics::PlaceColliders() {
  _placed.clear();
  for (int index = 0; index < static_cast<int>(_entries.size()); ++index) {
    const Entry& entry = _entries[index];
    if (!entry.collider || !entry.collider->IsActiveAndEnabled()) continue;
    WorldShape shape = entry.collider->Shape();
    _placed.push_back({index, shape, shape.Aabb(), entry.collider->AttachedRigidbody()});
  }
}

/// About the typical volume's largest side, so that most volumes lie in a few cells whatever the
/// scale of the scene.
float Physics::CellSize() {
  _sizes.clear();
  for (const Placed& placed : _placed) {
    Vector3 size = placed.box.Size();
    _sizes.push_back(std::max({size.x, size.y, size.z}));
  }
  if (_sizes.empty()) return 1.0f;
  auto middle = _sizes.begin() + static_cast<std::ptrdiff_t>(_sizes.size() / 2);
  std::nth_element(_sizes.begin(), middle, _sizes.end());
  float size = *middle;
  return std::isfinite(size) ? std::max(size, kSmallestCell) : 1.0f;
}

void Physics::FillCells(float cell_size) {
  for (int slot : _used_cells) _cells[slot] = Cell{};
  _used_cells.clear();
  _members.clear();
  _oversized.clear();
  auto range_of = [&](int index, std::int64_t(&from)[3], std::int64_t(&to)[3]) {
    Vector3 low = _placed[index].box.Min();
    Vector3 high = _placed[index].box.Max();
    std::int64_t count = 1;
    for (int axis = 0; axis < 3; ++axis) {
      from[axis] = CellOf(low[axis], cell_size);
      to[axis] = CellOf(high[axis], cell_size);
      count *= to[axis] - from[axis] + 1;
      if (count > kMaxCellsPerVolume) break;
    }
    return count;
  };
  // Sized first, so that the table never fills past half while it is filled.
  std::int64_t entries = 0;
  for (int index = 0; index < static_cast<int>(_placed.size()); ++index) {
    std::int64_t from[3], to[3];
    std::int64_t count = range_of(index, from, to);
    if (count <= kMaxCellsPerVolume) entries += count;
  }
  std::size_t size = 16;
  while (size < static_cast<std::size_t>(entries) * 2) size *= 2;
  if (_cells.size() < size) _cells.assign(size, Cell{});

  for (int index = 0; index < static_cast<int>(_placed.size()); ++index) {
    std::int64_t from[3], to[3];
    if (range_of(index, from, to) > kMaxCellsPerVolume) {
      _oversized.push_back(index);
      continue;
    }
    for (std::int64_t x = from[0]; x <= to[0]; ++x) {
      for (std::int64_t y = from[1]; y <= to[1]; ++y) {
        for (std::int64_t z = from[2]; z <= to[2]; ++z) AddToCell(CellKey(x, y, z), index);
      }
    }
  }
}

void Physics::AddToCell(std::uint64_t key, int placed) {
  const std::size_t mask = _cells.size() - 1;
  std::size_t slot = static_cast<std::size_t>(MixedKey(key)) & mask;
  while (_cells[slot].key != key && _cells[slot].key != kNoCell) slot = (slot + 1) & mask;
  Cell& cell = _cells[slot];
  if (cell.key == kNoCell) {
    cell.key = key;
    _used_cells.push_back(static_cast<int>(slot));
  }
  _members.push_back({placed, cell.first});
  cell.first = static_cast<int>(_members.size()) - 1;
}

void Physics::FindOverlaps(float cell_size, std::vector<Meeting>& overlapping) const {
  for (int slot : _used_cells) {
    const Cell& cell = _cells[slot];
    for (int a = cell.first; a >= 0; a = _members[a].next) {
      for (int b = _members[a].next; b >= 0; b = _members[b].next) {
        const int first_placed = _members[a].placed;
        const int second_placed = _members[b].placed;
        const Bounds& first = _placed[first_placed].box;
        const Bounds& second = _placed[second_placed].box;
        if (!first.Intersects(second)) continue;
        // A pair that shares several cells is taken only in the cell of its boxes' common corner.
        if (CellKeyOf(glm::max(first.Min(), second.Min()), cell_size) != cell.key) continue;
        ConsiderPair(first_placed, second_placed, overlapping);
      }
    }
  }
  // Each oversized volume against every other; two oversized ones meet from the one listed first.
  std::vector<std::size_t> oversized_rank(_placed.size(), _oversized.size());
  for (std::size_t rank = 0; rank < _oversized.size(); ++rank) oversized_rank[_oversized[rank]] = rank;
  for (std::size_t rank = 0; rank < _oversized.size(); ++rank) {
    int first = _oversized[rank];
    for (int second = 0; second < static_cast<int>(_placed.size()); ++second) {
      if (second == first || oversized_rank[second] < rank) continue;
      if (!_placed[first].box.Intersects(_placed[second].box)) continue;
      ConsiderPair(first, second, overlapping);
    }
  }
}

void Physics::ConsiderPair(int first, int second, std::vector<Meeting>& overlapping) const {
  const Entry& a = _entries[_placed[first].entry];
  const Entry& b = _entries[_placed[second].entry];
  const GameObject& a_object = a.collider->Object();
  const GameObject& b_object = b.collider->Object();
  if (&a_object == &b_object) return;
  const Handle<Rigidbody>& a_body = _placed[first].body;
  if (a_body && a_body == _placed[second].body) return;  // parts of one body
  if (!Overlaps(_placed[first].shape, _placed[second].shape)) return;
  if (a.id < b.id) {
    overlapping.push_back({PairKey(a.id, b.id), a.collider, b.collider});
  } else {
    overlapping.push_back({PairKey(a.id, b.id), b.collider, a.collider});
  }
}

void Physics::Report(const Meeting& meeting) const {
  auto still_there = [&] {
    return meeting.first && meeting.second && meeting.first->IsActiveAndEnabled() &&
           meeting.second->IsActiveAndEnabled();
  };
  if (!still_there()) return;
  if (meeting.first->IsTrigger() || meeting.second->IsTrigger()) {
    auto tell = [&](const Handle<Collider>& receiver, const Handle<Collider>& other) {
      for (const auto& component : ComponentsOf(receiver->Object())) {
        if (!still_there()) return;
        if (!component || !component->IsActiveAndEnabled()) continue;
        Engine::Guarded([&] { component->OnTriggerEnter(*other); }, component->Name());
      }
    };
    tell(meeting.first, meeting.second);
    if (still_there()) tell(meeting.second, meeting.first);
    return;
  }
  auto tell = [&](const Handle<Collider>& receiver, const Handle<Collider>& other) {
    Collision collision{other, other->AttachedRigidbody(), {ContactOf(receiver->Shape(), other->Shape())}};
    for (const auto& component : ComponentsOf(receiver->Object())) {
      if (!still_there()) return;
      if (!component || !component->IsActiveAndEnabled()) continue;
      Engine::Guarded([&] { component->OnCollisionEnter(collision); }, component->Name());
    }
  };
  tell(meeting.first, meeting.second);
  if (still_there()) tell(meeting.second, meeting.first);
}

// ---- rays ----

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float max_distance, std::int32_t layer_mask) const {
  std::vector<RaycastHit> hits;
  for (const Entry& entry : _entries) {
    if (!entry.collider || !entry.collider->IsActiveAndEnabled()) continue;
    if (!OnLayers(entry.collider->Layer(), layer_mask)) continue;
    if (auto enters = brevink::Raycast(entry.collider->Shape(), ray, max_distance)) {
      hits.push_back({ray.GetPoint(enters->distance), enters->normal, enters->distance, entry.collider});
    }
  }
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float max_distance, std::int32_t layer_mask) const {
  std::optional<RaycastHit> nearest;
  for (RaycastHit& hit : RaycastAll(ray, max_distance, layer_mask)) {
    if (!nearest || hit.distance < nearest->distance) nearest = std::move(hit);
  }
  return nearest;
}

}  // namespace brevink
