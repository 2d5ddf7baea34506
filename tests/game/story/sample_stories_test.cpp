// The sample world's story scripts play through on the real runner: talks, a choice, an actor that
// walks, a battle and the quest requests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/localization_service.hpp"
#include "game/hotfix/hotfix_registrations.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_fixture.hpp"
#include "game/quests/talk.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "platform/engine/resources.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/typewriter.hpp"

namespace brevink {
namespace {

class SampleStoriesTest : public QuestFixture {
 protected:
  SampleStoriesTest() {
    const std::filesystem::path root(BREVINK_SOURCE_DIR);
    engine.Service<Resources>().SetRoot(root / "sample/content");
    // copy_file makes no parent folders and fails when the target exists, so the folder is made
    // first and each table is copied just once per test folder.
    std::filesystem::create_directories(folder.Path() / "content/GlobalTables");
    for (const char* table : {"Unit.csv", "Quest.csv", "QuestGroup.csv"}) {
      std::filesystem::copy_file(root / "sample/content/GlobalTables" / table,
                                 folder.Path() / "content/GlobalTables" / table);
    }
    Load<GlobalUnit>("Unit.csv");
    Load<GlobalQuest>("Quest.csv");
    Load<GlobalQuestGroupTable>("QuestGroup.csv");
    // Records are separated by commas. The last one, "1005_1_0_0^1", is the pelts quest that a
    // later test takes away by the same text.
    quests->LoadAllQuest("1001_1_1_0^1,1006_1_1_1^1,1005_1_0_0^1");
    std::string bundle = R"({"modules": [)";
    bool first = true;
    // Each file becomes a module named after its stem: story_meet_chief.lua loads as
    // HotFix_Project.StoryScripts.story_meet_chief. The directory's order is unspecified, so a
    // flag and not a name decides where the commas go.
    for (const auto& entry : std::filesystem::directory_iterator(root / "sample/hotfix/StoryScripts")) {
      std::ifstream file(entry.path());
      std::stringstream source;
      source << file.rdbuf();
      bundle += std::string(first ? "" : ",") + R"({"name": "HotFix_Project.StoryScripts.)" +
                entry.path().stem().string() + R"(", "source": )" + Quoted(source.str()) + "}";
      first = false;
    }
    engine.Service<ScriptHost>().LoadBundle(bundle + "]}");
    stories::RegisterStoryScriptTypes(engine.Service<ScriptHost>());
    applier = engine.CreateObject("applier")->AddComponent<NetworkDataManager>();
  }

  /// Stands in for the server: every queued request is answered as done.
  void AnswerRequests() {
    std::deque<Ref<CloudSave::Message>> sent;
    // The queue is emptied into a local one before anything is answered. A request queued by an
    // answer then lands in the live queue for the next call, and does not change the deque that
    // the loop walks.
    std::swap(sent, CloudSave::Instance()._sending_queue);
    for (const Ref<CloudSave::Message>& msg : sent) applier->InvokeActionOver(msg->SessionId(), 0);
  }

  /// Clicks through talks and takes the first choice whenever one shows, until the story ends.
  void PlayThrough() {
    // The limit is 200 rounds of 0.2 s, about 40 s of game time. A story that hangs leaves the
    // loop still playing, and the caller's checks report it.
    for (int i = 0; i < 200 && runner->IsPlaying(); ++i) {
      if (talk->IsTalking()) {
        // The text is finished first, so that the click meets a line that is fully shown.
        talk->_typewriter_effect->Finish();
        talk->OnClickTalkNext();
      }
      std::vector<Handle<TalkChoiceItem>> rows = ChoiceRows();
      // Rows alone do not mean that a choice is open: the list around them must be active too, or
      // rows left in a hidden list would be chosen.
      if (!rows.empty() && talk->_talk_choice_p->Parent()->Object().ActiveSelf()) rows[0]->OnChoosed();
      AnswerRequests();
      StepSeconds(0.2f);
    }
  }

  Handle<NetworkDataManager> applier;
};

