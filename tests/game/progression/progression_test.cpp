#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/items/mat.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_fixture.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class ProgressionTest : public QuestFixture {
 protected:
  ProgressionTest() {
    Tables("1,1,Any,,,,1,,,,,5,0,,,,,,,,0\n", "");
    folder.Write("content/GlobalTables/Achievement.csv",
                 "id,name,detail,progress_type,data,award,show_type,group_id\n"
                 "1,Hunter,Slay {0},0,10|50|100,1^1^0^1|1^1^0^2|1^1^0^3,1,1\n"
                 "2,Hidden,Secret,0,5,,0,1\n");
    folder.Write("content/GlobalTables/ShenBao.csv",
                 "id,name,lvup_tip,cost,exp,desc,effect_desc,effect_data_base,effect_data_add,use_type\n"
                 "1,Statue,,,100|300|600,,,15,5,0\n"
                 "6,Lamp,,,100,,,2,1,0\n");
    folder.Write("content/GlobalTables/FuLu.csv",
                 "id,name,icon,attr,category,daily_limit,item,reward_scale,sw_add,state,achieve_add\n"
                 "206,Study,,,2,100,,60^1^High^a|30^2^Mid^b|0^3^Low^c,,0,\n");
    Load<GlobalAchievementTable>("Achievement.csv");
    Load<GlobalShenBaoTable>("ShenBao.csv");
    Load<GlobalFuLuTable>("FuLu.csv");
  }
};

TEST_F(ProgressionTest, AnAchievementShowsTheFirstStageWhoseAwardWaitsButNeverBeyondItsProgress) {
  struct Case {
    std::string text;
    int32_t segment;
    int32_t total;
    eAchievementState state;
  };
  const std::vector<Case> cases = {
      {"1^60^1^0", 1, 50, eAchievementState::ProgressFull}, {"1^60^3^0", 2, 100, eAchievementState::GetReward},
      {"1^120^5^0", 3, 100, eAchievementState::GetReward},  {"1^5^0^0", 0, 10, eAchievementState::InProgress},
      {"1^20^2^0", 1, 50, eAchievementState::InProgress},
  };
  for (const Case& c : cases) {
    Ref<AchievementData> record = AchievementData::Load(c.text);
    ASSERT_TRUE(record) << c.text;
    EXPECT_EQ(record->_cur_segment, c.segment) << c.text;
    EXPECT_EQ(record->_cur_segment_total, c.total) << c.text;
    EXPECT_EQ(record->CurState(), c.state) << c.text;
  }
  EXPECT_FALSE(AchievementData::Load("1^2^3"));
}

TEST_F(ProgressionTest, AFullLoadListsEveryVisibleAchievementAndSkipsRecordsWithoutARow) {
  auto object = engine.CreateObject("achievements");
  auto manager = object->AddComponent<AchievementManager>();
  manager->LoadAchievements("2^7^0^0,9^1^0^0");
  ASSERT_EQ(manager->_achievements.size(), 2u);  // the hidden record, then the visible row without one
  EXPECT_EQ(manager->GetAchievementProgressById(2), 7);
  EXPECT_EQ(manager->GetAchievementProgressById(1), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "achievement without a table row or stage targets is skipped: 9"));
  const RecordedCall& load = DialogRecorder::Current().Calls().back();
  EXPECT_EQ(load.Text(), "AchieveDlg.Load([ref])");
  log.Clear();
}

TEST_F(ProgressionTest, AchievementPopUpsComeAtLeastFourSecondsApart) {
  auto object = engine.CreateObject("achievements");
  auto manager = object->AddComponent<AchievementManager>();
  manager->_achieve_appear_p = Handle<Transform>(&engine.CreateObject("pop-ups")->Transform());
  manager->_achieve_appear_obj = engine.CreateObject("pop-up");
  AddFilled<AchieveAppear>(*manager->_achieve_appear_obj);
  manager->_achieve_appear_obj->SetActive(false);
  for (int i = 0; i < 3; ++i) manager->AddAchieveTip(MakeRef<AchievementAppearData>());
  engine.Time().SetTimeScale(2);  // real time paces them
  StepFrames(1);
  EXPECT_EQ(manager->_achieve_appear_list.size(), 2u);
  StepSeconds(3.9f);
  EXPECT_EQ(manager->_achieve_appear_list.size(), 2u);
  StepSeconds(0.2f);
  EXPECT_EQ(manager->_achieve_appear_list.size(), 1u);
}

