#include "game/map/grid/grid_map.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/asset_mover.hpp"
#include "game/map/global_map_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/gizmos.hpp"
#include "platform/engine/object_watch.hpp"
#include "platform/engine/rect_codec.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr int32_t kStepsPerPass = 50;
constexpr double kMaxDrawnGrids = 999'999;
constexpr Color kGridLineColor{1, 0, 1, 1};
constexpr Color kViewBoundsColor{1, 1, 0, 1};

float FarDistance() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->_village_far_distance : 100.0f;
}

bool Contains(const std::vector<Vector2Int>& coords, const Vector2Int& coord) {
  return std::find(coords.begin(), coords.end(), coord) != coords.end();
}

void SetActive(const Handle<GameObject>& filed, bool active) {
  // Through a pointer: a hook of the switched object may file more objects and move the handle.
  GameObject* object = filed.Get();
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

/// A set of small keys, a bit each, walked in ascending order: what the grid keeps of its moving
/// objects, filed once and then looked up every step.
class KeySet {
 public:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  void Insert(std::uint32_t key) {
    const std::size_t word = key / kBits;
    if (word >= _words.size()) _words.resize(word + 1, 0);
    _words[word] |= Bit(key);
  }
  void Erase(std::uint32_t key) {
    const std::size_t word = key / kBits;
    if (word < _words.size()) _words[word] &= ~Bit(key);
  }
  /// The least key at or after `from`, or kNone.
  std::uint32_t Next(std::uint32_t from) const {
    std::size_t word = from / kBits;
    if (word >= _words.size()) return kNone;
    std::uint64_t bits = _words[word] & (~std::uint64_t{0} << (from % kBits));
    while (bits == 0) {
      if (++word >= _words.size()) return kNone;
      bits = _words[word];
    }
    return static_cast<std::uint32_t>(word * kBits + static_cast<std::size_t>(std::countr_zero(bits)));
  }

 private:
  static constexpr std::uint32_t kBits = 64;
  static std::uint64_t Bit(std::uint32_t key) { return std::uint64_t{1} << (key % kBits); }
  std::vector<std::uint64_t> _words;
};

// Switching every filed object reads each object's anchor, the object, its transform and its
// components, which on a large map lie far apart and long out of the caches. Asking for them a few
// objects ahead, in three stages (the anchor and the object, then what it points at, then its
// components), lets the memory fetch many side by side instead of one after the other. Only reads are
// asked for; nothing is touched that the switch would not.
constexpr std::size_t kPrefetchStage = 4;
constexpr std::size_t kLine = 64;
// What a switch reads of an object (its flags, transform, components and watchers) lies in its first
// bytes, before the names; of its transform, only the parent and the children, which follow the
// component base; of another component, its base.
constexpr std::size_t kObjectBytesRead = 96;
constexpr std::size_t kTransformBytesRead = 32;
constexpr std::size_t kComponentBytesRead = sizeof(Component);

/// Every cache line that the `bytes` from `start` touch: an object seldom starts on a line.
void Prefetch(const void* start, std::size_t bytes) {
  const auto* const end = static_cast<const char*>(start) + bytes;
  const auto* line = static_cast<const char*>(start) - (reinterpret_cast<std::uintptr_t>(start) & (kLine - 1));
  for (; line < end; line += kLine) __builtin_prefetch(line);
}

void PrefetchForSwitch(const std::vector<Handle<GameObject>>& objs, std::size_t index) {
  const std::size_t count = objs.size();
  if (index + 3 * kPrefetchStage < count) {
    const Handle<GameObject>& far = objs[index + 3 * kPrefetchStage];
    if (far.AnchorOf()) {
      Prefetch(far.AnchorOf(), sizeof(detail::Anchor));
      Prefetch(far.Unchecked(), kObjectBytesRead);
    }
  }
  if (index + 2 * kPrefetchStage < count) {
    if (const GameObject* near = objs[index + 2 * kPrefetchStage].Get()) {
      Prefetch(reinterpret_cast<const char*>(&near->Transform()) + sizeof(Component), kTransformBytesRead);
      Prefetch(near->Components().data(), near->Components().size() * sizeof(near->Components()[0]));
    }
  }
  if (index + kPrefetchStage < count) {
    if (const GameObject* next = objs[index + kPrefetchStage].Get()) {
      for (const auto& component : next->Components()) {
        if (component.get() != &next->Transform()) Prefetch(component.get(), kComponentBytesRead);
      }
    }
  }
}

}  // namespace

