/*
 * Sets up the quest list row, progress line, reward slot, sub-quest entry and quest card, then
 * reads back their labels, colours and positions. The fixture writes a small Quest.csv and loads
 * it into the global quest table; the widgets find their texts there by quest id, so the ids used
 * in the tests have to match its rows. Ids without a row, such as 99, drive the error paths, whose
 * messages are looked for in the log.
 */
#include "game/ui/progression/quest_widgets.hpp"

#include <gtest/gtest.h>

#include "game/core/utils.hpp"
#include "game/items/mat.hpp"
#include "game/quests/quest_data.hpp"
#include "game/tables/quests/quest_header.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/ui/items/item_fixture.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "progression_fixture.hpp"

namespace brevink {
namespace {

class QuestWidgetTest : public ProgressionFixture {
 protected:
  QuestWidgetTest() {
    // Rows 1 to 3 matter for their names: three characters of three bytes each, a single letter,
    // and nothing. Row 4 adds the description shown by the sub-quest entry. Rows 5 and 6 fill a
    // later column instead, the text shown for a predecessor, and row 6 is long enough to wrap.
    WriteTable("Quest.csv", std::string(kQuestHeader) +
                                "1,0,\xE9\x9D\x92\xE4\xBA\x91\xE5\xBF\x97,,,,0,,,,,0,0,,,,,,,,0\n"
                                "2,0,A,,,,0,,,,,0,0,,,,,,,,0\n"
                                "3,0,,,,,0,,,,,0,0,,,,,,,,0\n"
                                "4,0,Stones,Hand in five stones.,,,0,,,,,0,0,,,,,,,,0\n"
                                "5,0,Before,,,The first step is done.,0,,,,,0,0,,,,,,,,0\n"
                                "6,0,Before that,,,The very first step is done and written over two lines of text "
                                "that the label wraps.,0,,,,,0,0,,,,,,,,0\n");
    // ASSERT_TRUE cannot be used in a constructor because it returns from the function, so a
    // failed load is reported here and the test body still runs.
    EXPECT_TRUE(LoadTable<GlobalQuest>("Quest.csv"));
    row = AddFilled<QuestListItem>(*engine.CreateObject("quest row"));
  }
  Handle<QuestListItem> row;
};

TEST_F(QuestWidgetTest, TheNameSplitsAfterItsFirstCharacterNotItsFirstByte) {
  struct Case {
    int32_t id;
    std::string first;
    std::string rest;
  };
  // The name of id 1 has nine bytes, split into the first three and the remaining six. A cut after
  // one byte would leave a broken sequence in the first label, which the UTF-8 check also catches.
  // One letter or an empty name leaves the second label empty.
  for (const Case& c : {Case{1, "\xE9\x9D\x92", "\xE4\xBA\x91\xE5\xBF\x97"}, Case{2, "A", ""}, Case{3, "", ""}}) {
    row->Setup(c.id, nullptr);
    EXPECT_EQ(row->_name1->Text(), c.first) << c.id;
    EXPECT_EQ(row->_name2->Text(), c.rest) << c.id;
    EXPECT_TRUE(IsValidUtf8(row->_name1->Text()));
  }
}

TEST_F(QuestWidgetTest, AMissingQuestLogsAndLeavesTheLabels) {
  row->Setup(2, nullptr);
  // The first set-up puts A in the label, so an untouched label can be told from an emptied one.
  // The row takes over the id 99 even though the lookup fails.
  row->Setup(99, nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Quest not found: 99"));
  log.Clear();
  EXPECT_EQ(row->_name1->Text(), "A");
  EXPECT_EQ(row->GetQuestId(), 99);
}

TEST_F(QuestWidgetTest, SelectionGreysTheRowAndAClickReportsIt) {
  Handle<QuestListItem> clicked;
  row->Setup(1, OnQuestListItemClicked::Keyed([&](Handle<QuestListItem> item) { clicked = item; }));
  row->SetSelected(false);
  EXPECT_EQ(row->_name1->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(row->_bg->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  row->SetSelected(true);
  EXPECT_EQ(row->_name2->GetColor(), Color(1, 1, 1, 1));
  row->SetTrackingState(true);
  EXPECT_TRUE(row->_tracking_mark->ActiveSelf());
  row->OnClicked();
  EXPECT_EQ(clicked, row);
}

TEST_F(QuestWidgetTest, AProgressLineTurnsGreenOnceReached) {
  auto line = AddFilled<QuestProgressItem>(*engine.CreateObject("progress"));
  line->SetProgress(3, 5);
  EXPECT_EQ(line->_value_lb->Text(), Utils::GetNumberStr(3, 2) + "/" + Utils::GetNumberStr(5, 2));
  EXPECT_EQ(line->_value_lb->GetColor(), Color(64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1));
  // Reaching the target counts as done: 3 of 5 is dark grey, 5 of 5 is green.
  line->SetProgress(5, 5);
  EXPECT_EQ(line->_value_lb->GetColor(), Color(0, 168 / 255.0f, 0, 1));
}

TEST_F(QuestWidgetTest, ARewardSlotShowsAMaterialsCountOnlyAboveOne) {
  auto slot = AddFilled<QuestAwardItem>(*engine.CreateObject("reward"));
  slot->Setup(MakeRef<Mat>(eItemType::LingShi, 1, 1, 12));
  EXPECT_EQ(slot->_count_lb->Text(), "12");
  EXPECT_EQ(slot->_lv_lb->Text(), "");
  slot->Setup(MakeRef<Mat>(eItemType::LingShi, 1, 1, 1));
  EXPECT_EQ(slot->_count_lb->Text(), "");
  slot->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShowItemDetailDlg.ShowUp(ref)"}));
  slot->Setup(nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no item"));
  log.Clear();
}

TEST_F(QuestWidgetTest, ASubQuestEntryStacksItsProgressAndHistoryDownwards) {
  auto entry = AddFilled<SubQuestItem>(*engine.CreateObject("sub quest"));
  FillUnsetReferences(*entry->_progress_item);
  GiveOwnParent(engine, *entry->_progress_item->_item_icon);
  GiveOwnParent(engine, *entry->_progress_item->_enemy_icon);
  // The history template sits under an inactive parent, apart from the container that receives the
  // lines, so it is not among the children counted below.
  Handle<GameObject> templates = engine.CreateObject("templates");
  templates->SetActive(false);
  entry->_sub_quest_history_item_obj = engine.CreateObject("history", &templates->Transform());
  entry->_sub_quest_history_item_obj->AddComponent<Label>();

  auto quest = MakeRef<QuestData>();
  quest->_id = 4;
  quest->_type = eQuestType::SubmitItem;
  quest->_state = eQuestState::InProgress;
  quest->_submit_items = {MakeRef<Mat>(eItemType::LingShi, 1, 1, 5)};
  // Runs parallel to the submit items: entry 0 says that 2 of the 5 stones are handed in, hence
  // 2/5.
  quest->_submit_items_progress = {2};
  auto first = MakeRef<QuestData>();
  first->_id = 5;
  auto second = MakeRef<QuestData>();
  second->_id = 6;
  entry->Setup(quest, {first, nullptr, second});

  EXPECT_EQ(entry->_title_lb->Text(), "Stones");
  EXPECT_EQ(entry->_desc_lb->Text(), "Hand in five stones.");
  EXPECT_TRUE(entry->_progress_part->Object().ActiveSelf());
  EXPECT_EQ(entry->_progress_item->GetProgressType(), QuestProgressItem::eProgressType::SubmitItem);
  EXPECT_EQ(entry->_progress_item->_value_lb->Text(), Utils::GetNumberStr(2, 2) + "/" + Utils::GetNumberStr(5, 2));
  const float desc = entry->_desc_lb->PrintedSize().y;
  EXPECT_FLOAT_EQ(entry->_progress_part->LocalPosition().y, -desc - 20 - 100);

  const auto& lines = entry->_sub_quest_history_items_p->Children();
  ASSERT_EQ(lines.size(), 2u) << "a null predecessor is skipped";
  Handle<Label> line1 = lines[0]->Object().GetComponent<Label>();
  Handle<Label> line2 = lines[1]->Object().GetComponent<Label>();
  EXPECT_EQ(line1->Text(), "The first step is done.");
  const float after_progress = -desc - 20 - 220;
  EXPECT_EQ(lines[0]->LocalPosition(), (Vector3{-500, after_progress - 20, 0}));
  const float second_at = after_progress - 20 - line1->PrintedSize().y - 20;
  EXPECT_FLOAT_EQ(lines[1]->LocalPosition().y, second_at);
  const float total = -(second_at - line2->PrintedSize().y);
  EXPECT_FLOAT_EQ(entry->GetItemHeight(), total);
  EXPECT_EQ(entry->_drag_bg->Height(), static_cast<int>(total));
}

TEST_F(QuestWidgetTest, ACardWithoutAQuestRowOrAShowableSubQuestLogsAndStaysAsItWas) {
  auto card = AddFilled<QuestItem>(*engine.CreateObject("card"));
  // A marker text: both set-ups must fail before they write the name. The first stops at quest id
  // 99, the second at a group that was given no sub-quest.
  card->_name_lb->SetText("kept");
  auto quest = MakeRef<QuestData>();
  quest->_id = 99;
  auto group = MakeRef<QuestGroupData>();
  group->_id = 9;
  card->Setup(quest, group);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "quest data static not found for id: 99"));
  log.Clear();
  card->Setup(group);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no valid sub quest"));
  log.Clear();
  EXPECT_EQ(card->_name_lb->Text(), "kept");
}

}  // namespace
}  // namespace brevink
