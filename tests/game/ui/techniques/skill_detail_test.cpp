// The skill detail view and its rows, drawn from a small technique table.
#include <gtest/gtest.h>

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "support/recording_dialog.hpp"
#pragma clang diagnostic pop

#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/techniques/skill_detail_show.hpp"
#include "game/ui/techniques/skill_icons.hpp"
#include "game/ui/techniques/skill_rows.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_state.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "skill_detail_fixture.hpp"
#include "support/fill.hpp"
#include "support/live_children.hpp"

namespace brevink {
namespace {

// The technique is at level 1, below the 3 that its extra effect asks for, so the effect must be
// listed but not counted.
TEST_F(SkillDetailTest, ABasicAttackShowsMergedPowerRowsInfusionAndCoolDown) {
  Show("0#701^1^3001", unit);
  EXPECT_EQ(view->_name_lb->Text(), "Slash");
  EXPECT_EQ(view->_base_desc_lb->Text(), "[495666]cut");
  // Neither key has a text in the fixture, so the two keys appear joined as they are.
  EXPECT_EQ(view->_type_lb->Text(), "ui_damage_type_1ui_skill_main_type_0");

  // Damage 5000 (the level-3 effect held back), then the unit's metal bonus; the mana cost row is dropped.
  auto rows = LiveChildren<GongFaAttrShow>(view->_attr_p);
  ASSERT_EQ(rows.size(), 2u);
  // 5000 ten-thousandths of the hero's total damage of 1000.
  EXPECT_EQ(rows[0]->_value->Text(), "50% (500)");
  EXPECT_EQ(rows[1]->_attr->_type, eGongFaAttr::GongFa_JinDamageFaHui);
  // Only the shown percentage is rounded. The amount comes from the exact value: 2000 * 0.125 =
  // 250, where 13% would give 260.
  EXPECT_EQ(rows[1]->_value->Text(), "13% (250)");  // 12.5 rounds away from zero
  EXPECT_FLOAT_EQ(rows[1]->GetTransform().LocalPosition().y, -80);
  EXPECT_EQ(rows[0]->_key->Text(), "[666666]Damage ");

  // The sum of the two rows, 500 + 250.
  EXPECT_EQ(view->_final_power->Text(), "750");
  EXPECT_EQ(view->_final_rate->Text(), "x1.0");
  // Infusion level 1 is drawn from two texts, "one" and "fold".
  EXPECT_EQ(view->_lingli_lv->Text(), "onefold");
  EXPECT_TRUE(view->_gongfa_final_power->ActiveSelf());
  EXPECT_EQ(view->_lingli_lb->Text(), "Infusion 100%");  // 20% + 90%, clamped
  // The action value 150 is in hundredths.
  EXPECT_EQ(view->_cool_down_lb->Text(), "CD 1.5");
  EXPECT_EQ(view->_jichu_bg->Height(), 430);
  EXPECT_FLOAT_EQ(view->_lvup_part->LocalPosition().y, -280);
  EXPECT_EQ(view->_fahui_value->Text(), "Effect ui_0");

  auto effects = LiveChildren<GongFaAttrShow>(view->_lvup_gongfa_attrs_p);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->_key->Text(), "[666666]Damage 10%");
  // Half transparent, because level 1 has not reached the effect's level 3.
  EXPECT_FLOAT_EQ(effects[0]->_key->Alpha(), 0.5f);

  auto tags = LiveChildren<GongFaTagShow>(view->_tag_p);
  ASSERT_EQ(tags.size(), 7u);
  EXPECT_EQ(tags[6]->_name->Text(), "Sky");
  // Tags stand three to a line, 300 apart across and 90 down. Index 6 is the first on the third
  // line, and index 4 is the second on the second line.
  EXPECT_EQ(tags[6]->GetTransform().LocalPosition(), Vector3(0, -180, 0));
  EXPECT_EQ(tags[4]->GetTransform().LocalPosition(), Vector3(300, -90, 0));
}

TEST_F(SkillDetailTest, APassiveShowsItsRawRowsAndNoPowerPart) {
  // A marker text: showing a passive must leave the type label untouched.
  view->_type_lb->SetText("before");
  Show("0#803^1^4001", unit);
  auto rows = LiveChildren<GongFaAttrShow>(view->_attr_p);
  ASSERT_EQ(rows.size(), 1u);
  // The single-line template has no value label, so name and value share the key label.
  EXPECT_EQ(rows[0]->_key->Text(), "[666666]HP +100");
  EXPECT_FLOAT_EQ(rows[0]->_key->GetTransform().LocalPosition().x, -475);
  EXPECT_EQ(rows[0]->_key->Width(), 960);
  EXPECT_EQ(view->_type_lb->Text(), "before");
  EXPECT_FALSE(view->_gongfa_final_power->ActiveSelf());
  // A passive empties these two labels, whereas an attack without cost or cool-down shows zeros.
  EXPECT_EQ(view->_lingli_lb->Text(), "");
  EXPECT_EQ(view->_cool_down_lb->Text(), "");
  EXPECT_EQ(view->_jichu_bg->Height(), 280);
  EXPECT_FLOAT_EQ(view->_lvup_part->LocalPosition().y, -140);
}

TEST_F(SkillDetailTest, WithoutCostOrCoolDownAnUltimateShowsZeros) {
  // The empty handle stands for no unit, so no damage amounts or final power can be worked out.
  Show("0#711^1^5001", {});
  EXPECT_EQ(view->_lingli_lb->Text(), "Infusion 0%");
  EXPECT_EQ(view->_cool_down_lb->Text(), "CD 0");
  EXPECT_FALSE(view->_gongfa_final_power->ActiveSelf());
  auto rows = LiveChildren<GongFaAttrShow>(view->_attr_p);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->_value->Text(), "30%");  // no unit: the plain value
}