// The grid must step the movers of the switched-on moving objects and re-file those that moved, each
// fixed step. Most moving objects stand far off, switched off and still; the watch hears of every
// switch and every move as it happens, so that a step looks only at the objects that may matter, in
// filing order, and a sleeping object costs nothing.
struct GridMap::DynamicWatch final : ObjectWatch {
  void OnActiveSelfChanged(std::uint32_t key, bool active) override {
    if (active || (key < always.size() && always[key])) {
      runnable.Insert(key);
    } else {
      runnable.Erase(key);
    }
  }
  void OnMoved(std::uint32_t key) override { moved.Insert(key); }

  std::vector<bool> always;  // by key: the mover runs whether switched on or off
  KeySet runnable;           // the movers that always run, and those of switched-on objects
  KeySet moved;              // to be re-filed at the next step
};

// ---- visitors ----

void GridMap::ObjVisitor::Reset(GridMap& map, const std::vector<Vector2Int>& coords) {
  map.FileWaiting();
  const Grids& grids = map._grids;
  _coord_index = 0;
  _obj_index = 0;
  std::size_t count = 0;
  for (const Vector2Int& coord : coords) count += grids[coord.y][coord.x]._objs.size();
  _segment_size = std::max<int32_t>(static_cast<int32_t>(count / kStepsPerPass), 1);
}

void GridMap::ObjVisitor::ProcessAsInvisible(GridMap& map, std::vector<Vector2Int>& coords) {
  const Grids& grids = map._grids;
  const std::vector<Handle<GameObject>>& filed = map._filed_objs;
  int32_t done = 0;
  while (_coord_index < static_cast<int32_t>(coords.size())) {
    map.FileWaiting();  // a hook of the last switched object may have filed more
    const Vector2Int coord = coords[static_cast<std::size_t>(_coord_index)];
    const std::vector<std::uint32_t>& objs = grids[coord.y][coord.x]._objs;
    // Movers may have shrunk the cell since the last step.
    if (_obj_index >= static_cast<int32_t>(objs.size())) {
      ++_coord_index;
      _obj_index = 0;
      continue;
    }
    if (done >= _segment_size) return;
    SetActive(filed[objs[static_cast<std::size_t>(_obj_index)]], false);
    ++_obj_index;
    ++done;
  }
  coords.clear();
  _coord_index = 0;
  _obj_index = 0;
}

void GridMap::ObjVisitor::ProcessAsVisible(GridMap& map, const std::vector<Vector2Int>& coords,
                                           const Vector3& player_pos, float far_distance) {
  const Grids& grids = map._grids;
  const std::vector<Handle<GameObject>>& filed = map._filed_objs;
  const int32_t cell_count = static_cast<int32_t>(coords.size());
  if (cell_count == 0) return;
  int32_t done = 0;
  int32_t cells_finished = 0;
  while (done < _segment_size && cells_finished < cell_count) {
    if (_coord_index >= cell_count) _coord_index = 0;
    map.FileWaiting();  // a hook of the last switched object may have filed more
    const Vector2Int coord = coords[static_cast<std::size_t>(_coord_index)];
    const std::vector<std::uint32_t>& objs = grids[coord.y][coord.x]._objs;
    if (_obj_index >= static_cast<int32_t>(objs.size())) {
      _obj_index = 0;
      ++_coord_index;
      ++cells_finished;
      continue;
    }
    const Handle<GameObject>& object = filed[objs[static_cast<std::size_t>(_obj_index)]];
    if (object) SetActive(object, Distance(object->Transform().Position(), player_pos) < far_distance);
    ++_obj_index;
    ++done;
  }
}

// ---- one map ----

