// The item rules over real table rows.
#include <gtest/gtest.h>

#include "game/items/faqi.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/mat.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/table_fixture.hpp"

namespace brevink {
namespace {

// Gives each test its own small set of tables. The files are written first and loaded afterwards,
// and the rows are chosen so that found, missing and unreadable cells can all be reached through
// the ordinary item functions.
class ItemTablesTest : public TableFixture {
 protected:
  ItemTablesTest() {
    // Row 42 is a percent kind, row 1 a fixed one and row 301 carries a quality. Row 2 asks for
    // argument {1} although a description supplies only {0}, which makes it the malformed case.
    WriteTable("FaQiProperty.csv",
               "id,base_value,is_fixed,desc,title,value,is_percent,quality,fit_type\n"
               "0,100,0,HP +{0},t,v,0,0,\n"
               "42,250,0,Crit {0},t,v,1,0,\n"
               "1,333,1,MP +{0},t,v,0,0,\n"
               "301,50,0,Gold {0},t,v,0,2,101|102\n"
               "100,0,0,Slot,t,v,0,0,\n"
               "2,100,0,HP% +{1},t,v,0,0,\n");
    // The kind leads in the row id and the item's own id fills the low digits: 1010005 answers for
    // a Jian with id 5, 2010001 for a FeiXing with id 1.
    WriteTable("FaQi.csv",
               "id,name,model,value,desc,source\n"
               "1010005,Sword,jian_01,,a sword,shop|quest\n"
               "2010001,Cloud,fx_01,,a cloud,\n"
               "2500001,Fox,fox_01,,a fox,\n");
    // Kind and id together select a row, so id 1 can occur under both 18 and 601. The cells "x"
    // and "z" stand where a number is read, to reach the fallbacks.
    WriteTable("Mat.csv",
               "type,id,name,detail,v1,v2,source,batch_use\n"
               "18,1,Plain stone,d1,,,,0\n"
               "18,2,Fire mark,d2,,,,0\n"
               "16,105,Ruby essence,dd,,,,0\n"
               "601,1,Pill A,pa,3,,,0\n"
               "601,2,Pill B,pb,x,,,0\n"
               "501,101,Iron,di,,4,mine||cave,0\n"
               "400,7,Wood,dw,,z,,0\n");
    WriteTable("FuLu.csv",
               "id,name,icon,attr,category,daily_limit,item,reward_scale,sw_add,state,achieve_add\n"
               "3,Swift talisman,,1:2|5:1:1|16:1,0,0,,,,0,\n");
    // In row 6 both the title "Wood damage ({" and the value "{0" are broken formats, so
    // describing it fails twice.
    WriteTable("FuLuProperty.csv",
               "type,is_battle_map_state,title,value,value_type,base_value,add_value\n"
               "1,0,Speed,+{0}%,1,500,250\n"
               "5,1,Gold damage ({0}),{0},0,10,5\n"
               "6,1,Wood damage ({,{0,0,10,5\n");
    EXPECT_TRUE(LoadTable<GlobalFaQiPropertyTable>("FaQiProperty.csv"));
    EXPECT_TRUE(LoadTable<GlobalFaQiTable>("FaQi.csv"));
    EXPECT_TRUE(LoadTable<GlobalMatTable>("Mat.csv"));
    EXPECT_TRUE(LoadTable<GlobalFuLuTable>("FuLu.csv"));
    EXPECT_TRUE(LoadTable<GlobalFuLuPropertyTable>("FuLuProperty.csv"));
  }

