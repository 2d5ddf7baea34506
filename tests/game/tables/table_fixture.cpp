/*
 * Gives table tests their folders and components, and drives load routines by stepping frames
 * until they end.
 */
#include "game/tables/table_fixture.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace brevink {

TableFixture::TableFixture() {
  // WriteTable writes below this same content folder, which is how a written file reaches the
  // loader.
  engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
  engine.App().SetEditor(true);
  resources = engine.CreateObject("resources")->AddComponent<ResourceManager>();
  manager = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
}

void TableFixture::WriteTable(std::string_view name, std::string_view contents) {
  folder.Write("content/GlobalTables/" + std::string(name), contents);
}

bool TableFixture::Run(Routine routine, int max_frames) {
  RoutineHandle handle = manager->StartRoutine(std::move(routine));
  return StepUntil([&] { return !handle.Running(); }, max_frames);
}

void TableFixture::LoadSampleTables() {
  // Only the content folder moves to the sample; the user folder stays temporary.
  engine.App().SetFolders(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content", folder.Path() / "user");
  ASSERT_TRUE(Run(manager->Load(), 5000));
  // A failed table does not stop the routine, so the log must be searched before it is cleared.
  for (const LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find("file parse error"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("OnLoaded throw error"), std::string::npos) << entry.text;
  }
  log.Clear();
}

}  // namespace brevink
