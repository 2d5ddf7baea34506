// The reply actions that fill the account: the bag and what it mirrors, counters and limits, shops, stamina and
// formations, beast bags and reputation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/my_player_prefs.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/player/data_control.hpp"
#include "game/player/shop_data.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

using AccountActionsTest = ReplyFixture;

// The schema names the fields of a record, split at underscores: 7 is the id, Li the name, and
// 6^40|10^3 a list of amounts by type. All six types from 5 to 10 are mirrored into the bag,
// although the record names only two of them.
TEST_F(AccountActionsTest, AnAccountEmptiesTheBagAndMirrorsItsSpiritEnergy) {
  SetSchema("id_nm_hb", "uid");
  // Setting the schema may itself reach the dialogs; clearing here leaves only the calls of the
  // account action.
  DialogRecorder::Current().Clear();
  Apply({{1, "7_Li_6^40|10^3"}});
  std::vector<std::string> bag = CallsOf("EquipBag");
  // Stops the test before the fixed positions below are read from a shorter list.
  ASSERT_GE(bag.size(), 9u);
  EXPECT_EQ(bag[1], "EquipBag.RemoveAllEquip()");
  EXPECT_EQ(bag[2], "EquipBag.RemoveAllMat()");
  EXPECT_EQ(bag[3], "EquipBag.LoadFilters()");
  std::vector<std::string> mirrored = ItemsGivenToBag("AddItem");
  EXPECT_EQ(mirrored,
            (std::vector<std::string>{"5@-1:true", "6@-1:true", "7@-1:true", "8@-1:true", "9@-1:true", "10@-1:true"}));
  EXPECT_EQ(CallsOf("MailDlg"), (std::vector<std::string>{"MailDlg.LoadMails()", "MailDlg.StartCheckingNewMails()"}));
  EXPECT_EQ(CallsOf("DockDlg"), std::vector<std::string>{"DockDlg.Initialize()"});
  EXPECT_EQ(data->_account._lingqi_mu.Value(), 40);
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetString("login_display_id"), "Li");
}

TEST_F(AccountActionsTest, BagEntriesKeepTheirPositionsAndSkipWhatDoesNotParse) {
  // In a load the position is the place between commas, so the empty second entry still counts and
  // 102 lands at 2. In an update it stands before the hash sign: 103 goes to 3, while -1 and the
  // entry without a position are dropped. The removal list skips x in the same way.
  Apply({{201, "101^1^1^1,,102^1^1^1,bad"}, {202, "3#103^1^1^1,-1#104^1^1^1,105^1^1^1"}, {206, "2,x"}});
  std::vector<std::string> added = ItemsGivenToBag("AddItem");
  EXPECT_EQ(added, (std::vector<std::string>{"101@0:true", "102@2:true", "103@3:false"}));
  EXPECT_EQ(CallsOf("EquipBag.RemoveMat"), std::vector<std::string>{"EquipBag.RemoveMat(2)"});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "an item text of the server does not parse: bad"));
  log.Clear();
}

TEST_F(AccountActionsTest, AnItemOnWhichTheItemParserFailsCostsOnlyThatEntry) {
  // From here on the text boom makes the item parser itself fail, unlike bad above, which merely
  // does not parse.
  FailingItemParser::Install();
  Apply({{201, "101^1^1^1,boom,102^1^1^1"}, {205, "0#boom,1#103^1^1^1"}, {210, "boom,104^1^1^1"}});
  std::vector<std::string> added = ItemsGivenToBag("AddItem");
  // The failed entry keeps its place: 102 is still at 2 and 103 at 1.
  EXPECT_EQ(added, (std::vector<std::string>{"101@0:true", "102@2:true", "103@1:false"}));
  // The gacha notice goes out once although one of its two items failed.
  EXPECT_EQ(CallsOf("DengXianTaiDlg.NotifyGachaItems").size(), 1u);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "an item text of the server fails the item parser: boom"));
  log.Clear();
}

