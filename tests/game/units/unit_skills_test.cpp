// The skills a unit loads from its loadouts and its enemy row, its battle copy, how it is named and
// shown, and its record as the scripts see it.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/skills/skill_data.hpp"
#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/texture.hpp"
#include "platform/script/script_host.hpp"
#include "unit_loadout_fixture.hpp"

namespace brevink {
namespace {

// The loadout names technique ids, while the state keeps one skill per distinct id and cast
// sequences of indexes into that list. 3012#3015#3012#3999 gives skills 0 and 1 and the order 0,
// 1, 0: the repeat reuses skill 0, and 3999 is left out because the unit does not know it. 5001
// from the next field follows as index 2.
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

  // Level 8 unlocks the second style entry too, hence 4 + 2.
  unit->_data->_gongfa_jichus[0]->_lv = 8;
  unit->ReloadSkill();
  EXPECT_EQ(unit->_state->_skills[0]->_jingtong_level, 4 + 2);
}

// A technique without a row is not refused: loading returns true, the skill gets an empty name and
// an error is logged.
TEST_F(UnitLoadoutTest, TechniqueWithoutRowStillLoadsOnTheBaseDefinition) {
  auto ghost = Technique("0#701^1^3333");
  EXPECT_TRUE(unit->LoadSkillData(ghost, 0, false, nullptr, nullptr));
  EXPECT_EQ(unit->_state->_skills.back()->_name, "");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Not find GongFaDataStatic for id: 3333"));
  log.Clear();
}

TEST_F(UnitLoadoutTest, EnemyTakesItsRowSkillsAndCastOrder) {
  // The row is made by hand and not looked up. Its skill field lists ids, but skill_cast_sequence
  // holds positions in that list, so 1|0|0 means Howl, then Bite twice.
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
  // A null row still clears the skills left by the previous load.
  unit->LoadSkill(Ref<EnemyDataStatic>());
  EXPECT_TRUE(unit->_state->_skills.empty());
}

TEST_F(UnitLoadoutTest, LoadoutListFallsBackToItsFirstOrANewEmptyOne) {
  // No loadout has id 5, so the first one given, id 1, becomes active. An empty list is replaced
  // by one new loadout with id 0, which keeps an active loadout in place.
  unit->SetSkillSequenceSettingList(5, {SkillSequenceSetting::Load("1^^^"), SkillSequenceSetting::Load("2^^^")});
  EXPECT_EQ(unit->_data->_active_skill_sequence_setting_id, 1);
  unit->SetSkillSequenceSettingList(5, {});
  ASSERT_EQ(unit->_data->_skill_sequence_settings.size(), 1u);
  EXPECT_EQ(unit->_data->_active_skill_sequence_setting_id, 0);

  // The update carries id 0, the id of the loadout just made, so it replaces that one instead of
  // being added. The technique has to be known before the call, since the skills are reloaded in
  // it.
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
  // Six separate textures let the pointer comparisons tell the icons apart. Element 3 takes index
  // 2 and element 100 the last, index 5. Element 0 has no place in the list, so it yields null and
  // an error.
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

TEST_F(UnitLoadoutTest, ScriptsReadTheRecordAndCallTheQueriesByName) {
  unit->_data->_gongfa_xinfas = {Technique("0#801^3^6001")};
  unit->_data->_skill_sequence_settings = {SkillSequenceSetting::Load("1^^^")};
  ScriptHost& host = engine.Service<ScriptHost>();
  host.SetGlobal("unit", unit);
  // Lua lists count from 1, so _gongfa_xinfas[1] is index 0 on the C++ side. At level 1 the realm
  // index is 0, which makes the new level 3 + 0 + 4 = 7. The loadout list is assigned as a whole,
  // with a clone as its second entry so that the first stays unchanged.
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
  // In Lua, "and" returns its second operand when the first is true, so 41 comes back only if
  // IsPlayer is true as well. The mastery type is passed by its name.
  WithScriptValue(host.Run("return unit:IsPlayer() and unit:GetGongFaJingTongValue('Jian')", "query"),
                  [](ScriptStack& stack, int index) { EXPECT_EQ(FieldCodec<int32_t>::Pull(stack, index, "v"), 41); });

  // FindGongFa hands out the unit's own record, so the level 9 set in the script is visible in C++
  // below. Both loadouts have id 1, as one is a clone of the other, and the active one found is
  // the first.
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
