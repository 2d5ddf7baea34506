#include "game/map/world/widgets/map_list_items.hpp"

#include <gtest/gtest.h>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/localization_service.hpp"
#include "game/items/mat.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/widgets/area_items.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/quests/quest_header.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_fixture.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

TEST(NoticeBoardTest, TheKindSplitsIntoItsFirstTwoCharactersNotBytes) {
  struct Case {
    std::string name, first, second;
  };
  for (const Case& c : {Case{"\xE6\x82\xAC\xE8\xB5\x8F\xE4\xBB\xBB", "\xE6\x82\xAC", "\xE8\xB5\x8F"},
                        Case{"\xE6\x82\xAC", "\xE6\x82\xAC", ""}, Case{"", "", ""}, Case{"Hunt", "H", "u"}}) {
    EXPECT_EQ(BuGaoItem::KindCharacters(c.name), std::make_pair(c.first, c.second)) << c.name;
  }
}

/// Quests 1 (kill enemy 40001), 2 (hand in five spirit stones) and 3 (an errand), held by the quest
/// manager in one group; a village whose state object holds dungeon group 40001 with its icon.
class NoticeBoardItemTest : public ProgressionFixture {
 protected:
  NoticeBoardItemTest() {
    WriteTable("Quest.csv", std::string(kQuestHeader) +
                                "1,0,Wolves,,,,0,40001,,,,1,0,,,,,,,,0\n"
                                "2,0,Stones,,,,0,,,,,4,0,,,,,,,,0\n"
                                "3,0,Errand,,,,0,,,,,5,0,,,,,,,,0\n"
                                "4,0,Ghosts,,,,0,40099,,,,2,0,,,,,,,,0\n");
    EXPECT_TRUE(LoadTable<GlobalQuest>("Quest.csv"));
    quests = engine.CreateObject("quests")->AddComponent<QuestDataManager>();
    group = MakeRef<QuestGroupData>();
    group->_id = 1;
    for (int32_t id : {1, 2, 3, 4}) {
      auto quest = MakeRef<QuestData>();
      quest->_id = id;
      quest->_state = eQuestState::InProgress;
      group->_sub_quests.push_back(quest);
    }
    group->_sub_quests[1]->_type = eQuestType::SubmitItem;
    group->_sub_quests[1]->_submit_items = {MakeRef<Mat>(eItemType::LingShi, 1, 1, 5)};
    quests->_quest_groups = {group};

    auto map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    engine.CreateObject("enemies")->AddComponent<EnemyManager>();
    auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
    auto state = engine.CreateObject("state", &village->GetTransform())->AddComponent<VillageState>();
    village->_states = {state};
    auto wolves = engine.CreateObject("wolves", &state->GetTransform())->AddComponent<EnemyGroupDefine>();
    wolves->_uni_id = 40001;
    wolves->_is_fuben = true;
    wolves->_icon = wolf_icon;
    state->_sub_assets = {wolves};
    map->_map_villages = {village};

    item = AddFilled<BuGaoItem>(*engine.CreateObject("notice"));
    for (Component* widget :
         std::initializer_list<Component*>{&*item->_state, &*item->_kill_enemy_icon, &*item->_submit_item_icon}) {
      GiveOwnParent(engine, *widget);
    }
  }

  static bool ParentShown(const Component& widget) { return widget.GetTransform().Parent()->Object().ActiveSelf(); }

  Ref<Texture> wolf_icon = MakeRef<Texture>(2, 2);
  Handle<QuestDataManager> quests;
  Ref<QuestGroupData> group;
  Handle<BuGaoItem> item;
};

TEST_F(NoticeBoardItemTest, AKillQuestShowsItsFirstEnemysIconAndNoCount) {
  item->Setup(1);
  EXPECT_TRUE(ParentShown(*item->_kill_enemy_icon));
  EXPECT_EQ(item->_kill_enemy_icon->Picture(), wolf_icon);
  EXPECT_FALSE(ParentShown(*item->_submit_item_icon));
  EXPECT_EQ(item->_state->Text(), LocalizationService::Get("ui_quest_actived"));
  EXPECT_FALSE(item->_complete_sign->ActiveSelf());
  const float tilt = EulerAngles(item->GetTransform().LocalRotation()).z;
  EXPECT_TRUE(tilt <= 10.001f || tilt >= 349.999f) << tilt;

  item->Setup(4);  // no such enemy on the map: the section shows without a picture
  EXPECT_TRUE(ParentShown(*item->_kill_enemy_icon));
  EXPECT_EQ(item->_kill_enemy_icon->Picture(), nullptr);
}

TEST_F(NoticeBoardItemTest, AHandInQuestCountsTheBagUntilItIsCompleted) {
  item->Setup(2);
  EXPECT_TRUE(ParentShown(*item->_submit_item_icon));
  EXPECT_FALSE(ParentShown(*item->_kill_enemy_icon));
  EXPECT_EQ(item->_submit_item_count->Text(), "0/5");  // the test's bag is empty

  group->_sub_quests[1]->_state = eQuestState::Completed;
  item->RefreshState();
  EXPECT_EQ(item->_submit_item_count->Text(), "");
  EXPECT_TRUE(item->_complete_sign->ActiveSelf());
  EXPECT_EQ(item->_state->GetColor(), Color(250 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1));
}

