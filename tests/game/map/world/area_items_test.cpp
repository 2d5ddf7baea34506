// The area widgets of the world map: an area's list of points, a point with its produce and its assistant,
// and taking an area's profit.
#include "game/map/world/widgets/area_items.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/localization_service.hpp"
#include "game/items/mat.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_fixture.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "game/units/unit_control.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

/// Area point 2 at level 1 (and the goddess statue, point 1, at levels 1 and 2) with one produce, and
/// the timed-reward manager holding both points.
class AreaItemsTest : public ProgressionFixture {
 protected:
  // Tables are loaded before the manager is given its points, and the string "1^1|2^1" names
  // points 1 and 2, each at level 1, matching rows in the table. The cell template comes last
  // because the tests clone it.
  AreaItemsTest() {
    WriteTable("AreaPoint.csv",
               "id,lv,area_id,name,desc,cost,produce,zhushou,xiuxing_reward\n"
               "1,1,1,Statue,,,,,0\n"
               "1,2,1,Statue,,,,,0\n"
               "2,1,1,Spring,,,,,0\n");
    EXPECT_TRUE(LoadTable<GlobalAreaPointTable>("AreaPoint.csv"));
    WriteTable("Unit.csv",
               "id,name,model,type,village,dynamic_obj,position,rotation,talk,story\n"
               "1001,Helper,,1,0,0,0|0|0,0|0|0,,\n");
    EXPECT_TRUE(LoadTable<GlobalUnit>("Unit.csv"));
    rewards = engine.CreateObject("rewards")->AddComponent<TimeRewardManager>();
    rewards->UpdateAreaPoints("1^1|2^1");
    DialogRecorder::Current().Clear();  // the update refreshes the area dialogs

    templates = engine.CreateObject("templates");
    // An inactive parent keeps the template cell itself inactive in the scene, while its own
    // active flag stays set.
    templates->SetActive(false);
    view = engine.CreateObject("view", &templates->Transform());
    auto cell = AddFilled<EquipItem>(*view);
    FillUnsetReferences(*cell->_icon);
    // The quality label and the type icon each get a parent of their own, so a change made to
    // one's parent does not touch the other or the rest of the cell.
    GiveOwnParent(engine, *cell->_quality_lb);
    GiveOwnParent(engine, *cell->_equip_type_icon);
    // A scale other than 1 lets the list test see that clones keep the scale of the template.
    view->Transform().SetLocalScale(Vector3(0.5f));
  }

  // Builds a point widget whose produce cells come from the shared template. The assistant's head
  // gets its own parent because Setup switches that parent on or off as the whole assistant
  // section, and the tests read its active flag.
  Handle<AreaPointItem> MakePointItem() {
    auto point_item = AddFilled<AreaPointItem>(*engine.CreateObject("point"));
    GiveOwnParent(engine, point_item->_zhushou_unit_head->Transform());
    point_item->_produce_item_obj = view;
    return point_item;
  }

  Handle<TimeRewardManager> rewards;
  Handle<GameObject> templates;
  Handle<GameObject> view;
};

TEST_F(AreaItemsTest, AnAreaListsItsItemsUpwardsAndAChoiceOpensTheDetail) {
  auto area_item = AddFilled<AreaItem>(*engine.CreateObject("area"));
  // The template must be set before Setup, which makes one cell from it for each item in the area.
  area_item->_area_reward_item_obj = view;
  auto area = MakeRef<AreaData>();
  area->_id = 1;
  area->_items = {MakeRef<Mat>(eItemType::LingShi, 1, 1, 3), MakeRef<Mat>(eItemType::LingShi, 1, 2, 4)};
  area_item->Setup(area);
  Transform& parent = *area_item->_area_reward_item_p;
  ASSERT_EQ(parent.ChildCount(), 2);
  for (int k = 0; k < 2; ++k) {
    Transform& child = parent.Child(k);
    // Cells are stacked upwards 140 units apart, so the first stands at y = 0 and the second at y
    // = 140.
    EXPECT_EQ(child.LocalPosition(), Vector3(0, 140.0f * k, 0));
    EXPECT_EQ(child.LocalScale(), Vector3(0.5f));
    Handle<EquipItem> shown = child.Object().GetComponent<EquipItem>();
    // The cell holds the very same item object as the area data, not an equal copy, since two
    // handles are compared here.
    EXPECT_EQ(shown->GetItem(), area->_items[static_cast<std::size_t>(k)]);
    EXPECT_EQ(shown->GetShowType(), eItemShowType::OnlyShow);
  }
  // The cell is display-only, yet a click on it still opens the item detail dialog with a
  // reference to the item.
  parent.Child(1).Object().GetComponent<EquipItem>()->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShowItemDetailDlg.ShowUp(ref)"}));
}

