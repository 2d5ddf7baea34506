// The sample world's battle content holds together: every skill the tables name has an authored
// effect that aims somewhere, every enemy group spawns enemies the tables know, and the timed states
// come to an end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/battle/enemy_group_define.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_data.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"

namespace brevink {
namespace {

class SampleBattleContentTest : public TableFixture {
 protected:
  SampleBattleContentTest() {
    engine.App().SetFolders(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content", folder.Path() / "user");
    engine.Service<Resources>().SetRoot(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content");
    EXPECT_TRUE(Run(manager->Load(), 5000));
    log.Clear();  // tables that other parts of the sample provide may be missing
  }

  /// The skill of an authored effect; null when the template or its component is missing.
  const SkillData* Skill(const std::string& path) {
    Handle<GameObject> prototype = engine.Service<Resources>().LoadTemplate(path);
    Handle<SkillDataDefine> define = prototype ? prototype->GetComponent<SkillDataDefine>() : nullptr;
    return define ? &define->_skill : nullptr;
  }

  /// Whether the skill's timeline names whom it aims at, once set up as a battle sets it up.
  static bool Aims(const SkillData& skill) {
    Ref<SkillData> copy = skill.Clone();
    if (!copy->_timeLine) return false;
    copy->_timeLine->Init(*copy, false, 0);
    return copy->_timeLine->MainAction() != nullptr;
  }
};

TEST_F(SampleBattleContentTest, EverySkillOfTheTablesHasAnEffectThatAims) {
  ASSERT_TRUE(Skill("GongFaEffect/base"));
  EXPECT_TRUE(Aims(*Skill("GongFaEffect/base")));
  for (auto [id, row] : GlobalGongFaTable::Instance().Rows()) {
    if (row->effect == "base") continue;  // passives cast nothing of their own
    const SkillData* skill = Skill("GongFaEffect/" + row->effect);
    ASSERT_TRUE(skill) << id << " " << row->effect;
    EXPECT_TRUE(Aims(*skill)) << id;
  }
  for (auto [id, row] : GlobalEnemySkillTable::Instance().Rows()) {
    const SkillData* skill = Skill("EnemySkill/" + row->effect);
    ASSERT_TRUE(skill) << id << " " << row->effect;
    EXPECT_TRUE(Aims(*skill)) << id;
  }
  EXPECT_EQ(Skill("GongFaEffect/sword_rain")->_type, eSkillMainType::Anger);
  EXPECT_EQ(log.Errors(), "");
}

TEST_F(SampleBattleContentTest, EveryEnemyOfEveryGroupIsKnownToTheEnemyTable) {
  for (const char* path : {"EnemyGroup/Wolves", "EnemyGroup/WolfDen"}) {
    Handle<GameObject> prototype = engine.Service<Resources>().LoadTemplate(path);
    ASSERT_TRUE(prototype) << path << log.Errors();
    Handle<EnemyGroupDefine> group = prototype->GetComponent<EnemyGroupDefine>();
    ASSERT_TRUE(group) << path;
    EXPECT_TRUE(engine.Service<Resources>().LoadTemplate("BattleMap/" + std::to_string(group->_battle_ground_index)));
    int enemies = 0;
    for (const auto& segment : group->_enemy_segments) {
      for (const auto& wave : segment->_waves) {
        for (const auto& enemy : wave->_enemys) {
          Handle<GameObject> unit = enemy->GetEnemyObj();
          ASSERT_TRUE(unit) << path;
          Handle<UnitControl> control = unit->GetComponent<UnitControl>();
          ASSERT_TRUE(control && control->_data) << unit->Name();
          EXPECT_TRUE(GlobalEnemyTable::Instance().SeekData(control->_data->_id)) << unit->Name();
          // The template says the unit is no hero; the attribute computation reads the enemy row then.
          EXPECT_NE(control->_data->_unit_type, eUnitType::Human) << unit->Name();
          ++enemies;
        }
      }
    }
    EXPECT_GT(enemies, 0) << path;
  }
}

TEST_F(SampleBattleContentTest, StatesThatTickLoseUsesAndMarksDoNotTick) {
  for (auto [id, row] : GlobalStateTable::Instance().Rows()) {
    if (row->interval > 0 && !row->is_auto_charge) {
      EXPECT_NE(row->use_time_reduce_mode, eStateUseTimeReduceMode::Zero) << row->name << " never ends";
      EXPECT_GT(row->default_use_times, 0) << row->name;
    }
  }
  for (eStateType mark : {eStateType::HuiXiang, eStateType::JinZhan}) {
    ASSERT_TRUE(GlobalStateTable::Instance().SeekData(mark));
    EXPECT_EQ(GlobalStateTable::Instance().SeekData(mark)->interval, 0) << static_cast<int>(mark);
  }
  for (eStateType recover : {eStateType::HpRecover, eStateType::MpRecover}) {
    ASSERT_TRUE(GlobalStateTable::Instance().SeekData(recover));
    EXPECT_GT(GlobalStateTable::Instance().SeekData(recover)->interval, 0);
    EXPECT_EQ(GlobalStateTable::Instance().SeekData(recover)->max_use_times, 99999);
  }
}

}  // namespace
}  // namespace brevink
