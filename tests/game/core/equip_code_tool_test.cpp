#include "game/core/equip_code_tool.hpp"

#include <gtest/gtest.h>

#include "platform/widgets/text_input.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

class EquipCodeToolTest : public EngineFixture {
 protected:
  Handle<Tool_Manager> manager = AddFilled<Tool_Manager>(*engine.CreateObject("Tool"));
  std::string Code(eItemType type, int32_t star) {
    manager->_type = type;
    manager->_star = star;
    return manager->BuildCode();
  }
};

TEST_F(EquipCodeToolTest, CodesWriteKindStarAndPropertiesInBase62) {
  // Kind 102 is written 103; 42 is the digit g in base 62.
  EXPECT_EQ(Code(eItemType::Qiang, 3), "103^(00)(03)`(02)(0g)^3xx");
  EXPECT_EQ(Code(eItemType::Chui, 3), "102^(00)(03)`(02)(0g)^3xx");
  EXPECT_EQ(Code(eItemType::Qi, 0), "^(00)(00)`(02)(0K)^0xx");
  // No value for the hp percentage beyond five stars: 0 has no digits and is padded to one.
  EXPECT_EQ(Code(eItemType::Jian, 12), "101^(00)(012)`(02)(0)^12xx");

  manager->_pro_list = {41, 2};  // 50 × 5 + 250 = 500 = 8 × 62 + 4; kind 2 comes twice
  EXPECT_EQ(Code(eItemType::Jian, 5), "101^(00)(05)`(02)(0w)(0f)(84)(02)(0w)^5xx");
}

TEST_F(EquipCodeToolTest, PropertyValuesFollowTheStarCount) {
  struct Case {
    int32_t kind, star, value;
  };
  const Case cases[] = {
      {2, 0, 20}, {2, 5, 58}, {2, 6, 0},    {2, -1, 0},  {3, 2, 60}, {4, 0, 10}, {36, 3, 10}, {49, 1, 10},
      {7, 3, 8},  {9, 0, 2},  {41, 1, 300}, {43, 1, 40}, {44, 5, 9}, {48, 4, 4}, {1, 3, 0},   {50, 3, 0},
  };
  for (const Case& c : cases) {
    manager->_star = c.star;
    EXPECT_EQ(manager->GetProValueByType(c.kind), c.value) << c.kind << " at " << c.star;
  }
}

TEST_F(EquipCodeToolTest, APropertySwitchedOnOffAndOnIsListedOnceAtTheEnd) {
  manager->SetPro(3, true);
  manager->SetPro(5, true);
  manager->SetPro(3, true);
  EXPECT_EQ(manager->_pro_list, (std::vector<int32_t>{3, 5}));
  manager->SetPro(3, false);
  manager->SetPro(9, false);
  manager->SetPro(3, true);
  EXPECT_EQ(manager->_pro_list, (std::vector<int32_t>{5, 3}));
  EXPECT_EQ(Tool_Manager::StrPad2("7"), "07");
  EXPECT_EQ(Tool_Manager::StrPad2("abc"), "abc");
}

TEST_F(EquipCodeToolTest, AKindButtonChecksItselfAndUnchecksItsSiblings) {
  Handle<GameObject> group = engine.CreateObject("Kinds");
  std::vector<Handle<Tool_EquipType>> buttons;
  for (eItemType kind : {eItemType::Jian, eItemType::Qiang, eItemType::Chui}) {
    buttons.push_back(AddFilled<Tool_EquipType>(*engine.CreateObject("Kind", &group->Transform())));
    buttons.back()->_type = kind;
  }
  Handle<Tool_EquipPro> toggle = AddFilled<Tool_EquipPro>(*engine.CreateObject("Pro"));
  toggle->_pro = 43;

  buttons[0]->OnClicked();
  buttons[1]->OnClicked();
  EXPECT_FALSE(buttons[0]->_check->ActiveSelf());
  EXPECT_TRUE(buttons[1]->_check->ActiveSelf());
  EXPECT_FALSE(buttons[2]->_check->ActiveSelf());
  EXPECT_EQ(manager->_type, eItemType::Qiang);

  toggle->OnClicked();
  EXPECT_TRUE(toggle->_is_checked);
  EXPECT_TRUE(toggle->_check->ActiveSelf());
  EXPECT_EQ(manager->_pro_list, (std::vector<int32_t>{43}));
  toggle->SetSelected(false);  // the mark only
  EXPECT_TRUE(toggle->_is_checked);
  toggle->OnClicked();
  EXPECT_FALSE(toggle->_check->ActiveSelf());
  EXPECT_TRUE(manager->_pro_list.empty());

  Handle<GameObject> stars = engine.CreateObject("Stars");
  Handle<Tool_EquipStar> three = AddFilled<Tool_EquipStar>(*engine.CreateObject("Star", &stars->Transform()));
  three->_star = 3;
  three->OnClicked();
  EXPECT_EQ(manager->_result->Value(), "103^(00)(03)`(02)(0g)^3xx");
}

}  // namespace
}  // namespace brevink
