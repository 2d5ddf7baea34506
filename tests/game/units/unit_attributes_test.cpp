// Whole units computed by hand: a bare hero, a fully equipped one and enemies, plus the inputs that
// must leave a unit whole.
#include <gtest/gtest.h>

#include "support/recording_dialog.hpp"

#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/error.hpp"
#include "support/technique_table.hpp"

namespace brevink {
namespace {

using P = eFaQiPropertyType;

constexpr std::string_view kEnemyHeader =
    "id,name,model,type,skill,skill_cast_sequence,body_wuxing,linggen,gongfa_xiuwei,tipo,qigan,extra_property,"
    "force_lv\n";

class UnitAttributesTest : public TableFixture {
 protected:
  UnitAttributesTest() {
    WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n");
    WriteTable("BenMing.csv", "id,name,attr_groups\n0,none,\n");
    WriteTable("Skill.csv",
               std::string(kSkillTableHeader) +
                   "3001,Cut,,,,,,,1,0,0,0,,,1\n4001,Calm,,,,,,,0,0,0,0,,,1\n5001,Rush,,,,,,,1,0,0,0,,,1\n");
    // Two heart methods of metal; a level-2 Hp growth of 50 per level at quality 1.
    WriteTable("XinFa.csv",
               "id,name,attr,tag,texiao_lv,desc,skill_type,lvup_group,require,quality\n"
               "6001,A,1,,,,1,0,,1\n6002,B,1,,,,1,0,,1\n");
    WriteTable("XinFaAttr.csv", "id,key,value,is_percent,base_value,plus_value\n1,hp,,0,50,0\n");
    WriteTable("DanYao.csv",
               "danyao_id,require_lv,show_type,max_use_count,danyao_mat,add_attr\n7,1,0,9,,1^30\n8,5,0,9,,1^1000\n");
    WriteTable("Enemy.csv", std::string(kEnemyHeader) +
                                "9001,Wolf,,0,,,4,0-0-0-0-0,10-0-0,1000|0|0,50|0|0,42:250|42:50,0\n"
                                "9002,Sprite,,0,,,100,0-0-0-0-0,10-0-0,1000|0|0,50|0|0,,0\n");
    EXPECT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
    EXPECT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
    EXPECT_TRUE(LoadTable<GlobalGongFaTable>("Skill.csv"));
    EXPECT_TRUE(LoadTable<GlobalXinFaTable>("XinFa.csv"));
    EXPECT_TRUE(LoadTable<GlobalXinFaAttrTable>("XinFaAttr.csv"));
    EXPECT_TRUE(LoadTable<GlobalDanYaoTable>("DanYao.csv"));
    EXPECT_TRUE(LoadTable<GlobalEnemyTable>("Enemy.csv"));
    EXPECT_TRUE(Run(GlobalCharacterTable::Instance().Load()));
    bag = InstallRecordingDialog<EquipBag>();
  }

  /// The player's own hero at level 1: five roots of 2, Jian mastery 38-42-3, body 1280, qi sense 20,
  /// spirit power 360.
  Handle<UnitControl> Hero() {
    auto unit = engine.CreateObject("hero")->AddComponent<UnitControl>();
    unit->_data->_id = 1000;
    unit->_data->_level = 1;
    unit->_data->Init(*GlobalCharacterTable::Instance().SeekData(1000), {}, {});
    return unit;
  }

  Handle<UnitControl> Enemy(int32_t id, eUnitType type, int32_t level) {
    auto unit = engine.CreateObject("enemy")->AddComponent<UnitControl>();
    unit->_data->_id = id;
    unit->_data->_unit_type = type;
    unit->_data->_level = level;
    return unit;
  }

  static Ref<FaQi> Tool(std::initializer_list<std::pair<P, int32_t>> properties) {
    auto tool = MakeRef<FaQi>();
    for (auto [kind, value] : properties) {
      auto property = MakeRef<FaQiProperty>();
      property->_id = kind;
      property->_value = value;
      tool->_properties->push_back(property);
    }
    return tool;
  }