TEST_F(AccountActionsTest, CountersLimitsAndCombineStatesFollowTheirActions) {
  std::vector<std::string> heard;
  data->AddCounterChangedListener([&](int32_t id, int32_t value) { heard.push_back(Format("{0}={1}", id, value)); });
  // Code 50 sets counters 1 and 2, then 51 overwrites 2 with 8 and skips 3, which has no value. Of
  // the two limit entries that begin with 1001, the one with 1019 supplies the 3; the one with 7
  // must not replace it by 9.
  Apply({{50, "1^5|2^7"},
         {51, "2^8|3|x^1"},
         {220, "5^0^0^40|1001^0^1019^3|1001^0^7^9|bad"},
         {207, "4^1|5^2"},
         {208, "5^3"}});
  EXPECT_EQ(data->GetCounter(1), 5);
  EXPECT_EQ(data->GetCounter(2), 8);
  EXPECT_EQ(data->GetCounter(0), 1);  // "x" reads as 0
  // The listener hears each change in order, so counter 2 appears twice.
  EXPECT_EQ(heard, (std::vector<std::string>{"1=5", "2=7", "2=8", "0=1"}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a counter entry without its value is skipped: 3"));
  EXPECT_EQ(data->_account._lingqi_jin_limit, 40);
  EXPECT_EQ(data->_account._youming_jiejing_limit, 3);
  EXPECT_EQ(data->_account.GetCombineUsedCount(4), 1);
  EXPECT_EQ(data->_account.GetCombineUsedCount(5), 3);
  // A second load under 207 replaces the whole set, which is why 4 falls back to 0, whereas 208
  // above changed only the entry it named.
  Apply({{207, "6^1"}});
  EXPECT_EQ(data->_account.GetCombineUsedCount(4), 0);
  log.Clear();
}

TEST_F(AccountActionsTest, ShopActionsStoreTheShopAndUpdateItemsByPosition) {
  // The item list starts with an empty entry, so 101 holds position 1 and 102 position 2. The
  // update to position 2 therefore replaces the second stored item, and the one with position x
  // changes nothing.
  Apply({{308, "12_0_0_1^0^0^10_,101^1^1^1$1^0^0^5,102^1^1^1$1^0^0^5"},
         {309, "12_2#103^1^1^2$1^0^0^6"},
         {309, "13_0#104^1^1^2$1^0^0^6"},
         {309, "12_x#105^1^1^2$1^0^0^6"}});
  Ref<ShopData> shop = shops->FindShop(12);
  ASSERT_TRUE(shop);
  ASSERT_EQ(shop->_items.size(), 2u);
  EXPECT_EQ(static_cast<int32_t>(shop->_items[1]->_product->_type), 103);
  EXPECT_EQ(CallsOf("ShopDlg.AddItem").size(), 2u);  // the unknown shop reaches the dialog only
  EXPECT_FALSE(shops->FindShop(13));
  EXPECT_EQ(CallsOf("ActivityDlg.RefreshShopButtons").size(), 3u);
}

TEST_F(AccountActionsTest, StaminaAndFormationActionsSetTheAccount) {
  Apply({{341, "12,2,900,1"}, {503, "4"}, {501, "1^1^1000|0"}});
  // In 12,2,900,1 the first number is the new value, the second the gain recorded in the bag and
  // the last the times bought.
  EXPECT_EQ(data->_account._tili_value.Value(), 12);
  EXPECT_EQ(data->_account._tili->_buy_times, 1);
  EXPECT_EQ(CallsOf("EquipBag.RecordAddedHuoBi"), std::vector<std::string>{"EquipBag.RecordAddedHuoBi(TiLi, 2)"});
  EXPECT_EQ(data->_account._zhenfa_id, 4);
  // The formation text is handed to the dialog unparsed.
  EXPECT_EQ(CallsOf("ZhenXingDlg.LoadAllZhenXing"),
            std::vector<std::string>{"ZhenXingDlg.LoadAllZhenXing(\"1^1^1000|0\")"});
}

TEST_F(AccountActionsTest, BeastBagsHandTheirBeastsToTheTreasureDialog) {
  // The load passes its list on with a null in it, so the dialog has to accept empty places. Of
  // the three updates one gets through: X is no position and 2# carries no beast.
  Apply({{45, "0^3^1^1^^^,,bad"}, {46, "3#0^4^1^1^^^,X#0^5^1^1^^^,2#"}});
  std::vector<std::string> loads = CallsOf("ShenBaoDlg.LoadLingShou");
  EXPECT_EQ(loads, std::vector<std::string>{"ShenBaoDlg.LoadLingShou([ref, null])"});
  EXPECT_EQ(CallsOf("ShenBaoDlg.AddLingShou"), std::vector<std::string>{"ShenBaoDlg.AddLingShou(ref)"});
}

class ReputationActionsTest : public ReplyFixture {
 protected:
  // The level column lists the values at which levels begin, so Hill, id 2, reaches its second
  // level at 50.
  ReputationActionsTest() {
    WriteTable(
        "ShengWang.csv",
        "id,name,village_id,menpai_info,lv,reward,desc,source\n1,Cloud Sea,10,,0#100#300,,,\n2,Hill,20,,0#50,,,\n");
    EXPECT_TRUE(LoadTable<GlobalShengWangTable>("ShengWang.csv"));
  }
};

TEST_F(ReputationActionsTest, AGainAcrossALevelShowsTheTipOnceAndTheGain) {
  // Both loads stay below 50, and the second replaces the first, leaving one entry.
  Apply({{320, "2^10^0"}, {320, "2^40^0"}});
  EXPECT_TRUE(CallsOf("ShengWangLvUpTipDlg.ShowUp").empty());  // the load empties the list first
  ASSERT_EQ(data->_account._shengwangs.size(), 1u);
  // Going from 40 to 60 crosses 50, hence one tip. The last number is the reward state.
  Apply({{321, "2^60^1"}});
  EXPECT_EQ(CallsOf("ShengWangLvUpTipDlg.ShowUp").size(), 1u);
  EXPECT_EQ(data->SeekShengWang(2)->_value, 60);
  EXPECT_EQ(data->SeekShengWang(2)->_reward_state, 1);
  // The check is inclusive: 60 suffices for 60 but not for 61. A reputation the account lacks
  // fails even a demand of 0, and a null demand is met.
  EXPECT_TRUE(data->CheckShengWangEnough(MakeRef<ShengWangData>(2, 60)));
  EXPECT_FALSE(data->CheckShengWangEnough(MakeRef<ShengWangData>(2, 61)));
  EXPECT_FALSE(data->CheckShengWangEnough(MakeRef<ShengWangData>(3, 0)));
  EXPECT_TRUE(data->CheckShengWangEnough(nullptr));
  // the gain's toast was asked for once, of a reward manager that this scene leaves out
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "MapRewardManager"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
