#include "platform/engine/physics.hpp"

#include <algorithm>
#include <bit>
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

bool OnLayers(std::int32_t layer, std::int32_t layer_mask) {
  return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(layer_mask) >> layer) & 1u) != 0;
}

/// Handles to the object's components as they are now, in `found` (emptied first): a hook may add or
/// destroy components while the others are told.
void ComponentsOf(const GameObject& object, std::vector<Handle<Component>>& found) {
  found.clear();
  for (const auto& component : object.Components()) found.emplace_back(component.get());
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
  FillCells(CellSize());
  GroupByCell();
  _found.clear();
  FindOverlaps();
  SortFound();

  // Both lists are sorted by key, so one walk finds the pairs that did not touch at the last step.
  // Handles are taken before any report runs, since the game's answers may add or remove colliders.
  std::vector<Meeting> new_meetings;
  std::vector<std::uint64_t>& touching = _next_touching;
  touching.clear();
  touching.reserve(_found.size());
  auto before = _touching.begin();
  for (const Found& found : _found) {
    if (!touching.empty() && touching.back() == found.key) continue;
    touching.push_back(found.key);
    while (before != _touching.end() && *before < found.key) ++before;
    if (before == _touching.end() || *before != found.key) {
      new_meetings.push_back({_entries[found.first].collider, _entries[found.second].collider});
    }
  }
  _touching.swap(touching);
  // One list of receivers for every report of this step, so that telling allocates nothing once it has
  // grown; a step run from inside a hook has its own.
  std::vector<Handle<Component>> receivers;
  for (const Meeting& meeting : new_meetings) Report(meeting, receivers);
}

void Physics::PlaceColliders() {
  _placed.clear();
  _boxes.clear();
  for (int index = 0; index < static_cast<int>(_entries.size()); ++index) {
    const Entry& entry = _entries[index];
    if (!entry.collider || !entry.collider->IsActiveAndEnabled()) continue;
    const Collider& collider = *entry.collider;
    WorldShape shape = collider.Shape();
    Bounds box = shape.Aabb();
    _boxes.push_back({box.Min(), box.Max()});
    _placed.push_back({index, entry.id, &collider.Object(), &collider, nullptr, false, shape});
  }
}