TEST_F(SampleStoriesTest, EverySampleStoryPlaysToItsEnd) {
  // The four stories share one world and run in this order, so each starts from the quests and
  // requests that the earlier ones left.
  for (const char* id : {"story_meet_chief", "story_wolves_gone", "story_wolves_report", "story_chief_thanks"}) {
    ASSERT_TRUE(runner->CheckStoryExist(id)) << id;
    bool over = false;
    runner->Play(id, Delegate<void()>::Keyed([&over] { over = true; }));
    PlayThrough();
    EXPECT_TRUE(over) << id;
    EXPECT_FALSE(runner->IsPlaying()) << id;
    EXPECT_EQ(runner->_stage_p->ChildCount(), 0) << id;
  }
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "move next error"));
}

// Without the quest, the story must neither wait for it for ever, which `over` shows, nor hand it
// in, which would log the invalid id.
TEST_F(SampleStoriesTest, TheReportEndsWithoutTheHandInWhenTheServerNeverGivesThePeltsQuest) {
  quests->RemoveQuest("1005_1_0_0^1");
  bool over = false;
  runner->Play("story_wolves_report", Delegate<void()>::Keyed([&over] { over = true; }));
  PlayThrough();
  EXPECT_TRUE(over);
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "Quest Id Invalid"));
}

TEST_F(SampleStoriesTest, StoriesSpeakTheLanguageOfTheGameAtTheirStart) {
  // The table holds only ui_ok, so the greetings looked for below cannot come from it.
  auto table = std::make_shared<Localization>(folder.Write("Localization.csv", "KEY,Chinese,English\nui_ok,确定,OK\n"));
  LocalizationService::Current().SetTable(table);
  // The third round goes back to English after Chinese: a language kept from an earlier play would
  // fail there.
  for (const auto& [language, greeting] : {std::pair{"English", "Qingshi village welcomes you"},
                                           std::pair{"Chinese", "青石村欢迎你"}, std::pair{"English", "young hero"}}) {
    table->SetLanguage(language);
    runner->Play("story_meet_chief", nullptr);
    StepSeconds(0.5f);
    EXPECT_NE(talk->_lb_content->Text().find(greeting), std::string::npos)
        << language << ": " << talk->_lb_content->Text();
    PlayThrough();
  }
}

TEST_F(SampleStoriesTest, TheSampleTakesStoryPagesAsReadSoThatTheirStoriesGoOn) {
  const std::filesystem::path hotfix = std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/hotfix";
  std::string bundle = R"({"modules": [)";
  for (const char* module : {"StubDlg", "StoryDialogsModule"}) {
    std::ifstream file(hotfix / (std::string(module) + ".lua"));
    std::stringstream source;
    source << file.rdbuf();
    // The text ends in '[' only before the first module, so every later one gets a comma in front.
    bundle += std::string(bundle.back() == '[' ? "" : ",") + R"({"name": "HotFix_Project.)" + module +
              R"(", "source": )" + Quoted(source.str()) + "}";
  }
  ScriptHost& host = engine.Service<ScriptHost>();
  host.LoadBundle(bundle + "]}");
  HotFixAdaptorHelper::Register(host);
  HotFixRedirectionHelper::Register(host);
  host.Run("require('HotFix_Project.StoryDialogsModule').Install()", "install");
  // Nothing in the test closes a page. `read` is set only if both yields come back by themselves
  // within the ten frames.
  Scripts({{"reads",
            "coroutine.yield(self.ui:ShowStory('title', 'page'))\n"
            "coroutine.yield(self.ui:ShowFullScreenStory({ self.data:Page('', 'page') }))\nread = 1"}});
  bool over = false;
  runner->Play("reads", Delegate<void()>::Keyed([&over] { over = true; }));
  StepFrames(10);
  EXPECT_TRUE(over);
  EXPECT_EQ(Global("read"), 1);
}

}  // namespace
}  // namespace brevink