  /// Puts `tools` into the bag at positions 10, 11, ... and wears them in slots 0 to 5 of suit 0.
  void Wear(const Handle<UnitControl>& unit, std::vector<Ref<FaQi>> tools) {
    DialogRecorder::Current().SetAnswer("EquipBag", "GetEquipItemAt", [tools](const RecordedCall& call) {
      const auto pos = static_cast<std::size_t>(call.Argument<int32_t>(0) - 10);
      return Ref<ItemBase>(pos < tools.size() ? tools[pos] : nullptr);
    });
    for (int32_t slot = 0; slot < static_cast<int32_t>(tools.size()); ++slot)
      unit->_state->_equiped_i0[slot] = 10 + slot;
  }

  int BagReads() const {
    int reads = 0;
    for (const auto& call : DialogRecorder::Current().Calls()) reads += call.operation == "GetEquipItemAt";
    return reads;
  }

  Ref<EquipBag> bag;
};

TEST_F(UnitAttributesTest, BareHeroTakesItsRowAndRootsOnly) {
  auto hero = Hero();
  hero->CalcUnitState();
  const UnitState& s = *hero->_state;
  EXPECT_EQ(s._tipo, 1280);
  EXPECT_EQ(s._qigan, 20);
  EXPECT_EQ(s._shenfa, 90);  // 82 + 8 per level
  EXPECT_EQ(s._shenshi, 3);
  EXPECT_EQ(s._hp_max, 1280);
  EXPECT_EQ(s._hp, 1280);
  EXPECT_EQ(s._mp_max, 460);  // 10 per root point + 360
  EXPECT_EQ(s._mp_recover, 20);
  EXPECT_EQ(s._attack_speed, 100);
  EXPECT_EQ(s._unit_wuxing, 100);  // five equal roots
  EXPECT_EQ(s._body_wuxing, 100);
  EXPECT_EQ(s._base_damage, 0);
  for (int32_t UnitState::* damage : {&UnitState::_jin_damage, &UnitState::_mu_damage, &UnitState::_shui_damage,
                                      &UnitState::_huo_damage, &UnitState::_tu_damage})
    EXPECT_EQ(s.*damage, 20);
  EXPECT_EQ(s._jian_damage, 41);  // mastery 38 + score(1) × 3
  EXPECT_EQ(s._qiang_damage, 0);
  EXPECT_EQ(s._total_damage, 141);
  EXPECT_EQ(s._jin_resist, 2);
  EXPECT_EQ(s._critical_chance, 500);
  EXPECT_EQ(s._critical_damage_enhance, 5000);
  EXPECT_EQ(s._damage_enhance, 0);
  EXPECT_EQ(s._jiqi_interval_override, 0.0f);
  EXPECT_EQ(s._buxi_zhiyan_max_use_times_override, 0);
  EXPECT_EQ(s._recover_mp_after_lost_hp, 0);
  EXPECT_EQ(s._immune_states.size(), 0u);
  EXPECT_EQ(BagReads(), 0);

  UnitState first = s;
  hero->CalcUnitState();
  EXPECT_EQ(hero->_state->_hp_max, first._hp_max);
  EXPECT_EQ(hero->_state->_critical_damage_enhance, first._critical_damage_enhance);
  EXPECT_EQ(hero->_state->_jian_damage, first._jian_damage);
}

TEST_F(UnitAttributesTest, FullyEquippedHeroAddsEveryTermOnceInSinglePrecision) {
  auto hero = Hero();
  auto valid = GongFaData::Load("0#801^2^6001");
  auto invalid = GongFaData::Load("0#801^2^6002");
  valid->_validity = eXinFaValidity::Valid;
  invalid->_validity = eXinFaValidity::Invalid;
  hero->_data->_gongfa_xinfas = {valid, invalid};
  hero->_data->_danyao_usage = {UseDanYaoData::Load("7^2"), UseDanYaoData::Load("8^1")};
  Wear(hero, {Tool({{P::Hp, 100}, {P::JinPercent, 5000}, {P::CritRate, 300}, {P::Epic_JinChanJian, 1000}}),
              Tool({{P::HPPercent, 2000}, {P::AllWuXingPower, 7}, {P::AddHPPercentByXinFaJinCount, 500}}),
              Tool({{P::Mp, 40}, {P::Epic_JinChanJian, 500}}), Tool({{P::QiGan, 10}, {P::AllWuXingResist, 5}}),
              Tool({{P::CritRate, 200}, {P::Epic_TaiJiTu, 1}, {P::Epic_YanDiJian, 1}}), Tool({{P::JianDamage, 9}})});
  hero->CalcUnitState();
  const UnitState& s = *hero->_state;

  EXPECT_EQ(BagReads(), 6);  // each slot is asked once for the whole computation
  EXPECT_EQ(s._qigan, 30);
  // HP base 1280 + 100 (tool) + 100 (the valid heart method only) + 2 × 30 (the pill of level 5 does not
  // count yet) = 1540; percent 2000 + 500 × 2 metal heart methods (valid or not) = 3000; 1.3f × 1540 is
  // 2001.99988 in single precision.
  EXPECT_EQ(s._hp_max, 2001);
  EXPECT_EQ(s._mp_max, 500);
  EXPECT_EQ(s._mp_recover, 30);
  // Metal: 1 + (5000 + 1000 unique + 1 TaiJiTu) / 10000 over 7 + 10 × 2 = 43.2027.
  EXPECT_EQ(s._jin_damage, 43);
  EXPECT_EQ(s._mu_damage, 27);
  EXPECT_EQ(s._tu_damage, 27);
  EXPECT_EQ(s._jian_damage, 50);
  EXPECT_EQ(s._total_damage, 50 + 43 + 4 * 27);
  EXPECT_EQ(s._critical_chance, 1000);
  EXPECT_EQ(s._critical_damage_enhance, 5200);  // JinChanJian: percent 1 × jin
  EXPECT_EQ(s._jin_resist, 7);
  EXPECT_EQ(s._add_damage_when_kezhi, 200 + 5000);
  EXPECT_EQ(s._immune_states, std::vector<eStateType>{eStateType::RanShao});

  hero->CalcUnitState();
  EXPECT_EQ(hero->_state->_immune_states.size(), 1u);
  EXPECT_EQ(BagReads(), 12);
}

TEST_F(UnitAttributesTest, UniqueValueIsTheFirstPositiveInSlotOrderWhileTheSumAddsAll) {
  auto hero = Hero();
  // The weapon's 0 does not count; the flying tool (asked second) wins over the spirit slot.
  Wear(hero, {Tool({{P::CritRate2, 0}}), Tool({}), Tool({}), Tool({}), Tool({{P::CritRate2, 30}}),
              Tool({{P::CritRate2, 20}})});
  hero->CalcUnitState();
  EXPECT_EQ(hero->_state->_critical_chance, 530);
}

TEST_F(UnitAttributesTest, CriticalDamageReadsThisComputationsWeaponDamageAndOnlyTheRowsWeaponGetsEffectiveness) {
  auto hero = Hero();  // a Jian hero with mastery 41
  Wear(hero,
       {Tool({{P::Epic_JianXinZuLv, 1}, {P::Epic_WuXingZaoHuaLian_Jian, 7}, {P::Epic_WuXingZaoHuaLian_Qiang, 9}})});
  hero->CalcUnitState();
  const UnitState& s = *hero->_state;
  EXPECT_EQ(s._jian_damage, 41);                      // 1.0001 × 41
  EXPECT_EQ(s._critical_damage_enhance, 5000 + 400);  // percent 1 × (41 / 10)
  EXPECT_EQ(s._jian_damage_fahui, 7);
  EXPECT_EQ(s._qiang_damage_fahui, 0);
}

TEST_F(UnitAttributesTest, EnemyGetsItsTemplateRootsRankAndExtraProperties) {
  auto wolf = Enemy(9001, eUnitType::Boss, 60);
  wolf->CalcUnitState();
  const UnitState& s = *wolf->_state;
  EXPECT_EQ(wolf->GetLingGenValue(eLingGen::Huo), 300);
  EXPECT_EQ(s._body_wuxing, 4);
  EXPECT_EQ(s._unit_wuxing, 4);
  EXPECT_EQ(s._hp_max, 6000);  // 1000 × 6 for a boss
  EXPECT_EQ(s._damage_enhance, 30000);
  EXPECT_EQ(s._mp_max, 3000);
  EXPECT_EQ(s._base_damage, 50);
  EXPECT_EQ(s._shenfa, 50);
  EXPECT_EQ(s._shenshi, 10);
  EXPECT_EQ(s._huo_damage, 3000);
  EXPECT_EQ(s._jin_damage, 0);
  EXPECT_EQ(s._jian_damage, 10);
  EXPECT_EQ(s._huo_resist, 300 + 120);
  EXPECT_EQ(s._jin_resist, 120);
  EXPECT_EQ(s._critical_chance, 500 + 250 + 50);  // both extra properties add to the sum

  auto sprite = Enemy(9002, eUnitType::Creep, 60);
  sprite->CalcUnitState();
  for (auto type : {eLingGen::Jin, eLingGen::Mu, eLingGen::Shui, eLingGen::Huo, eLingGen::Tu})
    EXPECT_EQ(sprite->GetLingGenValue(type), 60);
  EXPECT_EQ(sprite->_state->_damage_enhance, 0);
  EXPECT_EQ(sprite->_state->_hp_max, 1000);
}

TEST_F(UnitAttributesTest, EnemyRootStrengthGrowsByBands) {
  const std::pair<int32_t, int32_t> cases[] = {{30, 75}, {31, 124}, {50, 200}, {51, 255}, {100, 500}, {101, 515}};
  for (auto [level, strength] : cases) {
    auto wolf = Enemy(9001, eUnitType::Creep, level);
    wolf->CalcUnitState();
    EXPECT_EQ(wolf->GetLingGenValue(eLingGen::Huo), strength) << "level " << level;
  }
}

TEST_F(UnitAttributesTest, SpiritBeastScalesTheWeaponMastery) {
  WriteTable("LingShouAttr.csv", "id,base_value,is_fixed,desc,desc_key,is_percent,lg_require\n63,10,0,,,1,\n");
  ASSERT_TRUE(LoadTable<GlobalLingShouAttrTable>("LingShouAttr.csv"));
  auto beast = MakeRef<LingShouData>();
  beast->_lv = 5;
  beast->_attrs = {LingShouAttrData{eLingShouAttr::ZaoYiPercent, 50}};
  InstallRecordingDialog<ShenBaoDlg>();
  DialogRecorder::Current().SetResult("ShenBaoDlg", "FindLingShou", beast);
  auto hero = Hero();
  hero->_data->_lingshou_index = 2;
  // ZaoYiPercent grows to 10 × 50 per level × level 5 = 2500: the Jian mastery 41 becomes 41 × 1.25.
  EXPECT_EQ(hero->SumValueFromEquipedLingShou(eLingShouAttr::ZaoYiPercent), 2500);
  EXPECT_EQ(hero->GetGongFaJingTongValue(eGongFaJingTong::Jian), 51);
  EXPECT_EQ(hero->GetGongFaJingTongValue(eGongFaJingTong::Qiang), 0);
  EXPECT_EQ(hero->SumValueFromEquipedLingShou(eLingShouAttr::ZaoYiPerTuLingGen), 0);  // no row
  hero->CalcUnitState();
  EXPECT_EQ(hero->_state->_jian_damage, 51);
}

TEST_F(UnitAttributesTest, UnitWithoutAnyRowKeepsItsState) {
  auto ghost = Enemy(12345, eUnitType::Elite, 10);
  ghost->_state->_hp_max = 77;
  ghost->CalcUnitState();
  EXPECT_EQ(ghost->_state->_hp_max, 77);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "enemy not found:12345"));
  log.Clear();

