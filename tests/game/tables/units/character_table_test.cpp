/*
 * Builds the sixteen unit templates and checks the values derived from them: growth by level,
 * elemental roots, starting techniques and natal-treasure sums. LoadTemplates writes and loads the
 * two treasure tables and then runs the character table's own Load, so treasure rows exist when
 * the templates are built. The templates are shared through the global table, and several tests
 * therefore check that what a caller receives is a copy. The last test builds a unit directly from
 * malformed texts to pin down how each one falls back.
 */
#include "game/tables/units/character_table.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/tables/table_fixture.hpp"

namespace brevink {
namespace {

class CharacterTableTest : public TableFixture {
 protected:
  /// Loads the natal treasures and then builds the templates, as the load order does.
  void LoadTemplates() {
    WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n");
    // Groups are split by bars, a group's name ends at the caret, and its attributes are split by
    // ampersands. Row 0 is the treasure that units without one of their own receive.
    WriteTable("BenMing.csv",
               "id,name,attr_groups\n0,none,\n"
               "1000,sword,\"a^1001:3&1014:5|b^1006:2&1014:4|c^1003:7\"\n");
    ASSERT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
    ASSERT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
    ASSERT_TRUE(Run(GlobalCharacterTable::Instance().Load()));
  }

  Ref<CharacterDataStatic> Template(int32_t id) { return GlobalCharacterTable::Instance().SeekData(id); }
};

TEST_F(CharacterTableTest, IsEmptyUntilItsStepAndThenHoldsTheSixteenTemplatesInOrder) {
  EXPECT_FALSE(Template(1000));
  LoadTemplates();
  // The order matters as well as the content: the main player comes first although its id is
  // larger than the eleven that follow.
  const std::vector<int32_t> ids = {1000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10000, 20000, 30000, 40000};
  EXPECT_EQ(GlobalCharacterTable::Instance().GetAllUnitIds(), ids);
  EXPECT_FALSE(Template(12));
  for (int32_t id : ids) EXPECT_EQ(Template(id)->unit_id, id);
}

TEST_F(CharacterTableTest, TheMainPlayerGrowsByRealmAndLevelScore) {
  LoadTemplates();
  Ref<CharacterDataStatic> player = Template(CharacterDataStatic::MainPlayerId);
  // Realm steps follow (level - 1) / 10, so level 25 has 2. The last factor, 42, is a level score
  // and not the 24 levels gained. Body comes to 1280 + 1800 + 1512 = 4592; at level 1 both parts
  // are zero and only the base 1280 remains.
  EXPECT_EQ(player->GetTiPo(25, true), 1280 + 2 * 900 + 42 * 36);
  EXPECT_EQ(player->GetLingLi(25), 360 + 2 * 240 + 42 * 24);
  EXPECT_EQ(player->GetQiGan(25), 20 + 2 * 20 + 42 * 2);
  EXPECT_EQ(player->GetShenFa(25), 82 + 25 * 8);
  EXPECT_EQ(player->GetShenShi(25), 14);
  EXPECT_EQ(player->GetTiPo(1, true), 1280);
  EXPECT_EQ(player->GetShenFa(1), 90);  // the level itself counts
  EXPECT_EQ(player->GetShenShi(45), 37);
  // Level 45 lies in the fifth realm, where the first root is 10, five times the 2 that
  // GetLingGenQianLi gives at level 1.
  EXPECT_EQ(player->GetLingGen(45)->_lg[0]->_value, 10);
  EXPECT_EQ(player->GetLingGen(120)->_lg[4]->_value, 12);
  EXPECT_EQ(player->GetLingGenQianLi(1)->_lg[0]->_value, 2);
  EXPECT_EQ(player->weapon_type, eItemType::Jian);
  EXPECT_EQ(player->star_grade, 5);
  ASSERT_EQ(player->GetGongFaXiuWei().size(), 1u);
  EXPECT_EQ(player->GetGongFaXiuWei()[0]->_type, eGongFaJingTong::Jian);
  EXPECT_EQ(player->GetGongFaXiuWei()[0]->_tupo_add, 42);
}

TEST_F(CharacterTableTest, RootsAreCopiesThatCallersMayChange) {
  LoadTemplates();
  Ref<CharacterDataStatic> hero = Template(2);
  // The change is made to the returned object only. If GetLingGen handed out the template's own
  // roots, the next call would give 110 and every later reader would see it.
  hero->GetLingGen(11)->_lg[1]->_value += 100;
  EXPECT_EQ(hero->GetLingGen(11)->_lg[1]->_value, 10);  // realm 2 of 2-5-2-0-1
  EXPECT_EQ(hero->GetBasicLingGen()[1]->_value, 5);
  EXPECT_EQ(hero->weapon_type, eItemType::Qi);
  EXPECT_EQ(hero->GetGongFaXiuWei()[0]->_type, eGongFaJingTong::Qi);
}

TEST_F(CharacterTableTest, MonstersWeighTheirBodyMoreAtHigherLevels) {
  LoadTemplates();
  Ref<CharacterDataStatic> creep = Template(10000);
  EXPECT_EQ(creep->unit_type, eUnitType::Creep);
  // Level 40 has 3 realm steps and level 120 has 11, but the level score climbs from 552 to 11152,
  // so at high levels the last term outweighs the others by far.
  EXPECT_EQ(creep->GetTiPo(40, false), 200 + 3 * 6000 + 552 * 100);
  EXPECT_EQ(creep->GetTiPo(120, false), 200 + 11 * 6000 + 11152 * 100);
  EXPECT_EQ(creep->GetShenShi(300), 30);
  EXPECT_EQ(creep->GetLingGen(60)->_lg[2]->_value, 30);
  EXPECT_EQ(creep->GetLingGenQianLi(60)->_lg[2]->_value, 0);
  EXPECT_TRUE(creep->GetGongFaClone(1).empty());
  EXPECT_TRUE(creep->GetJueJiClone(1).empty());
  EXPECT_TRUE(creep->GetBeiDongClone(1).empty());
  // A creep still holds a treasure object, the one with id 0, so its benming can be read without a
  // null check.
  ASSERT_TRUE(creep->benming);
  EXPECT_EQ(creep->benming->id, 0);
}

TEST_F(CharacterTableTest, StartingTechniquesAreCopiedAtTheGivenLevel) {
  LoadTemplates();
  Ref<CharacterDataStatic> player = Template(1000);
  std::vector<Ref<GongFaData>> basic = player->GetGongFaClone(3);
  ASSERT_EQ(basic.size(), 1u);
  EXPECT_EQ(basic[0]->_main_type, eItemType::GongFa);
  EXPECT_EQ(basic[0]->_type, 3001);
  EXPECT_EQ(basic[0]->_lv, 3);
  // The copy was asked for at level 3, while the template's own technique stays at level 1.
  EXPECT_EQ(player->gongfa[0]->_lv, 1);
  EXPECT_EQ(player->GetBeiDongClone(1)[0]->_main_type, eItemType::BeiDongJi);
  EXPECT_EQ(player->GetBeiDongClone(1)[0]->_type, 4001);
  EXPECT_EQ(player->GetJueJiClone(1)[0]->_main_type, eItemType::JueJi);
  EXPECT_EQ(player->GetJueJiClone(1)[0]->_type, 5001);
}

TEST_F(CharacterTableTest, NatalTreasureSumsCoverOneGroupPerLevel) {
  LoadTemplates();
  Ref<CharacterDataStatic> player = Template(1000);
  EXPECT_TRUE(player->GetLingGenFromBenMing(0).empty());
  EXPECT_TRUE(player->GetBenMingAttrs(0).empty());
  // Level 1 covers group a alone. Its 1001:3 gives 3 to the first element, and its 1014:5 is no
  // root and does not appear here.
  LingGenList one = player->GetLingGenFromBenMing(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->_type, 1);
  EXPECT_EQ(one[0]->_value, 3);
  // Level 9 exceeds the three groups and simply takes them all. The first element gets 3 + 2 = 5,
  // the second only the shared 2, the third 2 + 7 = 9.
  LingGenList all = player->GetLingGenFromBenMing(9);
  ASSERT_EQ(all.size(), 5u);  // 1006 adds 2 to every element
  EXPECT_EQ(all[0]->_value, 5);
  EXPECT_EQ(all[1]->_value, 2);
  EXPECT_EQ(all[2]->_value, 9);
  // Two levels add groups a and b, 5 + 4 = 9.
  EXPECT_EQ(player->SumValueFromBenMing(2, eBenMingAttrType::JinZhongHuShen), 9);
  EXPECT_EQ(player->SumValueFromBenMing(1, eBenMingAttrType::JinZhongHuShen), 5);
  // Attributes are listed one by one and not merged by kind: 2 + 2 + 1 = 5, with 1014 present
  // twice.
  EXPECT_EQ(player->GetBenMingAttrs(9).size(), 5u);
}

TEST_F(CharacterTableTest, EnemyTextsThatAreShortOrBadLeaveZerosAndAreLogged) {
  LoadTemplates();
  CharacterDataStatic enemy(7, 7, "1-1-1-1-1|bad", "", "5", "3|x|9", "100|2", "4", "", eItemType::None, eUnitType::Boss,
                            0, 0, "", "");
  ASSERT_EQ(enemy.lg.size(), 2u);
  EXPECT_EQ(enemy.GetLingGen(11)->_lg.size(), 5u);  // a realm that does not read holds five zero roots
  EXPECT_EQ(enemy.GetLingGen(11)->_lg[0]->_value, 0);
  // The unreadable middle piece is left out, so 9 moves up to index 1.
  EXPECT_EQ(enemy.shenshi, (std::vector<int32_t>{3, 9}));
  // With two of its three parts present, the body text still supplies base and realm growth; only
  // the level growth stays 0.
  EXPECT_EQ(enemy.tipo, 100);
  EXPECT_EQ(enemy.tipo_grade_up, 2);
  EXPECT_EQ(enemy.tipo_level_up, 0);
  EXPECT_EQ(enemy.gongfa_xiuwei[0]->_base_value, 5);
  EXPECT_EQ(enemy.gongfa_xiuwei[0]->_type, eGongFaJingTong{});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Load Charater Data Error: shenshi"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "tipo error: 7 - 100|2"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "parse LingGenCollect error:bad"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
