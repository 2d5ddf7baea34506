/*
 * Sets up the skill detail view so that a test needs only one call to show a technique and can
 * then read the labels and rows. The constructor works in a fixed order: texts and tables are
 * written and loaded, then the templates for rows, tags and requirements are given to the view,
 * and last a hero gets round damage values. The expected numbers in the tests follow from these
 * tables and values.
 */
#include "skill_detail_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/core/wrapper.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/techniques/skill_detail_show.hpp"
#include "game/ui/techniques/skill_rows.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_state.hpp"
#include "platform/engine/resources.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/fill.hpp"
#include "support/technique_table.hpp"

namespace brevink {

SkillDetailTest::SkillDetailTest() : lingli(MakeRef<IntWrapper>()) {
  // This infusion level is shared by every Show call.
  lingli->SetValue(1);
  engine.Service<Resources>().SetRoot(folder.Path() / "content");
  // Just a few keys get a text. The tests count on a key without one showing as itself, as in
  // "Effect ui_0".
  folder.Write("Localization.csv",
               "KEY,English\nui_skill_lingli_guanzhu,Infusion {0}\nui_skill_cool_down,CD {0}\nui_jingjie3,Golden Core\n"
               "ui_fahuidu,Effect {0}\nui_1,one\nui_cheng,fold\nui_need_gongfa_lv,  needs level {0}\n");
  LocalizationService::Current().SetTable(std::make_shared<Localization>(folder.Path() / "Localization.csv"));
  // With is_percent set, values are in ten-thousandths: 5000 of attribute 1 is drawn as 50%.
  // Without it the number is drawn as it is.
  WriteTable("GongFaAttr.csv",
             "id,key,value,is_percent\n0,Sense,{0},0\n1,Damage {0},{0},1\n6,HP {0},+{0},0\n637,Metal {0},{0},1\n"
             "101,Mana,{0},1\n98,Action,{0},0\n99,Cast,{0},0\n");
  WriteTable("GongFaTag.csv", "id,key\n10,Single\n11,Pierce\n12,Area\n13,Multi\n14,Near\n15,Fly\n16,Sky\n");
  // 3001 has damage, a mana cost, an action time, seven tags and an effect that opens at level 3.
  // 4001 is a passive with one attribute, and 5001 has damage but no cost or action time.
  WriteTable("Skill.csv", std::string(kSkillTableHeader) +
                              "3001,Slash,,1:5000|101:2000|98:150,10:0|11:0|12:0|13:0|14:0|15:0|16:0,1:1000-3,,"
                              "cut,1,0,0,0,,,1\n"
                              "4001,Guard,,6:100,,,,calm,0,0,0,0,,,1\n"
                              "5001,Rush,none,1:3000,,,,run,2,0,0,0,,,1\n");
  EXPECT_TRUE(LoadTable<GlobalGongFaAttrTable>("GongFaAttr.csv"));
  EXPECT_TRUE(LoadTable<GlobalGongFaTagTable>("GongFaTag.csv"));
  EXPECT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
  engine.CreateObject("utils")->AddComponent<Utils>();

  GameObject& holder = *engine.CreateObject("detail");
  view = holder.AddComponent<SkillDetailShow>();
  view->_attr_obj_key_value = RowTemplate("key value row", true);
  view->_attr_obj_single_line = RowTemplate("single line row", false);
  GameObject& tag = engine.CreatePrototype("tag");
  AddFilled<GongFaTagShow>(tag);
  view->_tag_obj = tag.Self();
  GameObject& require = engine.CreatePrototype("require");
  AddFilled<WuXingRequireShow>(require);
  view->_linggen_require_obj = require.Self();
  view->_lingli_lv_fill = engine.CreateObject("fill", &holder.Transform())->AddComponent<TextureWidget>();
  // Runs after the assignments above, because it fills only the references still unset.
  FillUnsetReferences(*view);

  unit = engine.CreateObject("hero")->AddComponent<UnitControl>();
  UnitState& s = *unit->_state;
  // With 3001 these give 50% of 1000 = 500 and 12.5% of 2000 = 250.
  s._total_damage = 1000;
  s._jin_damage = 2000;
  s._jin_damage_fahui = 1250;
  s._mu_damage_fahui = 0;
  // In ten-thousandths, so 90%. Added to the 20% cost of 3001 it passes 100%.
  s._adjust_pugong_lingli_guanzhu = 9000;
}

// The labels and pips are children of the row, so they belong to the template. Without with_value
// the _value label stays unset, and the row has to write the value into its key label.
Handle<GameObject> SkillDetailTest::RowTemplate(std::string name, bool with_value) {
  GameObject& row = engine.CreatePrototype(std::move(name));
  auto show = row.AddComponent<GongFaAttrShow>();
  show->_key = engine.CreatePrototype("key", &row.Transform()).AddComponent<Label>();
  if (with_value) show->_value = engine.CreatePrototype("value", &row.Transform()).AddComponent<Label>();
  show->_shenshi_p = HandleTo(&engine.CreatePrototype("pips", &row.Transform()).Transform());
  show->_shenshi_obj = engine.CreatePrototype("pip", &row.Transform()).Self();
  return row.Self();
}

// Loads a new record on each call. The unit may be an empty handle, in which case the view shows
// plain values.
void SkillDetailTest::Show(std::string_view technique, Handle<UnitControl> shown_unit) {
  view->Setup(std::move(shown_unit), GongFaData::Load(technique), lingli);
  StepFrames(1);  // the previous rows go at the end of the frame
}

}  // namespace brevink
