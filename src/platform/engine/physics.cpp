#include "platform/engine/physics.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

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
/// How many colliders ahead the walk over them asks for their memory.
constexpr int kAhead = 8;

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

/// Whether a box has a NaN side, and so meets nothing: every test of two boxes compares each side.
template <class Box>
bool HasNaN(const Box& box) {
  return std::isnan(box.low.x) || std::isnan(box.low.y) || std::isnan(box.low.z) || std::isnan(box.high.x) ||
         std::isnan(box.high.y) || std::isnan(box.high.z);
}

/// Sorts `values` by their bits from `low_bit` up, `bits` of them, keeping the order of equals: one
/// pass of counting per digit of up to eleven bits, each reading its input in order. `scratch` takes
/// the other half of each pass.
void SortByBits(std::vector<std::uint64_t>& values, std::vector<std::uint64_t>& scratch, int low_bit, int bits) {
  if (bits <= 0 || values.size() < 2) return;
  constexpr int kMostDigitBits = 11;
  const int passes = (bits + kMostDigitBits - 1) / kMostDigitBits;
  const int digit_bits = (bits + passes - 1) / passes;
  const std::uint64_t mask = (std::uint64_t{1} << digit_bits) - 1;
  std::uint32_t counts[std::size_t{1} << kMostDigitBits];
  scratch.resize(values.size());
  for (int pass = 0; pass < passes; ++pass) {
    const int shift = low_bit + pass * digit_bits;
    std::fill(counts, counts + mask + 1, 0u);
    for (std::uint64_t value : values) ++counts[(value >> shift) & mask];
    std::uint32_t place = 0;
    for (std::uint64_t digit = 0; digit <= mask; ++digit) place += std::exchange(counts[digit], place);
    for (std::uint64_t value : values) scratch[counts[(value >> shift) & mask]++] = value;
    values.swap(scratch);
  }
}

/// Spreads the bits of a pair key over the table's slots (the finaliser of splitmix64).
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
  Entry& entry = _entries.emplace_back();
  entry.collider = Handle<Collider>(&collider);
  entry.id = collider._physics_id;
  _shapes.emplace_back();
}