  auto stranger = engine.CreateObject("hero")->AddComponent<UnitControl>();
  stranger->_data->_id = 4242;
  stranger->_state->_mp_max = 5;
  stranger->CalcUnitState();
  EXPECT_EQ(stranger->_state->_mp_max, 5);
  log.Clear();
}

TEST_F(UnitAttributesTest, UnitTextOfUnknownCharacterIsSkippedAndBadNumbersRaise) {
  const std::vector<std::string> keys = {"uid", "nm", "lv"};
  auto [data, state] = UnitData::Parse("4242_Nobody_3", keys);
  EXPECT_FALSE(data);
  EXPECT_FALSE(state);
  log.Clear();
  EXPECT_THROW(UnitData::Parse("1000_Me_x", keys), ParseError);
  EXPECT_THROW(UnitData::Parse("1000_7", {"uid", "ap"}), ParseError);  // an area without its point
  auto [placed, placed_state] = UnitData::Parse("1000_7^3", {"uid", "ap"});
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->_area_id, 7);
  EXPECT_EQ(placed->_area_point_id, 3);
  auto [hero, hero_state] = UnitData::Parse("1000_Me_12", keys);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->_level, 12);
  EXPECT_EQ(hero->_linggens->size(), 5u);
  // A level far below 1 reads the first realm's roots instead of indexing before the list.
  auto [low, low_state] = UnitData::Parse("1000_Me_-15", keys);
  ASSERT_TRUE(low);
  ASSERT_EQ(low->_linggens->size(), 5u);
  EXPECT_EQ((*low->_linggens)[0]->_value, 2);
}

