#include "platform/engine/physics.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {
namespace {

/// A volume that would lie in more cells than this is tested against every other instead.
constexpr std::int64_t kMaxCellsPerVolume = 64;
/// Cell coordinates are kept within ±2^20 so that three fit one key; far volumes share edge cells.
constexpr std::int64_t kCellLimit = (std::int64_t{1} << 20) - 1;
constexpr float kSmallestCell = 1e-3f;
/// Moves of entries between two steps that are followed at least; past that and the entries'
/// number, the last step's pairs are dropped.
constexpr std::size_t kMaxMovesKept = 256;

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

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(const Vector3& a, const Vector3& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

/// Whether two volumes are the same to the bit, so that every test of them gives what it gave before.
bool SameVolume(const WorldShape& a, const WorldShape& b) {
  return a.kind == b.kind && SameBits(a.center, b.center) && SameBits(a.radius, b.radius) &&
         SameBits(a.half_segment, b.half_segment) && SameBits(a.axes[0], b.axes[0]) && SameBits(a.axes[1], b.axes[1]) &&
         SameBits(a.axes[2], b.axes[2]) && SameBits(a.half_size, b.half_size);
}

bool OnLayers(std::int32_t layer, std::int32_t layer_mask) {
  return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(layer_mask) >> layer) & 1u) != 0;
}

/// Handles to the object's components as they are now whose type listens for the report (`hears`), in
/// `found` (emptied first): a hook may add or destroy components while the others are told. The rest
/// would only run the empty default.
void ListenersOf(const GameObject& object, bool TypeInfo::* hears, std::vector<Handle<Component>>& found) {
  found.clear();
  for (const auto& component : object.Components()) {
    if (component->GetType().*hears) found.emplace_back(component.get());
  }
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
  _entries.push_back({Handle<Collider>(&collider), collider._physics_id, false, {}, {}});
}

void Physics::Remove(Collider& collider) {
  int slot = collider._physics_slot;
  if (slot < 0 || slot >= static_cast<int>(_entries.size())) return;
  collider._physics_slot = -1;
  collider._physics_id = 0;
  _entries[slot] = std::move(_entries.back());
  _entries.pop_back();
  if (slot == static_cast<int>(_entries.size())) return;
  if (_entries[slot].collider) _entries[slot].collider->_physics_slot = slot;
  // Between two steps the moves stay few (what was made last is what moves); a scene torn down
  // between steps is simply searched anew.
  if (_lost_track) return;
  if (_moved.size() >= std::max<std::size_t>(kMaxMovesKept, _entries.size())) {
    _lost_track = true;
    _moved.clear();
    return;
  }
  _moved.push_back({_entries[slot].id, slot});
}

// ---- overlaps ----

void Physics::Simulate() {
  PlaceColliders();
  _new_pairs.clear();
  KeepStillPairs();
  FillCells();
  GroupByCell();
  FindOverlaps();
  _moved.clear();
  _lost_track = false;

  // Reported by pair key, lower id first. Handles are taken before any report runs, since the game's
  // answers may add or remove colliders.
  std::sort(_new_pairs.begin(), _new_pairs.end(), [](const Found& a, const Found& b) { return a.key < b.key; });
  std::vector<Meeting> new_meetings;
  new_meetings.reserve(_new_pairs.size());
  for (const Found& pair : _new_pairs) {
    new_meetings.push_back({_entries[pair.first].collider, _entries[pair.second].collider});
  }
  // One list of receivers and one collision record for every report of this step, so that telling
  // allocates nothing once they have grown; a step run from inside a hook has its own.
  std::vector<Handle<Component>> receivers;
  Collision collision;
  for (const Meeting& meeting : new_meetings) Report(meeting, receivers, collision);
}

Physics::ShapeStamp Physics::StampOf(const Collider& collider) {
  return {collider.GetTransform().Version(), detail::BodyEpoch(), collider.Inputs()};
}

bool Physics::SameStamp(const ShapeStamp& a, const ShapeStamp& b) {
  return a.version == b.version && a.epoch == b.epoch && a.inputs.direction == b.inputs.direction &&
         SameBits(a.inputs.center, b.inputs.center) && SameBits(a.inputs.size, b.inputs.size);
}

const WorldShape& Physics::ShapeNow(const Collider& collider, WorldShape& worked_out) const {
  const int slot = collider._physics_slot;
  if (slot >= 0 && slot < static_cast<int>(_entries.size())) {
    const Entry& entry = _entries[slot];
    if (entry.shaped && entry.collider.Unchecked() == &collider && SameStamp(entry.stamp, StampOf(collider))) {
      return entry.shape;
    }
  }
  worked_out = collider.Shape();
  return worked_out;
}

