// The tables of the unit attribute tests, written and loaded apart from the rest of the fixture.
#include "unit_attributes_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "support/technique_table.hpp"

namespace brevink {
namespace {

// The header ends in a line break so that rows can be appended to it directly. Rows must keep its
// column order: in Wolf's row the seventh field, 4, is body_wuxing and the twelfth, 42:250|42:50,
// is extra_property.
constexpr std::string_view kEnemyHeader =
    "id,name,model,type,skill,skill_cast_sequence,body_wuxing,linggen,gongfa_xiuwei,tipo,qigan,extra_property,"
    "force_lv\n";

}  // namespace

// The files are written first and loaded after. The tests expect exact results computed from these
// rows, so a changed value here changes the numbers they assert.
void UnitAttributesTest::WriteAndLoadTables() {
  WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n");
  WriteTable("BenMing.csv", "id,name,attr_groups\n0,none,\n");
  WriteTable("Skill.csv", std::string(kSkillTableHeader) +
                              "3001,Cut,,,,,,,1,0,0,0,,,1\n4001,Calm,,,,,,,0,0,0,0,,,1\n5001,Rush,,,,,,,1,0,0,0,,,1\n");
  // Two heart methods of metal; a level-2 Hp growth of 50 per level at quality 1.
  WriteTable("XinFa.csv",
             "id,name,attr,tag,texiao_lv,desc,skill_type,lvup_group,require,quality\n"
             "6001,A,1,,,,1,0,,1\n6002,B,1,,,,1,0,,1\n");
  WriteTable("XinFaAttr.csv", "id,key,value,is_percent,base_value,plus_value\n1,hp,,0,50,0\n");
  // Pill 7 asks for level 1 and carries 30, pill 8 asks for level 5 and carries 1000; amounts this
  // far apart show in a sum which of the two was counted.
  WriteTable("DanYao.csv",
             "danyao_id,require_lv,show_type,max_use_count,danyao_mat,add_attr\n7,1,0,9,,1^30\n8,5,0,9,,1^1000\n");
  WriteTable("Enemy.csv", std::string(kEnemyHeader) +
                              "9001,Wolf,,0,,,4,0-0-0-0-0,10-0-0,1000|0|0,50|0|0,42:250|42:50,0\n"
                              "9002,Sprite,,0,,,100,0-0-0-0-0,10-0-0,1000|0|0,50|0|0,,0\n");
  // EXPECT rather than ASSERT lets the later loads run after one has failed, so a single run
  // reports each broken table.
  EXPECT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
  EXPECT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
  EXPECT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
  EXPECT_TRUE(LoadTable<GlobalXinFaTable>("XinFa.csv"));
  EXPECT_TRUE(LoadTable<GlobalXinFaAttrTable>("XinFaAttr.csv"));
  EXPECT_TRUE(LoadTable<GlobalDanYaoTable>("DanYao.csv"));
  EXPECT_TRUE(LoadTable<GlobalEnemyTable>("Enemy.csv"));
  EXPECT_TRUE(Run(GlobalCharacterTable::Instance().Load()));
}

}  // namespace brevink