TEST_F(UnitAttributesTest, InitAddsTheAddedRootsOfEachTypeToFreshRowRoots) {
  auto hero = Hero();
  const LingGenList added = {MakeRef<LingGenData>(1, 5), MakeRef<LingGenData>(1, 3), MakeRef<LingGenData>(3, 4),
                             MakeRef<LingGenData>(9, 100)};
  UnitData& data = *hero->_data;
  for (int pass = 0; pass < 2; ++pass) {
    data.Init(*GlobalCharacterTable::Instance().SeekData(1000), added, {});
    // Row roots of 2 each: metal 2 + 5 + 3, water 2 + 4; a type the row has no root of adds nothing.
    ASSERT_EQ(data._linggens->size(), 5u) << "pass " << pass;
    EXPECT_EQ(hero->GetLingGenValue(eLingGen::Jin), 10);
    EXPECT_EQ(hero->GetLingGenValue(eLingGen::Mu), 2);
    EXPECT_EQ(hero->GetLingGenValue(eLingGen::Shui), 6);
    EXPECT_EQ(hero->GetTotalLingGenValue(), 22);
    EXPECT_EQ(data._linggen_adds.size(), 4u);
    EXPECT_EQ(data._gongfa_jingtongs.size(), 1u);
  }
  EXPECT_EQ(data.GetLingGenAddedCount(), 112);
  EXPECT_EQ(data.GetLingGenJingChunLevel(), 11);
  EXPECT_EQ(GlobalCharacterTable::Instance().SeekData(1000)->GetLingGen(1)->_lg[0]->_value, 2);  // row untouched
}

