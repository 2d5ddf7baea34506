/*
 * Adds achievement, treasure and talisman tables to the quest scene by writing each as CSV into
 * the test's content folder and then loading it, so that the progression tests have fixed numbers
 * to calculate with.
 */
#include "progression_tables_fixture.hpp"

#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/progression/achievement_table.hpp"

namespace brevink {

ProgressionTest::ProgressionTest() {
  Tables("1,1,Any,,,,1,,,,,5,0,,,,,,,,0\n", "");
  folder.Write("content/GlobalTables/Achievement.csv",
               "id,name,detail,progress_type,data,award,show_type,group_id\n"
               "1,Hunter,Slay {0},0,10|50|100,1^1^0^1|1^1^0^2|1^1^0^3,1,1\n"
               "2,Hidden,Secret,0,5,,0,1\n");
  folder.Write("content/GlobalTables/ShenBao.csv",
               "id,name,lvup_tip,cost,exp,desc,effect_desc,effect_data_base,effect_data_add,use_type\n"
               "1,Statue,,,100|300|600,,,15,5,0\n"
               "6,Lamp,,,100,,,2,1,0\n");
  folder.Write("content/GlobalTables/FuLu.csv",
               "id,name,icon,attr,category,daily_limit,item,reward_scale,sw_add,state,achieve_add\n"
               "206,Study,,,2,100,,60^1^High^a|30^2^Mid^b|0^3^Low^c,,0,\n");
  Load<GlobalAchievementTable>("Achievement.csv");
  Load<GlobalShenBaoTable>("ShenBao.csv");
  Load<GlobalFuLuTable>("FuLu.csv");
}

}  // namespace brevink
