// Grid visibility. The world scene holds several maps side by side; each `GridMap` is cut into square
// cells, every placed map object is filed in the cell under it, and only the objects of a window of
// cells around the leader that lie within a fixed distance of him are switched on. The switching is
// spread over about 50 fixed steps per pass. `GridMapManager` tells which map holds the leader, reacts
// when he crosses to another, steps the movers of moving objects and finds the transport that leads
// from one map to another.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "game/map/map_types.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class AssetMover;
class GameObject;
class MapAssetDefine;
class Transform;

using Vector2Int = glm::ivec2;

class GridMap : public Component {
 public:
  struct ObjectUnit {
    Handle<GameObject> _game_object;
    eAssetMoveType _move_type = eAssetMoveType::Static;
    std::uint32_t _filed_index = 0;  // its place in the filing order
    Handle<MapAssetDefine> _asset;
    Handle<AssetMover> _mover;
    Vector2Int _coord{0, 0};
  };
  /// A cell names its objects by their place in the filing order: a large map files thousands of
  /// objects into cells spread over it, and small entries keep every cell's list within the caches.
  struct GridUnit {
    std::vector<std::uint32_t> _objs;
  };
  using Grids = std::vector<std::vector<GridUnit>>;  // [cell y][cell x]

  /// Walks the objects of a list of cells a share per step. The map passes its cells and the list
  /// at each call, since movers may change them between steps.
  class ObjVisitor {
   public:
    void Reset(GridMap& map, const std::vector<Vector2Int>& coords);
    /// Switches the next share off; the list is emptied once all are done.
    void ProcessAsInvisible(GridMap& map, std::vector<Vector2Int>& coords);
    /// Switches the next share on or off by distance; walks round robin.
    void ProcessAsVisible(GridMap& map, const std::vector<Vector2Int>& coords, const Vector3& player_pos,
                          float far_distance);
    int32_t SegmentSize() const { return _segment_size; }

    int32_t _coord_index = 0;
    int32_t _obj_index = 0;
    int32_t _segment_size = 1;
  };

  /// In the editor, draws the cells and the camera's view bounds when asked to.
  void OnWillRender() override;

  void Initialize();
  void AddObject(Handle<GameObject> obj);
  void UpdateVisibility(const Vector3& player_pos, bool force_player_coord_changed);
  void UpdateBelongingGrid();
  void UpdateAssetMover(float dt, bool is_current_map);
  void ResetAllGrids(bool visible);
  void SetVisibilityForGrid(const Vector2Int& coord, bool visible);
  bool IsOutOfGrids(const Vector2Int& coord) const;
  Vector2Int ConvertPositionToGridCoord(const Vector3& position) const;
  Vector3 ConvertGridCoordToPosition(const Vector2Int& coord) const;
  static ObjectUnit CreateObjectUnit(Handle<GameObject> obj);
  bool IsInMap(const Transform& transform) const;
  bool IsInMap(const Vector3& pos) const;
  bool TryGetLastPlayerPosition(Vector3& pos) const;
  void ForgetLastPlayerPosition();

  int32_t Rows() const { return static_cast<int32_t>(_grids.size()); }
  int32_t Columns() const { return _grids.empty() ? 0 : static_cast<int32_t>(_grids[0].size()); }
  const std::vector<Vector2Int>& VisibleGridCoords() const { return _visible_grid_coords; }
  const GridUnit& Cell(const Vector2Int& coord) const;
  int32_t VisibleSegmentSize() const { return _processing_visible_visitor.SegmentSize(); }

  static void Describe(Type<GridMap>& type);

