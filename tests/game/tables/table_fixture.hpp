// A fresh engine in the editor with a resource manager over a content folder of its own, into which a
// test writes its table files, and a table manager to run the load routines on.
#pragma once

#include <string>
#include <string_view>

#include "game/startup/resource_manager.hpp"
#include "game/tables/table_manager.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {

class TableFixture : public EngineFixture {
 protected:
  TableFixture() {
    engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
    engine.App().SetEditor(true);
    resources = engine.CreateObject("resources")->AddComponent<ResourceManager>();
    manager = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
  }

  void WriteTable(std::string_view name, std::string_view contents) {
    folder.Write("content/GlobalTables/" + std::string(name), contents);
  }

  /// Runs `routine` on the table manager until it ends; false when it did not within the frames.
  bool Run(Routine routine, int max_frames = 1000) {
    RoutineHandle handle = manager->StartRoutine(std::move(routine));
    return StepUntil([&] { return !handle.Running(); }, max_frames);
  }

  /// Loads table T from `file` with its row type's parser.
  template <class T>
  bool LoadTable(std::string file) {
    return Run(T::Instance().Load(std::move(file), &T::DefaultParser::Parse));
  }

  TempFolder folder;
  Handle<ResourceManager> resources;
  Handle<GlobalTableManager> manager;
};

}  // namespace brevink
