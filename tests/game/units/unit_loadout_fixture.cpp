#include "unit_loadout_fixture.hpp"

#include <gtest/gtest.h>

#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/resources.hpp"
#include "support/recording_dialog.hpp"
#include "support/technique_table.hpp"

namespace brevink {

UnitLoadoutTest::UnitLoadoutTest() {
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

std::vector<std::string> UnitLoadoutTest::Calls(std::string_view operation) {
  std::vector<std::string> texts;
  for (const auto& call : DialogRecorder::Current().Calls())
    if (call.operation == operation) texts.push_back(call.Text());
  DialogRecorder::Current().Clear();
  return texts;
}

Ref<GongFaData> UnitLoadoutTest::Technique(std::string_view text) { return GongFaData::Load(text); }

}  // namespace brevink