TEST_F(AreaItemsTest, TheGoddessStatueHasNoAssistantAndTellsWhenItsLevelIsFull) {
  auto point_item = MakePointItem();
  Handle<Transform> section = point_item->_zhushou_unit_head->Transform().Parent();
  // The table has rows for the statue at levels 1 and 2. At level 1 a next row exists and the full
  // tip stays hidden; at level 2 there is none, so the tip shows.
  for (auto [level, full] : std::vector<std::pair<int32_t, bool>>{{1, false}, {2, true}}) {
    auto statue = MakeRef<AreaPointData>();
    statue->_id = GlobalAreaPointTable::ShenNvXiangId;
    statue->_lv = level;
    point_item->Setup(statue);
    EXPECT_EQ(point_item->_name_lb->Text(), "Statue");
    // For the statue the whole assistant section is switched off, not just the head inside it.
    EXPECT_FALSE(section->Object().ActiveSelf());
    EXPECT_FALSE(point_item->_lvup_btn->ActiveSelf());
    EXPECT_EQ(point_item->_lv_full_tip->ActiveSelf(), full) << level;
  }
}

TEST_F(AreaItemsTest, APointShowsTheHeroPlacedOnItAsItsAssistant) {
  auto point_item = MakePointItem();
  auto spring = MakeRef<AreaPointData>();
  spring->_id = 2;
  spring->_lv = 1;
  point_item->Setup(spring);
  // An ordinary point shows the section even with nobody placed. Inside it the head and the empty
  // mark are exclusive: with no hero the mark is on and the head is off.
  EXPECT_TRUE(point_item->_zhushou_unit_head->Transform().Parent()->Object().ActiveSelf());
  EXPECT_FALSE(point_item->_zhushou_unit_head->ActiveSelf());
  EXPECT_TRUE(point_item->_zhushou_empty->ActiveSelf());
  EXPECT_FALSE(point_item->GetZhuShouUnit());

  Handle<UnitControl> hero = engine.CreateObject("hero")->AddComponent<UnitControl>();
  hero->_data->_id = 1001;
  // A hero belongs to a point through the point id in its own data. Setup finds it by searching
  // the player's heroes, so the hero must be in that list and Setup must run again to pick it up.
  hero->_data->_area_point_id = 2;
  data->GetHeros().push_back(hero);
  point_item->Setup(spring);
  EXPECT_EQ(point_item->GetZhuShouUnit(), hero);
  EXPECT_TRUE(point_item->_zhushou_unit_head->ActiveSelf());
  EXPECT_FALSE(point_item->_zhushou_empty->ActiveSelf());

  // The id changes on the hero already placed, so the point still matches it. The lookup of its
  // unit row fails, which logs an error and leaves the head without a picture instead of stopping
  // Setup.
  hero->_data->_id = 1002;  // a hero without a unit row
  point_item->Setup(spring);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find UnitDataStatic for id: 1002"));
  log.Clear();
  EXPECT_EQ(point_item->_zhushou_unit_head_icon->Picture(), nullptr);
}

TEST_F(AreaItemsTest, TakingAnAreasProfitAsksOnlyWhenItemsHaveGatheredAndAPointsButtonsReachItsDialogs) {
  auto area_item = AddFilled<AreaItem>(*engine.CreateObject("area"));
  area_item->_area_reward_item_obj = view;
  auto area = MakeRef<AreaData>();
  area->_id = 3;
  area_item->Setup(area);
  // With an empty item list the click ends in a tip, and no request goes to the server.
  area_item->OnClickGet();
  EXPECT_EQ(Tips(), (std::vector<std::string>{LocalizationService::Get("tip_no_items_to_get")}));
  EXPECT_TRUE(Sent().empty());
  // Items are added to the data after Setup, with no second Setup. The next click sees them, so
  // the widget holds the area object itself and reads its list at the moment of the click.
  area->_items = {MakeRef<Mat>(eItemType::LingShi, 1, 1, 3)};
  area_item->OnClickGet();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(5506 TakeAreaProfit {"id":3})"}));
  area_item->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"AreaDlg.ShowUp(3)"}));

  // The recorder gathers calls across the whole test, so the area dialog's entry is dropped before
  // the point's buttons are checked.
  DialogRecorder::Current().Clear();
  auto point_item = MakePointItem();
  auto spring = MakeRef<AreaPointData>();
  spring->_id = 2;
  spring->_lv = 1;
  point_item->Setup(spring);
  int assistant_taps = 0;
  // The callback captures locals by reference, so it must not be called after this test body ends.
  // It receives the widget that was tapped.
  point_item->_on_click_zhushou = AreaPointItem::Callback::Keyed([&](Handle<AreaPointItem> sender) {
    EXPECT_EQ(sender, point_item);
    ++assistant_taps;
  });
  point_item->OnClickZhuShou();
  point_item->OnClickLvUp();
  EXPECT_EQ(assistant_taps, 1);
  // Tapping the assistant goes to the callback and opens no dialog itself; the one recorded call
  // comes from the level-up button and carries the point's id and current level.
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"LingQuanLvUpDlg.ShowUp(2, 1)"}));
}

}  // namespace
}  // namespace brevink
