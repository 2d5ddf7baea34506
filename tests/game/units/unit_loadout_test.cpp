// Equipment, spirit beast, technique lists, heart-method validity, skill loading and loadouts of a unit.
#include <gtest/gtest.h>

#include "support/recording_dialog.hpp"

#include "game/battle/skills/skill_data.hpp"
#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/script/script_host.hpp"
#include "support/technique_table.hpp"

namespace brevink {
namespace {

class UnitLoadoutTest : public TableFixture {
 protected:
  UnitLoadoutTest() {
    engine.Service<Resources>().SetRoot(folder.Path() / "content");
    folder.Write("content/GongFaEffect/base.json", R"({"name": "base", "components": [{"type": "SkillDataDefine"}]})");
    WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n");
    WriteTable("BenMing.csv", "id,name,attr_groups\n0,none,\n");
    // 3012 casts in style 2 (QiangCi) with two style entries unlocked at technique levels 3 and 8.
    WriteTable("Skill.csv", std::string(kSkillTableHeader) +
                                "3012,Thrust,,3:2,,608:0-3|608:0-8,,,1,0,0,0,,,1\n"
                                "3015,Slash,,,,,,,1,0,1,0,,,1\n"
                                "5001,Rush,,,,,,,1,0,0,0,,,1\n");
    WriteTable("EnemySkill.csv",
               std::string(kSkillTableHeader) + "7001,Bite,,,,,,,1,0,0,0,,,1\n7002,Howl,,,,,,,1,0,0,0,,,1\n");
    EXPECT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
    EXPECT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
    EXPECT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
    EXPECT_TRUE(LoadTable<GlobalEnemySkillTable>("EnemySkill.csv"));
    EXPECT_TRUE(Run(GlobalCharacterTable::Instance().Load()));
    InstallRecordingDialog<EquipBag>();
    InstallRecordingDialog<ShenBaoDlg>();
    InstallRecordingDialog<HeroInfoDlg>();
    unit = engine.CreateObject("hero")->AddComponent<UnitControl>();
    unit->_data->_id = 1000;
    unit->_data->_level = 1;
    unit->_data->Init(*GlobalCharacterTable::Instance().SeekData(1000), {}, {});
  }

  std::vector<std::string> Calls(std::string_view operation) {
    std::vector<std::string> texts;
    for (const auto& call : DialogRecorder::Current().Calls())
      if (call.operation == operation) texts.push_back(call.Text());
    DialogRecorder::Current().Clear();
    return texts;
  }

  static Ref<GongFaData> Technique(std::string_view text) { return GongFaData::Load(text); }