void Physics::PlaceColliders() {
  _placed.clear();
  _boxes.clear();
  // Once moves have been lost, the last step's pairs cannot be followed: every pair is tested.
  const bool followed = !_lost_track;
  _marks.resize(_entries.size());
  for (int index = 0; index < static_cast<int>(_entries.size()); ++index) {
    Entry& entry = _entries[index];
    Mark& mark = _marks[index];
    mark = {entry.id};
    if (!entry.collider || !entry.collider->IsActiveAndEnabled()) {
      entry.shaped = false;
      continue;
    }
    const Collider& collider = *entry.collider;
    const ShapeStamp stamp = StampOf(collider);
    bool still = entry.shaped && SameStamp(entry.stamp, stamp);
    if (!still) {
      WorldShape shape = collider.Shape();
      still = entry.shaped && SameVolume(entry.shape, shape);
      entry.shape = shape;
      entry.shaped = true;
      entry.stamp = stamp;
    }
    still = still && followed;
    mark.placed = static_cast<int>(_placed.size());
    mark.still = still;
    // Asked at every step, since bodies come and go without the volumes changing.
    mark.body = collider.BodyNow();
    Bounds box = entry.shape.Aabb();
    _boxes.push_back({box.Min(), box.Max()});
    _placed.push_back({index, entry.id, &collider.Object(), still});
  }
}

/// About the typical volume's largest side along the axes `along`, so that most volumes lie in a few
/// cells whatever the scale of the scene.
float Physics::TypicalSize(const bool (&along)[3]) {
  _sizes.clear();
  for (const Box& box : _boxes) {
    Vector3 size = box.high - box.low;
    float largest = -std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
      if (along[axis]) largest = std::max(largest, size[axis]);
    }
    _sizes.push_back(largest);
  }
  if (_sizes.empty()) return 1.0f;
  auto middle = _sizes.begin() + static_cast<std::ptrdiff_t>(_sizes.size() / 2);
  std::nth_element(_sizes.begin(), middle, _sizes.end());
  float size = *middle;
  return std::isfinite(size) ? std::max(size, kSmallestCell) : 1.0f;
}

