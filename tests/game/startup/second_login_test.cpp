// One account plays, the game resets, and another account logs in: what the second account sees of the
// player data, quests, talismans, treasures, kill rewards, the sect, the areas, the shops and the map's chests is its
// own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/my_player_prefs.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_types.hpp"
#include "game/player/data_control.hpp"
#include "game/player/shop_data.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/server/replies/progression_reply_fixture.hpp"
#include "game/startup/game_engine.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_header.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/units/unit_control.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class SecondLoginTest : public ProgressionReplyFixture {
 protected:
  SecondLoginTest() {
    AddProgressionManagers();
    // The reset alone is wanted here, not the start-up, so the engine's object never runs.
    Handle<GameObject> host = engine.CreateObject("GameEngine");
    host->SetActive(false);
    game = host->AddComponent<GameEngine>();
    StepFrames(1);
    SetSchema("id", "uid_lv_nm");
    DialogRecorder::Current().Clear();
  }

  void ResetGame() {
    game->ResetGame();
    StepFrames(1);  // destroyed objects go at the frame's end
    for (const LogEntry& entry : log.Entries())
      EXPECT_EQ(entry.context.find(".OnResetModule"), std::string::npos) << entry.text;  // no hook raised
    log.Clear();  // the scene holds no title dialog and not every manager
  }

  Handle<GameEngine> game;
};

TEST_F(SecondLoginTest, TheSecondAccountSeesNoneOfTheFirstAccountsState) {
  std::vector<std::string> heard_by_first;
  data->AddCounterChangedListener(
      [&](int32_t id, int32_t value) { heard_by_first.push_back(Format("{0}={1}", id, value)); });
  Apply({{1, "7"},
         {101, "1000_3_Li,1_2_Wu"},
         {50, "1^5|2^7"},
         {401, "21_1_1_0^2"},
         {560, "101^0,102^0"},
         {25, "1^100"},
         {37, "3^7"},
         {601, "800_Store_3_120_2,300_Hall_2_50__1"},
         {550, "3_0___1,4_0___2"},
         {308, "12_0_0_1^0^0^10_,101^1^1^1$1^0^0^5"},
         {301, "79001^3"}});
  MyPlayerPrefs::UserInstance().SetInt("last_tab", 4);
  Handle<UnitControl> first_companion = data->FindHeroById(1);
  ASSERT_TRUE(first_companion);
  ASSERT_TRUE(QuestDataManager::Instance()->FindQuestData(21));
  ASSERT_TRUE(shops->FindShop(12));
  Handle<GlobalMapControl> map = GlobalMapControl::Instance();
  ASSERT_EQ(map->GetRecordChestState(79001), eMapAssetState::Disable);
  heard_by_first.clear();

  ResetGame();
  EXPECT_FALSE(first_companion);  // the first account's hero objects are gone
  Apply({{1, "8"}, {101, "1000_1_Zhao"}, {50, "3^1"}});
  log.Clear();  // the stand-in hero rows name techniques that no table here holds

  ASSERT_EQ(data->GetHeros().size(), 1u);
  EXPECT_EQ(data->FindHeroById(1000)->_data->_level, 1);
  EXPECT_FALSE(data->FindHeroById(1));
  EXPECT_EQ(data->GetCounter(1), 0);
  EXPECT_EQ(data->GetCounter(3), 1);
  EXPECT_TRUE(heard_by_first.empty());
  EXPECT_FALSE(MyPlayerPrefs::UserInstance().HasKey("last_tab"));
  EXPECT_FALSE(QuestDataManager::Instance()->FindQuestData(21));
  EXPECT_EQ(FuLuManager::Instance()->GetFuLuCount(), 0);
  EXPECT_TRUE(treasures->_shenbao_list.empty());
  EXPECT_EQ(kills->_cur_reward_count, 0);
  EXPECT_EQ(kills->_kill_progress, 0);
  EXPECT_TRUE(sect->_menpai_buildings.empty());
  EXPECT_TRUE(areas->GetAllArea().empty());
  EXPECT_FALSE(shops->FindShop(12));
  EXPECT_EQ(map->GetRecordChestState(79001), eMapAssetState::Normal);  // the chest A opened is B's to open
}

}  // namespace
}  // namespace brevink
