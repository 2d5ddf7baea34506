// The tables of the unit views' tests, written and loaded apart from the rest of the fixture.
#include "unit_views_fixture.hpp"

#include <gtest/gtest.h>

#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/unit_table.hpp"

namespace brevink {

// Runs inside the fixture's constructor, before the managers exist. Tests rely on what is absent
// as well as on the rows: 99 must stay out of Unit.csv. The model column holds a base model
// followed by skin#model pairs, so a|5#b|7#c matches skins 5 and 7 of unit 1000.
void UnitViewsFixture::WriteAndLoadTables() {
  WriteTable("Unit.csv",
             "id,name,model,type,village,dynamic_obj,position,rotation,talk,story\n"
             "1000,Hero,a|5#b|7#c,0,0,0,,,,\n"
             "1,Spear,s,0,0,0,,,,\n"
             "2,Staff,t|5#u|bad|7#v,0,0,0,,,,\n"
             "3,Odd,w|x#y|5#z,0,0,0,,,,\n");
  WriteTable("Skin.csv", "id,unit_id,name,unlock_mat\n5,1000,Red,\n7,1000,Blue,\n");
  WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n");
  WriteTable("BenMing.csv",
             "id,name,attr_groups\n0,none,\n"
             "1000,sword,\"g1^1001:3|g2^1006:2|g3^1003:7|g4^1003:8\"\n"
             "1001,spear,\"s1^1001:3\"\n");
  // EXPECT rather than ASSERT lets the remaining tables load after one has failed, so a single run
  // reports them all.
  EXPECT_TRUE(LoadTable<GlobalUnit>("Unit.csv"));
  EXPECT_TRUE(LoadTable<GlobalSkinTable>("Skin.csv"));
  EXPECT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
  EXPECT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
  EXPECT_TRUE(Run(GlobalCharacterTable::Instance().Load()));
}

}  // namespace brevink
