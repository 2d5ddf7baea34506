// The tables of the unit loadout tests, written and loaded apart from the rest of the fixture.
#include "unit_loadout_fixture.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "support/technique_table.hpp"

namespace brevink {

void UnitLoadoutTest::WriteAndLoadTables() {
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
}

}  // namespace brevink