void GridMap::Initialize() {
  _bottom_left_pos = _bottom_left_corner ? _bottom_left_corner->Position() : Vector3(0.0f);
  _top_right_pos = _top_right_corner ? _top_right_corner->Position() : Vector3(0.0f);
  const Vector2Int first = ConvertPositionToGridCoord(_bottom_left_pos);
  const Vector2Int last = ConvertPositionToGridCoord(_top_right_pos);
  const int32_t rows = std::max(last.y - first.y + 1, 0);
  const int32_t columns = std::max(last.x - first.x + 1, 0);
  _grids.assign(static_cast<std::size_t>(rows), std::vector<GridUnit>(static_cast<std::size_t>(columns)));
  // Starting over forgets the moving objects too: their cells may no longer exist.
  _filed_objs.clear();
  _waiting.clear();
  _dynamic_objs.clear();
  _dynamic_watch.reset();
  _player_grid_coord = {-1, -1};
  _processing_invisible_visitor = ObjVisitor();
  _processing_visible_visitor = ObjVisitor();
}

Vector2Int GridMap::ConvertPositionToGridCoord(const Vector3& position) const {
  return {static_cast<int32_t>(std::floor((position.x - _bottom_left_pos.x) / _grid_size_x)),
          static_cast<int32_t>(std::floor((position.z - _bottom_left_pos.z) / _grid_size_y))};
}

Vector3 GridMap::ConvertGridCoordToPosition(const Vector2Int& coord) const {
  return {_bottom_left_pos.x + static_cast<float>(coord.x) * _grid_size_x, 0,
          _bottom_left_pos.z + static_cast<float>(coord.y) * _grid_size_y};
}

bool GridMap::IsOutOfGrids(const Vector2Int& coord) const {
  return coord.x < 0 || coord.y < 0 || coord.x >= Columns() || coord.y >= Rows();
}

bool GridMap::IsInMap(const Vector3& pos) const {
  return _bottom_left_pos.x <= pos.x && pos.x <= _top_right_pos.x && _bottom_left_pos.z <= pos.z &&
         pos.z <= _top_right_pos.z;
}

bool GridMap::IsInMap(const Transform& transform) const { return IsInMap(transform.Position()); }

bool GridMap::TryGetLastPlayerPosition(Vector3& pos) const {
  pos = _is_last_player_position_valid ? _last_player_position : Vector3(0.0f);
  return _is_last_player_position_valid;
}

void GridMap::ForgetLastPlayerPosition() {
  _last_player_position = Vector3(0.0f);
  _is_last_player_position_valid = false;
}

const GridMap::GridUnit& GridMap::Cell(const Vector2Int& coord) const {
  // Entering the waiting objects changes nothing that a reader of the cells can tell.
  const_cast<GridMap*>(this)->FileWaiting();
  return _grids.at(coord.y).at(coord.x);
}

void GridMap::FileWaiting() {
  if (_waiting.empty()) return;
  const std::size_t columns = _grids.empty() ? 0 : _grids[0].size();
  std::vector<std::uint32_t> counts(_grids.size() * columns, 0);
  for (const Waiting& waiting : _waiting) {
    ++counts[static_cast<std::size_t>(waiting.coord.y) * columns + static_cast<std::size_t>(waiting.coord.x)];
  }
  for (std::size_t row = 0; row < _grids.size(); ++row) {
    for (std::size_t column = 0; column < columns; ++column) {
      if (const std::uint32_t count = counts[row * columns + column]) {
        std::vector<std::uint32_t>& objs = _grids[row][column]._objs;
        objs.reserve(objs.size() + count);
      }
    }
  }
  for (const Waiting& waiting : _waiting) _grids[waiting.coord.y][waiting.coord.x]._objs.push_back(waiting.filed_index);
  _waiting.clear();
}

GridMap::ObjectUnit GridMap::CreateObjectUnit(Handle<GameObject> obj) {
  ObjectUnit unit;
  unit._game_object = obj;
  if (obj) unit._asset = obj->GetComponent<MapAssetDefine>();
  if (unit._asset) {
    unit._move_type = unit._asset->_move_type;
    unit._mover = unit._asset->_mover;
  }
  return unit;
}