void Physics::Remove(Collider& collider) {
  int slot = collider._physics_slot;
  if (slot < 0 || slot >= static_cast<int>(_entries.size())) return;
  collider._physics_slot = -1;
  collider._physics_id = 0;
  _entries[slot] = std::move(_entries.back());
  _entries.pop_back();
  _shapes[slot] = _shapes.back();
  _shapes.pop_back();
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

bool Physics::Unchanged(const Entry& entry, std::uint64_t version, const Collider::ShapeInputs& inputs) const {
  return entry.shaped && entry.version == version && _shaped_epoch == detail::BodyEpoch() &&
         entry.inputs.direction == inputs.direction && SameBits(entry.inputs.center, inputs.center) &&
         SameBits(entry.inputs.size, inputs.size);
}

const WorldShape& Physics::ShapeNow(const Collider& collider, WorldShape& worked_out) const {
  const int slot = collider._physics_slot;
  if (slot >= 0 && slot < static_cast<int>(_entries.size())) {
    const Entry& entry = _entries[slot];
    if (entry.collider.Unchecked() == &collider &&
        Unchanged(entry, collider.GetTransform().Version(), collider.Inputs())) {
      return _shapes[slot];
    }
  }
  worked_out = collider.Shape();
  return worked_out;
}

void Physics::PlaceColliders() {
  _boxes.clear();
  // Once moves have been lost, the last step's pairs cannot be followed: every pair is tested.
  const bool followed = !_lost_track;
  _marks.resize(_entries.size());
  const int count = static_cast<int>(_entries.size());
  for (int index = 0; index < count; ++index) {
    // The colliders, their objects and their transforms lie wherever they were made, and each is
    // reached through the one before: asked for a few entries ahead, one link further at each stage,
    // they arrive side by side rather than one after the other.
    if (index + 2 * kAhead < count) {
      const Handle<Collider>& ahead = _entries[index + 2 * kAhead].collider;
      __builtin_prefetch(ahead.AnchorOf());
      __builtin_prefetch(ahead.Unchecked());
      __builtin_prefetch(reinterpret_cast<const char*>(ahead.Unchecked()) + 64);
    }
    if (index + kAhead < count) {
      if (const Collider* ahead = _entries[index + kAhead].collider.Get()) __builtin_prefetch(&ahead->Object());
    }
    if (index + kAhead / 2 < count) {
      if (const Collider* ahead = _entries[index + kAhead / 2].collider.Get()) {
        const char* transform = reinterpret_cast<const char*>(&ahead->GetTransform());
        for (std::ptrdiff_t line = 1; line <= 4; ++line) __builtin_prefetch(transform + 64 * line);
      }
    }
    Entry& entry = _entries[index];
    Mark& mark = _marks[index];
    mark = Mark{};
    mark.id = entry.id;
    if (!entry.collider || !entry.collider->IsActiveAndEnabled()) {
      entry.shaped = false;
      continue;
    }
    const Collider& collider = *entry.collider;
    const std::uint64_t version = collider.GetTransform().Version();
    const Collider::ShapeInputs inputs = collider.Inputs();
    WorldShape& shape = _shapes[index];
    bool still = Unchanged(entry, version, inputs);
    if (!still) {
      WorldShape now = collider.Shape();
      still = entry.shaped && SameVolume(shape, now);
      shape = now;
      entry.shaped = true;
      entry.version = version;
      entry.inputs = inputs;
    }
    still = still && followed;
    mark.still = still;
    // Asked at every step, since bodies come and go without the volumes changing.
    mark.body = collider.BodyNow();
    mark.object = &collider.Object();
    const Bounds box = shape.Aabb();
    _boxes.push_back({box.Min(), box.Max(), {0, 0, 0}, index, still});
  }
  // Every entry placed now was worked out, or found unchanged, at this epoch.
  _shaped_epoch = detail::BodyEpoch();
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
  auto cell_of = [&](int axis, float coordinate) -> std::int32_t {
    return divided[axis] ? static_cast<std::int32_t>(CellOf(coordinate, cell_size)) : 0;
  };
  // The cells each volume spans: from its own first cell to that of its far corner. A volume with a
  // NaN side meets nothing, and one that spans too many cells is tested against all: neither is put
  // in cells, which their empty span of cells tells.
  std::vector<std::int32_t>& to = _last_cells;
  to.resize(_boxes.size() * 3);
  std::int32_t first[3] = {0, 0, 0};
  std::int32_t last[3] = {0, 0, 0};
  std::size_t members = 0;
  for (std::size_t index = 0; index < _boxes.size(); ++index) {
    Box& box = _boxes[index];
    std::int32_t* far = &to[index * 3];
    std::int64_t count = 1;
    for (int axis = 0; axis < 3; ++axis) {
      box.from[axis] = cell_of(axis, box.low[axis]);
      far[axis] = cell_of(axis, box.high[axis]);
      count *= std::int64_t{far[axis]} - box.from[axis] + 1;
      if (count > kMaxCellsPerVolume) break;
    }
    const bool meets_nothing = HasNaN(box);
    if (meets_nothing || count > kMaxCellsPerVolume || count < 1) {
      if (!meets_nothing && count > kMaxCellsPerVolume) _oversized.push_back(static_cast<int>(index));
      far[0] = box.from[0] - 1;
      continue;
    }
    for (int axis = 0; axis < 3; ++axis) {
      first[axis] = members == 0 ? box.from[axis] : std::min(first[axis], box.from[axis]);
      last[axis] = members == 0 ? far[axis] : std::max(last[axis], far[axis]);
    }
    members += static_cast<std::size_t>(count);
  }
  if (members == 0) return;

  // Each volume's cells, counted from the first cell along each axis with the bits that the scene's
  // span needs. In a scene too wide for one number, the widest axes get fewer bits and the volumes
  // beyond share the last cell there: a pair that overlaps still shares a cell.
  _index_bits = static_cast<int>(std::bit_width(_boxes.size()));
  std::int32_t limit[3] = {0, 0, 0};
  int bits = 0;
  for (int axis = 0; axis < 3; ++axis) {
    _cell_bits[axis] =
        static_cast<int>(std::bit_width(static_cast<std::uint32_t>(std::int64_t{last[axis]} - first[axis])));
    bits += _cell_bits[axis];
  }
  for (; bits > 64 - _index_bits; --bits) --*std::max_element(std::begin(_cell_bits), std::end(_cell_bits));
  for (int axis = 0; axis < 3; ++axis) {
    limit[axis] = static_cast<std::int32_t>((std::uint32_t{1} << _cell_bits[axis]) - 1);
  }
  _members.reserve(members);
  for (std::size_t index = 0; index < _boxes.size(); ++index) {
    Box& box = _boxes[index];
    const std::int32_t* far = &to[index * 3];
    if (far[0] < box.from[0]) continue;
    std::int32_t high[3];
    for (int axis = 0; axis < 3; ++axis) {
      box.from[axis] = std::min(box.from[axis] - first[axis], limit[axis]);
      high[axis] = std::min(far[axis] - first[axis], limit[axis]);
    }
    for (std::int32_t x = box.from[0]; x <= high[0]; ++x) {
      for (std::int32_t y = box.from[1]; y <= high[1]; ++y) {
        const std::uint64_t row = ((static_cast<std::uint64_t>(x) << _cell_bits[1]) | static_cast<std::uint64_t>(y))
                                  << _cell_bits[2];
        for (std::int32_t z = box.from[2]; z <= high[2]; ++z) {
          _members.push_back(((row | static_cast<std::uint64_t>(z)) << _index_bits) | index);
        }
      }
    }
  }
  SortByBits(_members, _sorting, _index_bits, _cell_bits[0] + _cell_bits[1] + _cell_bits[2]);
}

void Physics::FindOverlaps() {
  auto meet = [](const Box& a, const Box& b) {
    return a.low.x <= b.high.x && a.high.x >= b.low.x && a.low.y <= b.high.y && a.high.y >= b.low.y &&
           a.low.z <= b.high.z && a.high.z >= b.low.z;
  };
  for (std::size_t start = 0; start < _members.size();) {
    const std::uint64_t key = _members[start] >> _index_bits;
    std::size_t end = start + 1;
    while (end < _members.size() && _members[end] >> _index_bits == key) ++end;
    if (end - start >= 2) SearchCell(key, start, end);
    start = end;
  }
  // Each oversized volume against every other; two oversized ones meet from the one listed first.
  if (_oversized.empty()) return;
  _oversized_rank.assign(_boxes.size(), _oversized.size());
  for (std::size_t rank = 0; rank < _oversized.size(); ++rank) _oversized_rank[_oversized[rank]] = rank;
  for (std::size_t rank = 0; rank < _oversized.size(); ++rank) {
    const Box& first = _boxes[_oversized[rank]];
    for (std::size_t second = 0; second < _boxes.size(); ++second) {
      if (_oversized_rank[second] <= rank) continue;  // itself, or an oversized one met from it
      if (first.still && _boxes[second].still) continue;
      if (!meet(first, _boxes[second])) continue;
      ConsiderPair(first.entry, _boxes[second].entry);
    }
  }
}

void Physics::SearchCell(std::uint64_t key, std::size_t start, std::size_t end) {
  // A pair of volumes that both stayed still is kept from the last step, if they met: a cell of still
  // volumes only is not searched.
  const std::uint64_t index_mask = (std::uint64_t{1} << _index_bits) - 1;
  _cell_boxes.clear();
  bool moved = false;
  for (std::size_t member = start; member < end; ++member) {
    const Box& box = _boxes[_members[member] & index_mask];
    moved = moved || !box.still;
    _cell_boxes.push_back(box);
  }
  if (!moved) return;
  std::int32_t cell[3];
  for (int axis = 2; axis >= 0; --axis) {
    cell[axis] = static_cast<std::int32_t>(key & ((std::uint64_t{1} << _cell_bits[axis]) - 1));
    key >>= _cell_bits[axis];
  }
  // From left to right, so that the search of a volume's neighbours can stop at the first that starts
  // beyond its right side.
  std::sort(_cell_boxes.begin(), _cell_boxes.end(), [](const Box& a, const Box& b) { return a.low.x < b.low.x; });
  const Box* boxes = _cell_boxes.data();
  const int count = static_cast<int>(_cell_boxes.size());
  auto consider = [&](int a, int b) {
    const Box& first = boxes[a];
    const Box& second = boxes[b];
    // A pair that shares several cells is taken only in the cell of its boxes' common corner (the
    // cell of a larger coordinate is never smaller, so that cell is the larger of the first cells).
    // Tested first: in a crowd most pairs of a cell are met again in a neighbouring cell.
    if (std::max(first.from[0], second.from[0]) != cell[0] || std::max(first.from[1], second.from[1]) != cell[1] ||
        std::max(first.from[2], second.from[2]) != cell[2]) {
      return;
    }
    if (first.low.x <= second.high.x && first.high.x >= second.low.x && first.low.y <= second.high.y &&
        first.high.y >= second.low.y && first.low.z <= second.high.z && first.high.z >= second.low.z) {
      ConsiderPair(first.entry, second.entry);
    }
  };
  // A still volume looks only at the moved ones to its right, which the cell lists apart in order.
  _moved_items.clear();
  for (int b = 0; b < count; ++b) {
    if (!boxes[b].still) _moved_items.push_back(b);
  }
  std::size_t next_moved = 0;
  for (int a = 0; a < count; ++a) {
    const float right = boxes[a].high.x;
    if (!boxes[a].still) {
      ++next_moved;
      for (int b = a + 1; b < count && !(boxes[b].low.x > right); ++b) consider(a, b);
      continue;
    }
    for (std::size_t moved_index = next_moved; moved_index < _moved_items.size(); ++moved_index) {
      const int b = _moved_items[moved_index];
      if (boxes[b].low.x > right) break;
      consider(a, b);
    }
  }
}

// No hook runs while the pairs are gathered, so the order of these tests changes nothing but their cost.
void Physics::ConsiderPair(int first_entry, int second_entry) {
  const Mark& a = _marks[first_entry];
  const Mark& b = _marks[second_entry];
  if (a.object == b.object) return;
  if (!Overlaps(_shapes[first_entry], _shapes[second_entry])) return;
  const std::uint64_t key = PairKey(a.id, b.id);
  const bool met = !OneBody(first_entry, second_entry);
  Found pair = a.id < b.id ? Found{key, first_entry, second_entry, met} : Found{key, second_entry, first_entry, met};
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
  // Grown only, never cut back: in a crowd most pairs are kept and few left, and a list that is cut
  // down at every step would have its whole length filled with zeros again at the next.
  if (_left_met.size() < count) _left_met.resize(count);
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
  _left_met_count = left_count;
  std::size_t size = 16;
  while (size < left_count * 2) size *= 2;
  _met_keys.assign(size, kNoPair);
  const std::size_t mask = size - 1;
  for (std::size_t index = 0; index < left_count; ++index) {
    const std::uint64_t key = left[index];
    std::size_t slot = static_cast<std::size_t>(MixedKey(key)) & mask;
    while (_met_keys[slot] != kNoPair) slot = (slot + 1) & mask;
    _met_keys[slot] = key;
  }
}

bool Physics::MetBefore(std::uint64_t key) const {
  if (_left_met_count == 0) return false;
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
