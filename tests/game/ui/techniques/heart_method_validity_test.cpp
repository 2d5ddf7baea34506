// The heart-method validity check that reads a loadout slot's lock fields, and how a learned slot
// draws its grade.
#include <gtest/gtest.h>

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "support/recording_dialog.hpp"
#pragma clang diagnostic pop

#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "game/items/item_base.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/ui/techniques/gongfa_slots.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_records.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

// The validity check reads the loadout slot through the hero dialog.
class HeartMethodSlotValidityTest : public TableFixture {
 protected:
  // Loads the tables before building any record, since the unit's Init takes a row from the
  // character table. The hero then gets a loadout holding heart method 6001, and the recording
  // dialog hands out a slot whose lock fields each test sets.
  HeartMethodSlotValidityTest() {
    // A table with only a header line loads as an empty one. Of the files written here, only
    // BenMing.csv and XinFa.csv carry a row.
    WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n");
    WriteTable("BenMing.csv", "id,name,attr_groups\n0,none,\n");
    WriteTable("Skill.csv",
               "id,name,effect,attr,tag,texiao_lv,texiao_lingli,desc,skill_type,lvup_group,shenshi_cost_base,"
               "shenshi_cost_add,require,lingli_cost,quality\n");
    WriteTable("XinFa.csv",
               "id,name,attr,tag,texiao_lv,desc,skill_type,lvup_group,require,quality\n6001,Calm,,,,,1,0,,1\n");
    EXPECT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
    EXPECT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
    EXPECT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
    EXPECT_TRUE(LoadTable<GlobalXinFaTable>("XinFa.csv"));
    EXPECT_TRUE(Run(GlobalCharacterTable::Instance().Load()));
    // Has to be installed before SetResult below can supply the answer to GetXinFaSlot.
    InstallRecordingDialog<HeroInfoDlg>();
    unit = engine.CreateObject("hero")->AddComponent<UnitControl>();
    unit->_data->_id = 1000;
    unit->_data->_level = 1;
    unit->_data->Init(*GlobalCharacterTable::Instance().SeekData(1000), {}, {});
    unit->_data->_skill_sequence_settings = {SkillSequenceSetting::Load("1^^^0#6001")};
    // Selects the setting loaded on the line above, whose id is 1.
    unit->_data->_active_skill_sequence_setting_id = 1;
    slot = engine.CreateObject("slot")->AddComponent<GongFaItem>();
    // The check is handed this same slot whenever it asks, so changing the slot's fields and
    // refreshing again is enough for a new case.
    DialogRecorder::Current().SetResult("HeroInfoDlg", "GetXinFaSlot", slot);
  }

  Handle<UnitControl> unit;
  Handle<GongFaItem> slot;
};

TEST_F(HeartMethodSlotValidityTest, AHeartMethodInAnOpenFlaggedSlotIsValid) {
  auto xinfa = GongFaData::Load("0#801^1^6001");
  // The realm lock flag alone does not close the slot. What counts is the unit's realm against the
  // required level, and a requirement of 0 is met.
  slot->_is_lock_by_jingjie = true;
  slot->_unlock_tixi_lv = 0;
  unit->RefreshXinFaValidity(xinfa);
  EXPECT_EQ(xinfa->_validity, eXinFaValidity::Valid);

  slot->_unlock_tixi_lv = 5;  // the unit's realm is below
  unit->RefreshXinFaValidity(xinfa);
  EXPECT_EQ(xinfa->_validity, eXinFaValidity::Invalid);

  // With the realm flag off, the level 5 still stored in the slot plays no part, and the second
  // kind of lock alone must make the method invalid.
  slot->_is_lock_by_jingjie = false;
  slot->_is_lock_by_benming = true;
  slot->_benming_unlock_slot_id = 1;  // no natal treasure opens it
  unit->RefreshXinFaValidity(xinfa);
  EXPECT_EQ(xinfa->_validity, eXinFaValidity::Invalid);
}

TEST_F(HeartMethodSlotValidityTest, ALearnedSlotTakesItsGradeColourAndLevelZeroTurnsGrey) {
  Handle<GlobalThings> art = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  // Registers the art holder by hand as the single instance, so that drawing the slot finds the
  // textures set here.
  engine.Service<SingleInstances>().Cache(art);
  // One background is enough, because the method's quality of 1 in XinFa.csv uses index 0.
  art->_item_skill_icon_bgs = {MakeRef<Texture>()};
  Handle<GongFaItem> drawn = AddFilled<GongFaItem>(*engine.CreateObject("drawn"));
  // Set before Setup so that 6001 is looked up as a heart method. The title Calm can only come
  // from XinFa.csv, as Skill.csv has no rows.
  drawn->_main_type = static_cast<int32_t>(eItemType::XinFa);
  // The middle number of the last part is the level, here 3, which the level label shows.
  drawn->Setup(GongFaData::Load("0#801^3^6001"), 0, 0, true, {});
  EXPECT_EQ(drawn->_title->Text(), "Calm");
  EXPECT_EQ(drawn->_lv->Text(), "3");
  EXPECT_TRUE(drawn->_lv->Object().ActiveSelf());
  EXPECT_EQ(drawn->_icon_bg->Picture(), art->_item_skill_icon_bgs[0]);
  EXPECT_EQ(drawn->_icon_bg->GetColor(), ItemBase::GetGradeColor(1));
  EXPECT_EQ(drawn->_title->GetColor(), color::White);
  EXPECT_TRUE(drawn->_active_sign->ActiveSelf());

  // The slot hands back the very record it draws, so changing the level there and calling Refresh
  // redraws it as not learned.
  drawn->GetGongFaData()->_lv = 0;
  drawn->Refresh();
  // At level 0 this grey replaces both the grade colour of the background and the white of the
  // title, and the level label is hidden.
  const Color grey(200 / 255.0f, 200 / 255.0f, 200 / 255.0f);
  EXPECT_EQ(drawn->_icon_bg->GetColor(), grey);
  EXPECT_EQ(drawn->_title->GetColor(), grey);
  EXPECT_EQ(drawn->_title->EffectColor(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_FALSE(drawn->_lv->Object().ActiveSelf());
}

}  // namespace
}  // namespace brevink
