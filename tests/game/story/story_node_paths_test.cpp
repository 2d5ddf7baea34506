// Story nodes that hand the story to a dialog or to the server: the name inputs, the quest nodes, the asset
// submission and the trip to the dream realm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_fixture.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/dialogs/dialog_records.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// Replaces the far ends of these nodes: dialogs are recorded instead of shown, and requests are
// read from the cloud save queue. A test plays the missing answer itself, by calling a dialog's
// closed callback or by reporting a reply.
class StoryNodePathsTest : public QuestFixture {
 protected:
  StoryNodePathsTest() {
    applier = engine.CreateObject("applier")->AddComponent<NetworkDataManager>();
    Tables("21,1,Crane,,,,1,,,,,5,0,,,,,,,,0\n", "");
    // The four lists hold the same single name and the family name list holds one entry, so
    // whichever list is drawn the random name is "LiBai".
    for (const char* list : {"male1", "male2", "female1", "female2"}) {
      folder.Write("content/RandomNames/" + std::string(list) + ".txt", "Bai\n");
    }
    folder.Write("content/RandomNames/xing.txt", "Li\n");
    // The step lets start-up work run first; what it queued or opened is then dropped, so tests
    // count their own requests and dialogs alone.
    StepFrames(1);
    CloudSave::Instance()._sending_queue.clear();
    DialogRecorder::Current().Clear();
  }

  /// The queued requests' names, oldest first.
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const Ref<CloudSave::Message>& msg : CloudSave::Instance()._sending_queue) names.push_back(msg->Name());
    return names;
  }

  // Null when that call has not been recorded yet, so a test can assert on it instead of reading
  // past the end of the list.
  Ref<InputPlayerNameConfig> NameInput(std::size_t call) const {
    const std::vector<RecordedCall>& calls = DialogRecorder::Current().Calls();
    if (call >= calls.size()) return nullptr;
    return calls[call].Argument<Ref<InputPlayerNameConfig>>(0);
  }

  Handle<NetworkDataManager> applier;
};

TEST_F(StoryNodePathsTest, TheNameInputsWaitForTheDialogToCloseAndCannotBeCancelled) {
  Scripts({{"names", R"(
    coroutine.yield(self.ui:InputPlayerName())
    named = 1
    coroutine.yield(InputMenPaiNameStoryNode.new())
    done = 1)"}});
  runner->Play("names", nullptr);
  StepFrames(3);
  ASSERT_EQ(DialogRecorder::Current().Texts(), (std::vector<std::string>{"InputPlayerNameDlg.ShowUp(ref)"}));
  Ref<InputPlayerNameConfig> player = NameInput(0);
  EXPECT_EQ(player->_type, eInputNameType::PlayerName);
  EXPECT_FALSE(player->_can_cancel);
  EXPECT_EQ(player->_default_name, "LiBai") << "a random name to start from";
  EXPECT_EQ(Global("named"), -99) << "the story waits";

  // Stands for the player closing the dialog. The recorder never does this on its own, so without
  // this call the story would stay at its first node.
  player->_on_closed_callback();
  StepFrames(3);
  EXPECT_EQ(Global("named"), 1);
  ASSERT_TRUE(NameInput(1));
  EXPECT_EQ(NameInput(1)->_type, eInputNameType::MenPaiName);
  EXPECT_FALSE(NameInput(1)->_can_cancel);
  EXPECT_EQ(Global("done"), -99);
  NameInput(1)->_on_closed_callback();
  StepFrames(3);
  EXPECT_EQ(Global("done"), 1);
  EXPECT_FALSE(runner->IsPlaying());
}

TEST_F(StoryNodePathsTest, QuestNodesAskTheServerAndGoOnWithoutItsReply) {
  quests->LoadAllQuest("21_1_1_0^2");
  // Quest 22 is activated and quest 21, loaded above, is submitted. Quest 99 is not held, so its
  // node logs an error and sends nothing, which leaves two requests, and the story still reaches
  // its last line.
  Scripts({{"quests", R"(
    coroutine.yield(ActivateQuestStoryNode.new(22))
    coroutine.yield(SubmitQuestStoryNode.new(21))
    coroutine.yield(SubmitQuestStoryNode.new(99))
    done = 1)"}});
  runner->Play("quests", nullptr);
  EXPECT_TRUE(StepUntil([&] { return !runner->IsPlaying(); }, 30));
  EXPECT_EQ(Global("done"), 1);
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"ActiveQuest", "SubmitQuest"}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Quest Id Invalid: 99")) << "a quest that is not held";
  log.Clear();
}

TEST_F(StoryNodePathsTest, AnAssetSubmissionWaitsForTheReplyWhateverItsErrorCode) {
  Scripts({{"asset", R"(
    coroutine.yield(self.asset:SubmitAssetAsync(7))
    done = 1)"}});
  runner->Play("asset", nullptr);
  StepFrames(3);
  ASSERT_EQ(SentNames(), (std::vector<std::string>{"GetMapAsset"}));
  // A reference into the queue, usable as long as the front message stays there. The script's
  // number 7 travels as the text "7".
  const Ref<CloudSave::Message>& msg = CloudSave::Instance()._sending_queue.front();
  EXPECT_EQ(msg->_body.at("bl").as_string(), "7");
  // More steps without a reply must not move the story on.
  StepFrames(3);
  EXPECT_EQ(Global("done"), -99);
  // Reports the reply under the request's own session id. The code 5 is not zero, yet the wait
  // ends all the same.
  applier->InvokeActionOver(msg->SessionId(), 5);
  StepFrames(3);
  EXPECT_EQ(Global("done"), 1);
}

TEST_F(StoryNodePathsTest, TheDreamRealmNodeEndsOnceTheTripIsAskedForEvenWithoutAMap) {
  Scripts({{"dream", R"(
    coroutine.yield(EnterMapMengJingStoryNode.new())
    done = 1)"}});
  runner->Play("dream", nullptr);
  // The fixture creates no map, so nothing could carry out the trip; the node must end regardless.
  EXPECT_TRUE(StepUntil([&] { return !runner->IsPlaying(); }, 30));
  EXPECT_EQ(Global("done"), 1);
}

}  // namespace
}  // namespace brevink