  int32_t _id = 0;
  int32_t _view_columns = 3;
  int32_t _view_rows = 3;
  float _grid_size_x = 50;
  float _grid_size_y = 50;
  Handle<Transform> _bottom_left_corner;
  Handle<Transform> _top_right_corner;
  Vector3 _bottom_left_pos{0.0f};
  Vector3 _top_right_pos{0.0f};
  Grids _grids;
  Vector2Int _player_grid_coord{-1, -1};
  std::vector<Vector2Int> _visible_grid_coords;
  std::vector<Vector2Int> new_visible_grid_coords;
  std::vector<Vector2Int> _processing_visible_grid_coords;
  ObjVisitor _processing_visible_visitor;
  std::vector<Vector2Int> _processing_invisible_grid_coords;
  ObjVisitor _processing_invisible_visitor;
  bool _draw_grid_lines = false;
  Vector3 _last_player_position{0.0f};
  bool _is_last_player_position_valid = false;
  Rect _view_bounds;
  bool _draw_view_bounds = false;
  std::vector<ObjectUnit> _dynamic_objs;

 private:
  void OnPlayerGridCoordChanged(const Vector2Int& player_coord);
  void ProcessInvisibleGridCoords();
  void ProcessVisibleGridCoords(const Vector3& player_pos);
  void DrawGridLines() const;
  void DrawViewBounds() const;
  /// The cell for a position, or (0, 0) with a warning when it lies outside.
  Vector2Int CoordOrOrigin(const Vector3& position, const GameObject& obj) const;
  /// Moves a moving object to the cell under it; true when it stands outside the grid.
  bool Refile(std::uint32_t key);
  /// Puts the objects filed since the cells were last read into their cells, in filing order.
  void FileWaiting();

  /// Which moving objects may run their movers and which moved since they were last filed.
  struct DynamicWatch;
  std::shared_ptr<DynamicWatch> _dynamic_watch;
  /// Every filed object in filing order, the order in which they were made: switching all of them
  /// goes through memory in order rather than cell by cell.
  std::vector<Handle<GameObject>> _filed_objs;
  /// Filed objects not yet in their cells, by place in the filing order. A map files thousands at
  /// start-up into cells spread over it: entered in one go, each cell's list is reserved once and
  /// written while it is still in the caches.
  struct Waiting {
    std::uint32_t filed_index;
    Vector2Int coord;
  };
  std::vector<Waiting> _waiting;
};

struct GridMapConnectionEndPoint {
  Handle<GridMap> _map;
  int32_t _map_asset_id = 0;

  static void Describe(Type<GridMapConnectionEndPoint>& type);
};

/// Leads from the map asset of `_start` on its map to the map of `_end`.
struct GridMapConnectionPath {
  GridMapConnectionEndPoint _start;
  GridMapConnectionEndPoint _end;

  static void Describe(Type<GridMapConnectionPath>& type);
};

class GridMapManager : public Component {
 public:
  void Awake() override { InitializeMaps(); }

  void UpdateVisibility(const Vector3& player_pos);
  void AddObject(Handle<GameObject> obj);
  void ResetAllMaps(bool visible);
  Handle<GridMap> FindBelongMap(const Vector3& pos) const;
  int32_t GetCurrentMapId() const;
  Handle<MapAssetDefine> FindNearestConnectionEndPoint(Handle<GridMap> dest_map) const;
  Handle<MapAssetDefine> FindNearestConnectionEndPoint(Handle<GridMap> start_map, Handle<GridMap> dest_map) const;

  static void Describe(Type<GridMapManager>& type);

  std::vector<Handle<GridMap>> _maps;
  Handle<GridMap> _cur_map;
  std::vector<GridMapConnectionPath> _connections;

 private:
  void InitializeMaps();
  void OnGridMapChanged(Handle<GridMap> previous_map, Handle<GridMap> cur_map);
  void UpdateAssetMover();
  void UpdateBelongingGrid();
  Handle<GridMap> FindBelongMap(const GameObject& obj) const;
};

/// A map decoration of several parts, each filed in the grid by itself.
class MapMultiWidget : public Component {
 public:
  /// Authoring step: every active descendant, depth first, the object itself excluded.
  void InitSubWidget();

  static void Describe(Type<MapMultiWidget>& type);

  std::vector<Handle<GameObject>> _far_hide_objects;
};

}  // namespace brevink
