// The reply actions on the heroes: unit records loaded and updated, suit slots filled and emptied, and the
// actions on one hero's side.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/player/data_control.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_state.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

using HeroActionsTest = ReplyFixture;

TEST_F(HeroActionsTest, UnitLoadsSetUpKnownHeroesInsteadOfDoublingThem) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li,1_2_Wu"}});
  ASSERT_EQ(data->GetHeros().size(), 2u);
  Handle<UnitControl> player = data->FindHeroById(1000);
  Apply({{101, "1000_5_Li,1_2,99_1_None"}});
  EXPECT_EQ(data->GetHeros().size(), 2u);
  EXPECT_EQ(data->FindHeroById(1000), player);
  EXPECT_EQ(player->_data->_level, 5);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a unit record is skipped"));  // the short record and unit 99
  log.Clear();
}

TEST_F(HeroActionsTest, UnitUpdatesAddNewHeroesAndKeepWhatRecordsDoNotCarry) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li"}});
  Handle<UnitControl> player = data->FindHeroById(1000);
  player->_data->_skin_index = 7;
  Apply({{102, "1000_4_Li,,2_1_Zhao"}});
  EXPECT_EQ(player->_data->_level, 4);
  EXPECT_EQ(player->_data->_skin_index, 7);
  ASSERT_TRUE(data->FindHeroById(2));
  EXPECT_EQ(data->_new_units.size(), 1u);
  log.Clear();
}

TEST_F(HeroActionsTest, SuitActionsFillAndEmptyTheSlotsTheyName) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li"}});
  Handle<UnitControl> hero = data->FindHeroById(1000);
  Apply({{104, "1000_1|2|3|||_4|5"}});
  using Slots = UnitState::EquipSlots;
  EXPECT_EQ(hero->_state->_equiped_i0, (Slots{1, 2, 3, -1, -1, -1}));
  EXPECT_EQ(hero->_state->_equiped_i1, (Slots{-1, -1, -1, -1, -1, -1}));  // two positions, not six
  Apply({{105, "1000_4_1#9"}, {105, "1000_-1_0#5"}, {106, "1000_0|2"}});
  EXPECT_EQ(hero->_state->_equiped_i0, (Slots{-1, 2, -1, -1, -1, -1}));
  EXPECT_EQ(hero->_state->_equiped_i1, (Slots{-1, -1, -1, -1, 9, -1}));
  log.Clear();  // the hero's techniques are not in this test's tables
}

TEST_F(HeroActionsTest, SuitSlotsPastTheSixthAreRefused) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li"}});
  DialogRecorder::Current().Clear();
  Apply({{105, "1000_6_0#5"}, {105, "1000_2"}, {106, "1000_7|9"}});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "suit slot 6 does not exist"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a suit update without its place is skipped: 1000_2"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "suit slot 9 does not exist"));
  log.Clear();
}

TEST_F(HeroActionsTest, HeroSideActionsChangeAndRefreshOnlyAHeroTheyName) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li"}});
  Handle<UnitControl> hero = data->FindHeroById(1000);
  struct Case {
    int32_t code;
    std::string value;
    std::size_t refreshes;
  };
  const Case cases[] = {
      {108, "1000_5", 1},  // basic attacks are not applied, yet the dialog refreshes once
      {49, "0", 0},       {49, "x", 0},       {48, "1000_x", 0},
      {48, "1000_3", 1},  {118, "1000_2", 0},  // the active loadout changes without a dialog refresh
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.value);
    DialogRecorder::Current().Clear();
    Apply({{c.code, c.value}});
    EXPECT_EQ(CallsOf("HeroInfoDlg.RefreshUnit").size(), c.refreshes);
  }
  EXPECT_EQ(hero->_data->_lingshou_index, 3);
  EXPECT_EQ(hero->_data->_active_skill_sequence_setting_id, 2);
  // Celestial-book heart methods: a load replaces the list, an update adds or replaces, id 0 is ignored.
  Apply({{120, "5^2|6^1"}, {119, "7^4"}, {120, "7^5|0^3||8"}});
  EXPECT_EQ(data->GetAllTianShuXinFa(), (std::vector<std::pair<int32_t, int32_t>>{{7, 5}}));
  log.Clear();  // the hero's techniques are not in this test's tables
}

}  // namespace
}  // namespace brevink