  Handle<UnitControl> unit;
};

TEST_F(UnitLoadoutTest, EquipRefreshesTheOldEntryThenTheNewOne) {
  unit->SetEquip(0, 2, 7);
  EXPECT_EQ(Calls("RefreshEquip"), std::vector<std::string>{"EquipBag.RefreshEquip(7)"});
  unit->SetEquip(0, 2, 9);
  EXPECT_EQ(Calls("RefreshEquip"), (std::vector<std::string>{"EquipBag.RefreshEquip(7)", "EquipBag.RefreshEquip(9)"}));
  unit->SetEquip(0, 2, -1);
  EXPECT_EQ(Calls("RefreshEquip"), std::vector<std::string>{"EquipBag.RefreshEquip(9)"});
  EXPECT_EQ(unit->_state->_equiped_i0[2], -1);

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
  EXPECT_FALSE(unit->IsBagIdEquiped(-1, in_suit_0, in_suit_1));
  EXPECT_FALSE(unit->IsBagIdEquiped(13, in_suit_0, in_suit_1));
  EXPECT_EQ(in_suit_1, -1);
}

TEST_F(UnitLoadoutTest, RemovingTheSpiritBeastRefreshesItsPosition) {
  unit->SetLingShou(4);
  EXPECT_TRUE(unit->IsLingShouEquiped(4));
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
  unit->SetGongFa(Technique("0#801^4^6001"), eItemType::XinFa);
  EXPECT_EQ(unit->_data->_gongfa_xinfas.size(), 2u);
  EXPECT_EQ(first->_lv, 4);
  EXPECT_EQ(twin->_lv, 4);
  EXPECT_EQ(unit->FindGongFa(6001, eItemType::XinFa), first);
  EXPECT_FALSE(unit->HaveGongFa(6001, eItemType::GongFa));
  EXPECT_FALSE(unit->HaveGongFa(6001, eItemType::None));

  unit->SetGongFa(Technique("0#801^4^6001"), eItemType::None);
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
  unit->_data->_gongfa_xinfas = {xinfa};
  unit->RefreshXinFaValidity();
  EXPECT_EQ(xinfa->_validity, eXinFaValidity::Invalid);
  EXPECT_TRUE(Calls("GetXinFaSlot").empty());
}

TEST_F(UnitLoadoutTest, LoadoutOrdersSkillsByDistinctTechnique) {
  unit->_data->_gongfa_jichus = {Technique("0#701^5^3012"), Technique("0#701^1^3015")};
  unit->_data->_gongfa_juejis = {Technique("0#711^1^5001")};
  unit->_state->_qiangci_jingtong = 4;
  auto loadout = SkillSequenceSetting::Load("3^3012#3015#3012#3999^5001^");
  unit->SetSkillSequenceSettingList(3, {loadout});
  // The loadout recomputed the state first: its style bonus is back to 0.
  unit->_state->_qiangci_jingtong = 4;
  unit->ReloadSkill();
  const UnitState& s = *unit->_state;
  ASSERT_EQ(s._skills.size(), 3u);
  EXPECT_EQ(s._skill_cast_sequence, (std::vector<int32_t>{0, 1, 0}));
  EXPECT_EQ(s._jueji_cast_sequence, std::vector<int32_t>{2});
  EXPECT_EQ(s._skills[0]->_name, "Thrust");
  EXPECT_EQ(s._skills[0]->GetGongFaType(), 3012);
  EXPECT_EQ(s._skills[0]->_jingtong_type, eGongFaJingTongType::QiangCi);
  EXPECT_EQ(s._skills[0]->_jingtong_level, 4 + 1);  // only the entry of level 3 is unlocked at level 5
  EXPECT_EQ(s._skills[1]->_jingtong_type, eGongFaJingTongType::FeiJian);  // no style entry
  EXPECT_EQ(s._skills[1]->_jingtong_level, 0);

  unit->_data->_gongfa_jichus[0]->_lv = 8;
  unit->ReloadSkill();
  EXPECT_EQ(unit->_state->_skills[0]->_jingtong_level, 4 + 2);
}

TEST_F(UnitLoadoutTest, TechniqueWithoutRowStillLoadsOnTheBaseDefinition) {
  auto ghost = Technique("0#701^1^3333");
  EXPECT_TRUE(unit->LoadSkillData(ghost, 0, false, nullptr, nullptr));
  EXPECT_EQ(unit->_state->_skills.back()->_name, "");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Not find GongFaDataStatic for id: 3333"));
  log.Clear();
}

TEST_F(UnitLoadoutTest, EnemyTakesItsRowSkillsAndCastOrder) {
  auto row = MakeRef<EnemyDataStatic>();
  row->skill = "7001|7002";
  row->skill_cast_sequence = "1|0|0";
  unit->LoadSkill(row);
  const UnitState& s = *unit->_state;
  ASSERT_EQ(s._skills.size(), 2u);
  EXPECT_EQ(s._skills[0]->GetLevel(), 6);
  EXPECT_EQ(s._skills[1]->_name, "Howl");
  EXPECT_EQ(s._skill_cast_sequence, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_TRUE(s._jueji_cast_sequence.empty());
  unit->LoadSkill(Ref<EnemyDataStatic>());
  EXPECT_TRUE(unit->_state->_skills.empty());
}

TEST_F(UnitLoadoutTest, LoadoutListFallsBackToItsFirstOrANewEmptyOne) {
  unit->SetSkillSequenceSettingList(5, {SkillSequenceSetting::Load("1^^^"), SkillSequenceSetting::Load("2^^^")});
  EXPECT_EQ(unit->_data->_active_skill_sequence_setting_id, 1);
  unit->SetSkillSequenceSettingList(5, {});
  ASSERT_EQ(unit->_data->_skill_sequence_settings.size(), 1u);
  EXPECT_EQ(unit->_data->_active_skill_sequence_setting_id, 0);

  auto update = SkillSequenceSetting::Load("0^3015^^");
  unit->_data->_gongfa_jichus = {Technique("0#701^1^3015")};
  unit->SetSkillSequenceSetting(update);
  EXPECT_EQ(unit->_data->_skill_sequence_settings.size(), 1u);
  EXPECT_EQ(unit->_data->_skill_sequence_settings[0]->_jichu, std::vector<int32_t>{3015});
  EXPECT_EQ(unit->_state->_skills.size(), 1u);
}

TEST_F(UnitLoadoutTest, BattleCopyOwnsItsSkills) {
  unit->_data->_gongfa_jichus = {Technique("0#701^1^3015")};
  unit->SetSkillSequenceSettingList(1, {SkillSequenceSetting::Load("1^3015^^")});
  auto copy = unit->_state->Clone();
  ASSERT_EQ(copy->_skills.size(), 1u);
  copy->_skills[0]->_current_cd = 3;
  EXPECT_EQ(unit->_state->_skills[0]->_current_cd, 0);
}

TEST_F(UnitLoadoutTest, PresentationNamesAndLevels) {
  unit->_data->_name = "Me";
  EXPECT_EQ(unit->GetObjectName(true), "Unit_1000_Me");
  EXPECT_EQ(unit->GetObjectName(false), "Enemy_1000_");  // no enemy row
  // Keys stand for their texts without a localisation table.
  EXPECT_EQ(UnitControl::GetUnitLevelStr(25, true), "ui_jingjie25ui_jie");
  EXPECT_EQ(UnitControl::GetUnitLevelStr(25, false), "ui_jingjie2");
  EXPECT_TRUE(unit->IsPlayer());
  EXPECT_TRUE(unit->MaleOrFemale());
}

TEST_F(UnitLoadoutTest, IconsOfAnElementOrSkinThatHasNoneAreNull) {
  auto things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  for (int i = 0; i < 6; ++i) things->_wuxing_icons.push_back(MakeRef<Texture>(2, 2));
  engine.Service<SingleInstances>().Cache(things);
  unit->_state->_unit_wuxing = 3;
  EXPECT_EQ(unit->GetWuXingIcon().Get(), things->_wuxing_icons[2].Get());
  unit->_state->_unit_wuxing = 100;
  EXPECT_EQ(unit->GetWuXingIcon().Get(), things->_wuxing_icons[5].Get());
  unit->_state->_unit_wuxing = 0;  // never computed
  EXPECT_FALSE(unit->GetWuXingIcon());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no element icon for unit 1000 of element 0"));
  EXPECT_FALSE(unit->GetFullIcon());  // no unit table
  EXPECT_FALSE(unit->GetHeadTallIcon());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no unit row for the full icon of unit 1000"));
  log.Clear();
}

TEST_F(UnitLoadoutTest, LearnRequirementReadsRootsAndMasteries) {
  WriteTable("Skill.csv", std::string(kSkillTableHeader) +
                              "3020,Easy,,,,,,,1,0,0,0,,,1\n3021,Metal,,,,,,,1,0,0,0,1:2,,1\n"
                              "3022,Strong,,,,,,,1,0,0,0,1:3,,1\n3023,Sword,,,,,,,1,0,0,0,6:41|10:10,,1\n");
  ASSERT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
  EXPECT_TRUE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3020));
  EXPECT_TRUE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3021));   // metal root 2
  EXPECT_FALSE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3022));  // needs 3
  EXPECT_TRUE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3023));   // Jian mastery 41, roots 10
  EXPECT_FALSE(UnitControl::CheckLearnBookRequire(unit, eItemType::GongFa, 3999));  // no row
}