TEST_F(NoticeBoardItemTest, AnotherKindShowsNeitherIconAndAnUnknownQuestHidesTheState) {
  item->Setup(3);
  EXPECT_FALSE(ParentShown(*item->_kill_enemy_icon));
  EXPECT_FALSE(ParentShown(*item->_submit_item_icon));
  EXPECT_TRUE(ParentShown(*item->_state));
  item->Setup(99);
  EXPECT_FALSE(ParentShown(*item->_state));
  item->OnClicked();  // nothing to open
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(NoticeBoardItemTest, AClickOpensTheQuestUnlessItIsCompleted) {
  item->Setup(3);
  item->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SingleQuestDlg.ShowUp(ref, ref)"}));
  DialogRecorder::Current().Clear();
  group->_sub_quests[2]->_state = eQuestState::Completed;
  item->OnClicked();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Tips(), (std::vector<std::string>{LocalizationService::Get("tip_quest_completed")}));
}

/// Area point 2 at level 1 (and the goddess statue, point 1, at levels 1 and 2) with one produce, and
/// the timed-reward manager holding both points.
class AreaItemsTest : public ProgressionFixture {
 protected:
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
    templates->SetActive(false);
    view = engine.CreateObject("view", &templates->Transform());
    auto cell = AddFilled<EquipItem>(*view);
    FillUnsetReferences(*cell->_icon);
    GiveOwnParent(engine, *cell->_quality_lb);
    GiveOwnParent(engine, *cell->_equip_type_icon);
    view->Transform().SetLocalScale(Vector3(0.5f));
  }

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
  area_item->_area_reward_item_obj = view;
  auto area = MakeRef<AreaData>();
  area->_id = 1;
  area->_items = {MakeRef<Mat>(eItemType::LingShi, 1, 1, 3), MakeRef<Mat>(eItemType::LingShi, 1, 2, 4)};
  area_item->Setup(area);
  Transform& parent = *area_item->_area_reward_item_p;
  ASSERT_EQ(parent.ChildCount(), 2);
  for (int k = 0; k < 2; ++k) {
    Transform& child = parent.Child(k);
    EXPECT_EQ(child.LocalPosition(), Vector3(0, 140.0f * k, 0));
    EXPECT_EQ(child.LocalScale(), Vector3(0.5f));
    Handle<EquipItem> shown = child.Object().GetComponent<EquipItem>();
    EXPECT_EQ(shown->GetItem(), area->_items[static_cast<std::size_t>(k)]);
    EXPECT_EQ(shown->GetShowType(), eItemShowType::OnlyShow);
  }
  parent.Child(1).Object().GetComponent<EquipItem>()->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShowItemDetailDlg.ShowUp(ref)"}));
}

TEST_F(AreaItemsTest, TheGoddessStatueHasNoAssistantAndTellsWhenItsLevelIsFull) {
  auto point_item = MakePointItem();
  Handle<Transform> section = point_item->_zhushou_unit_head->Transform().Parent();
  for (auto [level, full] : std::vector<std::pair<int32_t, bool>>{{1, false}, {2, true}}) {
    auto statue = MakeRef<AreaPointData>();
    statue->_id = GlobalAreaPointTable::ShenNvXiangId;
    statue->_lv = level;
    point_item->Setup(statue);
    EXPECT_EQ(point_item->_name_lb->Text(), "Statue");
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
  EXPECT_TRUE(point_item->_zhushou_unit_head->Transform().Parent()->Object().ActiveSelf());
  EXPECT_FALSE(point_item->_zhushou_unit_head->ActiveSelf());
  EXPECT_TRUE(point_item->_zhushou_empty->ActiveSelf());
  EXPECT_FALSE(point_item->GetZhuShouUnit());

  Handle<UnitControl> hero = engine.CreateObject("hero")->AddComponent<UnitControl>();
  hero->_data->_id = 1001;
  hero->_data->_area_point_id = 2;
  data->GetHeros().push_back(hero);
  point_item->Setup(spring);
  EXPECT_EQ(point_item->GetZhuShouUnit(), hero);
  EXPECT_TRUE(point_item->_zhushou_unit_head->ActiveSelf());
  EXPECT_FALSE(point_item->_zhushou_empty->ActiveSelf());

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
  area_item->OnClickGet();
  EXPECT_EQ(Tips(), (std::vector<std::string>{LocalizationService::Get("tip_no_items_to_get")}));
  EXPECT_TRUE(Sent().empty());
  area->_items = {MakeRef<Mat>(eItemType::LingShi, 1, 1, 3)};
  area_item->OnClickGet();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(5506 TakeAreaProfit {"id":3})"}));
  area_item->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"AreaDlg.ShowUp(3)"}));

  DialogRecorder::Current().Clear();
  auto point_item = MakePointItem();
  auto spring = MakeRef<AreaPointData>();
  spring->_id = 2;
  spring->_lv = 1;
  point_item->Setup(spring);
  int assistant_taps = 0;
  point_item->_on_click_zhushou = AreaPointItem::Callback::Keyed([&](Handle<AreaPointItem> sender) {
    EXPECT_EQ(sender, point_item);
    ++assistant_taps;
  });
  point_item->OnClickZhuShou();
  point_item->OnClickLvUp();
  EXPECT_EQ(assistant_taps, 1);
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"LingQuanLvUpDlg.ShowUp(2, 1)"}));
}

}  // namespace
}  // namespace brevink
