/*
 * Reads a formation slot from its seven underscore-separated fields and turns its flat position
 * into a place in the 3D scene. A wrong number of fields gives no slot, while a bad field inside a
 * complete text falls back to its zero value.
 */
#include "game/player/zhenfa_slot.hpp"

#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class ZhenFaSlotTest : public EngineFixture {};

TEST_F(ZhenFaSlotTest, ReadsTheSevenFieldsOfASlotText) {
  auto slot = ZhenFaSlot::Load("300|-150_5_1_20_2_10_0");
  ASSERT_TRUE(slot);
  EXPECT_FLOAT_EQ(slot->_position.x, 300.0f);
  EXPECT_FLOAT_EQ(slot->_position.y, -150.0f);
  EXPECT_EQ(slot->_unlock_lv, 5);
  EXPECT_EQ(slot->_wuxing_type, 1);
  EXPECT_EQ(slot->_wuxing_value, 20);
  EXPECT_EQ(slot->_enhance_type, eZhenFaSlotEnhance::AddHPMax);
  EXPECT_EQ(slot->_enhance_value1, 10);
  EXPECT_EQ(slot->_enhance_value2, 0);
  // 150 flat units make one scene unit, and the flat y becomes depth: 300|-150 lands at x 2, z -1,
  // with height 0.
  auto place = slot->GetPosition3D();
  EXPECT_FLOAT_EQ(place.x, 2.0f);
  EXPECT_FLOAT_EQ(place.y, 0.0f);
  EXPECT_FLOAT_EQ(place.z, -1.0f);
}

TEST_F(ZhenFaSlotTest, BadFieldsFallBackAndAWrongFieldCountGivesNoSlot) {
  // Three coordinates are not a valid position, so it becomes zero as a whole.
  auto slot = ZhenFaSlot::Load("1|2|3_x_1_20_x_10_0");
  ASSERT_TRUE(slot);
  EXPECT_FLOAT_EQ(slot->_position.x, 0.0f);
  EXPECT_EQ(slot->_unlock_lv, 0);
  EXPECT_EQ(slot->_enhance_type, eZhenFaSlotEnhance::None);
  EXPECT_FALSE(ZhenFaSlot::Load("300|-150_5_1_20_2_10"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
