/*
 * Runs talk sessions through typing, clicks, skipping, auto-play, hiding and reset, and checks the
 * state each step leaves behind. A test hands ShowTalk a list of lines and a callback that raises
 * `over`, then steps engine time, because typing and hiding are spread over frames. The parser and
 * the text formatter are called directly, without a session. Checks read the talk manager's own
 * fields, so they depend on its step index, typing states and speeds.
 */
#include "game/quests/talk.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/story_fixture.hpp"
#include "game/ui/input_widgets.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/typewriter.hpp"

namespace brevink {
namespace {

class TalkTest : public StoryFixture {
 protected:
  TalkTest() {
    Scripts({});
    StepFrames(1);  // the talk manager starts
  }

  // Builds lines with `_is_direct_content` set, whereas ParseTalkContents leaves that flag false
  // on the lines it makes.
  static std::vector<Ref<TalkContent>> Lines(std::vector<std::string> texts) {
    std::vector<Ref<TalkContent>> lines;
    for (auto& text : texts) {
      auto line = TalkContent::InitTalk(0, std::move(text));
      line->_is_direct_content = true;
      lines.push_back(line);
    }
    return lines;
  }

  // Counts runs instead of setting a flag, so a callback that came twice would show as 2. The
  // delegate captures the fixture and must not outlive it.
  Delegate<void()> Count() {
    return Delegate<void()>::Keyed([this] { ++over; });
  }