TEST_F(ProgressionTest, ATreasuresLevelFollowsItsThresholds) {
  const std::vector<std::pair<int32_t, int32_t>> levels = {{0, 1}, {100, 2}, {599, 3}, {600, 4}};
  for (auto [exp, level] : levels) EXPECT_EQ(ShenBao(1, exp).Level(), level) << exp;
  EXPECT_EQ(ShenBao::GetLvExp(1, 2), 300);
  EXPECT_EQ(ShenBao::GetLvExp(1, 4), -1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no next level exp: shenbao level(4) >= max level(4)."));
  EXPECT_EQ(ShenBao::GetValue(1, 3), 25);
  EXPECT_FALSE(ShenBao::Load("1^x"));
  log.Clear();
}

TEST_F(ProgressionTest, ALoadHidesEveryQuickButtonThenShowsThoseOfTheLoadedTypes) {
  auto object = engine.CreateObject("treasures");
  auto manager = object->AddComponent<ShenBaoManager>();
  for (int type : {1, 6}) {
    auto button = engine.CreateObject("quick " + std::to_string(type))->AddComponent<ShenBaoQuickBtn>();
    button->_shenbao_type = type;
    manager->_shenbao_quick_btns.push_back(button);
  }
  manager->LoadShenBaoText("1^100|bad|7^5", true);
  EXPECT_TRUE(manager->_shenbao_quick_btns[0]->Object().ActiveSelf());
  EXPECT_FALSE(manager->_shenbao_quick_btns[1]->Object().ActiveSelf());
  EXPECT_EQ(manager->GetShenBaoValue(1), 20);
  EXPECT_EQ(manager->GetShenBaoValue(6), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Parse ShenBao String Error: bad"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "ShenBao without a table row is skipped: 7"));
  log.Clear();
}

TEST_F(ProgressionTest, TheKillBarShowsHowOftenItIsFullAndWhatIsLeftToClaim) {
  auto object = engine.CreateObject("kills");
  auto manager = AddFilled<KillRewardManager>(*object);
  manager->_reward_extras = {engine.CreateObject("x2")->AddComponent<TextureWidget>(),
                             engine.CreateObject("x3")->AddComponent<TextureWidget>()};
  StepFrames(1);
  manager->SetKillRewardMaxCount(3);
  manager->LoadKillRewardText("1^25");
  EXPECT_FLOAT_EQ(manager->_progress_fill->FillAmount(), 1);
  EXPECT_EQ(manager->_reward_count->Text(), "2");
  EXPECT_EQ(manager->_reward_count_bg->GetColor(), (Color{0, 168 / 255.0f, 0, 1}));
  EXPECT_EQ(manager->_reward_extras[0]->GetColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(manager->_reward_extras[1]->GetColor(), (Color{0, 0, 0, 1}));
}

TEST_F(ProgressionTest, TheKillBarShowsOnlyWithALimitAndAClaimWaitsForTheServer) {
  auto bar = engine.CreateObject("bar");
  auto manager = AddFilled<KillRewardManager>(*engine.CreateObject("kills"));
  manager->_progress_fill = engine.CreateObject("fill", &bar->Transform())->AddComponent<TextureWidget>();
  StepFrames(1);
  CloudSave::Instance()._sending_queue.clear();
  EXPECT_FALSE(bar->ActiveSelf());

  manager->SetKillRewardMaxCount(3);
  EXPECT_TRUE(bar->ActiveSelf());
  manager->LoadKillRewardText("1^9");
  EXPECT_FLOAT_EQ(manager->_progress_fill->FillAmount(), 0.9f);
  EXPECT_EQ(manager->_progress_fill->GetColor(), (Color{168 / 255.0f, 168 / 255.0f, 168 / 255.0f, 1}));

  manager->LoadKillRewardText("1^10");
  DialogRecorder::Current().SetResult("EquipBag", "IsBagAlmostFull", false);
  manager->OnClickKillReward();
  EXPECT_EQ(CloudSave::Instance()._sending_queue.size(), 1u);
  EXPECT_EQ(manager->_cur_reward_count, 1);  // only the server's reply moves the bar

  manager->LoadKillRewardText("3^10^1");  // not two parts: ignored
  EXPECT_EQ(manager->_cur_reward_count, 1);
  manager->OnResetModule();
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_EQ(manager->_kill_progress, 0);
}

TEST_F(ProgressionTest, SectBuildingsReadTheirFieldsByKind) {
  Ref<MenPaiBuildingData> store = MenPaiBuildingData::Load("800_Store_3_120_2");
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->_fabaos.empty());
  EXPECT_EQ(store->_produce_index, 2);
  Ref<MenPaiBuildingData> hall = MenPaiBuildingData::Load("300_Hall_2_50__1");
  ASSERT_TRUE(hall);
  EXPECT_EQ(hall->_fabaos, std::vector<int32_t>({0}));
  EXPECT_EQ(hall->_produce_index, 1);
  EXPECT_EQ(MenPaiBuildingData::Load("300_Hall_2_50_7|9_1")->_fabaos, std::vector<int32_t>({7, 9}));
  EXPECT_FALSE(MenPaiBuildingData::Load("300_Hall_2_50"));
}

TEST_F(ProgressionTest, ABuildingsReadyProductsComeFromItsExperienceAndTheCostsOfItsProducts) {
  folder.Write("content/GlobalTables/Building.csv",
               "id,lv,cost,costValue,produceType,producePower,produce,unlockRecipt\n"
               "100,1,,,0,,17^1^1^1|17^1^2^1,\n"
               "600,1,,,1,,17^1^1^1|17^1^3^1,\n");
  folder.Write("content/GlobalTables/Mat.csv",
               "type,id,name,detail,v1,v2,source,batch_use\n"
               "17,1,Pill,,100,0,,0\n"
               "17,2,Tonic,,30,,,0\n"
               "17,3,Seed,,,-1,,0\n");
  Load<GlobalBuildingTable>("Building.csv");
  Load<GlobalMatTable>("Mat.csv");
  auto building = [](int32_t id, int32_t exp, int32_t produce_index) {
    auto data = MakeRef<MenPaiBuildingData>();
    data->_id = id;
    data->_level = 1;
    data->_exp = exp;
    data->_produce_index = produce_index;
    return data->CalculateProductCount();
  };
  // Fixed: each product in turn takes what the remaining experience pays for.
  EXPECT_EQ(building(100, 250, 0), 3);
  EXPECT_EQ(building(100, 200, 0), 2);
  EXPECT_EQ(building(100, 0, 0), 0);
  // Chosen product: its cost 0 gives nothing; an index outside the list gives nothing.
  EXPECT_EQ(building(600, 250, 0), 0);
  EXPECT_EQ(building(600, 250, 5), 0);
  EXPECT_EQ(building(600, 250, 1), -250);
  // The one quotient that overflows wraps instead of stopping the program.
  EXPECT_EQ(building(600, std::numeric_limits<int32_t>::min(), 1), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(building(999, 250, 0), 0);
}

TEST_F(ProgressionTest, ALevelUpCostOfTheSectLevelIsMetFromThatLevelOn) {
  auto sect = engine.CreateObject("sect")->AddComponent<MenPaiBuildingManager>();
  BuildingLevelUpCostData cost(5);
  sect->LoadMenPai("Cloud_4_10");
  EXPECT_EQ(cost.GetOwnCount(), 4);
  EXPECT_FALSE(cost.CheckEnough());
  sect->UpdateMenPai("Cloud_5_10");
  EXPECT_TRUE(cost.CheckEnough());
  sect->UpdateMenPai("Cloud_9");
  EXPECT_EQ(sect->_menpai->_level, 5);
  EXPECT_EQ(cost.GetCount(), 5);
}

TEST_F(ProgressionTest, AreaProfitCountsOnlyWhatGrewAndTheStatueRaisesCountsInSinglePrecision) {
  auto mat = [](int32_t uni_id, int32_t count) {
    return Ref<ItemBase>(MakeRef<Mat>(eItemType::LingShi, 1, uni_id, count));
  };
  std::vector<Ref<ItemBase>> added =
      TimeRewardManager::CalculateAddedProfit({mat(1, 10), mat(2, 5)}, {mat(1, 12), mat(2, 5), mat(3, 3)});
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0]->_uni_id, 1);
  EXPECT_EQ(added[0]->_count, 2);
  EXPECT_EQ(added[1]->_count, 3);
  EXPECT_TRUE(TimeRewardManager::CalculateAddedProfit({mat(1, 10)}, {mat(1, 8)}).empty());
  EXPECT_EQ(TimeRewardManager::ApplyShenNvXiang(7, 15), 8);
  EXPECT_EQ(TimeRewardManager::ApplyShenNvXiang(100, 5), 104);
}

TEST_F(ProgressionTest, ADailyLimitStepFallsAsTheAllowanceIsUsed) {
  auto record = MakeRef<DailyLimitFuLuData>();
  record->_id = 206;
  record->_limit = 100;
  const std::vector<std::pair<int32_t, std::string>> cases = {{30, "High"}, {50, "Mid"}, {75, "Low"}, {70, "Low"}};
  for (const auto& [count, step] : cases) {
    record->_count = count;
    ASSERT_TRUE(record->GetRewardScale()) << count;
    EXPECT_EQ(record->GetRewardScale()->name, step) << count;
  }
  record->_limit = 0;
  EXPECT_EQ(record->GetRewardScale()->name, "Low");
}

}  // namespace
}  // namespace brevink
