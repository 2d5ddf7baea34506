// Grid and Table: lay out the children of their object. A grid puts them in cells of one size, line
// by line; a table sizes each column and row to its widest and tallest child. Both follow the order
// of the children, skip inactive ones when told to, and lay out when enabled, when asked, or at once.
#pragma once

#include "platform/base/enum.hpp"

#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Transform;

BREVINK_ENUM(eGridArrangement, Horizontal = 0, Vertical = 1)

/// Shared by Grid and Table: when to lay out, and what to tell afterwards.
class Layout : public Component {
 public:
  static void Describe(Type<Layout>& type);
  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// Lays out now.
  virtual void Reposition() = 0;
  /// Lays out during the next frame.
  void RequestReposition() { _reposition_pending = true; }
  bool RepositionPending() const { return _reposition_pending; }
  /// Called after each layout.
  void SetOnReposition(std::function<void()> callback) { _on_reposition = std::move(callback); }

  bool HideInactive() const { return _hide_inactive; }
  void SetHideInactive(bool hide) { _hide_inactive = hide; }

 protected:
  /// The children to lay out, in sibling order.
  std::vector<Transform*> Cells() const;
  void Finished();

  bool _hide_inactive = true;
  bool _reposition_pending = true;
  std::function<void()> _on_reposition;
};

class Grid : public Layout {
 public:
  static void Describe(Type<Grid>& type);

  eGridArrangement Arrangement() const { return _arrangement; }
  void SetArrangement(eGridArrangement arrangement) { _arrangement = arrangement; }
  /// Cells per line (a row when horizontal, a column when vertical); 0 for one endless line.
  int MaxPerLine() const { return _max_per_line; }
  void SetMaxPerLine(int count) { _max_per_line = count; }
  float CellWidth() const { return _cell_width; }
  float CellHeight() const { return _cell_height; }
  void SetCellSize(float width, float height);

  /// Cell i goes to column and row from i and the line length, x to the right and y downwards.
  void Reposition() override;

 private:
  eGridArrangement _arrangement = eGridArrangement::Horizontal;
  int _max_per_line = 0;
  float _cell_width = 200;
  float _cell_height = 200;
};

class Table : public Layout {
 public:
  static void Describe(Type<Table>& type);

  /// 0 for a single row.
  int Columns() const { return _columns; }
  void SetColumns(int columns) { _columns = columns; }
  const Vector2& Padding() const { return _padding; }
  void SetPadding(const Vector2& padding) { _padding = padding; }

  /// Each child's widgets' box goes to the top-left of its cell, with padding round every cell.
  void Reposition() override;

 private:
  int _columns = 0;
  Vector2 _padding{0, 0};
};

}  // namespace brevink