  // Fixes the remaining constructor arguments, so a case varies only kind, score, grade and score
  // times.
  static FaQiProperty Make(eFaQiPropertyType type, int32_t score, int32_t grade, int32_t score_times) {
    return FaQiProperty(type, score, grade, 0, eItemQuality::Star1, score_times, false);
  }
};

// The sums below follow one pattern: the grade adds 0.2 each to the base factor, so grade 6 gives
// 1.2, and the bracket is score + 40 × score times + 40. With score 20 and one step that is 20 +
// 40 + 40 = 100.
TEST_F(ItemTablesTest, PropertyValuesAndTheirRanges) {
  // base 1.2 × 100 = 120; value (20 + 40 + 40) × 120 / 100 = 120; range from score 0 (96) to 20 (120).
  FaQiProperty hp = Make(eFaQiPropertyType::Hp, 20, 6, 1);
  EXPECT_EQ(hp._value, 120);
  EXPECT_EQ(hp.GetDescription(false, false), "[7A97A8]HP +120[-]");
  // The second flag appends the range. Its lower end uses score 0: (0 + 40 + 40) × 120 / 100 = 96.
  EXPECT_EQ(hp.GetDescription(false, true), "[7A97A8]HP +120[-] [808080][96 - 120][-]");
  // Step 2: (20 + 80 + 40) × 120 / 100 = 168; the range tops out at score 30: 150 × 120 / 100 = 180.
  FaQiProperty hp2 = Make(eFaQiPropertyType::Hp, 20, 6, 2);
  EXPECT_EQ(hp2._value, 168);
  // The second step raises the lower end too: (0 + 80 + 40) × 120 / 100 = 144.
  EXPECT_EQ(hp2.GetDescription(false, true), "[7A97A8]HP +168[-] [808080][144 - 180][-]");
  // Percent kind: base 0.6 × 250 = 150; (20 + 80) × 150 / 100 = 150, shown as 1.5.
  FaQiProperty crit = Make(eFaQiPropertyType::CritRate, 20, 3, 1);
  // The stored 150 is shown divided by 100. The percent sign in the range is added by the code,
  // since the cell "Crit {0}" has none.
  EXPECT_EQ(crit.GetDescription(false, true), "[7A97A8]Crit 1.5[-] [808080][1.2% - 1.5%][-]");
  // The first flag hides the number behind question marks but keeps the wording and colour.
  EXPECT_EQ(crit.GetDescription(true, false), "[7A97A8]Crit ???[-]");
  // A fixed kind shows one value in its brackets.
  FaQiProperty mp = Make(eFaQiPropertyType::Mp, 3, 2, 1);
  // Score 3 and grade 2 have no influence: the row's base value is taken as it is.
  EXPECT_EQ(mp._value, 333);
  EXPECT_EQ(mp.GetDescription(false, true), "[7A97A8]MP +333[-] [808080][333][-]");
  // An inscription kind is drawn in its own colour: base 0.2 × 50 = 10; 80 × 10 / 100 = 8.
  EXPECT_EQ(Make(eFaQiPropertyType::Epic_JinChanJian, 0, 1, 1).GetDescription(false, false), "[ff8800]Gold 8[-]");
  // A filled slot names its essence.
  FaQiProperty slot = Make(eFaQiPropertyType::Slot, 10105, 1, 1);
  // For a slot the score field is a reference, not a score: 10105 leads to the material row with
  // id 105. No range follows, although one is requested.
  EXPECT_EQ(slot.GetDescription(false, true), "[7A97A8]Ruby essence[-]");
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(ItemTablesTest, PropertyKindQuestionsAndTheirMissingRows) {
  EXPECT_TRUE(FaQiProperty::IsPropertyPercent(eFaQiPropertyType::CritRate));
  EXPECT_TRUE(FaQiProperty::IsFixedProperty(eFaQiPropertyType::Mp));
  EXPECT_TRUE(FaQiProperty::IsQiWenProperty(eFaQiPropertyType::Epic_JinChanJian));
  EXPECT_FALSE(FaQiProperty::IsQiWenProperty(eFaQiPropertyType::Hp));
  EXPECT_EQ(FaQiProperty::GetFixedPropertyDesc(eFaQiPropertyType::Mp), "MP +333");
  EXPECT_EQ(FaQiProperty::GetTypeFixedValue(eFaQiPropertyType::Hp, 6, 0, eItemQuality::Star1, 0, 1), 120);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);

  // A kind that has a row but is not fixed gives an empty text and an error, unlike the Mp kind
  // above.
  EXPECT_EQ(FaQiProperty::GetFixedPropertyDesc(eFaQiPropertyType::Hp), "");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "FaQiPropertyStatic data is not fixed: Hp"));
  // Jin has no row at all. The question is answered with false and an error, and a property built
  // from it has the value 0, so neither path throws.
  EXPECT_FALSE(FaQiProperty::IsFixedProperty(eFaQiPropertyType::Jin));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "No FaQiPropertyStatic data for type: Jin"));
  EXPECT_EQ(Make(eFaQiPropertyType::Jin, 20, 6, 1)._value, 0);
  log.Clear();

  // Compares red, green and blue only; alpha is left unchecked.
  const auto expect = [](const Color& color, int red, int green, int blue) {
    EXPECT_FLOAT_EQ(color.r, static_cast<float>(red) / 255.0f);
    EXPECT_FLOAT_EQ(color.g, static_cast<float>(green) / 255.0f);
    EXPECT_FLOAT_EQ(color.b, static_cast<float>(blue) / 255.0f);
  };
  // The icon colours match the description colours: ff8800 is 255, 136, 0, and 7A97A8 in the next
  // line is 122, 151, 168.
  expect(FaQiProperty::GetHeadIconColor(eFaQiPropertyType::Epic_JinChanJian, 1), 255, 136, 0);
  expect(FaQiProperty::GetHeadIconColor(eFaQiPropertyType::Hp, 2), 122, 151, 168);
  // The same kind turns dark grey when the second argument is 8 instead of 2; a kind without a row
  // gets the lighter grey below.
  expect(FaQiProperty::GetHeadIconColor(eFaQiPropertyType::Hp, 8), 100, 100, 100);
  expect(FaQiProperty::GetHeadIconColor(eFaQiPropertyType::Jin, 1), 200, 200, 200);
}