Vector2Int GridMap::CoordOrOrigin(const Vector3& position, const GameObject& obj) const {
  const Vector2Int coord = ConvertPositionToGridCoord(position);
  if (!IsOutOfGrids(coord)) return coord;
  LogWarning(Format("obj {0} is out of GridMap ranges.", obj.Name()));
  return {0, 0};
}

void GridMap::AddObject(Handle<GameObject> obj) {
  if (!obj || _grids.empty() || _grids[0].empty()) return;
  const auto filed_index = static_cast<std::uint32_t>(_filed_objs.size());
  // Only a moving object needs more than its cell and its place in the filing order.
  Handle<MapAssetDefine> asset = obj->GetComponent<MapAssetDefine>();
  const Vector2Int coord = CoordOrOrigin(obj->Transform().Position(), *obj);
  _waiting.push_back({filed_index, coord});
  _filed_objs.push_back(obj);
  if (!asset || asset->_move_type == eAssetMoveType::Static) return;
  ObjectUnit unit = CreateObjectUnit(obj);
  unit._filed_index = filed_index;
  unit._coord = coord;
  if (!_dynamic_watch) _dynamic_watch = std::make_shared<DynamicWatch>();
  DynamicWatch& watch = *_dynamic_watch;
  const auto key = static_cast<std::uint32_t>(_dynamic_objs.size());
  _dynamic_objs.push_back(unit);
  const bool always = unit._move_type == eAssetMoveType::AlwaysUpdate;
  watch.always.push_back(always);
  if (always || obj->ActiveSelf()) watch.runnable.Insert(key);
  watch.moved.Insert(key);  // filed by the first step, as every moving object
  obj->AddWatch(_dynamic_watch, key);
}

void GridMap::UpdateVisibility(const Vector3& player_pos, bool force_player_coord_changed) {
  _last_player_position = player_pos;
  _is_last_player_position_valid = true;
  const Vector2Int coord = ConvertPositionToGridCoord(player_pos);
  if (coord != _player_grid_coord || force_player_coord_changed) {
    OnPlayerGridCoordChanged(coord);
    _processing_invisible_visitor.Reset(*this, _processing_invisible_grid_coords);
    _processing_visible_visitor.Reset(*this, _processing_visible_grid_coords);
  }
  ProcessInvisibleGridCoords();
  ProcessVisibleGridCoords(player_pos);
}

void GridMap::ProcessInvisibleGridCoords() {
  _processing_invisible_visitor.ProcessAsInvisible(*this, _processing_invisible_grid_coords);
}

void GridMap::ProcessVisibleGridCoords(const Vector3& player_pos) {
  _processing_visible_visitor.ProcessAsVisible(*this, _processing_visible_grid_coords, player_pos, FarDistance());
}

void GridMap::OnPlayerGridCoordChanged(const Vector2Int& player_coord) {
  _player_grid_coord = player_coord;
  new_visible_grid_coords.clear();
  const int32_t half_columns = _view_columns / 2;
  const int32_t half_rows = _view_rows / 2;
  for (int32_t i = -half_columns; i <= half_columns; ++i) {
    for (int32_t j = -half_rows; j <= half_rows; ++j) {
      const Vector2Int cell{player_coord.x + i, player_coord.y + j};
      if (!IsOutOfGrids(cell)) new_visible_grid_coords.push_back(cell);
    }
  }
  for (const Vector2Int& cell : _visible_grid_coords) {
    if (!Contains(new_visible_grid_coords, cell)) SetVisibilityForGrid(cell, false);
  }
  for (const Vector2Int& cell : new_visible_grid_coords) {
    if (!Contains(_visible_grid_coords, cell)) SetVisibilityForGrid(cell, true);
  }
  _visible_grid_coords = new_visible_grid_coords;
}

void GridMap::SetVisibilityForGrid(const Vector2Int& coord, bool visible) {
  std::vector<Vector2Int>& add_to = visible ? _processing_visible_grid_coords : _processing_invisible_grid_coords;
  std::vector<Vector2Int>& remove_from = visible ? _processing_invisible_grid_coords : _processing_visible_grid_coords;
  if (!Contains(add_to, coord)) add_to.push_back(coord);
  remove_from.erase(std::remove(remove_from.begin(), remove_from.end(), coord), remove_from.end());
}