  int over = 0;
};

TEST_F(TalkTest, TalkTextsKeepOnlyTheLinesThatRead) {
  struct Case {
    std::string text;
    std::vector<std::pair<int32_t, std::string>> lines;
  };
  // Pieces are split at "-", then at their first colon. In the second case "nocolon" has no colon,
  // "7:" has no text and "x" is no number, so only k1 and k4 remain; "5:a:b" keeps its later colon
  // in the text.
  const std::vector<Case> cases = {
      {"1000:k1-0:k2", {{1000, "k1"}, {0, "k2"}}},
      {"1000:k1-nocolon-7:-x:k3-0:k4", {{1000, "k1"}, {0, "k4"}}},
      {"5:a:b", {{5, "a:b"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<Ref<TalkContent>> parsed = TalkContent::ParseTalkContents(c.text);
    ASSERT_EQ(parsed.size(), c.lines.size()) << c.text;
    for (std::size_t i = 0; i < parsed.size(); ++i) {
      EXPECT_EQ(parsed[i]->_unit_index, c.lines[i].first) << c.text;
      EXPECT_EQ(parsed[i]->_content, c.lines[i].second) << c.text;
      EXPECT_FALSE(parsed[i]->_is_direct_content);
    }
  }
}

TEST_F(TalkTest, PlaceholdersOtherThanThePlayersNameStayAsTheyAre) {
  EXPECT_EQ(TalkManager::FormatText("a {x} b"), "a {x} b");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Cannot find specified place holder value: x"));
  // An empty name, a lone closing brace and an opening brace without an end all come back
  // unchanged.
  EXPECT_EQ(TalkManager::FormatText("{} and }"), "{} and }");
  EXPECT_EQ(TalkManager::FormatText("open {tail"), "open {tail");
  log.Clear();
}

TEST_F(TalkTest, AClickWhileTypingSpeedsUpOnceAndAClickAfterTypingShowsTheNextLine) {
  talk->ShowTalk(Lines({"first line of the talk", "second"}), Count(), false);
  EXPECT_EQ(talk->_cur_step_state, eSingleTalkState::NormalSpeed);
  talk->OnClickTalkNext();
  EXPECT_EQ(talk->_cur_step_state, eSingleTalkState::FastSpeed);
  EXPECT_EQ(talk->_typewriter_effect->CharactersPerSecond(), 400);
  // The second click finds the line already at fast speed and must not skip ahead, so the step
  // index stays 0.
  talk->OnClickTalkNext();
  EXPECT_EQ(talk->_cur_step, 0);
  // The line's 22 characters at 400 per second take about 0.06 s, so half a second surely ends the
  // typing.
  StepSeconds(0.5f);
  EXPECT_EQ(talk->_cur_step_state, eSingleTalkState::Finish);
  EXPECT_TRUE(talk->_next_btn->ActiveSelf());
  talk->OnClickTalkNext();
  EXPECT_EQ(talk->_cur_step, 1);
  EXPECT_EQ(talk->_lb_content->Text(), "[808080]second");
  // The fast speed belongs to one line only; the next one types at 80 again.
  EXPECT_EQ(talk->_typewriter_effect->CharactersPerSecond(), 80);
}

TEST_F(TalkTest, SkipEndsTheSessionAndItsCallbackRunsOnceThePanelIsHidden) {
  talk->ShowTalk(Lines({"one", "two", "three"}), Count(), false);
  talk->OnClickTalkSkip();
  // The skip itself does not call back; the callback waits until the panel has been hidden.
  EXPECT_EQ(over, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(talk->IsPanelShown());
  EXPECT_FALSE(talk->IsTalking());
}

TEST_F(TalkTest, ASessionWithoutLinesCallsBackWithoutShowingThePanel) {
  talk->ShowTalk(std::vector<Ref<TalkContent>>{}, Count(), false);
  // No frame was stepped, so the callback ran inside ShowTalk; callers must be ready for it before
  // that call returns.
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(talk->IsPanelShown());
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Talk content is empty."));
}

TEST_F(TalkTest, ALineShownWhileThePanelHidesKeepsThePanelAndTheHideStillReports) {
  talk->ShowTalk(Lines({"end of the first story"}), nullptr, true);
  talk->OnClickTalkSkip();
  int dismissed = 0;
  talk->Dismiss(Delegate<void()>::Keyed([&dismissed] { ++dismissed; }));
  StepSeconds(0.1f);
  // This arrives 0.1 s into the hide. The interrupted hide still has to report, or whoever waits
  // on Dismiss would wait for good.
  talk->ShowTalk(Lines({"the next story speaks"}), Count(), true);
  EXPECT_EQ(dismissed, 1);
  // A leftover fade would finish within this second, so a shown panel with alpha 1 proves that the
  // hide was dropped.
  StepSeconds(1);
  EXPECT_TRUE(talk->IsPanelShown());
  EXPECT_EQ(talk->_talk_panel->GetComponent<Panel>()->Alpha(), 1);
  talk->OnClickTalkSkip();
  StepFrames(1);
  EXPECT_EQ(over, 1);
}

TEST_F(TalkTest, AutoPlayAdvancesASecondAfterTypingAndAManualClickCancelsThePendingOne) {
  auto box_object = engine.CreateObject("auto play");
  talk->_checkbox_auto_play = box_object->AddComponent<CheckBox>();
  talk->_checkbox_auto_play->SetChecked(true);
  talk->ShowTalk(Lines({"a", "b", "c"}), Count(), false);
  StepSeconds(0.2f);        // typed
  talk->OnClickTalkNext();  // to "b" by hand
  EXPECT_EQ(talk->_cur_step, 1);
  // "a" was typed almost at once, so its automatic advance was due at about 1.0 s. The time is now
  // 1.1 s, while the advance of "b", clicked at 0.2 s, is due only after 1.2 s.
  StepSeconds(0.9f);
  EXPECT_EQ(talk->_cur_step, 1);  // the click of "a" no longer comes
  StepSeconds(0.4f);
  EXPECT_EQ(talk->_cur_step, 2);
}

TEST_F(TalkTest, ResetDropsTheSessionsWithoutTheirCallbacks) {
  talk->ShowTalk(Lines({"one"}), Count(), false);
  talk->ShowTalk(Lines({"queued"}), Count(), false);
  talk->OnClickTalkSkip();  // hiding
  // At the reset one session is hiding, another is queued and a choice list is open, so all three
  // have to be cleared together.
  talk->ShowTalkChoice({MakeRef<TalkChoice>("a", eTalkChoiceState::Normal)}, nullptr);
  talk->OnResetModule();
  // Gives a callback or hide that survived the reset time to show itself.
  StepSeconds(1);
  EXPECT_EQ(over, 0);
  EXPECT_FALSE(talk->IsTalking());
  EXPECT_FALSE(talk->IsPanelShown());
  EXPECT_FALSE(talk->_talk_choice_p->Parent()->Object().ActiveSelf());
}

}  // namespace
}  // namespace brevink