TEST_F(SkillDetailTest, AHeartMethodEmptiesTheTextsAndKeepsTheRows) {
  // Shown first so that the heart method has texts to empty and rows to leave behind. The two rows
  // counted at the end are those of this call.
  Show("0#701^1^3001", unit);
  Show("0#801^1^3001", unit);
  EXPECT_EQ(view->_name_lb->Text(), "");
  EXPECT_EQ(view->_base_desc_lb->Text(), "");
  EXPECT_EQ(LiveChildren<GongFaAttrShow>(view->_attr_p).size(), 2u);
}

TEST_F(SkillDetailTest, RequirementTextsColourTheCurrentValue) {
  Handle<WuXingRequireShow> require = AddFilled<WuXingRequireShow>(*engine.CreateObject("require"));
  // Built from the same lookup the row uses, so the test does not depend on the wording of the
  // name.
  const std::string name = WuXingRequire::GetName(eWuXingRequireType{}) + " ";
  // A current value of -1 means there is none to compare, so only the requirement is shown, in
  // white.
  require->Setup(eWuXingRequireType{}, -1, 30);
  EXPECT_EQ(require->_cur_value->Text(), "[ffffff]" + name + "30");
  require->Setup(eWuXingRequireType{}, 12, 30);
  EXPECT_EQ(require->_cur_value->Text(), name + "[aa2222]12[-]/30");
  // Meeting the requirement exactly counts as enough: 30 of 30 is green, while 12 of 30 was red.
  // The [-] ends the colour before the slash.
  require->Setup(eWuXingRequireType{}, 30, 30);
  EXPECT_EQ(require->_cur_value->Text(), name + "[88ff00]30[-]/30");
}

TEST_F(SkillDetailTest, ADivineSenseCostOfThreeLightsTheSpentPips) {
  Handle<GongFaAttrShow> row = AddFilled<GongFaAttrShow>(*engine.CreateObject("row"));
  GameObject& pip = engine.CreatePrototype("pip");
  // This child is the lit part of a pip; it is looked up by name below.
  engine.CreatePrototype("In", &pip.Transform());
  row->_shenshi_obj = pip.Self();
  // A leftover text, which a divine sense row must clear since it draws pips instead.
  row->_value->SetText("old");
  // The value 3 gives the number of pips, and the last argument, 2, how many are lit.
  row->Setup({}, GongFaAttr::Load("0:3", eGongFaUnlockType::None), 1, 1, 1, 2);
  EXPECT_EQ(row->_value->Text(), "");
  auto pips = row->_shenshi_p->Children();
  ASSERT_EQ(pips.size(), 3u);
  for (size_t i = 0; i < pips.size(); ++i) {
    // The pips run to the left in steps of 40, and the lit ones come first: indexes 0 and 1.
    EXPECT_FLOAT_EQ(pips[i]->LocalPosition().x, -40.0f * static_cast<float>(i));
    EXPECT_EQ(Utils::FindChild(HandleTo(&pips[i]->Object()), "In")->ActiveSelf(), i < 2) << i;
  }
}