void GridMap::UpdateBelongingGrid() {
  if (!_dynamic_watch) return;
  // The watch may go while a hook runs: hold it.
  const std::shared_ptr<DynamicWatch> watch = _dynamic_watch;
  KeySet& moved = watch->moved;
  std::vector<std::uint32_t> outside;
  // In filing order; one moved by the re-filing of an earlier one is still seen in this step.
  for (std::uint32_t key = moved.Next(0); key != KeySet::kNone; key = moved.Next(key + 1)) {
    moved.Erase(key);
    if (key < _dynamic_objs.size() && Refile(key)) outside.push_back(key);
  }
  // One outside the grid is warned about on every step.
  for (const std::uint32_t key : outside) moved.Insert(key);
}

bool GridMap::Refile(std::uint32_t key) {
  FileWaiting();  // a hook of an object re-filed before may have filed more
  ObjectUnit& unit = _dynamic_objs[key];
  if (!unit._game_object) return false;
  const Vector3 position = unit._game_object->Transform().Position();
  const bool outside = IsOutOfGrids(ConvertPositionToGridCoord(position));
  const Vector2Int coord = CoordOrOrigin(position, *unit._game_object);
  if (coord == unit._coord) return outside;
  std::vector<std::uint32_t>& old_objs = _grids[unit._coord.y][unit._coord.x]._objs;
  std::erase_if(old_objs, [this, &unit](std::uint32_t other) { return _filed_objs[other] == unit._game_object; });
  unit._coord = coord;
  _grids[coord.y][coord.x]._objs.push_back(unit._filed_index);
  const Handle<GameObject> object = unit._game_object;  // a hook may file more and move the unit
  if (!Contains(_visible_grid_coords, coord)) SetActive(object, false);
  return outside;
}

void GridMap::UpdateAssetMover(float dt, bool is_current_map) {
  if (!_dynamic_watch) return;
  const std::shared_ptr<DynamicWatch> watch = _dynamic_watch;
  KeySet& runnable = watch->runnable;
  for (std::uint32_t key = runnable.Next(0); key != KeySet::kNone; key = runnable.Next(key + 1)) {
    if (key >= _dynamic_objs.size()) break;
    // A copy: a mover may file more objects.
    const ObjectUnit unit = _dynamic_objs[key];
    if (!unit._game_object) {
      runnable.Erase(key);  // destroyed for good
    } else {
      const bool runs =
          unit._move_type == eAssetMoveType::AlwaysUpdate ||
          (unit._move_type == eAssetMoveType::VisibleUpdate && is_current_map && unit._game_object->ActiveSelf());
      if (runs && unit._mover) unit._mover->OnMoveUpdate(dt);
    }
  }
}

void GridMap::ResetAllGrids(bool visible) {
  _player_grid_coord = {-1, -1};
  _processing_visible_grid_coords.clear();
  _processing_invisible_grid_coords.clear();
  _processing_visible_visitor.Reset(*this, _processing_visible_grid_coords);
  _processing_invisible_visitor.Reset(*this, _processing_invisible_grid_coords);
  _visible_grid_coords.clear();
  // The cells hold exactly the filed objects: moving ones change cells but never leave them. By index:
  // a hook of a switched object may file more.
  for (std::size_t index = 0; index < _filed_objs.size(); ++index) {
    PrefetchForSwitch(_filed_objs, index);
    // A pointer, not a copy of the handle, which would write to every anchor: a destroyed object's
    // memory stays until the end of the frame, so it outlives the call.
    GameObject* obj = _filed_objs[index].Get();
    if (obj && obj->ActiveSelf() != visible) obj->SetActive(visible);
  }
}

void GridMap::OnWillRender() {
  if (!GetEngine().App().IsEditor()) return;
  if (_draw_grid_lines) DrawGridLines();
  if (_draw_view_bounds) DrawViewBounds();
}