TEST_F(ItemTablesTest, AToolFindsItsInscriptionAndDescribesItsProperties) {
  FaQiPropertyList properties = MakeRef<std::vector<Ref<FaQiProperty>>>();
  properties->push_back(MakeRef<FaQiProperty>(Make(eFaQiPropertyType::Hp, 20, 6, 1)));
  properties->push_back(MakeRef<FaQiProperty>(Make(eFaQiPropertyType::Epic_JinChanJian, 0, 1, 1)));
  FaQi tool(eItemType::Jian, 6, 5, 1, eItemQuality::Star3, properties, 0, false, -1, nullptr, 0);
  // Compares addresses: the tool hands out the very object in its list, not a copy.
  EXPECT_EQ(tool.GetQiWenProperty().Get(), (*properties)[1].Get());
  EXPECT_EQ(tool.GetPropertiesDescription(0), "[7A97A8]HP +120[-]\n[ff8800]Gold 8[-]");
  // Passing 1 leaves out the first property. Lines are joined by a newline with none at the end.
  EXPECT_EQ(tool.GetPropertiesDescription(1), "[ff8800]Gold 8[-]");
}

TEST_F(ItemTablesTest, MagicToolNamesModelsAndSources) {
  EXPECT_EQ(ItemBase::GetName(eItemType::Jian, 3, 5, 1, false), "Sword");
  EXPECT_EQ(ItemBase::GetDescription(eItemType::Jian, 3, 5), "a sword");
  EXPECT_EQ(ItemBase::GetSource(eItemType::Jian, 3, 5), (std::vector<std::string>{"shop", "quest"}));
  EXPECT_EQ(FaQi::GetModelPath(eItemType::Jian, 0, 5), "FaQiModel/jian_01");
  EXPECT_EQ(FaQi::GetModelPath(eItemType::FeiXing, 0, 1), "FeiXingModel/fx_01");
  // LingShou has a row with a model name, yet its path is empty, so here the kind decides and not
  // the table.
  EXPECT_EQ(FaQi::GetModelPath(eItemType::LingShou, 0, 1), "");
  EXPECT_EQ(FaQi::GetModelPath(eItemType::Jian, 0, 6), "");
  EXPECT_EQ(ItemBase::GetName(eItemType::Jian, 3, 6, 1, false), "");
  // A missing icon gives null and only a warning, so the error count is not affected by it.
  EXPECT_FALSE(ItemBase::GetIcon(eItemType::Jian, 0, 6));
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Not Found Icon - type:Jian  uid:6"));
}

