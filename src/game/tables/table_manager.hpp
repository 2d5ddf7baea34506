// GlobalTableManager: loads every static data table once at start-up, one after the other in a fixed
// order that the data relies on (a table whose after-load hook reads another comes after it), and in
// the editor checks two tables for consistency. The order is one list, in table_manager_order.cpp.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/core/singleton.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

/// One step of the load order: the file and the routine that loads its table from it.
struct TableLoadStep {
  std::string_view file;
  Routine (*load)(std::string file);
};

/// Loads table TTable from `file` with the parser of its row type (global_table.hpp).
template <class TTable>
Routine LoadTableStep(std::string file);

/// The step of table TTable; `file` must be the table's own file name, which the compiler checks.
template <class TTable>
consteval TableLoadStep TableStep(std::string_view file) {
  if (file != TTable::_table_file_name) throw "the file is not the table's own";
  return {file, &LoadTableStep<TTable>};
}

class GlobalTableManager : public Singleton<GlobalTableManager> {
 public:
  static void Describe(Type<GlobalTableManager>& type);

  /// Loads every table in order, each waiting at least one frame; a table that fails stays empty and
  /// the next one loads.
  Routine Load();
  /// Editor only: checks the forging and score-weight tables, logging what is wrong.
  void Check();

  /// The load order.
  static std::span<const TableLoadStep> LoadOrder();
  /// Runs `steps` in order, with the begin and end lines of a whole load.
  static Routine LoadSteps(std::span<const TableLoadStep> steps);
};

}  // namespace brevink
