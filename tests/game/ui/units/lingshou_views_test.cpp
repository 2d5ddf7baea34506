/*
 * Tests the spirit beast's detail view, its trait and growth slots, its lock box and its list
 * entry. All tests share one beast record, and the views look up its name, traits and talents in
 * three small tables written by the fixture. Who wears the beast is not stored in it: a hero wears
 * it when the hero's _lingshou_index equals the beast's _pos. Views copy the record into widgets
 * only in Setup or RefreshShow, so a test changes the record first and then calls one of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/global_things.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/units/lingshou_views.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/recording_dialog.hpp"
#include "unit_views_fixture.hpp"

namespace brevink {
namespace {

class LingShouViewsTest : public UnitViewsFixture {
 protected:
  // The rows are picked for the lookups that succeed and for those that fail. Attribute 5 has the
  // same id as the beast Tiger, while attribute 1 matches no beast, and talents exist only for ids
  // 1 and 2. Both attributes require root 1 at 40.
  LingShouViewsTest() {
    WriteTable("LingShou.csv", "id,name,wuxing_type\n7,Fox,2\n5,Tiger,9\n");
    WriteTable("LingShouAttr.csv",
               "id,base_value,is_fixed,desc,desc_key,is_percent,lg_require\n"
               "5,200,0,hits {0},attr_jin,0,1:40\n1,30,0,hp {0},attr_hp,0,1:40\n");
    WriteTable("LingShouTianFu.csv", "id,base_value,name,desc,is_percent\n1,0,Kin,,0\n2,0,Wood,,0\n");
    EXPECT_TRUE(LoadTable<GlobalLingShouTable>("LingShou.csv"));
    EXPECT_TRUE(LoadTable<GlobalLingShouAttrTable>("LingShouAttr.csv"));
    EXPECT_TRUE(LoadTable<GlobalLingShouTianFuTable>("LingShouTianFu.csv"));
    SetTexts(
        "ui_lingshou_texing_title_prefix,[{0}] \nui_lingshou_texing_title_prefix_common,[any] \n"
        "ui_lingshou_texing_title,trait: {0}\nui_lingshou_texing_require_postfix,({0}%)\n"
        "ui_equip_by_unit,worn by {0}\nui_view_by_unit,seen by {0}\n");
    // The green part grows with the index, so each grade has its own colour code and a wrong grade
    // shows up in the text.
    for (int i = 0; i < 5; ++i) {
      things->_lingshou_qihe_colors.push_back(Color{0, static_cast<float>(i) / 4, 1, 1});
      things->_lingshou_grow_attr_colors.push_back(color::White);
      things->_lingshou_bgs.push_back(MakeRef<Texture>());
    }
    beast = MakeRef<LingShouData>();
    // Position 4 is also the number sent to the server as b when the beast is locked or unlocked.
    beast->_pos = 4;
    beast->_id = 7;
    beast->_lv = 12;
    beast->_grade = 3;
  }

  /// A detail view whose by-lines sit in parents of their own, with the given slot counts.
  Handle<LingShouDetailShow> MakeDetail(int grow_slots, int trait_slots) {
    // The view hides a by-line through its label's parent. Separate parents let one line vanish
    // while the other and the view itself stay.
    Handle<GameObject> object = engine.CreateObject("detail");
    Handle<LingShouDetailShow> detail = AddFilled<LingShouDetailShow>(*object);
    for (Handle<Label> label : {detail->_equip_by_lb, detail->_view_by_lb}) {
      Handle<GameObject> parent = engine.CreateObject(label->Object().Name() + "_p", &object->Transform());
      label->GetTransform().SetParent(&parent->Transform());
    }
    for (int i = 0; i < 5; ++i) {
      detail->_grade_stars.push_back(engine.CreateObject("star")->AddComponent<TextureWidget>());
    }
    // The talent cells are made from this object, so it needs its widgets before the first Setup.
    AddFilled<LingShouTianFuItem>(*detail->_tianfu_items_obj);
    for (int i = 0; i < grow_slots; ++i) {
      detail->_grow_attr_slots.push_back(AddFilled<LingShouGrowAttr>(*engine.CreateObject("grow")));
    }
    for (int i = 0; i < trait_slots; ++i) {
      detail->_texing_attr_slots.push_back(AddFilled<LingShouTeXingAttr>(*engine.CreateObject("trait")));
    }
    // The view has to start before its lock box is used, since that is when it takes the box's
    // clicks.
    StepFrames(1);
    return detail;
  }

  // Reads the parent's own flag, because that is the object the view switches; the label's flag
  // would not change.
  static bool Shown(const Handle<Label>& label) { return label->GetTransform().Parent()->Object().ActiveSelf(); }
  // Gives the colour code that a trait of this grade puts into its text.
  std::string Hex(int grade) const { return ToHex(things->_lingshou_qihe_colors[static_cast<std::size_t>(grade)]); }

  Ref<LingShouData> beast;
};

// The hero with index 4 is found as the wearer, while the viewer is simply the one passed to
// Setup. Grade 3 lights the stars 0 to 2 and leaves star 3 half-transparent black. A worn beast
// can't be sold, so the sell button is faded.
TEST_F(LingShouViewsTest, DetailShowsStarsTalentsAndWhoWearsAndViewsTheBeast) {
  Handle<UnitControl> wearer = AddHero(1000);
  wearer->_data->_lingshou_index = 4;
  Handle<UnitControl> viewer = AddHero(1);
  beast->_tianfus = {eLingShouTianFu::JinXiQinHe, eLingShouTianFu::MuXiQinHe, eLingShouTianFu::ShuiXiQinHe,
                     eLingShouTianFu::HuoXiQinHe};
  Handle<LingShouDetailShow> detail = MakeDetail(2, 1);
  detail->Setup(beast, viewer);
  EXPECT_EQ(detail->_lv_lb->Text(), "12");
  EXPECT_EQ(detail->_name_lb->Text(), "Fox");
  EXPECT_EQ(detail->_grade_stars[2]->GetColor(), color::White);
  EXPECT_EQ(detail->_grade_stars[3]->GetColor(), (Color{0, 0, 0, 128.0f / 255}));
  ASSERT_EQ(detail->_tianfu_items.size(), 4u);
  EXPECT_EQ(detail->_tianfu_items[1]->_name_lb->Text(), "Wood");
  EXPECT_EQ(detail->_tianfu_items[2]->_name_lb->Text(), "");  // a talent without a row
  EXPECT_TRUE(Shown(detail->_equip_by_lb));
  EXPECT_EQ(detail->_equip_by_lb->Text(), "worn by Hero");
  EXPECT_TRUE(Shown(detail->_view_by_lb));
  EXPECT_EQ(detail->_view_by_lb->Text(), "seen by Spear");
  EXPECT_FLOAT_EQ(detail->_sell_btn->Alpha(), 0.5f);

  beast->_tianfus.resize(2);
  // Index -1 matches no position, so nobody wears the beast and the sell button gets its full
  // opacity back.
  wearer->_data->_lingshou_index = -1;
  detail->Setup(beast, nullptr);
  ASSERT_EQ(detail->_tianfu_items.size(), 4u);  // reused, the rest hidden
  EXPECT_TRUE(detail->_tianfu_items[1]->Object().ActiveSelf());
  EXPECT_FALSE(detail->_tianfu_items[2]->Object().ActiveSelf());
  EXPECT_FALSE(Shown(detail->_equip_by_lb));
  EXPECT_FALSE(Shown(detail->_view_by_lb));
  EXPECT_FLOAT_EQ(detail->_sell_btn->Alpha(), 1.0f);
}

// At first the beast is both locked and worn, and the lock is the reason given. Index 5 then
// points at another position than 4, which frees the beast, and the reason left from the last
// refusal is emptied.
TEST_F(LingShouViewsTest, SaleIsRefusedForALockedBeastBeforeAWornOne) {
  Handle<UnitControl> wearer = AddHero(1000);
  wearer->_data->_lingshou_index = 4;
  beast->_is_locked = true;
  std::string reason;
  EXPECT_FALSE(LingShouDetailShow::CheckCanSellLingShou(beast, reason));
  EXPECT_EQ(reason, "tip_lingshou_is_locked");
  beast->_is_locked = false;
  EXPECT_FALSE(LingShouDetailShow::CheckCanSellLingShou(beast, reason));
  EXPECT_EQ(reason, "tip_can_not_sell_lingshou_equiped_by_unit");
  wearer->_data->_lingshou_index = 5;
  EXPECT_TRUE(LingShouDetailShow::CheckCanSellLingShou(beast, reason));
  EXPECT_EQ(reason, "");
}

// With nobody to measure against, the trait is drawn at grade 2 with the full base value of 200,
// and the requirement has no percentage.
TEST_F(LingShouViewsTest, TraitWithoutAViewerUsesTheMiddleGradeAndNoPostfix) {
  beast->_tezhis = {eLingShouAttr::JinDamage};
  Handle<LingShouDetailShow> detail = MakeDetail(1, 1);
  detail->Setup(beast, nullptr);
  const Handle<LingShouTeXingAttr>& trait = detail->_texing_attr_slots[0];
  EXPECT_EQ(trait->_title_lb->Text(), "[Tiger] trait: hits [" + Hex(2) + "]200[-]");
  EXPECT_EQ(trait->_require_lb->Text(), "ui_wuxing1ui_linggen40");

  // A viewer with Jin 30 of the 40 asked: rate 0.75, grade 50 %, half the value.
  Handle<UnitControl> viewer = AddHero(1);
  viewer->_data->_linggens->push_back(MakeRef<LingGenData>(1, 30));
  detail->Setup(beast, viewer);
  // The value is 200 * 50 % = 100, drawn in the colour of grade 1.
  EXPECT_EQ(trait->_title_lb->Text(), "[Tiger] trait: hits [" + Hex(1) + "]100[-]");
  EXPECT_EQ(trait->_require_lb->Text(), "ui_wuxing1ui_linggen40(50%)");

  beast->_tezhis = {eLingShouAttr::QiXue};  // no beast has that id: the common prefix
  detail->Setup(beast, nullptr);
  EXPECT_EQ(trait->_title_lb->Text(), "[any] trait: hp [" + Hex(2) + "]30[-]");

  // A downloaded text that is no valid format is shown as it stands, and the rest is drawn.
  GlobalLingShouAttrTable::Instance().SeekData(eLingShouAttr::QiXue)->desc = "hp {1";
  // The row was changed in the shared table itself, and Setup reads it again, so no reload is
  // needed.
  detail->Setup(beast, nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "malformed text format: hp {1"));
  log.Clear();
  EXPECT_EQ(trait->_title_lb->Text(), "[any] trait: hp {1");
  // The requirement is written after the title, so this shows that the bad text did not stop the
  // drawing.
  EXPECT_EQ(trait->_require_lb->Text(), "ui_wuxing1ui_linggen40");
}

// Three growth attributes meet two slots: the first two are shown and the third is only logged.
// Two traits meet three slots, so the last slot is hidden and nothing is logged for it.
TEST_F(LingShouViewsTest, SlotsShowWhatFitsAndLogTheOverflow) {
  beast->_attrs = {{eLingShouAttr::QiXue, 3}, {eLingShouAttr::JinDamage, 2}, {eLingShouAttr::QiXue, 1}};
  beast->_tezhis = {eLingShouAttr::JinDamage, eLingShouAttr::QiXue};
  Handle<LingShouDetailShow> detail = MakeDetail(2, 3);
  detail->Setup(beast, nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "too many grow attr to show."));
  log.Clear();
  EXPECT_TRUE(detail->_grow_attr_slots[1]->Object().ActiveSelf());
  EXPECT_EQ(detail->_grow_attr_slots[0]->_name_lb->Text(), "attr_hp");
  EXPECT_TRUE(detail->_texing_attr_slots[1]->Object().ActiveSelf());
  EXPECT_FALSE(detail->_texing_attr_slots[2]->Object().ActiveSelf());
}

// A click never ticks the box by itself. Whether it asks to lock or to unlock depends on the
// record, and the tick waits for RefreshShow after the record has changed.
TEST_F(LingShouViewsTest, LockBoxAsksTheServerAndFollowsTheRecordOnlyOnRefresh) {
  Handle<LingShouDetailShow> detail = MakeDetail(0, 0);
  detail->Setup(beast, nullptr);
  detail->_lock_checkbox->OnClicked();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(LockLingShou {"b":4})"}));
  EXPECT_FALSE(detail->_lock_checkbox->GetChecked());
  beast->_is_locked = true;  // the reply's beast action
  detail->RefreshShow();
  EXPECT_TRUE(detail->_lock_checkbox->GetChecked());
  detail->_lock_checkbox->OnClicked();
  EXPECT_EQ(Sent().back(), R"(UnlockLingShou {"b":4})");
}

TEST_F(LingShouViewsTest, ListEntryShowsTheRowTheWearerAndOpensTheBeastDialog) {
  Handle<LingShouItem> item = AddFilled<LingShouItem>(*engine.CreateObject("item"));
  // The wearer's head is made from this object, so it needs the picture widget that _unit_head
  // will refer to.
  AddFilled<TextureWidget>(*item->_unit_head_obj);
  Handle<UnitControl> wearer = AddHero(1000);
  wearer->_data->_lingshou_index = 4;
  item->Setup(beast);
  EXPECT_EQ(item->_name->Text(), "Fox");
  EXPECT_EQ(item->_lv->Text(), "12");
  // Fox has wuxing_type 2, and backgrounds are found at type minus 1.
  EXPECT_EQ(item->_bg->Picture(), things->_lingshou_bgs[1]);
  ASSERT_TRUE(item->_unit_head);
  EXPECT_TRUE(item->_unit_head->Object().ActiveSelf());
  // The handle is kept to prove that a beast taken off and worn again only hides and shows the
  // same head, instead of making a second one.
  Handle<TextureWidget> head = item->_unit_head;
  wearer->_data->_lingshou_index = -1;
  item->RefreshShow();
  EXPECT_FALSE(head->Object().ActiveSelf());
  wearer->_data->_lingshou_index = 4;
  item->RefreshShow();
  EXPECT_EQ(item->_unit_head, head);  // made once

  item->OnClicked();
  EXPECT_EQ(DialogRecorder::Current().Texts().back(), "SingleLingShouDlg.ShowUp(ref)");

  beast->_id = 99;  // a server beast without a row: empty name, the rest drawn
  item->RefreshShow();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "beast not found: 99"));
  log.Clear();
  EXPECT_EQ(item->_name->Text(), "");
  // The level comes from the record and not from the table, so it survives the failed lookup.
  EXPECT_EQ(item->_lv->Text(), "12");
}

}  // namespace
}  // namespace brevink
