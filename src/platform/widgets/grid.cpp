/*
 * Layout decides when to place the children and Reposition in Grid or Table decides where.
 * Enabling and Start lay out directly, while a request waits for Update. Both versions take their
 * children from Cells, set local positions with y going down, and must end with Finished, which
 * clears the request and runs the callback.
 */
#include "platform/widgets/grid.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

namespace {

/// The box of the widgets of `cell` and its descendants, in `cell`'s local space; none without widgets.
std::optional<Bounds> CellBounds(const Transform& cell) {
  // The box starts as a point at the first corner and grows from there. Starting from a default
  // box instead could wrongly take in the cell's origin.
  std::optional<Bounds> bounds;
  for (const auto& widget : cell.Object().GetComponentsInChildren<Widget>()) {
    for (const Vector3& corner : widget->WorldCorners()) {
      Vector3 local = cell.InverseTransformPoint(corner);
      if (!bounds)
        bounds = Bounds{local, Vector3{0}};
      else
        bounds->Encapsulate(local);
    }
  }
  return bounds;
}

}  // namespace

void Layout::Describe(Type<Layout>& type) { type.Field("_hide_inactive", &Layout::_hide_inactive); }

void Layout::OnEnable() { Reposition(); }

void Layout::Start() { Reposition(); }

void Layout::Update() {
  if (_reposition_pending) Reposition();
}

std::vector<Transform*> Layout::Cells() const {
  std::vector<Transform*> cells;
  for (Transform* child : GetTransform().Children()) {
    // ActiveSelf asks about the child's own switch. A skipped child takes no index, so the ones
    // after it close the gap.
    if (_hide_inactive && !child->Object().ActiveSelf()) continue;
    cells.push_back(child);
  }
  return cells;
}

void Layout::Finished() {
  // The flag is cleared before the callback, so a callback that requests another layout is not
  // overruled.
  _reposition_pending = false;
  if (_on_reposition) _on_reposition();
}

void Grid::Describe(Type<Grid>& type) {
  type.Base<Layout>()
      .Field("_arrangement", &Grid::_arrangement)
      .Field("_max_per_line", &Grid::_max_per_line)
      .Field("_cell_width", &Grid::_cell_width)
      .Field("_cell_height", &Grid::_cell_height);
}
BREVINK_TYPE(Grid)

void Grid::SetCellSize(float width, float height) {
  _cell_width = width;
  _cell_height = height;
}

void Grid::Reposition() {
  int index = 0;
  for (Transform* cell : Cells()) {
    // With three per line, index 7 gives along 1 and across 2. Horizontally that is column 1, row
    // 2, or x 200 and y -400 at the default cell size; vertically the two swap. Without a limit,
    // across stays 0.
    int along = _max_per_line > 0 ? index % _max_per_line : index;
    int across = _max_per_line > 0 ? index / _max_per_line : 0;
    int column = _arrangement == eGridArrangement::Horizontal ? along : across;
    int row = _arrangement == eGridArrangement::Horizontal ? across : along;
    float z = cell->LocalPosition().z;
    cell->SetLocalPosition({_cell_width * static_cast<float>(column), -_cell_height * static_cast<float>(row), z});
    ++index;
  }
  Finished();
}

void Table::Describe(Type<Table>& type) {
  type.Base<Layout>().Field("_columns", &Table::_columns).Field("_padding", &Table::_padding);
}
BREVINK_TYPE(Table)

void Table::Reposition() {
  std::vector<Transform*> cells = Cells();
  std::vector<Bounds> boxes;
  boxes.reserve(cells.size());
  for (Transform* cell : cells) boxes.push_back(CellBounds(*cell).value_or(Bounds{}));
  // At least one column is kept even with no cells, because the count is a divisor below.
  int columns = _columns > 0 ? _columns : std::max<int>(static_cast<int>(cells.size()), 1);
  // Rounds up so that a part-filled last row counts: 7 cells in 3 columns make (7 + 2) / 3 = 3
  // rows.
  int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  std::vector<float> widths(columns, 0.0f);
  std::vector<float> heights(rows, 0.0f);
  for (std::size_t index = 0; index < cells.size(); ++index) {
    int column = static_cast<int>(index) % columns;
    int row = static_cast<int>(index) / columns;
    widths[column] = std::max(widths[column], boxes[index].Size().x);
    heights[row] = std::max(heights[row], boxes[index].Size().y);
  }
  for (std::size_t index = 0; index < cells.size(); ++index) {
    int column = static_cast<int>(index) % columns;
    int row = static_cast<int>(index) / columns;
    float left = _padding.x;
    // Each earlier column adds its width and the padding on both its sides. With padding 10 and a
    // first column 100 wide, the columns start at 10 and 130.
    for (int before = 0; before < column; ++before) left += widths[before] + _padding.x * 2;
    float top = -_padding.y;
    for (int before = 0; before < row; ++before) top -= heights[before] + _padding.y * 2;
    const Bounds& box = boxes[index];
    float z = cells[index]->LocalPosition().z;
    // The widgets' box need not start at the cell's origin, so its offset is taken off. With left
    // 10 and a box from x = -50, an unscaled cell goes to x = 60 and its left edge lands on 10. z
    // is kept.
    cells[index]->SetLocalPosition({left - box.Min().x, top - box.Max().y, z});
  }
  Finished();
}

}  // namespace brevink