TEST_F(UnitLoadoutTest, ScriptsReadTheRecordAndCallTheQueriesByName) {
  unit->_data->_gongfa_xinfas = {Technique("0#801^3^6001")};
  unit->_data->_skill_sequence_settings = {SkillSequenceSetting::Load("1^^^")};
  ScriptHost& host = engine.Service<ScriptHost>();
  host.SetGlobal("unit", unit);
  host.Run(R"(
    local data = unit._data
    data._name = "Renamed"
    local xinfa = data._gongfa_xinfas[1]
    xinfa._lv = xinfa._lv + data:GetJingJieIndex() + 4
    unit._state._hp_max = unit._state._hp_max + 12
    local loadout = data._skill_sequence_settings[1]:Clone()
    loadout:SetXinFaAtSlot(0, 2, 6001)
    data._skill_sequence_settings = {data._skill_sequence_settings[1], loadout}
  )",
           "unit");
  EXPECT_EQ(unit->_data->_name, "Renamed");
  EXPECT_EQ(unit->_data->_gongfa_xinfas[0]->_lv, 7);
  EXPECT_EQ(unit->_state->_hp_max, 12);
  ASSERT_EQ(unit->_data->_skill_sequence_settings.size(), 2u);
  EXPECT_EQ(unit->_data->_skill_sequence_settings[1]->GetXinFaSlotIndex(6001), 2);
  EXPECT_EQ(unit->_data->_skill_sequence_settings[0]->GetXinFaSlotIndex(6001), -1);
  WithScriptValue(host.Run("return unit:IsPlayer() and unit:GetGongFaJingTongValue('Jian')", "query"),
                  [](ScriptStack& stack, int index) { EXPECT_EQ(FieldCodec<int32_t>::Pull(stack, index, "v"), 41); });

  WithScriptValue(host.Run(R"(
    local xinfa = unit:FindGongFa(6001, 'XinFa')
    xinfa._lv = 9
    unit._data._active_skill_sequence_setting_id = 1
    unit._data:GetActiveSkillSequenceSetting():SetXinFaAtSlot(0, 0, 6001)
    return unit:IsGongFaEquiped(xinfa)
  )",
                           "equip"),
                  [](ScriptStack& stack, int index) { EXPECT_TRUE(FieldCodec<bool>::Pull(stack, index, "v")); });
  EXPECT_FALSE(unit->IsGongFaEquiped(nullptr));
  EXPECT_EQ(unit->_data->_gongfa_xinfas[0]->_lv, 9);
  EXPECT_EQ(unit->_data->_skill_sequence_settings[0]->_xinfa[0], 6001);
}

}  // namespace
}  // namespace brevink
