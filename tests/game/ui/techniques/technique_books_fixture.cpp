/*
 * Writes small attribute, technique and heart-method tables into the fixture's content folder and
 * loads them, so that the book view tests read known rows. The constructor also creates the shared
 * art object and the Utils component that the views rely on. The content root has to be set before
 * the first table is loaded, and tests refer to the rows by id, so changing a value here changes
 * the texts and row counts they expect.
 */
#include "technique_books_fixture.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/ui/techniques/book_views.hpp"
#include "game/ui/techniques/skill_rows.hpp"
#include "platform/engine/resources.hpp"
#include "support/fill.hpp"
#include "support/technique_table.hpp"

namespace brevink {

TechniqueBooksTest::TechniqueBooksTest() : art(engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>()) {
  engine.Service<Resources>().SetRoot(folder.Path() / "content");
  WriteTable("GongFaAttr.csv",
             "id,key,value,is_percent\n0,Sense {0},{0},0\n1,Damage {0},{0},1\n6,HP {0},+{0},0\n101,Mana {0},{0},1\n"
             "2,Range {0},{0},0\n");
  WriteTable("Skill.csv", std::string(kSkillTableHeader) +
                              "3001,Slash,,1:5000|2:300,,6:40-3,,cut,1,0,0,0,,,1\n"
                              "3002,Stab,,1:4000,,,,stab,1,0,2,1,,,1\n"
                              "5001,Rush,,1:3000,,,,run,2,0,0,0,,,1\n"
                              "5002,Roar,,1:3000,,,,roar,9,0,0,0,,,1\n");
  // A failed load is reported here, at its source, instead of surfacing later as a missing row in
  // some view.
  EXPECT_TRUE(LoadTable<GlobalGongFaAttrTable>("GongFaAttr.csv"));
  EXPECT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
  WriteTable("XinFa.csv",
             "id,name,attr,tag,texiao_lv,desc,skill_type,lvup_group,require,quality\n6001,Calm,,calm,,,1,0,,1\n");
  EXPECT_TRUE(LoadTable<GlobalXinFaTable>("XinFa.csv"));
  engine.CreateObject("utils")->AddComponent<Utils>();
  engine.Service<SingleInstances>().Cache(art);
}

// Builds the view with its two row templates assigned by hand, because each template needs a
// filled component of its own. FillUnsetReferences comes last and supplies the references still
// unset.
Handle<BookDetailShow> TechniqueBooksTest::Detail() {
  GameObject& holder = *engine.CreateObject("book detail");
  auto view = holder.AddComponent<BookDetailShow>();
  GameObject& row = engine.CreatePrototype("row");
  AddFilled<GongFaAttrShow>(row)->_book_show = true;
  view->_attr_obj = row.Self();
  GameObject& require = engine.CreatePrototype("require");
  AddFilled<WuXingRequireShow>(require);
  view->_linggen_require_obj = require.Self();
  FillUnsetReferences(*view);
  return view;
}

}  // namespace brevink
