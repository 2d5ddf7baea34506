// Achievements and their pop-ups, treasure levels and quick buttons, and the kill reward bar.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "progression_tables_fixture.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

TEST_F(ProgressionTest, AnAchievementShowsTheFirstStageWhoseAwardWaitsButNeverBeyondItsProgress) {
  struct Case {
    std::string text;
    int32_t segment;
    int32_t total;
    eAchievementState state;
  };
  // Hunter's targets are 10, 50 and 100. A progress of 20 has passed only the first, so the
  // segment stops at 1 with the total 50, whatever the award field says. At 120 the segment is 3,
  // one past the last stage, and the total stays at the last target, so the segment cannot be used
  // as an index unchecked.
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
  // A record needs four fields; three give null.
  EXPECT_FALSE(AchievementData::Load("1^2^3"));
}

TEST_F(ProgressionTest, AFullLoadListsEveryVisibleAchievementAndSkipsRecordsWithoutARow) {
  auto object = engine.CreateObject("achievements");
  auto manager = object->AddComponent<AchievementManager>();
  // Record 2 belongs to the hidden row and is still kept. Visible row 1 was not sent and gets a
  // record with progress 0. Record 9 has no row and is dropped with an error.
  manager->LoadAchievements("2^7^0^0,9^1^0^0");
  ASSERT_EQ(manager->_achievements.size(), 2u);  // the hidden record, then the visible row without one
  EXPECT_EQ(manager->GetAchievementProgressById(2), 7);
  EXPECT_EQ(manager->GetAchievementProgressById(1), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "achievement without a table row or stage targets is skipped: 9"));
  // The dialog gets a list of one: the manager holds the hidden achievement, but only the visible
  // one is shown.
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
  // All three are queued at once, and the first frame takes one out, which leaves 2.
  for (int i = 0; i < 3; ++i) manager->AddAchieveTip(MakeRef<AchievementAppearData>());
  engine.Time().SetTimeScale(2);  // real time paces them
  StepFrames(1);
  EXPECT_EQ(manager->_achieve_appear_list.size(), 2u);
  // At double speed 3.9 real seconds are 7.8 scaled ones. If scaled time were used, the next
  // pop-up would be out already; it comes only after 4 real seconds, reached by the step below.
  StepSeconds(3.9f);
  EXPECT_EQ(manager->_achieve_appear_list.size(), 2u);
  StepSeconds(0.2f);
  EXPECT_EQ(manager->_achieve_appear_list.size(), 1u);
}

TEST_F(ProgressionTest, ATreasuresLevelFollowsItsThresholds) {
  // The thresholds are 100, 300 and 600, and reaching one is enough: 100 is level 2, while 599 has
  // passed two of them and is level 3.
  const std::vector<std::pair<int32_t, int32_t>> levels = {{0, 1}, {100, 2}, {599, 3}, {600, 4}};
  for (auto [exp, level] : levels) EXPECT_EQ(ShenBao(1, exp).Level(), level) << exp;
  // The experience is the total at which level 2 ends, not the distance to it. Level 4 is the
  // highest, so it gives -1 and an error.
  EXPECT_EQ(ShenBao::GetLvExp(1, 2), 300);
  EXPECT_EQ(ShenBao::GetLvExp(1, 4), -1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no next level exp: shenbao level(4) >= max level(4)."));
  // The base 15 plus 5 for each level above the first: 15 + 2 * 5.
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
  // A part that does not read and a type without a row each cost only themselves; the treasure
  // before them still loads.
  manager->LoadShenBaoText("1^100|bad|7^5", true);
  EXPECT_TRUE(manager->_shenbao_quick_btns[0]->Object().ActiveSelf());
  EXPECT_FALSE(manager->_shenbao_quick_btns[1]->Object().ActiveSelf());
  // 100 experience makes level 2, so the value is 15 + 5. Type 6 has a table row but was not
  // loaded, and counts 0.
  EXPECT_EQ(manager->GetShenBaoValue(1), 20);
  EXPECT_EQ(manager->GetShenBaoValue(6), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Parse ShenBao String Error: bad"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "ShenBao without a table row is skipped: 7"));
  log.Clear();
}

TEST_F(ProgressionTest, TheKillBarShowsHowOftenItIsFullAndWhatIsLeftToClaim) {
  auto object = engine.CreateObject("kills");
  auto manager = AddFilled<KillRewardManager>(*object);
  // The markers for the second and third reward are replaced by two known widgets, so that their
  // colours can be read.
  manager->_reward_extras = {engine.CreateObject("x2")->AddComponent<TextureWidget>(),
                             engine.CreateObject("x3")->AddComponent<TextureWidget>()};
  StepFrames(1);
  manager->SetKillRewardMaxCount(3);
  // 10 kills fill the bar once, so 25 fill it twice. The bar stays full while a reward waits,
  // although 5 kills have been made toward the next. With two rewards the x2 marker is lit and x3
  // stays black.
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
  // The manager shows and hides the parent of its fill, so the fill is placed under an object that
  // the test can watch.
  manager->_progress_fill = engine.CreateObject("fill", &bar->Transform())->AddComponent<TextureWidget>();
  StepFrames(1);
  CloudSave::Instance()._sending_queue.clear();
  EXPECT_FALSE(bar->ActiveSelf());

  manager->SetKillRewardMaxCount(3);
  EXPECT_TRUE(bar->ActiveSelf());
  manager->LoadKillRewardText("1^9");
  // 9 of 10 kills: nothing to claim yet, so the bar is grey.
  EXPECT_FLOAT_EQ(manager->_progress_fill->FillAmount(), 0.9f);
  EXPECT_EQ(manager->_progress_fill->GetColor(), (Color{168 / 255.0f, 168 / 255.0f, 168 / 255.0f, 1}));

  manager->LoadKillRewardText("1^10");
  // The claim asks about room in the bag first, so the bag has to answer that it is not almost
  // full.
  DialogRecorder::Current().SetResult("EquipBag", "IsBagAlmostFull", false);
  manager->OnClickKillReward();
  EXPECT_EQ(CloudSave::Instance()._sending_queue.size(), 1u);
  EXPECT_EQ(manager->_cur_reward_count, 1);  // only the server's reply moves the bar

  manager->LoadKillRewardText("3^10^1");  // not two parts: ignored
  EXPECT_EQ(manager->_cur_reward_count, 1);
  // A reset hides the bar and clears the progress, so the next player does not start with old
  // kills.
  manager->OnResetModule();
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_EQ(manager->_kill_progress, 0);
}

}  // namespace
}  // namespace brevink
