/*
 * Drives the unit heads, the attribute views and the technique icon directly and reads back the
 * text, picture, colour and active flag of their widgets. AddFilled supplies a view with the
 * widget references it draws into; a test then puts records or field values in place, calls Setup,
 * Refresh or ShowUnitAttr, and compares. Several tests set the same view up twice, so what the
 * first call drew is the starting state of the second, and a widget that must stay unchanged can
 * be told from one that was redrawn. No test here calls SetTexts, and the expected texts contain
 * localisation keys such as ui_jian.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/global_things.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/units/unit_attr_views.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "game/units/gongfa_jingtong.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "unit_views_fixture.hpp"

namespace brevink {
namespace {

class UnitHeadsTest : public UnitViewsFixture {
 protected:
  // Pass the same `parent` for several heads to make them siblings, which the selection test
  // depends on; the default leaves the head without a given parent.
  Handle<UnitHead> MakeHead(const std::string& name, Transform* parent = nullptr) {
    Handle<GameObject> object = engine.CreateObject(name, parent);
    Handle<UnitHead> head = AddFilled<UnitHead>(*object);
    return head;
  }

  // Makes a separate texture for each index, so comparing a widget's picture with one element
  // shows which index the view chose.
  static std::vector<Ref<Texture>> Textures(int count) {
    std::vector<Ref<Texture>> textures;
    for (int i = 0; i < count; ++i) textures.push_back(MakeRef<Texture>());
    return textures;
  }

  // Gives each label an object of its own, named by prefix and index: Labels("base", 8) makes
  // base0 to base7. The count matters, since the attribute sheet addresses its labels by index.
  std::vector<Handle<Label>> Labels(const std::string& prefix, int count) {
    std::vector<Handle<Label>> labels;
    for (int i = 0; i < count; ++i) {
      labels.push_back(engine.CreateObject(prefix + std::to_string(i))->AddComponent<Label>());
    }
    return labels;
  }
};

TEST_F(UnitHeadsTest, HeadShowsTheUnitRowAndReportsItsClicks) {
  Handle<UnitHead> head = MakeHead("head");
  // A leftover text is planted first, so the empty level label below proves that Setup clears it.
  head->_lv_lb->SetText("old");
  Handle<UnitHead> clicked;
  head->Setup(1000, 42, OnUnitHeadClicked::Keyed([&](Handle<UnitHead> sender) { clicked = sender; }));
  EXPECT_EQ(head->_name_lb->Text(), "Hero");
  EXPECT_EQ(head->_lv_lb->Text(), "");
  EXPECT_EQ(head->GetUnitCode(), 1000);
  EXPECT_EQ(head->GetCharacterId(), 42);
  head->OnClicked();
  EXPECT_EQ(clicked, head);

  // Unit 99 has no row in the fixture's Unit.csv. Setup logs that and leaves the name alone, yet
  // it still takes the new character id, so the head then pairs the old name with id 7.
  head->Setup(99, 7, nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Not Found Unit id 99"));
  log.Clear();
  EXPECT_EQ(head->_name_lb->Text(), "Hero");  // left as it was
  EXPECT_EQ(head->GetCharacterId(), 7);
  head->OnClicked();  // no callback: nothing happens
}

TEST_F(UnitHeadsTest, QuestMarkerHidesForNoneAndKeepsItsTextureForCompleted) {
  Handle<UnitHead> head = MakeHead("head");
  // States 1 to 4 map to index state - 1, so state 2 takes texture 1 and state 4 takes texture 3.
  // State 5 would need index 4, one past the end of these four, and so must leave the picture
  // alone.
  head->_quest_tip_texs = Textures(4);
  GameObject& marker = head->_quest_state->Object();
  head->SetQuestState(2);
  EXPECT_TRUE(marker.ActiveSelf());
  EXPECT_EQ(head->_quest_state->Picture(), head->_quest_tip_texs[1]);
  head->SetQuestState(5);  // Completed
  EXPECT_TRUE(marker.ActiveSelf());
  EXPECT_EQ(head->_quest_state->Picture(), head->_quest_tip_texs[1]);
  head->SetQuestState(4);
  EXPECT_EQ(head->_quest_state->Picture(), head->_quest_tip_texs[3]);
  head->SetQuestState(0);
  EXPECT_FALSE(marker.ActiveSelf());

  head->_quest_state = nullptr;  // a head without a marker ignores the state
  head->SetQuestState(3);
}

TEST_F(UnitHeadsTest, SelectingOneHeadGreysItsSiblings) {
  Handle<GameObject> row = engine.CreateObject("row");
  std::vector<Handle<UnitHead>> heads;
  // All three heads hang under one row, because selecting a head recolours its siblings.
  for (int i = 0; i < 3; ++i) heads.push_back(MakeHead("head" + std::to_string(i), &row->Transform()));
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  heads[1]->SetSelected(true);
  EXPECT_EQ(heads[1]->_icon->GetColor(), color::White);
  EXPECT_EQ(heads[1]->_name_lb->GetColor(), color::White);
  EXPECT_EQ(heads[0]->_icon->GetColor(), grey);
  EXPECT_EQ(heads[2]->_name_lb->GetColor(), grey);
  // Head 1 is never deselected by a call of its own; selecting head 2 is enough to grey it.
  heads[2]->SetSelected(true);
  EXPECT_EQ(heads[1]->_icon->GetColor(), grey);
  EXPECT_EQ(heads[2]->_icon->GetColor(), color::White);
}

TEST_F(UnitHeadsTest, TallHeadTakesTheElementBackgroundAndTheNatalLevel) {
  Handle<UnitControl> hero = AddHero(1000);
  // Element 100 lies outside the run of small numbers and has its own background, the last of the
  // six (index 5). Element 4 below follows the plain rule, number minus one, and gets index 3.
  hero->_state->_unit_wuxing = 100;  // HunYuan
  Handle<UnitHeadTall> head = AddFilled<UnitHeadTall>(*engine.CreateObject("tall"));
  head->_bg_texes = Textures(6);
  head->Setup(hero, nullptr);
  EXPECT_EQ(head->_icon_bg->Picture(), head->_bg_texes[5]);
  EXPECT_EQ(head->_weapon_type_lb->Text(), "ui_jian");
  EXPECT_TRUE(head->_star5_bg->ActiveSelf());
  // The natal level was not set for this hero, so its label is hidden; level 3 in the next step
  // brings it back.
  EXPECT_FALSE(head->_benming_lv->Object().ActiveSelf());
  EXPECT_EQ(head->GetUnit(), hero);

  hero->_state->_unit_wuxing = 4;  // Huo
  hero->_data->_benming_lv = 3;
  head->Setup(hero, nullptr);
  EXPECT_EQ(head->_icon_bg->Picture(), head->_bg_texes[3]);
  EXPECT_TRUE(head->_benming_lv->Object().ActiveSelf());
  EXPECT_EQ(head->_benming_lv->Text(), "3");

  // The picture from the previous Setup, index 3, must survive, which is why the same head is used
  // again rather than a new one.
  hero->_state->_unit_wuxing = 7;  // no such element: the background stays
  head->Setup(hero, nullptr);
  EXPECT_EQ(head->_icon_bg->Picture(), head->_bg_texes[3]);
}

TEST_F(UnitHeadsTest, TallHeadFormationTextsNeedTheAddIcon) {
  Handle<UnitHeadTall> head = AddFilled<UnitHeadTall>(*engine.CreateObject("tall"));
  Handle<UnitHeadTall> added;
  head->SetClickAddIconCallback(OnUnitHeadTallClicked::Keyed([&](Handle<UnitHeadTall> sender) { added = sender; }));
  // The two formation texts exclude each other: true shows the "already" text and false shows the
  // other one.
  head->RefreshAddState(true);
  EXPECT_TRUE(head->_already_shangzhen_text->ActiveSelf());
  EXPECT_FALSE(head->_shangzhen_text->ActiveSelf());
  head->RefreshAddState(false);
  EXPECT_TRUE(head->_shangzhen_text->ActiveSelf());
  EXPECT_FALSE(head->_already_shangzhen_text->ActiveSelf());
  head->OnClickAddIcon();
  EXPECT_EQ(added, head);

  // The last state drawn was false. With the icon gone, RefreshAddState(true) must return before
  // it switches the texts, so the text for false is still showing.
  head->_add_icon = nullptr;
  head->RefreshAddState(true);  // without an add icon nothing changes
  EXPECT_TRUE(head->_shangzhen_text->ActiveSelf());
}

TEST_F(UnitHeadsTest, PercentTextsRoundToOneDecimalAndSignOnlyWhenAsked) {
  struct Case {
    float base;
    int32_t value;
    bool sign;
    const char* text;
  };
  // The value counts hundredths of a percent and is added to the base: 100 with 2500 gives 100 +
  // 25 = 125%, and 100 with -20000 gives 100 - 200 = -100%. One decimal is kept and a zero decimal
  // is dropped, so 1234 reads 12.3% and -500 reads -5%. The flag adds a plus sign, to zero as
  // well; a minus sign appears in any case.
  const Case cases[] = {{0, 0, true, "+0%"},         {0, -500, true, "-5%"},  {100, 2500, false, "125%"},
                        {0, 1234, false, "12.3%"},   {150, 0, false, "150%"}, {0, 250, true, "+2.5%"},
                        {100, -20000, true, "-100%"}};
  for (const Case& c : cases) {
    EXPECT_EQ(UnitAttrDetail::FormatPercent(c.base, c.value, c.sign), c.text) << c.value;
  }
}

TEST_F(UnitHeadsTest, PowerFigureNamesElementsAndWeapons) {
  Handle<UnitAttrPower> power = AddFilled<UnitAttrPower>(*engine.CreateObject("power"));
  things->_weapon_type_small_icons = Textures(4);
  // An element has a text key built from its number but no small icon, so the icon object is
  // switched off here. The weapon case below sets a picture on that same object without switching
  // it on again.
  power->Setup(eDamagePowerFaHui::Huo, 250);
  EXPECT_EQ(power->_key->Text(), "ui_damage_type_4");
  EXPECT_FALSE(power->_icon->Object().ActiveSelf());
  EXPECT_EQ(power->_value->Text(), "250");
  power->Setup(eDamagePowerFaHui::Chui, 9);
  EXPECT_EQ(power->_key->Text(), "ui_skill_type_2");
  EXPECT_EQ(power->_icon->Picture(), things->_weapon_type_small_icons[2]);
  EXPECT_FALSE(power->_icon->Object().ActiveSelf());  // its visibility is not changed
  // 12 stands for a kind that Setup does not know: key and icon keep what the previous call drew,
  // while the value is still written.
  power->Setup(static_cast<eDamagePowerFaHui>(12), 5);
  EXPECT_EQ(power->_key->Text(), "ui_skill_type_2");
  EXPECT_EQ(power->_value->Text(), "5");
}

TEST_F(UnitHeadsTest, AttributeSheetShowsTheWeaponMasteryAndTheDerivedPercents) {
  Handle<UnitControl> hero = AddHero(1);
  auto mastery = MakeRef<GongFaJingTong>();
  mastery->_type = eGongFaJingTong::Qiang;
  // The sheet takes the weapon from the hero's mastery list. This one entry decides the key texts,
  // the icon index and which weapon damage fills the first damage label.
  hero->_data->_gongfa_jingtongs = {mastery};
  things->_weapon_type_small_icons = Textures(4);
  Handle<UnitAttrDetail> sheet = AddFilled<UnitAttrDetail>(*engine.CreateObject("sheet"));
  sheet->_sttrs_base = Labels("base", 8);
  sheet->_sttrs_wuxing_damage = Labels("damage", 6);
  // Four labels cover indexes 0 to 3. Index 4 is logged, and index 3 must still show the
  // _huo_resist value 8.
  sheet->_sttrs_wuxing_kangxing = Labels("resist", 4);  // one short: logged, the rest drawn
  // Each figure checked below gets a distinct value, so a label bound to the wrong field shows up
  // as a wrong number.
  UnitState& s = *hero->_state;
  s._hp_max = 3000;
  s._qiang_damage = 77;
  s._huo_damage = 15;
  s._tu_resist = 9;
  s._huo_resist = 8;
  s._critical_chance = 1234;
  s._jin_hudun_on_battle_begin = 1500;
  s._add_hudun_power = 500;
  s._chance_to_add_state_dongjie = 300;
  s._adjust_jueji_lingli_guanzhu = -150;
  s._add_mp_after_attack = 4;
  sheet->ShowUnitAttr(hero, hero->_state, hero->_data);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "resistance label out of range: 4"));
  log.Clear();
  EXPECT_EQ(sheet->_sttrs_base[0]->Text(), "3000");
  // Raw values are again hundredths of a percent: _critical_chance 1234 reads 12.3%. Labels 5 and
  // 7 read 100% and 150% although this test sets no value for them, which shows the base added to
  // their figures.
  EXPECT_EQ(sheet->_sttrs_base[4]->Text(), "12.3%");
  EXPECT_EQ(sheet->_sttrs_base[5]->Text(), "100%");
  EXPECT_EQ(sheet->_sttrs_base[7]->Text(), "150%");
  EXPECT_EQ(sheet->_weapon_xiuwei_key->Text(), "ui_qiang_xiuwei");
  EXPECT_EQ(sheet->_weapon_power_key->Text(), "ui_skill_type_1ui_power");
  EXPECT_EQ(sheet->_weapon_xiuwei_icon->Picture(), things->_weapon_type_small_icons[1]);
  EXPECT_EQ(sheet->_sttrs_wuxing_damage[0]->Text(), "77");
  // The damage labels run one ahead of the resistances, because index 0 holds the weapon damage:
  // _huo_damage is at 4 here, while _huo_resist is at 3.
  EXPECT_EQ(sheet->_sttrs_wuxing_damage[4]->Text(), "15");
  EXPECT_EQ(sheet->_sttrs_wuxing_kangxing[3]->Text(), "8");
  // Here the base is 100, so 500 gives 100 + 5 = 105%. The two adjustments further down start from
  // zero and carry a sign: -150 reads -1.5% and an unset one reads +0%.
  EXPECT_EQ(sheet->_hudun_power->Text(), "105%");
  EXPECT_EQ(sheet->_chance_to_add_dongjie->Text(), "3%");
  EXPECT_EQ(sheet->_jueji_lingli_guanzhu_adjust->Text(), "-1.5%");
  EXPECT_EQ(sheet->_wuji_lingli_guanzhu_adjust->Text(), "+0%");
  EXPECT_EQ(sheet->_add_mp_after_wuji->Text(), "4");
}

TEST_F(UnitHeadsTest, AttributeSheetWithoutTheWeaponWidgetsDrawsTheRest) {
  Handle<UnitControl> hero = AddHero(1);
  auto mastery = MakeRef<GongFaJingTong>();
  mastery->_type = eGongFaJingTong::Jian;
  hero->_data->_gongfa_jingtongs = {mastery};
  things->_weapon_type_small_icons = Textures(4);
  Handle<UnitAttrDetail> sheet = AddFilled<UnitAttrDetail>(*engine.CreateObject("sheet"));
  sheet->_sttrs_base = Labels("base", 8);
  sheet->_sttrs_wuxing_damage = Labels("damage", 6);
  sheet->_sttrs_wuxing_kangxing = Labels("resist", 5);
  // These three widgets are cleared after AddFilled has set them; clearing them earlier would let
  // the fill put them back.
  sheet->_weapon_xiuwei_icon = nullptr;
  sheet->_weapon_xiuwei_key = nullptr;
  sheet->_weapon_power_key = nullptr;
  hero->_state->_jian_damage = 41;
  hero->_state->_hp_recover = 6;
  sheet->ShowUnitAttr(hero, hero->_state, hero->_data);
  // Jian puts _jian_damage in the first damage label. The figures are drawn even though the icon
  // and both key labels are gone.
  EXPECT_EQ(sheet->_sttrs_wuxing_damage[0]->Text(), "41");
  EXPECT_EQ(sheet->_sttrs_base[6]->Text(), "6");
}

TEST_F(UnitHeadsTest, TechniqueIconNamesItsRecordAndLevel) {
  // One row with the same fifteen columns as the header; consecutive commas are empty fields. Only
  // the id and the name are checked on the icon.
  WriteTable("Skill.csv",
             "id,name,effect,attr,tag,texiao_lv,texiao_lingli,desc,skill_type,lvup_group,shenshi_cost_base,"
             "shenshi_cost_add,require,lingli_cost,quality\n3005,Cut,,3:2,,,,slash,1,0,0,0,,,2\n");
  ASSERT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
  Handle<UnitSkill> skill = AddFilled<UnitSkill>(*engine.CreateObject("skill"));
  auto technique = MakeRef<GongFaData>();
  technique->_main_type = eItemType::GongFa;
  technique->_type = 3005;
  technique->_lv = 3;
  Handle<UnitSkill> clicked;
  skill->SetOnClicked(OnClickSkillCallBack::Keyed([&](Handle<UnitSkill> sender) { clicked = sender; }));
  skill->Setup(technique);
  EXPECT_EQ(skill->_title->Text(), "Cut");
  // The level text joins two keys, ui_3 built from the level and ui_chong, with nothing between
  // them.
  EXPECT_EQ(skill->_lv->Text(), "ui_3ui_chong");
  skill->OnClicked();
  EXPECT_EQ(clicked, skill);

  // The icon holds the same record object as the test, so changing the type and calling Refresh
  // makes it look up row 9. The missing row is logged, and the level, which comes from the record,
  // is still shown.
  technique->_type = 9;
  skill->_title = nullptr;  // optional labels may be missing
  skill->Refresh();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no technique row 9"));
  log.Clear();
  EXPECT_EQ(skill->_lv->Text(), "ui_3ui_chong");
}

}  // namespace
}  // namespace brevink
