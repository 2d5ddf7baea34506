/*
 * Builds the scene that the quest tests share: managers on engine objects, tables written as files
 * and then loaded, and scripts for the stories. A test calls Tables before it loads quests, since
 * the quest texts are matched against those rows.
 */
#include "game/quests/quest_fixture.hpp"

#include "game/core/my_player_prefs.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_header.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/table_manager.hpp"

namespace brevink {

QuestFixture::QuestFixture() {
  // Both folders lie inside the temporary folder, so the table files written by Tables are the
  // ones that get loaded.
  engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
  engine.App().SetEditor(true);
  engine.CreateObject("resources")->AddComponent<ResourceManager>();
  tables = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
  quests = engine.CreateObject("quests")->AddComponent<QuestDataManager>();
  ItemTextParser::Install();
  MyPlayerPrefs::SetUid(7);
}

// The user id is shared static state and would otherwise carry over into the next test.
QuestFixture::~QuestFixture() { MyPlayerPrefs::ClearUid(); }

void QuestFixture::Tables(std::string_view quest_rows, std::string_view group_rows, std::vector<std::string> stories) {
  folder.Write("content/GlobalTables/Quest.csv", std::string(kQuestHeader) + std::string(quest_rows));
  folder.Write("content/GlobalTables/QuestGroup.csv", "id,sub_ids,name\n" + std::string(group_rows));
  Load<GlobalQuest>("Quest.csv");
  Load<GlobalQuestGroupTable>("QuestGroup.csv");
  std::vector<std::pair<std::string, std::string>> scripts;
  scripts.reserve(stories.size());
  // The list was passed by value, so its ids can be moved out.
  for (auto& id : stories) scripts.emplace_back(std::move(id), "coroutine.yield(Wait.Seconds(100))");
  Scripts(scripts);
}

void QuestFixture::RunLoad(Routine load) {
  RoutineHandle handle = tables->StartRoutine(std::move(load));
  // A failed assertion leaves only this helper; the calling test carries on.
  ASSERT_TRUE(StepUntil([&] { return !handle.Running(); }));
}

std::vector<std::string> QuestFixture::Stories() const {
  std::vector<std::string> ids;
  // The running story has already left the queue, so it goes in front.
  if (runner->_cur_story) ids.push_back(runner->_cur_story->GetStoryId());
  for (const auto& context : runner->_story_queue) ids.push_back(context->_id);
  return ids;
}

}  // namespace brevink
