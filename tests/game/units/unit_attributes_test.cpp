// Enemies computed from their templates, and the unit records that must leave a unit whole: units
// without a row, unit texts, cultivation names and a unit's element.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/tables/units/unit_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/error.hpp"
#include "unit_attributes_fixture.hpp"

namespace brevink {
namespace {

// Wolf's row feeds the calculation together with the rank and level given here. Sprite's row has
// body_wuxing 100 and no extra properties, and it is made as a creep, so the second half shows
// what the boss rank and the single element change.
TEST_F(UnitAttributesTest, EnemyGetsItsTemplateRootsRankAndExtraProperties) {
  auto wolf = Enemy(9001, eUnitType::Boss, 60);
  wolf->CalcUnitState();
  const UnitState& s = *wolf->_state;
  // Level 60 lies in the band that multiplies by 5, so the root of element 4 is 60 × 5 = 300.
  EXPECT_EQ(wolf->GetLingGenValue(eLingGen::Huo), 300);
  EXPECT_EQ(s._body_wuxing, 4);
  EXPECT_EQ(s._unit_wuxing, 4);
  EXPECT_EQ(s._hp_max, 6000);  // 1000 × 6 for a boss
  EXPECT_EQ(s._damage_enhance, 30000);
  EXPECT_EQ(s._mp_max, 3000);
  EXPECT_EQ(s._base_damage, 50);
  EXPECT_EQ(s._shenfa, 50);
  EXPECT_EQ(s._shenshi, 10);
  EXPECT_EQ(s._huo_damage, 3000);
  EXPECT_EQ(s._jin_damage, 0);
  EXPECT_EQ(s._jian_damage, 10);
  EXPECT_EQ(s._huo_resist, 300 + 120);
  EXPECT_EQ(s._jin_resist, 120);
  EXPECT_EQ(s._critical_chance, 500 + 250 + 50);  // both extra properties add to the sum

  auto sprite = Enemy(9002, eUnitType::Creep, 60);
  sprite->CalcUnitState();
  for (auto type : {eLingGen::Jin, eLingGen::Mu, eLingGen::Shui, eLingGen::Huo, eLingGen::Tu})
    EXPECT_EQ(sprite->GetLingGenValue(type), 60);
  EXPECT_EQ(sprite->_state->_damage_enhance, 0);
  EXPECT_EQ(sprite->_state->_hp_max, 1000);
}

TEST_F(UnitAttributesTest, EnemyRootStrengthGrowsByBands) {
  // The factor of a band applies to the whole level, not to the part inside the band: 30 × 2.5 =
  // 75, 31 × 4 = 124, 51 × 5 = 255. The pairs sit on both sides of the limits 30, 50 and 100, so a
  // limit moved by one fails here.
  const std::pair<int32_t, int32_t> cases[] = {{30, 75}, {31, 124}, {50, 200}, {51, 255}, {100, 500}, {101, 515}};
  for (auto [level, strength] : cases) {
    auto wolf = Enemy(9001, eUnitType::Creep, level);
    wolf->CalcUnitState();
    EXPECT_EQ(wolf->GetLingGenValue(eLingGen::Huo), strength) << "level " << level;
  }
}

TEST_F(UnitAttributesTest, UnitWithoutAnyRowKeepsItsState) {
  auto ghost = Enemy(12345, eUnitType::Elite, 10);
  // 77 is set by hand, so it can tell an untouched state from one that was reset or recomputed.
  ghost->_state->_hp_max = 77;
  ghost->CalcUnitState();
  EXPECT_EQ(ghost->_state->_hp_max, 77);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "enemy not found:12345"));
  log.Clear();

  auto stranger = engine.CreateObject("hero")->AddComponent<UnitControl>();
  stranger->_data->_id = 4242;
  stranger->_state->_mp_max = 5;
  stranger->CalcUnitState();
  EXPECT_EQ(stranger->_state->_mp_max, 5);
  log.Clear();
}

// Keys name the underscore-separated fields by position. An unknown character id yields a null
// pair without raising, while a malformed number raises ParseError, so callers have to handle both
// outcomes.
TEST_F(UnitAttributesTest, UnitTextOfUnknownCharacterIsSkippedAndBadNumbersRaise) {
  const std::vector<std::string> keys = {"uid", "nm", "lv"};
  auto [data, state] = UnitData::Parse("4242_Nobody_3", keys);
  EXPECT_FALSE(data);
  EXPECT_FALSE(state);
  log.Clear();
  EXPECT_THROW(UnitData::Parse("1000_Me_x", keys), ParseError);
  EXPECT_THROW(UnitData::Parse("1000_7", {"uid", "ap"}), ParseError);  // an area without its point
  auto [placed, placed_state] = UnitData::Parse("1000_7^3", {"uid", "ap"});
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->_area_id, 7);
  EXPECT_EQ(placed->_area_point_id, 3);
  auto [hero, hero_state] = UnitData::Parse("1000_Me_12", keys);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->_level, 12);
  EXPECT_EQ(hero->_linggens->size(), 5u);
  // A level far below 1 reads the first realm's roots instead of indexing before the list.
  auto [low, low_state] = UnitData::Parse("1000_Me_-15", keys);
  ASSERT_TRUE(low);
  ASSERT_EQ(low->_linggens->size(), 5u);
  EXPECT_EQ((*low->_linggens)[0]->_value, 2);
}

// A realm spans ten levels: 20 ends realm 2 as full and 21 opens realm 3 at layer 1. Past the
// table's top level 30 the name stays at that level's and the surplus is appended, so 35 gives
// realm 3 full and +5.
TEST_F(UnitAttributesTest, CultivationNamesCountRealmAndLayerFromLevelOne) {
  WriteTable("Unit_LvUp.csv", "lv,cost_gold,cost_items\n1,10,\n29,10,\n");  // levels up to 30
  ASSERT_TRUE(LoadTable<GlobalUnitLvUpTable>("Unit_LvUp.csv"));
  // Keys stand for their texts without a localisation table.
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(0), "");
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(1), "ui_jingjie1ui_1ui_ceng");
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(20), "ui_jingjie2ui_ceng_full");
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(21), "ui_jingjie3ui_1ui_ceng");
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(35), "ui_jingjie3ui_ceng_full(+5)");
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "level is greater than max unit level."));
}

TEST_F(UnitAttributesTest, UnitElementIsHunYuanOnATieOrWithoutRoots) {
  // The largest root decides. Here the second and third share the maximum of 30, so no single
  // element wins; with 30 alone on top the result is its one-based position, 2.
  EXPECT_EQ(UnitControl::CalcUnitWuXing(10, 30, 30, 5, 0), eUnitWuXingType::HunYuan);
  EXPECT_EQ(UnitControl::CalcUnitWuXing(10, 30, 20, 5, 0), static_cast<eUnitWuXingType>(2));
  EXPECT_EQ(UnitControl::CalcUnitWuXing(0, 0, 0, 0, 0), eUnitWuXingType::HunYuan);
  EXPECT_EQ(UnitControl::CalcUnitWuXing(LingGenList{}), eUnitWuXingType::HunYuan);
}

}  // namespace
}  // namespace brevink
