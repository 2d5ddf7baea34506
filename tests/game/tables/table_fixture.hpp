// A fresh engine in the editor with a resource manager over a content folder of its own, into which a
// test writes its table files, and a table manager to run the load routines on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/startup/resource_manager.hpp"
#include "game/tables/table_manager.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {

class TableFixture : public EngineFixture {
 protected:
  TableFixture();

  void WriteTable(std::string_view name, std::string_view contents);

  /// Runs `routine` on the table manager until it ends; false when it did not within the frames.
  bool Run(Routine routine, int max_frames = 1000);

  /// Loads table T from `file` with its row type's parser.
  template <class T>
  bool LoadTable(std::string file) {
    return Run(T::Instance().Load(std::move(file), &T::DefaultParser::Parse));
  }

  /// Loads the sample world's tables through the real load order; no table may fail to parse or
  /// throw once loaded. The log is cleared after: tables whose files other parts of the sample provide
  /// may be missing. Call it inside ASSERT_NO_FATAL_FAILURE.
  void LoadSampleTables();

  TempFolder folder;
  Handle<ResourceManager> resources;
  Handle<GlobalTableManager> manager;
};

}  // namespace brevink
