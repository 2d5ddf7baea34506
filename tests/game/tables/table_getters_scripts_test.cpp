/*
 * Runs short Lua snippets against the table getters and compares the single text each snippet
 * reports. The fixture's constructor registers the bindings; a test then writes its files, loads
 * them and only after that runs its scripts. Several results are joined with separators so that
 * one comparison covers them all. Values that may be nil go through tostring first, because
 * table.concat accepts only strings and numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/tables/items/material_tables.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/quests/story_tables.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/tables_scripts.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

class TableGettersScriptsTest : public ScriptProbe<TableFixture> {
 protected:
  // Registration comes before any table is loaded, so the getters have to read the rows at the
  // time of the call.
  TableGettersScriptsTest() { RegisterTableScripts(Host()); }
};

TEST_F(TableGettersScriptsTest, ScriptsReadTechniqueAndHeartMethodRowsThroughTheirGetters) {
  // The attr cell "1:10+5" gives type 1, and its value at 3 is 20, which is 10 plus twice 5. The
  // require cell holds three pieces, of which "bad" has no type and value.
  WriteTable("Skill.csv",
             "id,name,effect,attr,tag,texiao_lv,texiao_lingli,desc,skill_type,lvup_group,shenshi_cost_base,"
             "shenshi_cost_add,require,lingli_cost,quality\n"
             "101,sword,,1:10+5,,,,,2,,,,1:30|bad|2:5,,3\n");
  WriteTable("XinFa.csv",
             "id,name,attr,tag,texiao_lv,desc,skill_type,lvup_group,require,quality\n7001,mind,,,,,,,,4\n");
  ASSERT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
  ASSERT_TRUE(LoadTable<GlobalXinFaTable>("XinFa.csv"));

  // A technique item type finds the technique row, a heart-method type the heart-method row, each
  // with its own cells; another type finds nothing.
  EXPECT_EQ(Reported(R"(local technique = GlobalGongFaTable.SeekCommonData(701, 101)
                        local attr = technique:Attr()[1]
                        local heart = GlobalGongFaTable.SeekCommonData(801, 7001)
                        Report(table.concat({technique.name, technique:GetQuality(), technique:GetSkillType(),
                                             attr._type, attr:GetValue(3), heart.name, heart:GetQuality(),
                                             tostring(GlobalGongFaTable.SeekCommonData(1, 101))}, "/")))"),
            "sword/3/2/1/20/mind/4/nil");
  // The malformed piece of a requirement text is skipped.
  EXPECT_EQ(Reported(R"(local list = GlobalGongFaTable.GetWuXingRequire(GlobalGongFaTable.SeekData(101).require)
                        Report(#list .. "/" .. list[1].wuxing_type .. ":" .. list[1].require_value .. "/" ..
                               list[2].wuxing_type .. ":" .. list[2].require_value))"),
            "2/1:30/2:5");
  // The getter is called once with a dot on the table and once with a colon on the instance, and
  // both forms must read the id correctly. An id without a row gives 0, not nil, so the text can
  // still be joined.
  EXPECT_EQ(Reported("Report(GlobalXinFaTable.GetXinFaTypeById(7001) .. '/' .. "
                     "GlobalXinFaTable.Instance():GetXinFaTypeById(9000))"),
            "1/0");
}

TEST_F(TableGettersScriptsTest, ScriptsListPillsByIdWithTheirGains) {
  // Pill 9 stands before pill 4 in the file, so the expected "4,9" shows that the list is ordered
  // by id and not by file position.
  WriteTable("DanYao.csv",
             "danyao_id,require_lv,show_type,max_use_count,danyao_mat,add_attr\n"
             "9,10,0,3,,2^50\n"
             "4,1,0,5,,bad\n");
  ASSERT_TRUE(LoadTable<GlobalDanYaoTable>("DanYao.csv"));

  // After ordering, pills[2] is pill 9, whose "2^50" becomes type 2 with value 50. pills[1] is
  // pill 4, whose text "bad" gives nil instead of a gain filled with zeros.
  EXPECT_EQ(Reported(R"(local pills = GlobalDanYaoTable.GetAll()
                        local gain = pills[2]:AddAttr()
                        Report(pills[1].danyao_id .. "," .. pills[2].danyao_id .. "/" .. gain._type .. ":" ..
                               gain._value .. "/" .. tostring(pills[1]:AddAttr())))"),
            "4,9/2:50/nil");
}

TEST_F(TableGettersScriptsTest, ScriptsReachMaterialRowsAndTheTablesConstants) {
  WriteTable("Mat.csv",
             "type,id,name,detail,v1,v2,source,batch_use\n"
             "19,2,spirit stone,,5,7,,1\n"
             "2,19,iron ore,,,,,0\n");
  ASSERT_TRUE(LoadTable<GlobalMatTable>("Mat.csv"));

  // MakeFullId(3, 12) gives 30012, which is 3 times 10000 plus 12. It and the constants answer
  // although only the material table was loaded by this test.
  EXPECT_EQ(Reported(R"(local all = GlobalMatTable.GetAll()
                        Report(table.concat({#all, all[1].name, all[1]:V1AsInt(), all[1]:V2AsInt(), all[2].name,
                                             GlobalFaQiTable.MakeFullId(3, 12), GlobalAreaPointTable.ShenNvXiangId,
                                             GlobalAreaPointTable.TianShuId, GlobalBuyTiLiTable.AutoGenerateInterval},
                                            "/")))"),
            "2/spirit stone/5/7/iron ore/30012/1/7/480");
}

TEST_F(TableGettersScriptsTest, ScriptsGetReputationLevelsAndIntervals) {
  // The reward cell "0#100#300" sets the lower bounds of three levels, and a bound belongs to the
  // level it opens: 99 is level 1, 100 is level 2 and 300 is level 3. The value 150 lies in the
  // interval 100 to 300, while 500 is past the last bound and gives 300 for both ends.
  WriteTable("ShengWang.csv", "id,name,village_id,menpai_info,lv,reward,desc,source\n3,cloud,12,info,0#100#300,,,\n");
  WriteTable("Talk.csv", "key,Value\ngreet,hello\n");
  ASSERT_TRUE(LoadTable<GlobalShengWangTable>("ShengWang.csv"));
  ASSERT_TRUE(LoadTable<GlobalTalkTable>("Talk.csv"));

  // A value below the first bound and an id without a row both give level 1, while an unknown
  // village gives 0.
  EXPECT_EQ(Reported(R"(local t = GlobalShengWangTable
                        Report(table.concat({t.GetlvByValue(3, 99), t.GetlvByValue(3, 100), t.GetlvByValue(3, 300),
                                             t.GetlvByValue(3, -1), t.Instance():GetlvByValue(9, 500),
                                             t.GetZhenYingIdByVillageId(12), t.GetZhenYingIdByVillageId(13),
                                             t.YunHaiZhouZhenYingId, t.Instance().YunHaiZhouZhenYingId}, "/")))"),
            "1/2/3/1/1/3/0/1/1");
  // Where the table's lookup answers false, scripts get nil; otherwise the two bounds.
  EXPECT_EQ(Reported(R"(local t = GlobalShengWangTable
                        local middle, full, last = t.GetBelongInterval(3, 150), t.GetBelongInterval(3, 500),
                                                   t.GetLastInterval(3)
                        Report(table.concat({middle.lower_bound, middle.upper_bound, full.lower_bound,
                                             full.upper_bound, last.lower_bound, last.upper_bound,
                                             tostring(t.GetBelongInterval(9, 1)), tostring(t.GetLastInterval(9))},
                                            "/")))"),
            "100/300/300/300/100/300/nil/nil");
  // The unknown key must give an empty text here, since joining nil with .. would raise a script
  // error.
  EXPECT_EQ(Reported("Report(GlobalTalkTable.GetText('greet') .. '|' .. GlobalTalkTable.GetText('none') .. '|' .. "
                     "GlobalTalkTable.SeekData('greet').Value)"),
            "hello||hello");
}

}  // namespace
}  // namespace brevink
