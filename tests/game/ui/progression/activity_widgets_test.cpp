/*
 * Puts activity cards, reward cells and an achievement row on bare objects, fills in their
 * references and reads back what they draw and send. A card is set up from a table row and a
 * moment in time; the kill track card also takes its bar, its points and its reward states from a
 * player counter and keeps listening to that counter. Clicks are made by calling the handlers
 * directly, and their effect shows in a callback, a tip, a dialog or a queued request.
 */
#include "game/ui/progression/activity_widgets.hpp"

#include <gtest/gtest.h>

#include "game/items/mat.hpp"
#include "game/player/shop_data.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/tables/progression/calendar_tables.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "progression_fixture.hpp"

namespace brevink {
namespace {

class ActivityWidgetTest : public ProgressionFixture {
 protected:
  ActivityWidgetTest() {
    engine.CreateObject("shops")->AddComponent<ShopManager>();
    row = MakeRef<ActivityDataStatic>();
    row->id = 3;
    row->title = "Nether invasion";
    row->begin = "2024-02-01";
    // The end is exclusive and means midnight at the start of that day, so the last second of the
    // activity is 2024-02-10 23:59:59.
    row->end = "2024-02-11";
  }
  Handle<ActivityRewardItem> RewardItem(int32_t asset_id) {
    auto item = AddFilled<ActivityRewardItem>(*engine.CreateObject("reward"));
    // AddFilled covers only the reward's own references, so the cell inside it and the icon inside
    // that cell each need a pass of their own.
    FillUnsetReferences(*item->_item);
    FillUnsetReferences(*item->_item->_icon);
    GiveOwnParent(engine, *item->_item->_quality_lb);
    GiveOwnParent(engine, *item->_item->_equip_type_icon);
    item->_reward_id = asset_id;
    return item;
  }
  Ref<ActivityDataStatic> row;
};

TEST_F(ActivityWidgetTest, TheCardShowsTheLastSecondOfTheActivityAndEndsAtItsEnd) {
  auto card = AddFilled<ActivityItem>(*engine.CreateObject("card"));
  card->Setup(row, DateTime(2024, 2, 10, 23, 59, 59));
  EXPECT_EQ(card->_title_lb->Text(), "Nether invasion");
  EXPECT_EQ(card->_date_lb->Text(), "ui_activity_date");
  EXPECT_FALSE(card->_end_tip->ActiveSelf());
  // The date label shows just its text key here, so the date format is checked separately through
  // DateText.
  EXPECT_EQ(ActivityItem::DateText(row->End().AddSeconds(-1)), "2024/02/10  23:59:59");
  card->Setup(row, DateTime(2024, 2, 11));
  EXPECT_TRUE(card->_end_tip->ActiveSelf()) << "the end moment itself is past the activity";
  card->Setup(row, DateTime(2024, 1, 31, 23, 59, 59));
  EXPECT_TRUE(card->_end_tip->ActiveSelf()) << "an activity not yet begun counts as ended";
}

TEST_F(ActivityWidgetTest, ABadDateLogsAndTheCardStillDraws) {
  auto card = AddFilled<ActivityItem>(*engine.CreateObject("card"));
  row->end = "someday";
  card->Setup(row, DateTime(2024, 2, 5));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "activity 3"));
  log.Clear();
  EXPECT_EQ(card->_title_lb->Text(), "Nether invasion");
  // An end that cannot be read makes the activity count as ended, although 5 February lies after
  // its beginning.
  EXPECT_TRUE(card->_end_tip->ActiveSelf());
}

TEST_F(ActivityWidgetTest, ABuyButtonReportsItsShopAndAButtonWithoutABindingLogs) {
  auto card = AddFilled<ActivityItem>(*engine.CreateObject("card"));
  Handle<GameObject> button_parent = engine.CreateObject("buy");
  // The binding sits on the parent of the clicked object, so the card has to look further up than
  // the button itself to find shop 12.
  auto bind = button_parent->AddComponent<ActivityShopButtonBind>();
  bind->_shop_id = 12;
  auto alpha_widget = AddFilled<Label>(*engine.CreateObject("label"));
  bind->_btn_alpha_group = {alpha_widget};
  card->_shop_button_binds = {bind};
  Handle<GameObject> button = engine.CreateObject("button", &button_parent->Transform());
  int32_t shop = 0;
  card->SetOnClickGotoShop(
      ActivityItem::OnClickGotoShopCallBack::Keyed([&](Handle<ActivityItem>, int32_t shop_id) { shop = shop_id; }));
  card->OnClickBuy(button);
  EXPECT_EQ(shop, 12);
  card->OnClickBuy(engine.CreateObject("stray"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "click button should add ActivityShopButtonBind component."));
  log.Clear();
  card->OnClickBuy(nullptr);
  // Dimmed first, so that a refresh that changed nothing would fail the check below.
  alpha_widget->SetAlpha(0.3f);
  card->RefreshShopButtons();
  EXPECT_FLOAT_EQ(alpha_widget->Alpha(), 1.0f) << "a shop not held keeps full alpha";
}

