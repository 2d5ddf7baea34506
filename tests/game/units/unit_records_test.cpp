/*
 * Checks how the small unit records are read from their texts and copied. A text is split at ^
 * into fields and at # into lists, and a text of the wrong shape gives a null record instead of
 * raising. The state is filled in directly, and its clone must share no lists with it.
 */
#include "game/units/unit_records.hpp"

#include <gtest/gtest.h>

#include "game/units/unit_state.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

using UnitRecordTest = EngineFixture;

// Skill lists drop entries of 0 or below, so 711#-1#3 becomes {711, 3}. Heart slots are
// positional: -2 turns into 0 to keep 5 in slot 2, and zeros fill the list up to eight.
TEST_F(UnitRecordTest, SkillLoadoutDropsEmptySkillsAndFillsEightHeartSlots) {
  auto setting = SkillSequenceSetting::Load("2^101#102#0^711#-1#3^901#-2#5");
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->_id, 2);
  EXPECT_EQ(setting->_jichu, (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(setting->_jueji, (std::vector<int32_t>{711, 3}));
  EXPECT_EQ(setting->_xinfa, (std::vector<int32_t>{901, 0, 5, 0, 0, 0, 0, 0}));

  auto empty = SkillSequenceSetting::Load("2^^^");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->_jichu.empty());
  EXPECT_EQ(empty->_xinfa, std::vector<int32_t>(8, 0));

  auto long_list = SkillSequenceSetting::Load("1^^^1#2#3#4#5#6#7#8#-9#-10");
  ASSERT_TRUE(long_list);
  // Entries past the eighth are kept as written, negative ones included.
  EXPECT_EQ(long_list->_xinfa[8], -9);
  EXPECT_EQ(long_list->_xinfa[9], -10);
  EXPECT_FALSE(SkillSequenceSetting::Load("1^2^3"));
  EXPECT_FALSE(SkillSequenceSetting::Load(""));
}

TEST_F(UnitRecordTest, HeartSlotsOutsideTheEightAreRefused) {
  auto setting = SkillSequenceSetting::Load("1^^^4#5");
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->GetXinFaAtSlot(0, 1), 5);
  EXPECT_EQ(setting->GetXinFaAtSlot(0, 8), 0);
  EXPECT_FALSE(setting->SetXinFaAtSlot(0, 8, 9));
  EXPECT_TRUE(setting->SetXinFaAtSlot(0, 7, 9));
  EXPECT_EQ(setting->GetXinFaSlotIndex(9), 7);
  auto copy = setting->Clone();
  EXPECT_TRUE(SkillSequenceSetting::IsSame(setting, copy));
  copy->_xinfa[0] = 3;
  EXPECT_FALSE(SkillSequenceSetting::IsSame(setting, copy));
}

TEST_F(UnitRecordTest, PillsAndFortunesReadTheirTexts) {
  auto pill = UseDanYaoData::Load("7^2^9");
  ASSERT_TRUE(pill);
  EXPECT_EQ(pill->_id, 7);
  EXPECT_EQ(pill->_count, 2);
  EXPECT_FALSE(UseDanYaoData::Load("7"));
  // A number that does not parse becomes 0 here, unlike in UnitData::Parse, which raises.
  auto fortune = QiYunData::Load("x^4");
  ASSERT_TRUE(fortune);
  EXPECT_EQ(fortune->_type, 0);
  EXPECT_EQ(fortune->_value, 4);
  EXPECT_FALSE(QiYunData::Load("1^2^3"));
}

TEST_F(UnitRecordTest, StateGivesWeaponAndTotalDamage) {
  UnitState state;
  state._jin_damage = 1;
  state._mu_damage = 2;
  state._shui_damage = 3;
  state._huo_damage = 4;
  state._tu_damage = 5;
  state._qiang_damage = 100;
  // The weapon's 100 joins the five elements' 1 + 2 + 3 + 4 + 5 = 15; item type 105 adds no weapon
  // part.
  EXPECT_EQ(state.GetTotalDamage(eItemType::Qiang), 115);
  EXPECT_EQ(state.GetTotalDamage(static_cast<eItemType>(105)), 15);
  // There is no suit 2, and the lookup falls back to suit 0.
  EXPECT_EQ(&state._equiped_i(2), &state._equiped_i0);
  log.Clear();
  auto copy = state.Clone();
  copy->_hp_level_values.push_back(10);
  copy->_immune_states.push_back(eStateType::RanShao);
  EXPECT_TRUE(state._hp_level_values.empty());
  EXPECT_FALSE(state.IsImmuneToState(eStateType::RanShao));
}

}  // namespace
}  // namespace brevink
