// Loading the player's quests from the server's text grows with the quests: a full load of 5,000
// quests costs at most 15 times a full load of 500. The quest groups are found through an index, not by
// searching the group list.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "ratio.hpp"
#include "support/recording_dialog.hpp"

namespace brevink::bench {
namespace {

constexpr int kSmall = 500;
constexpr int kLarge = 5'000;
constexpr int kQuestsPerGroup = 5;
constexpr float kFrameSeconds = 1.0f / 30.0f;

/// Quest and group tables for the large load, in a folder of their own.
std::filesystem::path WriteTables() {
  const std::filesystem::path root = ScratchFolder("brevink_quest_bench");
  std::filesystem::create_directories(root / "content" / "GlobalTables");
  std::ofstream quests(root / "content" / "GlobalTables" / "Quest.csv");
  quests << "id,unit_id,name,desc,desc_valid,desc_complete,complete_type,kill_enemy_type,talk_after_get,"
            "talk_after_full,talk_after_complete,quest_type,is_main,award,valid_story,valid_track,inprogress_story,"
            "inprogress_track,full_progress_story,full_progress_track,hide_in_list\n";
  for (int id = 1; id <= kLarge; ++id) {
    quests << id << ",1,Quest " << id << ",,,,1,101|102,,,,1," << (id % 2) << ",,,,,,,,0\n";
  }
  std::ofstream groups(root / "content" / "GlobalTables" / "QuestGroup.csv");
  groups << "id,sub_ids,name\n";
  for (int first = 1; first <= kLarge; first += kQuestsPerGroup) {
    groups << first << ",";
    for (int k = 0; k < kQuestsPerGroup; ++k) groups << (k ? "|" : "") << first + k;
    groups << ",Group\n";
  }
  return root;
}

std::string QuestText(int count) {
  std::string text;
  for (int id = 1; id <= count; ++id) {
    if (id > 1) text += ",";
    text += std::to_string(id) + "_1_" + std::to_string(id % 3) + "_" + std::to_string(id % 7) + "^10";
  }
  return text;
}

class World {
 public:
  World() {
    // The hot-update side's dialogs do nothing, so that the loads measure the quests alone.
    InstallAllQuietDialogs();
    static const std::filesystem::path root = WriteTables();
    _engine.App().SetFolders(root / "content", root / "user");
    _engine.App().SetEditor(true);
    _engine.CreateObject("resources")->AddComponent<ResourceManager>();
    _engine.CreateObject("utils")->AddComponent<Utils>();
    MyPlayerPrefs::SetUid(1);
    _quests = _engine.CreateObject("quests")->AddComponent<QuestDataManager>();
    Load(GlobalQuest::Instance().Load("Quest.csv", &GlobalQuest::DefaultParser::Parse));
    Load(GlobalQuestGroupTable::Instance().Load("QuestGroup.csv", &GlobalQuestGroupTable::DefaultParser::Parse));
    _small = QuestText(kSmall);
    _large = QuestText(kLarge);
  }

  void LoadSmall() { _quests->LoadAllQuest(_small); }
  void LoadLarge() { _quests->LoadAllQuest(_large); }

 private:
  void Load(Routine routine) {
    RoutineHandle handle = _quests->StartRoutine(std::move(routine));
    while (handle.Running()) _engine.Step(kFrameSeconds);
  }

  Engine _engine;
  Handle<QuestDataManager> _quests;
  std::string _small;
  std::string _large;
};

// A world lives for one run of a measurement. Engines nest and the one made last is the current one, so a
// world kept for the whole program would, once another figure makes its engine, load its quests against
// that engine's empty tables.
//
// Each run loads once before it starts timing. The first load into a fresh world also fills the tables'
// caches that are made on first use (every row's track lists, every group's quest ids) and grows the
// group index; that one-off cost falls in every timed run, and a timed run of the large load holds about
// 6 loads where one of the small load holds about 90, so it weighed some 15 times heavier on the large
// half than on the small one.
const bool registered = AddFigure({
    .name = "load 5,000 quests / load 500 quests",
    .target = 15.0,
    .measured =
        [](benchmark::State& state) {
          World world;
          world.LoadLarge();
          for (auto _ : state) world.LoadLarge();
        },
    .baseline =
        [](benchmark::State& state) {
          World world;
          world.LoadSmall();
          for (auto _ : state) world.LoadSmall();
        },
});

}  // namespace
}  // namespace brevink::bench
