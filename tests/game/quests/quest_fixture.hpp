// The story scene plus a quest manager and the quest tables of a test, written into a content folder of
// its own. Story scripts named by the tables wait long, so that a test sees them playing or queued.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/story/story_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {

class GlobalTableManager;
class QuestDataManager;

// A table's load step (game/tables/global_table.hpp), compiled once in the table's own source file; whoever
// names a table includes its header, and with it the definition.
template <class TTable>
Routine LoadTableStep(std::string file);

class QuestFixture : public StoryFixture {
 protected:
  QuestFixture();
  ~QuestFixture() override;

  /// Loads the quest rows (after the header) and the groups, and makes a waiting script per story id.
  void Tables(std::string_view quest_rows, std::string_view group_rows, std::vector<std::string> stories = {});

  /// Loads table T from `file` with its row type's parser, through the table's own load step.
  template <class T>
  void Load(std::string file) {
    RunLoad(LoadTableStep<T>(std::move(file)));
  }

  /// The story ids running or waiting, in order.
  std::vector<std::string> Stories() const;

  TempFolder folder;
  Handle<GlobalTableManager> tables;
  Handle<QuestDataManager> quests;

 private:
  /// Runs `load` on the table manager until it ends.
  void RunLoad(Routine load);
};

}  // namespace brevink
