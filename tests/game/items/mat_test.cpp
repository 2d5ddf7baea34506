/*
 * Covers material grades, level colours and the parsing and formatting of talisman effects on an
 * engine fixture that loads no tables. Grades therefore come from the kind, level or id, or from
 * the fallback for a missing row. Effect texts are first parsed into properties and then
 * described, and the description drops whatever it cannot look up.
 */
#include "game/items/mat.hpp"

#include <gtest/gtest.h>

#include "game/items/fulu_property.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

using MatTest = EngineFixture;

TEST_F(MatTest, GradeOfUnitLevelUpMaterialsFollowsTheIdRanges) {
  // Pairs of id and expected grade. The grade does not rise steadily with the id: 5 gives 5 but 6
  // gives 4, and 50 gives 5 but 51 gives 4, so a new range needs checks at both its ends.
  const int grades[][2] = {{102, 2}, {103, 3}, {150, 1}, {200, 1}, {5, 5},  {6, 4},  {11, 3},   {16, 4},
                           {21, 5},  {30, 4},  {41, 5},  {50, 5},  {80, 2}, {51, 4}, {1050, 6}, {1101, 4}};
  for (auto [id, grade] : grades) EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::MatUnitLvUp, 0, id, 1)), grade) << id;
}

TEST_F(MatTest, GradeOfCurrenciesAndEssences) {
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::XianYuan, 0, 0, 1)), 5);
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::TianJing, 0, 0, 1)), 5);
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::LingShi, 0, 0, 1)), 2);
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::FaQiUp, 0, 8, 1)), 2);
  // An essence's level is its grade, and its background colour follows from that grade.
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::ZhenYuan, 4, 101, 1)), 4);
  EXPECT_FLOAT_EQ(Mat(eItemType::ZhenYuan, 4, 101, 1).GetBgColor().r, 219.0f / 255.0f);
}

TEST_F(MatTest, GradeOfAMissingRowOrRecordFallsBack) {
  // Without a row a refining material gets grade 1, which differs from the 0 given for a row whose
  // cell cannot be read.
  EXPECT_EQ(Mat::GetMatGrade(MakeRef<Mat>(eItemType::LianQiMat, 0, 101, 1)), 1);
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::DanYao, 0, 3, 1)), 3);
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::GongFaCanJuan, 0, 42, 1)), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "gongfa not found:42"));
  log.Clear();
}

TEST(MatColours, LevelBands) {
  EXPECT_FLOAT_EQ(Mat::GetColor(20).g, 0.9f);
  EXPECT_FLOAT_EQ(Mat::GetColor(39).b, 0.9f);
  // 19 and 40 lie just outside the coloured levels 20 and 39 and get the default.
  for (int level : {19, 40, 0}) EXPECT_FLOAT_EQ(Mat::GetColor(level).r, 0.5f) << level;
}

TEST(FuLuPropertyText, KindLevelAndOptionalTarget) {
  Ref<FuLuProperty> two = FuLuProperty::Load("3:2");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->_type, eFuLuPropertyType::AddMaxMp);
  EXPECT_EQ(two->_level, 2);
  // Two fields are enough; the target then defaults to the player's side.
  EXPECT_EQ(two->_target, eBattleMapStateTarget::PlayerSideAll);
  EXPECT_EQ(FuLuProperty::Load("3:2:1")->_target, eBattleMapStateTarget::EnemySideAll);
  // An unreadable number becomes 0 and the property is still created; only a wrong field count
  // yields null.
  EXPECT_EQ(FuLuProperty::Load("x:2")->_type, static_cast<eFuLuPropertyType>(0));
  EXPECT_EQ(FuLuProperty::Load("2-3:4")->_type, static_cast<eFuLuPropertyType>(0));
  EXPECT_EQ(FuLuProperty::Load(" 5 :+4")->_level, 4);
  // The empty middle part still counts as a field, so the level is 0 and does not move up to 2.
  EXPECT_EQ(FuLuProperty::Load("999::2")->_level, 0);
  for (const char* bad : {"", "3", "1:2:3:4", "::::"}) EXPECT_FALSE(FuLuProperty::Load(bad)) << bad;
  EXPECT_FALSE(FuLuProperty::Load(static_cast<const std::string*>(nullptr)));
}

TEST(FuLuPropertyText, ValuesByValueType) {
  // 1234 is divided by 100 and cut to one decimal, 12.3; a zero decimal disappears, as 1200 gives
  // "12".
  EXPECT_EQ(FuLuProperty::GetValueStr(1234, ePropertyValueType::Percent, "+{0}%"), "+12.3%");
  EXPECT_EQ(FuLuProperty::GetValueStr(1200, ePropertyValueType::Fixed100, "{0}"), "12");
  EXPECT_EQ(FuLuProperty::GetValueStr(1250, ePropertyValueType::Fixed100, "{0}s"), "12.5s");
  EXPECT_EQ(FuLuProperty::GetValueStr(7, ePropertyValueType::Integer, "x{0}"), "x7");
  // An unknown value type prints the raw number, sign included.
  EXPECT_EQ(FuLuProperty::GetValueStr(-40, static_cast<ePropertyValueType>(9), "{0}"), "-40");
}

TEST_F(MatTest, TalismanDescriptionsLeaveOutWhatHasNoRow) {
  EXPECT_EQ(FuLuProperty::GetDescription(Ref<FuLuProperty>()), "");
  // Null entries are skipped just like effects without a row.
  std::vector<Ref<FuLuProperty>> properties = {FuLuProperty::Load("2:1"), nullptr, FuLuProperty::Load("3:1")};
  EXPECT_EQ(FuLuProperty::GetDescription(properties), "");
}

}  // namespace
}  // namespace brevink