TEST_F(SkillDetailTest, ALoadoutSlotShowsAddOrItsTechniqueRedWhenNotLearned) {
  Handle<GlobalThings> art = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  engine.Service<SingleInstances>().Cache(art);
  art->_add_icon = MakeRef<Texture>();
  art->_item_skill_bg_disable = MakeRef<Texture>();
  // Three distinct textures, so that the checks can tell which index was used: 1 for the learned
  // technique, 0 for the one not learned.
  art->_item_skill_icon_bgs = {MakeRef<Texture>(), MakeRef<Texture>(), MakeRef<Texture>()};
  art->_item_skill_frame_colors = {color::White, color::Red, color::Green};
  Handle<SkillSequenceSlotItem> slot = AddFilled<SkillSequenceSlotItem>(*engine.CreateObject("slot"));

  // Technique 0 is an empty slot: it offers the add icon and has nothing to remove.
  slot->Setup(0, true);
  EXPECT_EQ(slot->_icon->Picture(), art->_add_icon);
  EXPECT_FALSE(slot->_remove_sign->ActiveSelf());
  EXPECT_EQ(slot->_icon_bg->Picture(), art->_item_skill_bg_disable);

  slot->Setup(3001, true);
  EXPECT_TRUE(slot->_remove_sign->ActiveSelf());
  EXPECT_EQ(slot->_icon_bg->Picture(), art->_item_skill_icon_bgs[1]);
  EXPECT_EQ(slot->_icon_frame->GetColor(), color::Red);
  EXPECT_EQ(slot->_icon->GetColor(), color::White);

  // The same technique not learned: the icon turns red, but the slot still holds and reports 3001.
  slot->Setup(3001, false);
  EXPECT_EQ(slot->_icon->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(slot->_icon_bg->Picture(), art->_item_skill_icon_bgs[0]);
  EXPECT_EQ(slot->GetGongFaType(), 3001);
}

TEST_F(SkillDetailTest, TheFlagStacksTheDetailLabelsOnceTheFrameHasMeasuredThem) {
  view->_damage_key_margin_top = 10;
  view->_base_desc_lb->GetTransform().SetLocalPosition({7, 100, 2});
  // The four labels get heights 20, 30, 40 and 50, all different, so a label stacked by the wrong
  // height gives a wrong position.
  int height = 20;
  for (const Handle<Label>* label :
       {&view->_base_desc_lb, &view->_damage_key_lb, &view->_damage_value_lb, &view->_range_key_lb}) {
    (*label)->SetOverflow(eLabelOverflow::ClampContent);
    (*label)->SetHeight(height);
    height += 10;
  }
  // The x and z here must survive, as stacking rewrites only y.
  view->_range_value_lb->GetTransform().SetLocalPosition({5, 0, 3});
  // The flag asks for a single pass and is cleared once the frame has done it.
  view->_need_refresh_label_positions = true;
  StepFrames(1);
  EXPECT_FALSE(view->_need_refresh_label_positions);
  EXPECT_FLOAT_EQ(view->_damage_key_lb->GetTransform().LocalPosition().y, 70);           // 100 - 20 - 10
  EXPECT_FLOAT_EQ(view->_damage_value_lb->GetTransform().LocalPosition().y, 40);         // - 30
  EXPECT_FLOAT_EQ(view->_range_key_lb->GetTransform().LocalPosition().y, -10);           // - 40 - 10
  // The last label hangs below the range key: -10 - 50 = -60.
  EXPECT_EQ(view->_range_value_lb->GetTransform().LocalPosition(), Vector3(5, -60, 3));  // - 50
}

TEST_F(SkillDetailTest, ALockedLevelEffectExplainsWhatOpensItAndOtherRowsDoNot) {
  InstallRecordingDialog<GeneralTipDlg>();
  Handle<GongFaAttrShow> row = AddFilled<GongFaAttrShow>(*engine.CreateObject("row"));
  // An HP effect of 40 that opens at level 3, shown for a technique at level 1 and therefore
  // locked.
  row->Setup({}, GongFaAttr::Load("6:40-3", eGongFaUnlockType::GongFaLevel), 1, 1, 1, 0);
  EXPECT_EQ(row->_unlock_lv->Text(), "Golden Core") << "the realm word of level 3";
  EXPECT_FLOAT_EQ(row->_value->Alpha(), 0.5f);
  row->OnClickLvNeed();
  // At level 3 the effect is open, so the unlock label goes away and a click must do nothing.
  row->Setup({}, GongFaAttr::Load("6:40-3", eGongFaUnlockType::GongFaLevel), 3, 1, 1, 0);
  EXPECT_FALSE(row->_unlock_lv->Object().ActiveSelf());
  row->OnClickLvNeed();
  // This overload draws a plain attribute with no unlock condition, so its click must do nothing
  // either.
  row->Setup(eGongFaAttr::AddHPMax, 40, 3, false);
  row->OnClickLvNeed();
  std::vector<std::string> calls;
  for (const auto& call : DialogRecorder::Current().Calls()) calls.push_back(call.Text());
  // Three clicks were made but only the first, on the locked row, may open the tip. Comparing the
  // whole list would expose an extra call.
  EXPECT_EQ(calls, std::vector<std::string>{R"(GeneralTipDlg.ShowUp("ui_explain", "ui_need_gongfa_lv_detail"))"});
}

TEST_F(SkillDetailTest, AUnitSkillIconNamesItsTechniqueAndReportsItsClick) {
  Handle<UnitSkill> skill = AddFilled<UnitSkill>(*engine.CreateObject("skill"));
  skill->Setup(GongFaData::Load("0#701^2^3001"));
  EXPECT_EQ(skill->_title->Text(), "Slash");
  // Level 2 is drawn as two joined keys, neither of which has a text in the fixture.
  EXPECT_EQ(skill->_lv->Text(), "ui_2ui_chong");
  Handle<UnitSkill> clicked;
  // The callback receives the icon that was clicked, so one handler could serve several icons.
  skill->SetOnClicked(OnClickSkillCallBack::Keyed([&](Handle<UnitSkill> from) { clicked = from; }));
  skill->OnClicked();
  EXPECT_EQ(clicked, skill);
}

}  // namespace
}  // namespace brevink
