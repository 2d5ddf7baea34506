/*
 * Runs short Lua snippets against the registered table bindings and checks that they see the same
 * rows as C++ does. Each test writes CSV tables, loads them into the global instances and hands a
 * script to Reported, which gives back the text the script passed to Report. Values are joined
 * with slashes, so one comparison covers fields, lists, enums and a missing row.
 */
#include "game/tables/tables_scripts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/tables/quests/quest_table.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/character_table.hpp"
#include "platform/script/script_host.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

class TableScriptsTest : public ScriptProbe<TableFixture> {
 protected:
  // The bindings go in from the constructor, so they are in place before a test body runs its
  // first script.
  TableScriptsTest() { RegisterTableScripts(Host()); }
};

TEST_F(TableScriptsTest, ScriptsLookUpQuestRowsByTheTableOrItsInstance) {
  // Every column the quest row names must be in the header; the cells left out stay empty.
  WriteTable("Quest.csv",
             "id,name,kill_enemy_type,is_main,unit_id,desc,desc_valid,desc_complete,complete_type,talk_after_get,"
             "talk_after_full,talk_after_complete,quest_type,award,valid_story,valid_track,inprogress_story,"
             "inprogress_track,full_progress_story,full_progress_track,hide_in_list\n"
             "7,hunt,3|5,1,,,,,,,,,,,,,,,,,\n");
  ASSERT_TRUE(LoadTable<GlobalQuest>("Quest.csv"));
  // Row 7 is reached through the instance with a colon, row 8 through the bare table with a dot.
  // The raw cell keeps its bar, 3|5, while GetKillEnemyList yields two numbers that join to 3,5.
  // There is no row 8, so that lookup gives nil.
  EXPECT_EQ(Reported(R"(local quest = GlobalQuest.Instance():SeekData(7)
                        Report(quest.name .. "/" .. quest.kill_enemy_type .. "/" ..
                               table.concat(quest:GetKillEnemyList(), ",") .. "/" .. tostring(quest.is_main) ..
                               "/" .. tostring(GlobalQuest.SeekData(8))))"),
            "hunt/3|5/3,5/true/nil");
}

TEST_F(TableScriptsTest, ScriptsReadATemplatesWeaponRootsAndElement) {
  WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n");
  WriteTable("BenMing.csv", "id,name,attr_groups\n0,none,\n1000,sword,\n");
  ASSERT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
  ASSERT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
  ASSERT_TRUE(Run(GlobalCharacterTable::Instance().Load()));
  Ref<CharacterDataStatic> player = GlobalCharacterTable::Instance().SeekData(CharacterDataStatic::MainPlayerId);
  // Lua lists start at 1, so roots[1] in the script matches GetBasicLingGen()[0] here. The weapon
  // type reaches the script as a plain number, 101.
  const std::string expected = "101/" + std::to_string(player->GetBasicLingGen().size()) + "/" +
                               std::to_string(player->GetBasicLingGen()[0]->_value) + "/" +
                               std::to_string(player->lg.size()) + "/" +
                               std::to_string(static_cast<int>(player->GetWuXingType()));
  EXPECT_EQ(Reported(R"(local player = GlobalCharacterTable.Instance():SeekData(1000)
                        local roots = player:GetBasicLingGen()
                        Report(player.weapon_type .. "/" .. #roots .. "/" .. roots[1]._value .. "/" .. #player.lg ..
                               "/" .. player:GetWuXingType()))"),
            expected);
}

}  // namespace
}  // namespace brevink