TEST_F(ItemTablesTest, MaterialNamesGradesAndColours) {
  EXPECT_EQ(ItemBase::GetName(eItemType::QiWenShi, 0, 1, 0, false), "Plain stone");
  // The stone with id 2 gets a prefix in front of its row name unless the last argument is true;
  // the stone with id 1 shows its row name alone.
  EXPECT_EQ(ItemBase::GetName(eItemType::QiWenShi, 0, 2, 0, false), "ui_qiwen: Fire mark");
  EXPECT_EQ(ItemBase::GetName(eItemType::QiWenShi, 0, 2, 0, true), "Fire mark");
  EXPECT_EQ(ItemBase::GetName(eItemType::QiWenShi, 0, 3, 0, false), "");
  EXPECT_EQ(ItemBase::GetDescription(eItemType::LianQiMat, 0, 101), "di");
  // The source cell "mine||cave" loses its empty middle part, as in the plain source loader. An id
  // without a row gives an empty list.
  EXPECT_EQ(ItemBase::GetSource(eItemType::LianQiMat, 0, 101), (std::vector<std::string>{"mine", "cave"}));
  EXPECT_TRUE(ItemBase::GetSource(eItemType::LianQiMat, 0, 999).empty());

  // The grade is read from the v2 cell, which holds 4 for this row. The "z" in the next row cannot
  // be read and gives 0.
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::LianQiMat, 0, 101, 1)), 4);
  EXPECT_EQ(Mat::GetMatGrade(Mat(eItemType::BuildingMat, 0, 7, 1)), 0);

  Color pill = ItemBase::GetMatTypeColor(eItemType::DanYao, 0, 1);
  EXPECT_FLOAT_EQ(pill.g, 216.0f / 255.0f);
  // A pill cell that is not a number draws white instead of failing the item view.
  EXPECT_FLOAT_EQ(ItemBase::GetMatTypeColor(eItemType::DanYao, 0, 2).b, 1.0f);

  EXPECT_FALSE(ItemBase::GetIcon(eItemType::QiWenShi, 0, 2));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "qiwen icon not found :2"));
  log.Clear();
}

TEST_F(ItemTablesTest, TalismanDescriptionsListTheirEffectsWithRows) {
  EXPECT_EQ(ItemBase::GetName(eItemType::FuLu, 0, 3, 1, false), "Swift talisman");
  // Speed at level 2: 500 + 250 = 750, 7.5 %; gold damage at level 1 on the enemy side; kind 16 has no row.
  std::vector<Ref<FuLuProperty>> effects = {FuLuProperty::Load("1:2"), FuLuProperty::Load("5:1:1"),
                                            FuLuProperty::Load("16:1")};
  // Level 1 uses the base value alone, hence 10 for gold damage; the level 2 effect adds add_value
  // once. The row's battle-map flag puts the target's key into the title's {0}. The effect without
  // a row leaves no blank line behind.
  EXPECT_EQ(FuLuProperty::GetDescription(effects), "Speed +7.5%\nGold damage (ui_battle_map_state_target_1) 10");
  EXPECT_EQ(ItemBase::GetDescription(eItemType::FuLu, 0, 4), "");
}

TEST_F(ItemTablesTest, AMalformedFormatCellIsLoggedAndShownAsItStands) {
  // The tables come with the hot fix: a bad "{0}" cell must not fail the item view that describes it.
  EXPECT_EQ(Make(eFaQiPropertyType::HPPercent, 20, 6, 1).GetDescription(false, false), "[7A97A8]HP% +{1}[-]");
  EXPECT_EQ(FuLuProperty::GetDescription(FuLuProperty::Load("6:1:1")), "Wood damage ({ {0");
  // One error comes from the magic tool's cell and two from the talisman, whose title and value
  // are formatted separately.
  EXPECT_EQ(log.Count(eLogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "malformed format in a table cell: HP% +{1}"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