void GridMap::DrawGridLines() const {
  if (!_bottom_left_corner || !_top_right_corner || _grid_size_x <= 0 || _grid_size_y <= 0) return;
  const Vector3 bottom_left = _bottom_left_corner->Position();
  const Vector3 top_right = _top_right_corner->Position();
  const double columns = std::floor((top_right.x - bottom_left.x) / _grid_size_x) + 1;
  const double rows = std::floor((top_right.z - bottom_left.z) / _grid_size_y) + 1;
  if (!(columns > 0 && rows > 0)) return;
  const double count = columns * rows;
  if (count > kMaxDrawnGrids) {
    LogWarning(Format("too many grids: {0}", static_cast<int64_t>(count)));
    return;
  }
  Gizmos& gizmos = GetEngine().Service<Gizmos>();
  gizmos.SetColor(kGridLineColor);
  const float width = static_cast<float>(columns) * _grid_size_x;
  const float depth = static_cast<float>(rows) * _grid_size_y;
  for (int i = 0; i <= static_cast<int>(columns); ++i) {
    const float x = bottom_left.x + static_cast<float>(i) * _grid_size_x;
    gizmos.DrawLine({x, bottom_left.y, bottom_left.z}, {x, bottom_left.y, bottom_left.z + depth});
  }
  for (int j = 0; j <= static_cast<int>(rows); ++j) {
    const float z = bottom_left.z + static_cast<float>(j) * _grid_size_y;
    gizmos.DrawLine({bottom_left.x, bottom_left.y, z}, {bottom_left.x + width, bottom_left.y, z});
  }
}

void GridMap::DrawViewBounds() const {
  Gizmos& gizmos = GetEngine().Service<Gizmos>();
  gizmos.SetColor(kViewBoundsColor);
  const Vector3 corners[] = {{_view_bounds.XMin(), 0, _view_bounds.YMin()},
                             {_view_bounds.XMax(), 0, _view_bounds.YMin()},
                             {_view_bounds.XMax(), 0, _view_bounds.YMax()},
                             {_view_bounds.XMin(), 0, _view_bounds.YMax()}};
  for (int k = 0; k < 4; ++k) gizmos.DrawLine(corners[k], corners[(k + 1) % 4]);
}

void GridMap::Describe(Type<GridMap>& type) {
  type.Base<Component>()
      .Field("_id", &GridMap::_id)
      .Field("_view_columns", &GridMap::_view_columns)
      .Field("_view_rows", &GridMap::_view_rows)
      .Field("_grid_size_x", &GridMap::_grid_size_x)
      .Field("_grid_size_y", &GridMap::_grid_size_y)
      .Field("_bottom_left_corner", &GridMap::_bottom_left_corner)
      .Field("_top_right_corner", &GridMap::_top_right_corner)
      .Field("_draw_grid_lines", &GridMap::_draw_grid_lines)
      .Field("_view_bounds", &GridMap::_view_bounds)
      .Field("_draw_view_bounds", &GridMap::_draw_view_bounds)
      .Method("IsInMap", static_cast<bool (GridMap::*)(const Vector3&) const>(&GridMap::IsInMap));
}

void GridMapConnectionEndPoint::Describe(Type<GridMapConnectionEndPoint>& type) {
  type.Field("_map", &GridMapConnectionEndPoint::_map)
      .Field("_map_asset_id", &GridMapConnectionEndPoint::_map_asset_id);
}

void GridMapConnectionPath::Describe(Type<GridMapConnectionPath>& type) {
  type.Field("_start", &GridMapConnectionPath::_start).Field("_end", &GridMapConnectionPath::_end);
}

void MapMultiWidget::InitSubWidget() {
  _far_hide_objects.clear();
  std::function<void(Transform&)> walk = [&](Transform& node) {
    for (int index = 0; index < node.ChildCount(); ++index) {
      Transform& child = node.Child(index);
      if (child.Object().ActiveSelf()) _far_hide_objects.push_back(child.Object().Self());
      walk(child);
    }
  };
  walk(GetTransform());
}

void MapMultiWidget::Describe(Type<MapMultiWidget>& type) {
  type.Base<Component>()
      .Field("_far_hide_objects", &MapMultiWidget::_far_hide_objects)
      .Method("InitSubWidget", &MapMultiWidget::InitSubWidget);
}

BREVINK_TYPE(GridMap)
BREVINK_TYPE(MapMultiWidget)

}  // namespace brevink