TEST_F(ActivityWidgetTest, TheKillTrackFillsAndMarksTheRewardsReached) {
  auto card = AddFilled<ActivityItem_YouMingRuQin>(*engine.CreateObject("nether card"));
  for (int32_t i = 0; i < 5; ++i) {
    // The last field is the count: i = 2 gives "1^1^1^30", which comes back as the item count of
    // 30 checked further down.
    card->_rewards.push_back("1^1^1^" + std::to_string(10 * (i + 1)));
    card->_reward_items.push_back(RewardItem(78001 + i));
    card->_reach_point_valid.push_back(engine.CreateObject("point"));
  }
  // Set before Setup, so the first drawing must read the counter itself rather than wait for a
  // change.
  data->SetCounter(ActivityItem_YouMingRuQin::kKillCounterId, 17);
  card->Setup(row, DateTime(2024, 2, 5));
  // Five points 10 apart, the first at 0, make a track of 40. A count of 17 has passed the points
  // at 0 and 10, which is why exactly the indexes below 2 are marked as reached.
  EXPECT_FLOAT_EQ(card->_progress_fill->FillAmount(), 17.0f / 40.0f);
  // The expected text is split into pieces because a hex escape takes in every hex digit that
  // follows it: \x90 joined to 17 would be read as one number.
  EXPECT_EQ(card->_label_kill_count->Text(),
            "\xE3\x80\x90"
            "17"
            "\xE3\x80\x91");
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(card->_reach_point_valid[i]->ActiveSelf(), i < 2) << i;
    EXPECT_EQ(card->_reward_items[i]->CanGetReward(), i < 2) << i;
  }
  EXPECT_EQ(card->_reward_items[2]->_item->GetItem()->_count, 30);

  // Asset 78002 belongs to the reward at index 1, as the ids start at 78001. State 3 marks it as
  // claimed, which takes away its shine and its claim although its point is still reached.
  card->RefreshAssetStates(78002, 3);
  EXPECT_FALSE(card->_reward_items[1]->CanGetReward());
  EXPECT_TRUE(card->_reward_items[1]->_already_got->ActiveSelf());
  EXPECT_FALSE(card->_reward_items[1]->_shine->ActiveSelf());

  // A claimed reward opens its detail; a claimable one asks for its map asset.
  card->_reward_items[1]->_item->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShowItemDetailDlg.ShowUp(ref)"}));
  EXPECT_TRUE(Sent().empty());
  card->_reward_items[0]->_item->OnClicked();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(3001 GetMapAsset {"bl":"78001"})"}));

  data->SetCounter(ActivityItem_YouMingRuQin::kKillCounterId, 24);
  // 24 has passed the third point, at 20, and no second Setup was needed for the card to show it.
  EXPECT_TRUE(card->_reach_point_valid[2]->ActiveSelf()) << "the card hears the counter";
  engine.DestroyNow(card->Object());
  data->SetCounter(ActivityItem_YouMingRuQin::kKillCounterId, 40);  // a closed card is skipped
}

TEST_F(ActivityWidgetTest, AZeroLengthTrackShowsAnEmptyBar) {
  auto card = AddFilled<ActivityItem_YouMingRuQin>(*engine.CreateObject("nether card"));
  // A step of 0 makes the whole track 0 long. Dividing the count of 3 by that would not give a
  // usable fill, so the card must catch the case and show 0.
  card->_reward_step = 0;
  data->SetCounter(ActivityItem_YouMingRuQin::kKillCounterId, 3);
  card->RefreshProgress();
  EXPECT_FLOAT_EQ(card->_progress_fill->FillAmount(), 0.0f);
}

TEST_F(ActivityWidgetTest, AnAchievementClaimsOnlyAFullStage) {
  auto achievement_row = AddFilled<AchieveItem>(*engine.CreateObject("achievement"));
  auto record = MakeRef<AchievementData>();
  record->_id = 5;
  achievement_row->_data = record;
  // A new record is not full yet, so this click shows a tip and sends nothing. Once the state is
  // ProgressFull, the same click sends the record's id, 5, as "c".
  achievement_row->OnClickGetReward();
  EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_achieve_not_full"}));
  EXPECT_TRUE(Sent().empty());
  record->_cur_segment_state = eAchievementState::ProgressFull;
  achievement_row->OnClickGetReward();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(1111 GetAchievementAward {"c":5})"}));
}

}  // namespace
}  // namespace brevink
