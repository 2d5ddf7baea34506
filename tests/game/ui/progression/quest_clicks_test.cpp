// The quest card's and the sub-quest entry's buttons, clicked through buttons wired by method name: tracking
// a group in its slot, stopping it, and handing a quest in.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_fixture.hpp"
#include "game/server/cloud_save.hpp"
#include "game/ui/progression/quest_widgets.hpp"
#include "platform/widgets/button.hpp"
#include "support/queued_requests.hpp"

namespace brevink {
namespace {

// Two loaded quest groups with a card for each: group 1 with quest 31 as the main one, and group 2
// with quest 41 as the side one.
class QuestClicksTest : public QuestFixture {
 protected:
  QuestClicksTest() {
    Tables(
        "31,1,Boss,,,,1,,,,,1,1,,,,,,,,0\n"
        "41,1,Herbs,,,,1,,,,,5,0,,,,,,,,0\n",
        "1,31,Road\n2,41,Side\n");
    // Holds one entry per quest, separated by a comma and beginning with the quest's id. It comes
    // after the tables that describe those quests and before the cards, since Card() looks up what
    // has been loaded.
    quests->LoadAllQuest("31_1_0_0^2,41_1_0_0^2");
    main_card = Card(1, 31);
    side_card = Card(2, 41);
    StepFrames(1);
    // Requests queued while loading or in the first frame are dropped, so the tests count only
    // those that their own clicks cause.
    CloudSave::Instance()._sending_queue.clear();
  }

  Handle<QuestItem> Card(int32_t group_id, int32_t quest_id) {
    Handle<QuestItem> card = engine.CreateObject("card")->AddComponent<QuestItem>();
    card->_group = quests->FindQuestGroup(group_id);
    card->_data = quests->FindQuestData(quest_id);
    // EXPECT rather than ASSERT, because ASSERT works only in functions that return void. A
    // missing group or quest is reported here with the group's id, and the card is still returned.
    EXPECT_TRUE(card->_group && card->_data) << group_id;
    return card;
  }

  /// Clicks a button whose click list names `method` on `target`'s object.
  void Click(Component& target, const std::string& method) {
    // Every click gets a new button, so its list holds this one entry. The handler is named by a
    // string, so renaming it in the widget still compiles and shows up only when the click runs.
    Handle<Button> button = engine.CreateObject("button " + method)->AddComponent<Button>();
    button->OnClickList().push_back({Handle<GameObject>(&target.Object()), method, {}});
    button->OnClick();
  }

  /// Each queued request as "name body".

  Handle<QuestItem> main_card;
  Handle<QuestItem> side_card;
};

TEST_F(QuestClicksTest, TrackingTakesTheGroupsSlotAndOnlyASideGroupCanBeStopped) {
  // The side group is tracked first, then the main one, to show that they take separate slots, 1
  // and 0, and that neither pushes the other out.
  Click(*side_card, "OnClickTrack");
  EXPECT_EQ(quests->GetTrackingQuestGroup(1), side_card->_group);
  Click(*main_card, "OnClickTrack");
  EXPECT_EQ(quests->GetTrackingQuestGroup(0), main_card->_group);
  EXPECT_EQ(quests->GetTrackingQuestGroup(1), side_card->_group);

  Click(*side_card, "OnClickStopTrack");
  EXPECT_FALSE(quests->GetTrackingQuestGroup(1));
  Click(*main_card, "OnClickStopTrack");
  EXPECT_EQ(quests->GetTrackingQuestGroup(0), main_card->_group) << "the main group is always tracked";
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "stop tracking main quest group is prohibited"));

  // A card that shows no group does nothing.
  Handle<QuestItem> empty = engine.CreateObject("empty card")->AddComponent<QuestItem>();
  Click(*empty, "OnClickTrack");
  Click(*empty, "OnClickStopTrack");
  EXPECT_EQ(quests->GetTrackingQuestGroup(0), main_card->_group);
  // Tracking and stopping stay local: none of the clicks in this test queues a request.
  EXPECT_TRUE(QueuedRequests().empty());
  log.Clear();
}

TEST_F(QuestClicksTest, TheCardAndTheEntryHandTheirQuestInAndNothingWithoutOne) {
  Click(*side_card, "OnClickSubmit");
  Handle<SubQuestItem> entry = engine.CreateObject("entry")->AddComponent<SubQuestItem>();
  // The entry gets only a quest and no group, which is enough to hand it in.
  entry->_data = quests->FindQuestData(31);
  Click(*entry, "OnClickSubmitQuest");
  const std::vector<std::string> sent = QueuedRequests();
  ASSERT_EQ(sent.size(), 2u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. What follows "41_2_" in the value is left open.
  EXPECT_EQ(sent[0].rfind(R"(SubmitQuest {"v":"41_2_)", 0), 0u) << sent[0];
  EXPECT_EQ(sent[1].rfind(R"(SubmitQuest {"v":"31_2_)", 0), 0u) << sent[1];

  CloudSave::Instance()._sending_queue.clear();
  Handle<QuestItem> empty = engine.CreateObject("empty card")->AddComponent<QuestItem>();
  Click(*empty, "OnClickSubmit");
  // The same entry is emptied and clicked again, so the missing quest is the only thing that has
  // changed since it sent its request.
  entry->_data = nullptr;
  Click(*entry, "OnClickSubmitQuest");
  EXPECT_TRUE(QueuedRequests().empty());
}

}  // namespace
}  // namespace brevink
