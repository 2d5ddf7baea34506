/*
 * Checks the nodes a story script yields on: talks, choices, time lines, battles, actor moves and
 * camera zooms. Most tests let the runner play a Lua body and read the globals it sets, where -99
 * means the script has not come that far. Two work on the nodes directly, one stepping a time line
 * by hand and one building nodes from their text form. Many assertions concern time, so the length
 * of a step sequence is chosen to land before or after a node's end.
 */
#include "game/story/story_nodes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/quests/talk.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/resources.hpp"
#include "platform/widgets/label.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

using stories::StoryNode;

class StoryNodesTest : public StoryFixture {};

TEST_F(StoryNodesTest, ATalkWithAChoiceHandsTheChosenIndexBackToTheScript) {
  Scripts({{"choice", R"(
    local ui, data = self.ui, self.data
    coroutine.yield(ui:ShowTalk({data:Talk("", "The crane lands."), data:Talk("", "It waits.")}))
    local ask = ui:ShowTalkChoice({TalkChoice.new("Bow", 0), TalkChoice.new("Leave", 1)})
    coroutine.yield(ask)
    chosen = ask:GetTalkChoice()
    coroutine.yield(ui:DismissTalk())
    done = 1)"}});
  runner->Play("choice", nullptr);
  StepFrames(2);
  ASSERT_TRUE(talk->IsTalking());
  // The panel puts a colour tag in front of the line, and the choice rows get a different one.
  EXPECT_EQ(talk->_lb_content->Text(), "[808080]The crane lands.");
  // Ends the talk session, which releases the first yield; the frames after it let the script go
  // on and build the choice rows.
  ClickThroughTalk();
  StepFrames(3);
  std::vector<Handle<TalkChoiceItem>> rows = ChoiceRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->_lb_content->Text(), "[aaaaaa]Leave");
  rows[1]->OnChoosed();
  // Leaves time for the choice to return, the script to read it and the panel to finish closing.
  StepSeconds(1);
  EXPECT_EQ(Global("chosen"), 1);
  EXPECT_EQ(Global("done"), 1);
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_FALSE(talk->IsPanelShown());
}

TEST_F(StoryNodesTest, NodesThatWouldWaitForeverFinish) {
  // A talk without lines calls back at once; a choice without choices has nothing to wait for.
  Scripts({{"empty", R"(
    coroutine.yield(self.ui:ShowTalk({}))
    local ask = self.ui:ShowTalkChoice({})
    coroutine.yield(ask)
    chosen = ask:GetTalkChoice()
    done = 1)"}});
  runner->Play("empty", nullptr);
  // Twelve frames, 0.4 s, must be enough for both nodes. The choice was never made, so its index
  // reads 0.
  StepFrames(12);
  EXPECT_EQ(Global("done"), 1);
  EXPECT_EQ(Global("chosen"), 0);
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Talk content is empty."));
}

TEST_F(StoryNodesTest, ATimeLineFiresItsActionsInStartOrderAndEndsAfterItsDuration) {
  // The later action is listed first on purpose. At 0.2 s only the one at 0.1 has fired; at 0.4 s
  // both have, but the time line lasts until 0.3 + 0.2 = 0.5 s; at 0.7 s the script has gone on.
  Scripts({{"timeline", R"(
    local tl = self.timeline
    seq = ''
    coroutine.yield(tl:NewTimeLine({
      tl:Action(0.3, 0.2, function() seq = seq .. 'b' end),
      tl:Action(0.1, 0, function() seq = seq .. 'a' end)}))
    done = 1)"}});
  runner->Play("timeline", nullptr);
  StepSeconds(0.2f);
  EXPECT_EQ(GlobalText("seq"), "a");
  StepSeconds(0.2f);
  EXPECT_EQ(GlobalText("seq"), "ab");
  EXPECT_EQ(Global("done"), -99);
  StepSeconds(0.3f);
  EXPECT_EQ(Global("done"), 1);
}

TEST_F(StoryNodesTest, ATimeLineWithoutActionsFinishesAtItsSecondUpdate) {
  // Stepped without the runner, so Play must be called by hand before the updates.
  stories::TimeLineStoryNode node(std::vector<Ref<stories::TimeLineAction>>{});
  node.Play();
  node.OnUpdate(0.1f);
  EXPECT_EQ(node.State(), eStoryNodeState::Playing);
  node.OnUpdate(0.1f);
  EXPECT_EQ(node.State(), eStoryNodeState::Finished);
}

TEST_F(StoryNodesTest, TheTextFormBuildsNodesAndSkipsBadItems) {
  // Items are split at "|" and each is a type number, "#" and an argument. Types 0, 3 and 5 give
  // nodes; type 4 without an argument and the unknown type 7 are logged and skipped, so three of
  // five remain, in their order.
  std::vector<Ref<StoryNode>> nodes = StoryNode::LoadNodes("0#1000:k1-0:k2|3#101|5#|4#|7#x");
  ASSERT_EQ(nodes.size(), 3u);
  auto talk_node = std::dynamic_pointer_cast<stories::TalkStoryNode>(nodes[0].Shared());
  ASSERT_TRUE(talk_node);
  // The talk node keeps its argument as raw text; loading does not split it into lines.
  EXPECT_EQ(talk_node->_contents, "1000:k1-0:k2");
  auto activate = std::dynamic_pointer_cast<stories::ActivateQuestStoryNode>(nodes[1].Shared());
  ASSERT_TRUE(activate);
  EXPECT_EQ(activate->_quest_id, 101);
  EXPECT_TRUE(std::dynamic_pointer_cast<stories::DismissTalkStoryNode>(nodes[2].Shared()));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "load story node failed for type: 4, s: "));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "unsupported story node type: 7. Please check CreateNode method."));
  EXPECT_TRUE(StoryNode::LoadNodes("").empty());
  // Malformed text throws instead of being skipped: a type that is no number, an item without "#",
  // and a quest id that is no number.
  EXPECT_THROW(StoryNode::LoadNodes("x#1"), ParseError);
  EXPECT_THROW(StoryNode::LoadNodes("3"), ParseError);
  EXPECT_THROW(StoryNode::LoadNodes("3#abc"), ParseError);
  log.Clear();
}

TEST_F(StoryNodesTest, ARefusedBattleCountsAsLostSoThatTheStoryGoesOn) {
  Scripts({{"battle", R"(
    local fight = self.battle:EnterBattle(0)
    fight._allow_retreat = false
    coroutine.yield(fight)
    won = fight._win_or_loss and 1 or 0)"}});
  runner->Play("battle", nullptr);
  StepFrames(4);
  // 0 means that the script got past the fight and saw a loss; had it hung on the node, this would
  // read -99.
  EXPECT_EQ(Global("won"), 0);
  EXPECT_FALSE(runner->IsPlaying());
}

TEST_F(StoryNodesTest, AnActorWalksOnTheStageAndLeavesWithTheStory) {
  // The actor's description lies in a temporary folder that serves as the resource root, so the
  // folder must live as long as the story loads from it.
  TempFolder folder;
  folder.Write("Actors/Crane.json", R"({"name": "Crane"})");
  engine.Service<Resources>().SetRoot(folder.Path());
  Scripts({{"actors", R"(
    local stage = self.stage
    local crane = stage:NewActor("Actors/Crane", "a")
    stage:NewActor("Actors/Crane", "")
    stage:NewActor("Actors/Crane", "")
    none = stage:NewActor("../Crane", "b") == nil and 1 or 0
    has_object = crane:GameObject() ~= nil and 1 or 0
    names = crane:Name() .. ',' .. stage:FindActor("actor_1"):Name() .. ',' .. stage:FindActor("actor_2"):Name()
    coroutine.yield(crane:MoveToAsync(3, 0, 4, 0.5, 21))
    coroutine.yield(Wait.Seconds(1)))"}});
  runner->Play("actors", nullptr);
  // The script's last wait alone takes 1 s, so the story is still running and its actors are on
  // the stage.
  StepSeconds(0.8f);
  // The two actors created without a name received numbered ones, and FindActor finds them by
  // these.
  EXPECT_EQ(GlobalText("names"), "a,actor_1,actor_2");
  EXPECT_EQ(Global("none"), 1);
  EXPECT_EQ(Global("has_object"), 1);
  // Three actors for four NewActor calls: the path that leaves the folder gave nil and added no
  // child.
  EXPECT_EQ(runner->_stage_p->ChildCount(), 3);
  StepSeconds(1.5f);
  EXPECT_FALSE(runner->IsPlaying());
  // The children are counted one step after the story's end, which gives their removal time to
  // take effect.
  StepFrames(1);
  EXPECT_EQ(runner->_stage_p->ChildCount(), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find asset at path: ../Crane"));
  log.Clear();
}

TEST_F(StoryNodesTest, AZoomNodeAnimatesOverASecondAndWaitsForTheCameraSizesOwnDuration) {
  runner->_global_camera->SetOrthographicSize(10);
  // Longer than the one-second animation, to tell the two times apart. At 1.5 s the size has
  // reached 4 but the node still holds the script; at 2.5 s the 2 s are over and it has gone on.
  runner->_auto_camera_size->_duration = 2;
  Scripts({{"zoom", R"(
    coroutine.yield(self.camera:AnimateOrthographicSizeToAsync(4))
    zoomed = 1)"}});
  runner->Play("zoom", nullptr);
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(runner->_global_camera->OrthographicSize(), 4);
  EXPECT_EQ(Global("zoomed"), -99);
  StepSeconds(1);
  EXPECT_EQ(Global("zoomed"), 1);
}

}  // namespace
}  // namespace brevink
