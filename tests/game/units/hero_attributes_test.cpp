// Heroes computed by hand: a bare hero, a fully equipped one, the unique and summed tool values, the
// spirit beast's share and the roots that a hero is given on top of its template's.
#include <gtest/gtest.h>

#include <vector>

#include "game/items/faqi.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/units/unit_control.hpp"
#include "support/recording_dialog.hpp"
#include "unit_attributes_fixture.hpp"

namespace brevink {
namespace {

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

}  // namespace
}  // namespace brevink
