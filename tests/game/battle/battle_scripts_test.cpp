/*
 * Checks battle code as a script sees it: a test builds native components, runs a Lua chunk
 * through Reported and compares the text the chunk hands to Report. Host functions such as Group
 * return a captured handle, so script writes land on the object that C++ reads afterwards. Tables
 * are written as CSV and loaded before the chunk runs, because the expected values are worked out
 * from their rows.
 */
#include "game/battle/battle_scripts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/tables_scripts.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/script/script_host.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

class BattleScriptsTest : public ScriptProbe<TableFixture> {
 protected:
  BattleScriptsTest() { RegisterBattleScripts(Host()); }
};

// With no manager in the engine, Instance gives the script nil rather than an error; adding the
// component is enough for the next call to find it.
TEST_F(BattleScriptsTest, TheManagerIsNoneUntilTheSceneHasOne) {
  EXPECT_EQ(Reported("Report(tostring(BattleManager.Instance()))"), "nil");
  Handle<BattleManager> battle = engine.CreateObject("battle")->AddComponent<BattleManager>();
  battle->_max_speed_up = 3;
  EXPECT_EQ(Reported("Report(tostring(BattleManager.Instance()._max_speed_up))"), "3");
}

TEST_F(BattleScriptsTest, AGroupsOwnAndScriptSetExtraMapStatesComeBackValuedByTheirTalismanRows) {
  // Health cap: 1000 at level 1, 500 more a level.
  WriteTable("FuLuProperty.csv",
             "type,is_battle_map_state,title,value,value_type,base_value,add_value\n"
             "2,1,hp,+{0},1,1000,500\n");
  ASSERT_TRUE(LoadTable<GlobalFuLuPropertyTable>("FuLuProperty.csv"));
  Handle<EnemyGroupDefine> group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
  group->_battle_map_states = {{eBattleMapStateType::AddHpMax, eBattleMapStateTarget::PlayerSideAll, 3, 20}};
  Host().Function("Group", [group] { return group; });
  // The group's own level 3 state is worth 1000 + (3 − 1) × 500 = 2000, the scripted level 1 state
  // 1000, and own states come first. math.floor makes the duration print as a whole number; the
  // part after the slash shows that a nil group yields an empty list.
  EXPECT_EQ(Reported(R"(Group():SetExtraBattleMapStates({{_type = "AddHpMax", _level = 1, _duration = 5}})
                        local parts = {}
                        for _, state in ipairs(BattleManager.CollectBattleMapStateFromEnemy(Group())) do
                          parts[#parts + 1] = state._type .. ":" .. state._level .. ":" .. state._value .. ":" ..
                                              math.floor(state._duration)
                        end
                        Report(table.concat(parts, ",") .. "/" ..
                               #BattleManager.CollectBattleMapStateFromEnemy(nil)))"),
            "2:3:2000:20,2:1:1000:5/0");
}

TEST_F(BattleScriptsTest, TheDungeonDialogGivesAGroupTheChosenLevelRowAndItsOwningDungeon) {
  RegisterTableScripts(Host());
  WriteTable("FuBen.csv",
             "chest_id,fuben_id,level,reward,cost,title,tip,unlock,pre_quest_id,priority\n"
             "502,50,30,,5,hard,,0,0,0\n"
             "501,50,10,,5,easy,,3,0,0\n"
             "601,60,10,,5,other,,0,0,0\n");
  ASSERT_TRUE(LoadTable<GlobalFuBenTable>("FuBen.csv"));
  Handle<EnemyGroupDefine> group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
  Handle<FuBenDefine> dungeon = engine.CreateObject("dungeon")->AddComponent<FuBenDefine>();
  Host().Function("Group", [group] { return group; });
  Host().Function("Dungeon", [dungeon] { return dungeon; });
  // Row 502 is stored before 501, yet levels[1] is the easy row, so file order is not kept. Row
  // 601 belongs to dungeon 60 and is left out, which makes the count 2.
  EXPECT_EQ(Reported(R"(local levels = GlobalFuBenTable.Instance():GetDataByFuBenId(50)
                        Group():SetFuBenLevel(levels[2])
                        Group()._belong_fuben = Dungeon()
                        Report(#levels .. ":" .. levels[1].title .. ":" .. levels[2].chest_id))"),
            "2:easy:502");
  // Ends the test if the script set no row, since the next line dereferences it.
  ASSERT_TRUE(group->GetFuBenLevel());
  EXPECT_EQ(group->GetFuBenLevel()->chest_id, 502);
  EXPECT_EQ(group->_belong_fuben, dungeon);
}

}  // namespace
}  // namespace brevink
