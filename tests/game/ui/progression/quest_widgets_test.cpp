#include "game/ui/progression/quest_widgets.hpp"

#include <gtest/gtest.h>

#include "game/items/mat.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "progression_fixture.hpp"

namespace brevink {
namespace {

constexpr std::string_view kQuestHeader =
    "id,unit_id,name,desc,desc_valid,desc_complete,complete_type,kill_enemy_type,talk_after_get,talk_after_full,"
    "talk_after_complete,quest_type,is_main,award,valid_story,valid_track,inprogress_story,inprogress_track,"
    "full_progress_story,full_progress_track,hide_in_list\n";

class QuestWidgetTest : public ProgressionFixture {
 protected:
  QuestWidgetTest() {
    WriteTable("Quest.csv", std::string(kQuestHeader) +
                                "1,0,\xE9\x9D\x92\xE4\xBA\x91\xE5\xBF\x97,,,,0,,,,,0,0,,,,,,,,0\n"
                                "2,0,A,,,,0,,,,,0,0,,,,,,,,0\n"
                                "3,0,,,,,0,,,,,0,0,,,,,,,,0\n");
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
  for (const Case& c : {Case{1, "\xE9\x9D\x92", "\xE4\xBA\x91\xE5\xBF\x97"}, Case{2, "A", ""}, Case{3, "", ""}}) {
    row->Setup(c.id, nullptr);
    EXPECT_EQ(row->_name1->Text(), c.first) << c.id;
    EXPECT_EQ(row->_name2->Text(), c.rest) << c.id;
    EXPECT_TRUE(IsValidUtf8(row->_name1->Text()));
  }
}

TEST_F(QuestWidgetTest, AMissingQuestLogsAndLeavesTheLabels) {
  row->Setup(2, nullptr);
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

}  // namespace
}  // namespace brevink
