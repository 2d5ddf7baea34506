/*
 * Covers technique rows from their raw cells to the values the game uses: parsed lists, lookup by
 * item type, descriptions, rebuilt power, system tiers, mastery and heart methods. Tests write
 * small CSV files, load them into the global tables and read the rows back. A row parses its lists
 * once and keeps them, and TransformAttr edits that kept list in place, so its effect reaches
 * every later reader of the row, scripts included. Malformed pieces are part of most inputs, to
 * fix whether a reader drops them, falls back or logs them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/localization_service.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/tables_scripts.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/localization.hpp"
#include "support/technique_table.hpp"

namespace brevink {
namespace {

class TechniqueTablesTest : public TableFixture {
 protected:
  // The rows are placed under the shared header, so their cells must follow its column order and
  // each row must end with a newline.
  void LoadSkills(std::string_view rows) {
    WriteTable("Skill.csv", std::string(kSkillTableHeader) + std::string(rows));
    ASSERT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
  }
  Ref<GongFaDataStatic> Skill(int32_t id) { return GlobalGongFaTable::Instance().SeekData(id); }
};

TEST_F(TechniqueTablesTest, RequirementsSkipItemsWithoutTheirTwoParts) {
  auto requirements = GlobalGongFaTable::GetWuXingRequire("1:30|5|10:100");
  // The piece 5 has no colon and is dropped, so the requirement of kind 10 moves up to index 1.
  ASSERT_EQ(requirements.size(), 2u);
  EXPECT_EQ(requirements[0]->wuxing_type, eWuXingRequireType::JinLingGen);
  EXPECT_EQ(requirements[0]->require_value, 30);
  EXPECT_TRUE(requirements[1]->IsTotalLingGen());
  EXPECT_EQ(requirements[1]->require_value, 100);
  EXPECT_TRUE(GlobalGongFaTable::GetWuXingRequire("").empty());
  EXPECT_EQ(WuXingRequire::GetGongFaJingTong(eWuXingRequireType::ChuiJingTong), eGongFaJingTong::Chui);
  // Conversions always answer with some value: a root kind has no mastery and gives Empty, while a
  // mastery kind asked for its root gives Jin. The Jin below is a fallback and not a match.
  EXPECT_EQ(WuXingRequire::GetGongFaJingTong(eWuXingRequireType::TuLingGen), eGongFaJingTong::Empty);
  EXPECT_EQ(WuXingRequire::GetSingleLingGen(eWuXingRequireType::QiJingTong), eLingGen::Jin);
  // Without a unit the value is 0, so a positive requirement counts as not met.
  EXPECT_EQ(WuXingRequire::GetValueFromUnit({}, eWuXingRequireType::JinLingGen), 0);
  EXPECT_EQ(WuXingRequire::GetName(static_cast<eWuXingRequireType>(11)), "");
}

TEST_F(TechniqueTablesTest, RowsReadTheirListsOnceAndLookUpByItemType) {
  LoadSkills(
      "3005,Cut,,\"1:10000|3:2|x|4:4\",1:2|6:1,2:5-3,,slash,1,7,4,2,1:30,9,2\n"
      "4005,Guard,,3:2,,,,calm,0,0,1,1,,,1\n");
  Ref<GongFaDataStatic> cut = Skill(3005);
  ASSERT_TRUE(cut);
  // Of four pieces, x is dropped and three remain.
  ASSERT_EQ(cut->Attr().size(), 3u);
  // Equal addresses show that the list is parsed once and returned by reference. TransformAttr
  // relies on this, since its changes would be lost if each call parsed the cell again.
  EXPECT_EQ(&cut->Attr(), &cut->Attr());
  EXPECT_EQ(cut->TeXiao()[0]->_unlock_type, eGongFaUnlockType::GongFaLevel);
  // In 2:5-3 the number after the dash is the level that unlocks the effect.
  EXPECT_EQ(cut->TeXiao()[0]->_unlock_lv, 3);
  EXPECT_TRUE(cut->TeXiaoLL().empty());
  ASSERT_EQ(cut->Tag().size(), 2u);
  EXPECT_EQ(cut->Tag()[1]->_tag, eGongFaTag::Jian);
  EXPECT_EQ(cut->JingTongType(), eGongFaJingTongType::QiangCi);
  EXPECT_EQ(cut->GetLingLiCost(), "9");

  EXPECT_EQ(GlobalGongFaTable::SeekCommonData(eItemType::BeiDongJi, 4005)->GetName(), "Guard");
  // The item type chooses the table and the id the row. JueJiCanJuan leads to the technique table
  // and yields the very same row object.
  EXPECT_EQ(GlobalGongFaTable::SeekData(eItemType::JueJiCanJuan, 3005), cut);
  // XinFa items live in a table of their own, so this lookup gives null even though the id exists
  // here. ZhenFa belongs to neither, and its name is an empty string.
  EXPECT_FALSE(GlobalGongFaTable::SeekData(eItemType::XinFa, 3005));
  EXPECT_FALSE(GlobalGongFaTable::SeekCommonData(eItemType::ZhenFa, 3005));
  EXPECT_EQ(GlobalGongFaTable::GetNameByType(eItemType::ZhenFa, 3005), "");
}

TEST_F(TechniqueTablesTest, ABasicAttackDescriptionBeginsWithItsWeaponKind) {
  // The prefix text ends with a space, which becomes the gap in "[Spear] slash".
  folder.Write("Localization.csv", "KEY,English\nui_gongfa_desc_prefix,[{0}] \nui_gongfa_jingtong_type_2,Spear\n");
  // The texts are set before the first GetDesc, since both the prefix pattern and the weapon
  // kind's name are looked up by key.
  LocalizationService::Current().SetTable(std::make_shared<Localization>(folder.Path() / "Localization.csv"));
  LoadSkills(
      "3005,Cut,,3:2,,,,slash,1,0,0,0,,,2\n4005,Guard,,3:2,,,,calm,0,0,0,0,,,1\n3006,Plain,,1:5,,,,plain,0,0,0,0,,,"
      "1\n");
  EXPECT_EQ(Skill(3005)->GetDesc(), "[Spear] slash");
  // This row has a mastery kind too, yet it gets no prefix: having a kind is not enough.
  EXPECT_EQ(Skill(4005)->GetDesc(), "calm");
  // Desc returns the plain cell, whereas GetDesc may put the prefix in front.
  EXPECT_EQ(Skill(3006)->Desc(), "plain");
  EXPECT_EQ(Skill(3006)->JingTongType(), eGongFaJingTongType::JianZhan);
}

TEST_F(TechniqueTablesTest, TransformAttrRebuildsPowerFromTheDesignConstants) {
  LoadSkills(
      "3001,A,,\"4:4|1:10000|637:5000\",,,,,0,0,0,0,,,2\n"
      "3002,B,,\"4:4|1:15000\",,,,,0,0,0,0,,,2\n"
      "3003,C,,\"4:9|1:10000\",,,,,0,0,0,0,,,2\n");
  Ref<GongFaDataStatic> a = Skill(3001);
  a->TransformAttr();
  ASSERT_EQ(a->Attr().size(), 4u);
  EXPECT_EQ(a->Attr()[1]->_base_v, 720);  // 1 × (1.0 × 1.5 × 1.2) × 2 × 200
  // Nine steps of 120 lead from 720 up to 1800.
  EXPECT_EQ(a->Attr()[1]->_add_v, 120);   // (1800 − 720) / 9
  EXPECT_EQ(a->Attr()[2]->_base_v, 0);    // the whole share went to the damage
  // The cooldown is not in the cell; TransformAttr appends it, which makes four attributes out of
  // three.
  EXPECT_EQ(a->Attr()[3]->_type, eGongFaAttr::ActionCd);
  EXPECT_EQ(a->Attr()[3]->_base_v, 100);

  Ref<GongFaDataStatic> b = Skill(3002);
  b->TransformAttr();
  EXPECT_EQ(b->Attr()[1]->_base_v, 720);  // a share above 1 counts as 1

  Ref<GongFaDataStatic> c = Skill(3003);
  c->TransformAttr();
  EXPECT_EQ(c->Attr().size(), 2u);  // no design values for tier 9: unchanged
  EXPECT_EQ(c->Attr()[1]->_base_v, 10000);
  log.Clear();
}

TEST_F(TechniqueTablesTest, SystemTiersThatDoNotReadMoveTheLaterOnesUp) {
  WriteTable("GongFaTiXi.csv",
             "id,name,icon,tezhi1,tezhi2,tezhi3,tezhi4,tezhi5\n1,Sword,s,\"3^40#6^2\",,\"2^10|4^5#1^1\",nohash,\n");
  // Properties stand before the hash and requirements after it. Columns two and five are empty and
  // the fourth has no hash, so only the first and third columns become tiers, at indexes 0 and 1.
  ASSERT_TRUE(LoadTable<GlobalGongFaTiXi>("GongFaTiXi.csv"));
  const auto& tiers = GlobalGongFaTiXi::Instance().SeekData(1)->TeZhiList();
  ASSERT_EQ(tiers.size(), 2u);
  EXPECT_EQ(tiers[0]->_requirements[0]->_type, eTeZhiUnlockType::TiXiLevel);
  EXPECT_EQ(tiers[1]->_properties.size(), 2u);
}

TEST_F(TechniqueTablesTest, AScriptTransformsTheSharedRowAndReadsTheSystemTiers) {
  LoadSkills("3001,A,,\"4:4|1:10000\",,,,,0,0,0,0,,,2\n");
  WriteTable("GongFaTiXi.csv", "id,name,icon,tezhi1,tezhi2,tezhi3,tezhi4,tezhi5\n1,Sword,s,\"3^40#6^2\",,,,\n");
  ASSERT_TRUE(LoadTable<GlobalGongFaTiXi>("GongFaTiXi.csv"));
  // Registration comes before Run, because the script refers to the tables by their global names.
  RegisterTableScripts(engine.Service<ScriptHost>());
  std::string text;
  WithScriptValue(engine.Service<ScriptHost>().Run(R"(
    local row = GlobalGongFaTable.SeekData(3001)
    row:TransformAttr()
    local attrs = row:Attr()
    local tier = GlobalGongFaTiXi.SeekData(1):TeZhiList()[1]
    return attrs[2]._base_v .. "/" .. attrs[2]._add_v .. "/" .. attrs[3]._base_v .. "/" ..
           tier._properties[1]._value .. "/" .. tier._requirements[1]._value)",
                                                   "probe"),
                  [&text](ScriptStack& stack, int index) { text = stack.ToString(index, "result"); });
  // Lua counts from 1, so attrs[2] is the damage and attrs[3] the appended cooldown. The last two
  // numbers are from 3^40#6^2: a property value of 40 and a requirement of 2.
  EXPECT_EQ(text, "720/120/100/40/2");
  // The row itself changed, as every reader of the table sees it.
  EXPECT_EQ(Skill(3001)->Attr()[1]->_base_v, 720);
  EXPECT_EQ(Skill(3001)->Attr()[2]->_type, eGongFaAttr::ActionCd);
}

TEST_F(TechniqueTablesTest, MasteryRowsAreFoundByKindAndLevel) {
  WriteTable("GongFaJingTong.csv", "type,lv,attr\n2,1,801:5\n2,2,bad\n");
  ASSERT_TRUE(LoadTable<GlobalGongFaJingTongTable>("GongFaJingTong.csv"));
  const auto& table = GlobalGongFaJingTongTable::Instance();
  ASSERT_TRUE(table.SeekData(eGongFaJingTongType::QiangCi, 1));
  EXPECT_EQ(table.SeekData(eGongFaJingTongType::QiangCi, 1)->Attr()->_type, eGongFaAttr::JingTong_AddDamage);
  // A row whose attribute does not parse still exists but returns null from Attr, unlike the next
  // lookup, where the row itself is absent. Callers have to check both.
  EXPECT_FALSE(table.SeekData(eGongFaJingTongType::QiangCi, 2)->Attr());
  EXPECT_FALSE(table.SeekData(eGongFaJingTongType::FeiJian, 1));
}

TEST_F(TechniqueTablesTest, HeartMethodsCostNothingAndFallIntoTwoCategories) {
  WriteTable("XinFa.csv",
             "id,name,attr,tag,texiao_lv,desc,skill_type,lvup_group,require,quality\n"
             "6001,Heart,\"1|\",icon,\"5:2|3:x\",d,3,1,1:10,4\n6002,Empty,,,,,0,0,,1\n");
  ASSERT_TRUE(LoadTable<GlobalXinFaTable>("XinFa.csv"));
  Ref<XinFaDataStatic> heart = GlobalXinFaTable::Instance().SeekData(6001);
  // The cell "1|" has nothing after its bar, and that empty piece adds no attribute. The quality
  // is taken from the row's last column.
  ASSERT_EQ(heart->Attr().size(), 1u);
  EXPECT_EQ(heart->Attr()[0]->_quality, 4);
  ASSERT_EQ(heart->TeXiaoLv().size(), 1u);  // the piece that is no number is logged and left out
  EXPECT_EQ(heart->TeXiaoLv()[0]->_unlock_level, 5);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "3:x"));
  log.Clear();
  EXPECT_TRUE(GlobalXinFaTable::Instance().SeekData(6002)->Attr().empty());
  // The shared interface lets callers treat heart methods like techniques; costs come back as 0 or
  // empty text, so no special case is needed.
  Ref<ICommonGongFaDataStatic> common = GlobalGongFaTable::SeekCommonData(eItemType::XinFaCanJuan, 6001);
  ASSERT_TRUE(common);
  EXPECT_EQ(common->GetShenShiCostBase(), 0);
  EXPECT_EQ(common->GetShenShiCostAdd(), 0);
  EXPECT_EQ(common->GetEffect(), "");
  EXPECT_EQ(common->GetLingLiCost(), "");
  EXPECT_EQ(common->GetSkillType(), eDamageType::Shui);

  // Only ids from 7000 to 8999 are YuJue; everything else tried here, on either side, is GongJue.
  // The ids need no row, as the category follows from the number alone.
  const std::pair<int32_t, eXinFaType> categories[] = {
      {5999, eXinFaType::GongJue}, {6000, eXinFaType::GongJue}, {6999, eXinFaType::GongJue}, {7000, eXinFaType::YuJue},
      {8500, eXinFaType::YuJue},   {8999, eXinFaType::YuJue},   {9000, eXinFaType::GongJue}};
  for (auto [id, category] : categories) EXPECT_EQ(GlobalXinFaTable::GetXinFaTypeById(id), category) << id;
}

}  // namespace
}  // namespace brevink