TEST_F(UnitAttributesTest, CultivationNamesCountRealmAndLayerFromLevelOne) {
  WriteTable("Unit_LvUp.csv", "lv,cost_gold,cost_items\n1,10,\n29,10,\n");  // levels up to 30
  ASSERT_TRUE(LoadTable<GlobalUnitLvUpTable>("Unit_LvUp.csv"));
  // Keys stand for their texts without a localisation table.
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(0), "");
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(1), "ui_jingjie1ui_1ui_ceng");
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(20), "ui_jingjie2ui_ceng_full");
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(21), "ui_jingjie3ui_1ui_ceng");
  EXPECT_EQ(UnitData::GetXiuWeiNameByLevel(35), "ui_jingjie3ui_ceng_full(+5)");
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "level is greater than max unit level."));
}

TEST_F(UnitAttributesTest, UnitElementIsHunYuanOnATieOrWithoutRoots) {
  EXPECT_EQ(UnitControl::CalcUnitWuXing(10, 30, 30, 5, 0), eUnitWuXingType::HunYuan);
  EXPECT_EQ(UnitControl::CalcUnitWuXing(10, 30, 20, 5, 0), static_cast<eUnitWuXingType>(2));
  EXPECT_EQ(UnitControl::CalcUnitWuXing(0, 0, 0, 0, 0), eUnitWuXingType::HunYuan);
  EXPECT_EQ(UnitControl::CalcUnitWuXing(LingGenList{}), eUnitWuXingType::HunYuan);
}

}  // namespace
}  // namespace brevink
