// The player data's units: skin states, new units in the active formation, hero lookups and resets,
// and the offline hero.
#include "game/player/data_control.hpp"
#include "game/map/global_map_control.hpp"

#include <gtest/gtest.h>

#include "game/player/zhenfa_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_data.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class DataControlTest : public ReplyFixture {
 protected:
  DataControlTest() { SetSchema("id_sh", "uid_lv_nm_bm"); }

  /// The bodies of the queued formation requests.
  std::vector<std::string> FormationRequests() {
    std::vector<std::string> bodies;
    for (const Ref<CloudSave::Message>& msg : CloudSave::Instance()._sending_queue)
      if (msg->Name() == "SetupZhenXing") bodies.push_back(boost::json::serialize(msg->_body));
    return bodies;
  }
};

TEST_F(DataControlTest, SkinStatesPutTheSkinOnAndOff) {
  WriteTable("Skin.csv", "id,unit_id,name,unlock_mat\n12,1000,Red,\n");
  ASSERT_TRUE(LoadTable<GlobalSkinTable>("Skin.csv"));
  Apply({{101, "1000_3_Li_0"}});
  Handle<UnitControl> hero = data->FindHeroById(1000);
  EXPECT_TRUE(data->GetSkinUnlocked(0));
  EXPECT_FALSE(data->GetSkinUnlocked(12));
  DialogRecorder::Current().Clear();
  data->SetSkinState(12, 1);
  EXPECT_TRUE(data->GetSkinUnlocked(12));
  EXPECT_EQ(hero->_data->_skin_index, 12);
  EXPECT_EQ(CallsOf("HeroInfoDlg.RefreshUnitSkin"), std::vector<std::string>{"HeroInfoDlg.RefreshUnitSkin(1000)"});
  data->SetSkinState(12, 0);
  EXPECT_EQ(hero->_data->_skin_index, 0);
  log.Clear();  // the heroes' techniques are not in this test's tables
}

TEST_F(DataControlTest, NewUnitsFillTheEmptySlotsOfTheActiveFormation) {
  WriteTable("ZhenFa.csv",
             "id,name,effect_type,effect_value,lv_add_value,slot_info,effect_show,desc\n"
             "1,Line,0,0,0,\"0|0_1_1_0_0_0_0,0|0_1_1_0_0_0_0,0|0_1_1_0_0_0_0\",,\n");
  ASSERT_TRUE(LoadTable<GlobalZhenFa>("ZhenFa.csv"));
  DialogRecorder::Current().SetResult("ZhenXingDlg", "GetActivatedZhenXing", ZhenFaData::Load("1^1^0|5|0"));
  CloudSave::Instance()._sending_queue.clear();
  Apply({{102, "1000_3_Li_0,1_2_Wu_0,2_2_Zhao_0"}});
  EXPECT_EQ(FormationRequests(), std::vector<std::string>{R"({"id":1,"l":"1000|5|1"})"});
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "enter SendingQueue SetupZhenXing"));
  log.Clear();  // techniques missing from this test's tables; no tip template for the new heroes
}

TEST_F(DataControlTest, HeroLookupsAndTheResetOfCountersAndHeroes) {
  Apply({{101, "1000_45_Li_6,1_50_Wu_0,2_3_Zhao_0"}, {1, "5_0"}});
  data->_account._player_id = 1000;
  EXPECT_EQ(data->GetMainPlayerName(), "Li");
  EXPECT_EQ(data->FindHeroByBenMingId(1000), data->FindHeroById(1000));
  EXPECT_FALSE(data->FindHeroByLingShouBagId(-1));
  int32_t heard = 0;
  data->AddCounterChangedListener([&](int32_t, int32_t) { ++heard; });
  data->SetCounter(3, 4);
  data->OnResetModule();
  StepFrames(1);
  EXPECT_TRUE(data->GetHeros().empty());
  EXPECT_EQ(data->GetCounter(3), 0);
  data->SetCounter(3, 5);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(data->GetMainPlayerName(), "");
  log.Clear();  // the heroes' techniques are not in this test's tables
}

TEST_F(DataControlTest, TheOfflineHeroIsThePlayersOwnCharacter) {
  Destroy(GlobalMapControl::Instance()->Object());  // without a world map the hero is not placed on it
  StepFrames(1);
  data->LoadHero();
  ASSERT_EQ(data->GetHeros().size(), 1u);
  const UnitData& record = *data->GetHeros()[0]->_data;
  EXPECT_EQ(record._id, UnitData::PlayerId);
  EXPECT_EQ(record._level, 11);
  EXPECT_FALSE(record._linggens->empty());  // initialised from its character row
  log.Clear();                              // the hero's techniques are not in this test's tables
}

}  // namespace
}  // namespace brevink