void Physics::FillCells() {
  for (int slot : _used_cells) _cells[slot] = Cell{};
  _used_cells.clear();
  _members.clear();
  _oversized.clear();
  // An axis along which the whole scene is at most two typical volumes deep (the height of a battle
  // on flat ground, say) is not divided: layers there would only put the same pairs in two cells.
  bool divided[3] = {true, true, true};
  float cell_size = TypicalSize(divided);
  if (!_boxes.empty()) {
    Vector3 low = _boxes.front().low;
    Vector3 high = _boxes.front().high;
    for (const Box& box : _boxes) {
      low = glm::min(low, box.low);
      high = glm::max(high, box.high);
    }
    for (int axis = 0; axis < 3; ++axis) divided[axis] = !(high[axis] - low[axis] <= 2 * cell_size);
    // Cells twice as wide as the typical volume across the divided axes: such a volume lies in two
    // cells along an axis only half the time, and the search still meets few volumes that it misses.
    if (divided[0] && divided[1] && divided[2]) {
      cell_size *= 2;
    } else if (divided[0] || divided[1] || divided[2]) {
      cell_size = 2 * TypicalSize(divided);
    }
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
  for (const Member& member : _members) {
    _items[next[member.ordinal]++] = {_boxes[member.placed], member.placed, _placed[member.placed].still};
  }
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

void Physics::FindOverlaps() {
  auto meet = [](const Box& a, const Box& b) {
    return a.low.x <= b.high.x && a.high.x >= b.low.x && a.low.y <= b.high.y && a.high.y >= b.low.y &&
           a.low.z <= b.high.z && a.high.z >= b.low.z;
  };
  for (std::size_t ordinal = 0; ordinal + 1 < _cell_starts.size(); ++ordinal) {
    const int start = _cell_starts[ordinal];
    const int end = _cell_starts[ordinal + 1];
    if (end - start < 2) continue;
    const std::uint64_t key = _cells[_used_cells[ordinal]].key;
    std::int32_t cell[3];
    for (int axis = 0; axis < 3; ++axis) {
      cell[axis] =
          static_cast<std::int32_t>(static_cast<std::int64_t>((key >> (42 - 21 * axis)) & 0x1FFFFF) - kCellLimit);
    }
    auto consider = [&](int a, int b) {
      const Box& first = _items[a].box;
      const Box& second = _items[b].box;
      // A pair that shares several cells is taken only in the cell of its boxes' common corner (the
      // cell of a larger coordinate is never smaller, so that cell is the larger of the first cells).
      // Tested first: in a crowd most pairs of a cell are met again in a neighbouring cell.
      if (std::max(first.from[0], second.from[0]) != cell[0] || std::max(first.from[1], second.from[1]) != cell[1] ||
          std::max(first.from[2], second.from[2]) != cell[2]) {
        return;
      }
      if (meet(first, second)) ConsiderPair(_items[a].placed, _items[b].placed);
    };
    // A pair of volumes that both stayed still is kept from the last step, if they met: a still volume
    // looks only at the moved ones to its right, which the cell lists apart in the same order.
    _moved_items.clear();
    for (int b = start; b < end; ++b) {
      if (!_items[b].still) _moved_items.push_back(b);
    }
    if (_moved_items.empty()) continue;
    std::size_t next_moved = 0;
    for (int a = start; a < end; ++a) {
      const float right = _items[a].box.high.x;
      if (!_items[a].still) {
        ++next_moved;
        for (int b = a + 1; b < end && !(_items[b].box.low.x > right); ++b) consider(a, b);
        continue;
      }
      for (std::size_t moved = next_moved; moved < _moved_items.size(); ++moved) {
        const int b = _moved_items[moved];
        if (_items[b].box.low.x > right) break;
        consider(a, b);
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
      if (_placed[first].still && _placed[second].still) continue;
      if (!meet(_boxes[first], _boxes[second])) continue;
      ConsiderPair(first, second);
    }
  }
}

// No hook runs while the pairs are gathered, so the order of these tests changes nothing but their cost.
void Physics::ConsiderPair(int first, int second) {
  Placed& a = _placed[first];
  Placed& b = _placed[second];
  if (a.object == b.object) return;
  if (!Overlaps(_entries[a.entry].shape, _entries[b.entry].shape)) return;
  const std::uint64_t key = PairKey(a.id, b.id);
  const bool met = !OneBody(a.entry, b.entry);
  Found pair = a.id < b.id ? Found{key, a.entry, b.entry, met} : Found{key, b.entry, a.entry, met};
  _overlaps.push_back(pair);
  if (met && !MetBefore(key)) _new_pairs.push_back(pair);
}

/// The pairs of the last step whose volumes have both stayed as they were overlap still, and the search
/// skips them; the keys of the others that touched are kept for the search to look up.
void Physics::KeepStillPairs() {
  // The marks end with one that is never still, for the entries that have gone, so that the pairs are
  // told apart without a branch, which would guess wrong again and again in a moving crowd.
  const int gone = static_cast<int>(_marks.size());
  _marks.push_back({});
  const Mark* marks = _marks.data();
  Found* pairs = _overlaps.data();
  const std::size_t count = _overlaps.size();
  _left_met.resize(count);
  std::uint64_t* left = _left_met.data();
  std::size_t left_count = 0;
  // In place: the pairs kept are written over those read.
  std::size_t kept_count = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const Found kept = pairs[index];
    int first = EntryOf(static_cast<std::uint32_t>(kept.key >> 32), kept.first);
    int second = EntryOf(static_cast<std::uint32_t>(kept.key), kept.second);
    if (first < 0) first = gone;
    if (second < 0) second = gone;
    const Mark& a = marks[first];
    const Mark& b = marks[second];
    const bool keep = a.still & b.still;
    const bool met = !(a.body && a.body == b.body);
    pairs[kept_count] = {kept.key, first, second, met};
    kept_count += keep;
    left[left_count] = kept.key;
    left_count += !keep & kept.met;
    if (keep & met & !kept.met) _new_pairs.push_back(pairs[kept_count - 1]);
  }
  _marks.pop_back();
  _overlaps.resize(kept_count);
  _left_met.resize(left_count);
  std::size_t size = 16;
  while (size < _left_met.size() * 2) size *= 2;
  _met_keys.assign(size, kNoPair);
  const std::size_t mask = size - 1;
  for (std::uint64_t key : _left_met) {
    std::size_t slot = static_cast<std::size_t>(MixedKey(key)) & mask;
    while (_met_keys[slot] != kNoPair) slot = (slot + 1) & mask;
    _met_keys[slot] = key;
  }
}

bool Physics::MetBefore(std::uint64_t key) const {
  if (_left_met.empty()) return false;
  const std::size_t mask = _met_keys.size() - 1;
  for (std::size_t slot = static_cast<std::size_t>(MixedKey(key)) & mask; _met_keys[slot] != kNoPair;
       slot = (slot + 1) & mask) {
    if (_met_keys[slot] == key) return true;
  }
  return false;
}

int Physics::MovedEntryOf(std::uint32_t id) const {
  for (auto moved = _moved.rbegin(); moved != _moved.rend(); ++moved) {
    if (moved->id != id) continue;
    const int slot = moved->slot;
    return slot >= 0 && slot < static_cast<int>(_marks.size()) && _marks[slot].id == id ? slot : -1;
  }
  return -1;
}

void Physics::Report(const Meeting& meeting, std::vector<Handle<Component>>& receivers, Collision& collision) const {
  auto still_there = [&] {
    return meeting.first && meeting.second && meeting.first->IsActiveAndEnabled() &&
           meeting.second->IsActiveAndEnabled();
  };
  if (!still_there()) return;
  if (meeting.first->IsTrigger() || meeting.second->IsTrigger()) {
    auto tell = [&](const Handle<Collider>& receiver, const Handle<Collider>& other) {
      ListenersOf(receiver->Object(), &TypeInfo::hears_triggers, receivers);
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
    ListenersOf(receiver->Object(), &TypeInfo::hears_collisions, receivers);
    if (receivers.empty()) return;  // nobody to read the record
    collision.collider = other;
    collision.rigidbody = other->AttachedRigidbody();
    WorldShape receiver_shape;
    WorldShape other_shape;
    collision.contacts.assign(1, ContactOf(ShapeNow(*receiver, receiver_shape), ShapeNow(*other, other_shape)));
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
