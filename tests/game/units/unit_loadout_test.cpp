// What a unit wears and knows: equipment, the spirit beast, technique lists, heart-method validity and
// the requirements of learning a technique.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tables/units/gongfa_table.hpp"
#include "game/units/unit_control.hpp"
#include "support/recording_dialog.hpp"
#include "support/technique_table.hpp"
#include "unit_loadout_fixture.hpp"

namespace brevink {
namespace {

// SetEquip takes the suit, the slot and the bag id, with -1 for an empty slot. The bag entry taken
// off is refreshed first and then the one put on; an empty side gives no call, so the first
// SetEquip refreshes 7 alone and the removal 9 alone.
TEST_F(UnitLoadoutTest, EquipRefreshesTheOldEntryThenTheNewOne) {
  unit->SetEquip(0, 2, 7);
  EXPECT_EQ(Calls("RefreshEquip"), std::vector<std::string>{"EquipBag.RefreshEquip(7)"});
  unit->SetEquip(0, 2, 9);
  EXPECT_EQ(Calls("RefreshEquip"), (std::vector<std::string>{"EquipBag.RefreshEquip(7)", "EquipBag.RefreshEquip(9)"}));
  unit->SetEquip(0, 2, -1);
  EXPECT_EQ(Calls("RefreshEquip"), std::vector<std::string>{"EquipBag.RefreshEquip(9)"});
  EXPECT_EQ(unit->_state->_equiped_i0[2], -1);

  // A suit has slots 0 to 5, so -1 and 6 are the nearest slots outside. They must neither refresh
  // a dialog nor write to a suit, which the two comparisons below check.
  for (int32_t slot : {-1, 6}) {
    unit->SetEquip(0, slot, 5);
    EXPECT_TRUE(Calls("RefreshEquip").empty());
  }
  EXPECT_EQ(unit->_state->_equiped_i0, (UnitState::EquipSlots{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(unit->_state->_equiped_i1, (UnitState::EquipSlots{-1, -1, -1, -1, -1, -1}));
  log.Clear();
}

TEST_F(UnitLoadoutTest, FindsWhereABagEntryIsWorn) {
  unit->SetEquip(1, 3, 12);
  int32_t in_suit_0 = 0;
  int32_t in_suit_1 = 0;
  EXPECT_TRUE(unit->IsBagIdEquiped(12, in_suit_0, in_suit_1));
  EXPECT_EQ(in_suit_0, -1);
  EXPECT_EQ(in_suit_1, 3);
  // -1 marks an empty slot, and the suits hold many of them, so a search for -1 must not report a
  // match.
  EXPECT_FALSE(unit->IsBagIdEquiped(-1, in_suit_0, in_suit_1));
  EXPECT_FALSE(unit->IsBagIdEquiped(13, in_suit_0, in_suit_1));
  // A failed search also overwrites the outputs: in_suit_1 held 3 from the first search.
  EXPECT_EQ(in_suit_1, -1);
}

TEST_F(UnitLoadoutTest, RemovingTheSpiritBeastRefreshesItsPosition) {
  unit->SetLingShou(4);
  EXPECT_TRUE(unit->IsLingShouEquiped(4));
  // Drops what putting the beast on recorded, so that the check below sees the removal alone.
  DialogRecorder::Current().Clear();
  unit->SetLingShou(-1);
  EXPECT_EQ(Calls("RefreshLingShouShow"), std::vector<std::string>{"ShenBaoDlg.RefreshLingShouShow(4)"});
  EXPECT_FALSE(unit->IsLingShouEquiped(-1));
  EXPECT_EQ(unit->SumValueFromEquipedLingShou(eLingShouAttr::ZaoYiPercent), 0);
}

TEST_F(UnitLoadoutTest, TechniqueChangesKeepOneEntryPerIdAndIgnoreOtherMainTypes) {
  auto first = Technique("0#801^1^6001");
  auto twin = Technique("0#801^1^6001");
  unit->_data->_gongfa_xinfas = {first, twin};
  // After the # the second field is the level and the third the id. The new level 4 is copied into
  // the entries already in the list that share the id, so first and twin stay the same objects and
  // both read 4.
  unit->SetGongFa(Technique("0#801^4^6001"), eItemType::XinFa);
  EXPECT_EQ(unit->_data->_gongfa_xinfas.size(), 2u);
  EXPECT_EQ(first->_lv, 4);
  EXPECT_EQ(twin->_lv, 4);
  EXPECT_EQ(unit->FindGongFa(6001, eItemType::XinFa), first);
  EXPECT_FALSE(unit->HaveGongFa(6001, eItemType::GongFa));
  EXPECT_FALSE(unit->HaveGongFa(6001, eItemType::None));

  unit->SetGongFa(Technique("0#801^4^6001"), eItemType::None);
  // Removal takes out the first match only: twin, with the same id, stays.
  unit->RemoveGongFa(6001, eItemType::XinFa);
  EXPECT_EQ(unit->_data->_gongfa_xinfas, std::vector<Ref<GongFaData>>{twin});
  unit->RemoveGongFa(9999, eItemType::XinFa);
  EXPECT_EQ(unit->_data->_gongfa_xinfas.size(), 1u);
  log.Clear();  // heart methods without rows
}

TEST_F(UnitLoadoutTest, SpiritSenseCostIsZeroOnlyForAFreeTechnique) {
  auto free = Technique("0#701^3^3012");
  auto cheap = Technique("0#701^3^3015");
  unit->RefreshShenShiCost({free, cheap});
  EXPECT_EQ(free->_shenshi_cost_actual, 0);
  EXPECT_EQ(cheap->_shenshi_cost_raw, 1);
  EXPECT_EQ(cheap->_shenshi_cost_actual, 1);
}

TEST_F(UnitLoadoutTest, HeartMethodSlotValidity) {
  using Slot = UnitControl::XinFaSlotState;
  using Natal = UnitControl::NatalSlotUnlocks;
  struct Case {
    const char* what;
    Slot slot;
    int32_t realm_index;
    Natal natal;
    bool requirement_met;
    eXinFaValidity expected;
  };
  // The realm index is zero-based, so a slot of realm 2 needs index 1. In the natal numbers, the
  // first opens slot 1 and the third waives the requirement for id 1, while the fourth alone makes
  // slot 2 valid. Id 3 has no natal slot, so even four set numbers do not help it.
  const Case cases[] = {
      {"realm 2 slot, realm index 1, requirement held", {true, 2, false, 0}, 1, {}, true, eXinFaValidity::Valid},
      {"realm 2 slot, realm index 1, requirement not held", {true, 2, false, 0}, 1, {}, false, eXinFaValidity::Invalid},
      {"realm 2 slot, realm index 0", {true, 2, false, 0}, 0, {}, true, eXinFaValidity::Invalid},
      {"natal slot 2 without requirement", {false, 0, true, 2}, 0, {0, 0, 0, 1}, false, eXinFaValidity::Valid},
      {"natal slot 1 opened, requirement not held",
       {false, 0, true, 1},
       0,
       {1, 0, 0, 0},
       false,
       eXinFaValidity::Invalid},
      {"natal slot 1 not opened", {false, 0, true, 1}, 0, {0, 1, 0, 1}, true, eXinFaValidity::Invalid},
      {"natal slot of another id", {false, 0, true, 3}, 0, {1, 1, 1, 1}, true, eXinFaValidity::Invalid},
      {"neither flag", {false, 0, false, 0}, 5, {1, 1, 1, 1}, true, eXinFaValidity::Invalid},
      {"realm slot with the natal waiver", {true, 1, true, 1}, 0, {0, 0, 1, 0}, false, eXinFaValidity::Valid},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnitControl::XinFaSlotValidity(c.slot, c.realm_index, c.natal, c.requirement_met), c.expected) << c.what;
}

TEST_F(UnitLoadoutTest, HeartMethodOutsideTheActiveLoadoutIsInvalid) {
  auto xinfa = Technique("0#801^1^6001");
  // The method is known to the unit but placed in no loadout slot. It is marked invalid without
  // the dialog being asked for its slot.
  unit->_data->_gongfa_xinfas = {xinfa};
  unit->RefreshXinFaValidity();
  EXPECT_EQ(xinfa->_validity, eXinFaValidity::Invalid);
  EXPECT_TRUE(Calls("GetXinFaSlot").empty());
}

TEST_F(UnitLoadoutTest, LearnRequirementReadsRootsAndMasteries) {
  // The fixture's technique rows have empty requirement fields, so this test writes its own
  // Skill.csv and loads the table again.
  WriteTable("Skill.csv", std::string(kSkillTableHeader) +
                              "3020,Easy,,,,,,,1,0,0,0,,,1\n3021,Metal,,,,,,,1,0,0,0,1:2,,1\n"
                              "3022,Strong,,,,,,,1,0,0,0,1:3,,1\n3023,Sword,,,,,,,1,0,0,0,6:41|10:10,,1\n");
  ASSERT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
  EXPECT_TRUE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3020));
  // Equality is enough: root 2 meets 1:2 here, and mastery 41 meets 6:41 below.
  EXPECT_TRUE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3021));   // metal root 2
  EXPECT_FALSE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3022));  // needs 3
  EXPECT_TRUE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3023));   // Jian mastery 41, roots 10
  EXPECT_FALSE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3999));  // no row
}

}  // namespace
}  // namespace brevink