/// About the typical volume's largest side, so that most volumes lie in a few cells whatever the
/// scale of the scene.
float Physics::CellSize() {
  _sizes.clear();
  for (const Box& box : _boxes) {
    Vector3 size = box.high - box.low;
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
  // An axis along which the whole scene is at most two cells deep (the height of a battle on flat
  // ground, say) is not divided: layers there would only put the same pairs in two cells.
  bool divided[3] = {true, true, true};
  if (!_boxes.empty()) {
    Vector3 low = _boxes.front().low;
    Vector3 high = _boxes.front().high;
    for (const Box& box : _boxes) {
      low = glm::min(low, box.low);
      high = glm::max(high, box.high);
    }
    for (int axis = 0; axis < 3; ++axis) divided[axis] = !(high[axis] - low[axis] <= 2 * cell_size);
  }
  auto cell_of = [&](int axis, float coordinate) -> std::int64_t {
    return divided[axis] ? CellOf(coordinate, cell_size) : 0;
  };
  // The cells each volume spans: from its own first cell to that of its far corner.
  std::vector<std::int64_t>& to = _last_cells;
  to.resize(_boxes.size() * 3);
  std::int64_t entries = 0;
  for (std::size_t index = 0; index < _boxes.size(); ++index) {
    Box& box = _boxes[index];
    std::int64_t count = 1;
    for (int axis = 0; axis < 3; ++axis) {
      box.from[axis] = static_cast<std::int32_t>(cell_of(axis, box.low[axis]));
      to[index * 3 + axis] = cell_of(axis, box.high[axis]);
      count *= to[index * 3 + axis] - box.from[axis] + 1;
      if (count > kMaxCellsPerVolume) break;
    }
    if (count > kMaxCellsPerVolume) {
      _oversized.push_back(static_cast<int>(index));
    } else {
      entries += count;
    }
  }
  // Sized first, so that the table never fills past half while it is filled.
  std::size_t size = 16;
  while (size < static_cast<std::size_t>(entries) * 2) size *= 2;
  if (_cells.size() < size) _cells.assign(size, Cell{});

  std::size_t next_oversized = 0;
  for (std::size_t index = 0; index < _boxes.size(); ++index) {
    if (next_oversized < _oversized.size() && _oversized[next_oversized] == static_cast<int>(index)) {
      ++next_oversized;
      continue;
    }
    const Box& box = _boxes[index];
    const std::int64_t* last = &to[index * 3];
    for (std::int64_t x = box.from[0]; x <= last[0]; ++x) {
      for (std::int64_t y = box.from[1]; y <= last[1]; ++y) {
        for (std::int64_t z = box.from[2]; z <= last[2]; ++z) AddToCell(CellKey(x, y, z), static_cast<int>(index));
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
    cell.ordinal = static_cast<int>(_used_cells.size());
    _used_cells.push_back(static_cast<int>(slot));
  }
  _members.push_back({cell.ordinal, placed});
}

void Physics::GroupByCell() {
  _cell_starts.assign(_used_cells.size() + 1, 0);
  for (const Member& member : _members) ++_cell_starts[member.ordinal + 1];
  for (std::size_t ordinal = 1; ordinal < _cell_starts.size(); ++ordinal) {
    _cell_starts[ordinal] += _cell_starts[ordinal - 1];
  }
  _items.resize(_members.size());
  std::vector<int>& next = _cell_fill;
  next.assign(_cell_starts.begin(), _cell_starts.end() - 1);
  for (const Member& member : _members) _items[next[member.ordinal]++] = {_boxes[member.placed], member.placed};
  // Each cell's volumes from left to right, so that the search of a volume's neighbours can stop at
  // the first that starts beyond its right side. A box that meets nothing (a NaN side) goes last.
  auto left_side = [](const Item& item) {
    return std::isnan(item.box.low.x) ? std::numeric_limits<float>::infinity() : item.box.low.x;
  };
  for (std::size_t ordinal = 0; ordinal + 1 < _cell_starts.size(); ++ordinal) {
    if (_cell_starts[ordinal + 1] - _cell_starts[ordinal] < 2) continue;
    std::sort(_items.begin() + _cell_starts[ordinal], _items.begin() + _cell_starts[ordinal + 1],
              [&](const Item& a, const Item& b) { return left_side(a) < left_side(b); });
  }
}

/// By pair key, as a radix sort: a crowd gives tens of thousands of pairs a step. The two ids of a key
/// are packed close first, so that few passes cover them.
void Physics::SortFound() {
  const int width = static_cast<int>(std::bit_width(_next_id));
  auto packed = [width](const Found& found) { return (found.key >> 32) << width | (found.key & 0xFFFFFFFFu); };
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  std::vector<Found>& scratch = _sort_scratch;
  scratch.resize(_found.size());
  std::vector<std::size_t> counts(kDigits + 1);
  for (int shift = 0; shift < 2 * width; shift += kDigitBits) {
    std::fill(counts.begin(), counts.end(), 0);
    for (const Found& found : _found) ++counts[((packed(found) >> shift) & (kDigits - 1)) + 1];
    for (std::size_t digit = 1; digit <= kDigits; ++digit) counts[digit] += counts[digit - 1];
    for (const Found& found : _found) scratch[counts[(packed(found) >> shift) & (kDigits - 1)]++] = found;
    _found.swap(scratch);
  }
}

void Physics::FindOverlaps() {
  auto meet = [](const Box& a, const Box& b) {
    return a.low.x <= b.high.x && a.high.x >= b.low.x && a.low.y <= b.high.y && a.high.y >= b.low.y &&
           a.low.z <= b.high.z && a.high.z >= b.low.z;
  };
  for (std::size_t ordinal = 0; ordinal + 1 < _cell_starts.size(); ++ordinal) {
    const std::uint64_t key = _cells[_used_cells[ordinal]].key;
    std::int32_t cell[3];
    for (int axis = 0; axis < 3; ++axis) {
      cell[axis] =
          static_cast<std::int32_t>(static_cast<std::int64_t>((key >> (42 - 21 * axis)) & 0x1FFFFF) - kCellLimit);
    }
    const int end = _cell_starts[ordinal + 1];
    for (int a = _cell_starts[ordinal]; a < end; ++a) {
      const Box& first = _items[a].box;
      for (int b = a + 1; b < end; ++b) {
        const Box& second = _items[b].box;
        if (second.low.x > first.high.x) break;
        // A pair that shares several cells is taken only in the cell of its boxes' common corner (the
        // cell of a larger coordinate is never smaller, so that cell is the larger of the first cells).
        // Tested first: in a crowd most pairs of a cell are met again in a neighbouring cell.
        if (std::max(first.from[0], second.from[0]) != cell[0] || std::max(first.from[1], second.from[1]) != cell[1] ||
            std::max(first.from[2], second.from[2]) != cell[2]) {
          continue;
        }
        if (!meet(first, second)) continue;
        ConsiderPair(_items[a].placed, _items[b].placed);
      }
    }
  }
  // Each oversized volume against every other; two oversized ones meet from the one listed first.
  if (_oversized.empty()) return;
  std::vector<std::size_t> oversized_rank(_placed.size(), _oversized.size());
  for (std::size_t rank = 0; rank < _oversized.size(); ++rank) oversized_rank[_oversized[rank]] = rank;
  for (std::size_t rank = 0; rank < _oversized.size(); ++rank) {
    int first = _oversized[rank];
    for (int second = 0; second < static_cast<int>(_placed.size()); ++second) {
      if (second == first || oversized_rank[second] < rank) continue;
      if (!meet(_boxes[first], _boxes[second])) continue;
      ConsiderPair(first, second);
    }
  }
}

const Rigidbody* Physics::BodyOf(Placed& placed) {
  if (!placed.body_known) {
    placed.body = placed.collider->AttachedRigidbody().Get();
    placed.body_known = true;
  }
  return placed.body;
}

// No hook runs while the pairs are gathered, so the order of these tests changes nothing but their cost.
void Physics::ConsiderPair(int first, int second) {
  Placed& a = _placed[first];
  Placed& b = _placed[second];
  if (a.object == b.object) return;
  if (!Overlaps(a.shape, b.shape)) return;
  if (const Rigidbody* body = BodyOf(a); body && body == BodyOf(b)) return;  // parts of one body
  if (a.id < b.id) {
    _found.push_back({PairKey(a.id, b.id), a.entry, b.entry});
  } else {
    _found.push_back({PairKey(a.id, b.id), b.entry, a.entry});
  }
}

void Physics::Report(const Meeting& meeting, std::vector<Handle<Component>>& receivers) const {
  auto still_there = [&] {
    return meeting.first && meeting.second && meeting.first->IsActiveAndEnabled() &&
           meeting.second->IsActiveAndEnabled();
  };
  if (!still_there()) return;
  if (meeting.first->IsTrigger() || meeting.second->IsTrigger()) {
    auto tell = [&](const Handle<Collider>& receiver, const Handle<Collider>& other) {
      ComponentsOf(receiver->Object(), receivers);
      for (const auto& component : receivers) {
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
    ComponentsOf(receiver->Object(), receivers);
    for (const auto& component : receivers) {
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
