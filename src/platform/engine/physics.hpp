// Physics: after each fixed step's hooks, finds the pairs of enabled colliders on active objects
// that have started to overlap since the last step, and tells both sides once per pair —
// OnTriggerEnter when either is a trigger, OnCollisionEnter when both are solid. It also casts rays.
// Volumes are never pushed apart: the game moves objects by writing their transforms, and a wall
// only reports that it was met. A uniform grid keeps the search near linear in the colliders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/collider.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/shape.hpp"

namespace brevink {

class Engine;
class GameObject;

class Physics {
 public:
  explicit Physics(Engine& engine);
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;
  ~Physics();

  /// Every collider on the layers of `layer_mask` that the ray enters within `max_distance`, in no
  /// particular order. A ray that starts inside a volume does not hit it.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = std::numeric_limits<float>::infinity(),
                                     std::int32_t layer_mask = kAllLayers) const;
  /// The nearest of those hits.
  std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance = std::numeric_limits<float>::infinity(),
                                    std::int32_t layer_mask = kAllLayers) const;

  /// Finds the new overlaps and reports them; the engine runs it after each fixed step's hooks.
  void Simulate();

  // Used by colliders as they are enabled and disabled.
  void Add(Collider& collider);
  void Remove(Collider& collider);

 private:
  // A registered collider. Its volume as placed at the last step is kept in `_shapes`, by the same
  // index, with what it was worked out from: the transform at its count of changes (which takes in its
  // parents'), the collider's own numbers, and the parents as they were at the epoch of bodies of that
  // step (`_shaped_epoch`, which moves at every change of parents anywhere). While none of these
  // changes, neither does the volume, and it is not worked out again. The volumes apart, so that the
  // walk over every entry at each step reads one cache line of each.
  struct Entry {
    Handle<Collider> collider;
    std::uint64_t version = 0;
    Collider::ShapeInputs inputs;
    std::uint32_t id = 0;
    bool shaped = false;
  };
  bool Unchanged(const Entry& entry, std::uint64_t version, const Collider::ShapeInputs& inputs) const;
  // What this step knows of each entry, by the same index, packed: the kept pairs and the pairs found
  // anew read it for every pair.
  struct Mark {
    const Rigidbody* body = nullptr;
    const GameObject* object = nullptr;
    std::uint32_t id = 0;
    bool still = false;  // placed at the last step too, with the very same volume
  };
  // A volume placed this step: its box, its first cell, its entry. The pair search reads these for
  // every neighbour in a cell.
  struct Box {
    Vector3 low{0.0f};
    Vector3 high{0.0f};
    std::int32_t from[3] = {0, 0, 0};  // the cell of `low`, counted from the grid's first cell
    std::int32_t entry : 31 = 0;
    std::uint32_t still : 1 = 0;  // as its mark
  };
  static_assert(sizeof(Box) == 40);
  // A pair of overlapping volumes found this step, by indices into `_entries` (lower id first); handles
  // are taken only for the new meetings. Sixteen bytes: a crowd keeps thousands of them from step to
  // step, and the step reads them all.
  struct Found {
    std::uint64_t key = 0;
    std::int32_t first = 0;
    std::int32_t second : 31 = 0;
    std::uint32_t met : 1 = 0;  // not parts of one body: the pair touches
  };
  static_assert(sizeof(Found) == 16);
  struct Meeting {
    Handle<Collider> first;
    Handle<Collider> second;
  };

  void PlaceColliders();
  /// The collider's volume as it is now: the one it holds when nothing it hangs on has changed since it
  /// was placed, or else the one worked out into `worked_out`.
  const WorldShape& ShapeNow(const Collider& collider, WorldShape& worked_out) const;
  float TypicalSize(const bool (&along)[3]);
  void FillCells();
  void FindOverlaps();
  /// Searches the volumes of `_members[start, end)`, which share the cell of `key`.
  void SearchCell(std::uint64_t key, std::size_t start, std::size_t end);
  void ConsiderPair(int first_entry, int second_entry);
  void KeepStillPairs();
  /// Where the entry of `id`, at `slot` at the last step, is now; -1 when it has gone.
  int EntryOf(std::uint32_t id, int slot) const {
    if (slot >= 0 && slot < static_cast<int>(_marks.size()) && _marks[slot].id == id) return slot;
    return _moved.empty() ? -1 : MovedEntryOf(id);
  }
  int MovedEntryOf(std::uint32_t id) const;
  /// Whether two placed entries are parts of one body, and so do not meet.
  bool OneBody(int first_entry, int second_entry) const {
    const Rigidbody* body = _marks[first_entry].body;
    return body && body == _marks[second_entry].body;
  }
  bool MetBefore(std::uint64_t key) const;
  void Report(const Meeting& meeting, std::vector<Handle<Component>>& receivers, Collision& collision) const;

  Engine& _engine;
  int _phase = 0;
  std::vector<Entry> _entries;
  std::vector<WorldShape> _shapes;  // by entry
  std::uint64_t _shaped_epoch = 0;
  std::uint32_t _next_id = 1;
  std::vector<Mark> _marks;       // by entry
  std::vector<Box> _boxes;        // this step's volumes
  std::vector<Found> _new_pairs;  // the pairs that touch now and did not at the last step
  // The pairs of different objects whose volumes overlapped at the last step, whether or not they are
  // parts of one body: a pair of volumes that have not changed since is not tested again, only kept
  // in place, and the pairs found anew follow. Unsorted.
  std::vector<Found> _overlaps;
  // The keys of the last step's touching pairs that were not kept as they were, in an open-addressed
  // table (at most half full), so that a pair found anew can tell whether it touched before.
  static constexpr std::uint64_t kNoPair = ~std::uint64_t{0};  // no pair's key: its ids differ
  std::vector<std::uint64_t> _left_met;                        // the first `_left_met_count` of them
  std::size_t _left_met_count = 0;
  std::vector<std::uint64_t> _met_keys;
  // Entries moved to another slot since the last step, as (id, new slot), so that the slots kept in
  // `_overlaps` can be followed. Past a bound the pairs are forgotten and every pair is tested anew.
  struct Moved {
    std::uint32_t id = 0;
    int slot = 0;
  };
  std::vector<Moved> _moved;
  bool _lost_track = false;
  // The grid: each cell a volume lies in, as one number that holds the cell above the volume's index
  // into `_boxes`, sorted by cell with a pass per digit, so that the volumes of a cell lie side by side
  // and nothing is looked up by cell. Cells are counted from the grid's first cell, with as many bits
  // per axis (`_cell_bits`) as the scene spans.
  std::vector<std::uint64_t> _members;
  int _index_bits = 0;
  int _cell_bits[3] = {0, 0, 0};
  std::vector<int> _oversized;               // volumes that span too many cells; tested against all
  std::vector<float> _sizes;                 // scratch for choosing the cell size
  std::vector<std::int32_t> _last_cells;     // scratch: each volume's far cell, three coordinates apiece
  std::vector<std::uint64_t> _sorting;       // scratch: the other half of each pass of the sort
  std::vector<Box> _cell_boxes;              // scratch: the volumes of one cell, left to right
  std::vector<int> _moved_items;             // scratch: the moved volumes of one cell, in _cell_boxes
  std::vector<std::size_t> _oversized_rank;  // scratch: each volume's place among the oversized
};

}  // namespace brevink
