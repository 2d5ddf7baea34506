/*
 * Drives the shop cell, the reputation row and the unit offer through set-up and clicks, then
 * compares their labels and the requests, tips and dialog calls that result. Each of the three
 * fixtures builds one widget, and two of them also load the small table it reads. Dialog calls go
 * to a recorder: SetResult fixes what a dialog answers when a widget asks it, and the calls are
 * kept for comparison. Requests are read from the sending queue of CloudSave, which has to be
 * cleared between purchases that are checked separately.
 */
#include "game/ui/progression/shop_widgets.hpp"

#include <gtest/gtest.h>

#include "game/core/utils.hpp"
#include "game/items/mat.hpp"
#include "game/player/account_data.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/item_fixture.hpp"
#include "game/ui/progression/quest_widgets.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "progression_fixture.hpp"

namespace brevink {
namespace {

class ShopItemTest : public ProgressionFixture {
 protected:
  ShopItemTest() {
    cell = AddFilled<ShopItem>(*engine.CreateObject("shop cell"));
    FillUnsetReferences(*cell->_item);
    FillUnsetReferences(*cell->_item->_icon);
    GiveOwnParent(engine, *cell->_item->_quality_lb);
    GiveOwnParent(engine, *cell->_item->_equip_type_icon);
    GiveOwnParent(engine, *cell->_currency_icon);
    // These two answers end up in the purchase request as s and b, so b is 4 even in the test that
    // passes 2 to Setup.
    DialogRecorder::Current().SetResult("ShopDlg", "GetShopId", int32_t{7});
    DialogRecorder::Current().SetResult("ShopDlg", "GetItemPos", int32_t{4});
  }
  static Ref<ItemBase> Stones(int32_t count) { return MakeRef<Mat>(eItemType::LingShi, 1, 1, count); }
  // The cell asks for the owned amount when the purchase is made, so a test can set this after
  // Setup.
  void BagHolds(int32_t count) { DialogRecorder::Current().SetResult("EquipBag", "GetItemCount", count); }

  Handle<ShopItem> cell;
};

TEST_F(ShopItemTest, APerItemPriceIsMultipliedByTheBatchAndATotalIsNot) {
  struct Case {
    bool single;
    int32_t owned;
    const char* price;
    bool sent;
  };
  // With a batch of 3 and a price of 20, the per-item cases cost 3 x 20 = 60, so 60 stones buy and
  // 59 do not. In the other two the cost stays 20, so 20 buy and 19 do not.
  for (const Case& c : {Case{true, 60, "60", true}, Case{true, 59, "60", false}, Case{false, 20, "20", true},
                        Case{false, 19, "20", false}}) {
    // The queue belongs to a singleton, so a purchase made by one case would still be in Sent()
    // for the next.
    CloudSave::Instance()._sending_queue.clear();
    cell->Setup(MakeRef<Mat>(eItemType::MatUnitLvUp, 1, 3, 3), 2, Stones(20), c.single);
    EXPECT_EQ(cell->_lb_price->Text(), c.price);
    EXPECT_TRUE(cell->_currency_icon->Object().ActiveSelf());
    EXPECT_FALSE(cell->_sold_out->ActiveSelf());
    EXPECT_EQ(cell->_lb_count->Text(), "x3");
    BagHolds(c.owned);
    cell->OnClickBuy(nullptr);
    if (c.sent) {
      EXPECT_EQ(Sent(), (std::vector<std::string>{R"(3003 BuyShopItem {"s":7,"b":4,"c":3})"})) << c.price;
    } else {
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(Tips().back(), "tip_not_enough_item");
    }
  }
}

TEST_F(ShopItemTest, APriceTooLargeForThirtyTwoBitsIsShownWhole) {
  cell->Setup(MakeRef<Mat>(eItemType::MatUnitLvUp, 1, 3, 100000), 0, Stones(100000), true);
  // 100000 x 100000 is 10,000,000,000. Multiplied in 32 bits it would wrap to 1,410,065,408, so
  // the product has to be formed in a wider type.
  EXPECT_EQ(cell->_lb_price->Text(), Utils::GetNumberStr(1e10, 2));
}

TEST_F(ShopItemTest, ASoldOutItemShowsTheMarkRefusesAndOffersNoBuyButton) {
  cell->Setup(MakeRef<Mat>(eItemType::MatUnitLvUp, 1, 3, 0), 0, Stones(20), true);
  EXPECT_TRUE(cell->_sold_out->ActiveSelf());
  EXPECT_FALSE(cell->_currency_icon->Object().ActiveSelf());
  EXPECT_EQ(cell->_lb_price->Text(), "");
  cell->OnClickBuy(nullptr);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_buy_out"}));
  DialogRecorder::Current().Clear();
  cell->_item->OnClicked();
  // The detail still opens, but there is no third call that adds a buy button, as there is for an
  // item in stock.
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShopDlg.IsQuickBuy()", "ShowItemDetailDlg.ShowUp(ref)"}));
}

TEST_F(ShopItemTest, WithoutAPriceItemTheCellShowsNoPriceAndBuyingOnlyClosesTheDetail) {
  cell->Setup(MakeRef<Mat>(eItemType::MatUnitLvUp, 1, 3, 2), 0, nullptr, true);
  EXPECT_FALSE(cell->_currency_icon->Object().ActiveSelf());
  EXPECT_EQ(cell->_lb_price->Text(), "");
  DialogRecorder::Current().Clear();
  cell->OnClickBuy(nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShowItemDetailDlg.CloseDlg()"}));
}

TEST_F(ShopItemTest, TheDetailsBuyButtonBuysWhileTheCellLivesAndIsHarmlessAfter) {
  cell->Setup(MakeRef<Mat>(eItemType::MatUnitLvUp, 1, 3, 1), 0, Stones(5), false);
  DialogRecorder::Current().Clear();
  cell->_item->OnClicked();
  const auto& calls = DialogRecorder::Current().Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].Text(), "ShowItemDetailDlg.ShowBottomBtn(\"ui_buy\", true, callback)");
  // The callback is held in a variable of its own because it is called again after the cell is
  // destroyed, as a detail dialog still on screen could do. It then has to notice that the cell is
  // gone and send nothing.
  const OnChoosed buy = calls[2].Argument<OnChoosed>(2);
  BagHolds(5);
  buy(nullptr);
  EXPECT_EQ(Sent().size(), 1u);
  CloudSave::Instance()._sending_queue.clear();
  engine.DestroyNow(cell->Object());
  buy(nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ShopItemTest, QuickBuyBuysAtOnce) {
  // With this answer the click on the item itself sends the request; the tests that leave it unset
  // get the detail dialog.
  DialogRecorder::Current().SetResult("ShopDlg", "IsQuickBuy", true);
  cell->Setup(MakeRef<Mat>(eItemType::MatUnitLvUp, 1, 3, 1), 0, Stones(5), false);
  BagHolds(5);
  cell->_item->OnClicked();
  EXPECT_EQ(Sent().size(), 1u);
}

class ShengWangItemTest : public ProgressionFixture {
 protected:
  ShengWangItemTest() {
    // The lv column lists the points at which levels 1, 2 and 3 begin: 0, 100 and 300.
    WriteTable("ShengWang.csv",
               "id,name,village_id,menpai_info,lv,reward,desc,source\n"
               "1,Cloud Sea,0,,0#100#300,,the sect,from trade\n");
    EXPECT_TRUE(LoadTable<GlobalShengWangTable>("ShengWang.csv"));
    row = AddFilled<ShengWangItem>(*engine.CreateObject("reputation"));
  }
  Handle<ShengWangItem> row;
};

TEST_F(ShengWangItemTest, TheBarFillsWithinTheLevelAndIsFullAtTheTop) {
  row->Setup(MakeRef<ShengWangData>(1, 150, 1));
  // 150 points are 50 into the 200 between 100 and 300, so the bar stands at 50 / 200 = 0.25 in
  // level 2. 300 points reach the last threshold, where there is no next one to measure against
  // and the bar is full. The third argument chooses between the claim button (1) and the already
  // claimed note (0).
  EXPECT_FLOAT_EQ(row->_fill_progress->FillAmount(), 0.25f);
  EXPECT_TRUE(row->_next_v->Object().ActiveSelf());
  EXPECT_EQ(row->_shengwang_name->Text(), "ui_shengwang2");
  EXPECT_EQ(row->_desc->Text(), "from trade");
  EXPECT_EQ(row->_name->Text(), "Cloud Sea");
  EXPECT_TRUE(row->_get_reward_btn->ActiveSelf());
  EXPECT_FALSE(row->_already_get_reward_tips->ActiveSelf());

  row->Setup(MakeRef<ShengWangData>(1, 300, 0));
  EXPECT_FLOAT_EQ(row->_fill_progress->FillAmount(), 1.0f);
  EXPECT_FALSE(row->_next_v->Object().ActiveSelf());
  EXPECT_EQ(row->_shengwang_name->Text(), "ui_shengwang3");
  EXPECT_FALSE(row->_get_reward_btn->ActiveSelf());
  EXPECT_TRUE(row->_already_get_reward_tips->ActiveSelf());
}

TEST_F(ShengWangItemTest, AnUnknownFactionShowsAFullBarWithoutDividingByZero) {
  // Faction 9 has no table row and so no thresholds; a full bar takes the place of a division by
  // an empty range.
  row->Setup(MakeRef<ShengWangData>(9, 50, 0));
  EXPECT_FLOAT_EQ(row->_fill_progress->FillAmount(), 1.0f);
  EXPECT_EQ(row->_desc->Text(), "");
}

TEST_F(ShengWangItemTest, ClaimingSendsTheFactionAndTheReplyShowsTheRewards) {
  row->Setup(MakeRef<ShengWangData>(1, 150, 1));
  row->OnClickGetReward();
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(19 GetShengWangReward {"id":1})"}));
  row->OnGetShengWangRewardOver({});
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"GetRewardDlg.ShowUp([])"}));
}

class ShopUnitItemTest : public ProgressionFixture {
 protected:
  ShopUnitItemTest() {
    // Both offers belong to unit 2001. A skin_id of 0 makes 501 an offer for the unit itself,
    // while 502 sells skin 2101.
    WriteTable("ShopUnitInfo.csv",
               "asset_id,type,price,unit_id,skin_id,gongfas\n"
               "501,0,300,2001,0,\n"
               "502,0,800,2001,2101,\n");
    EXPECT_TRUE(LoadTable<GlobalShopUnitInfoTable>("ShopUnitInfo.csv"));
    cell = AddFilled<ShopUnitItem>(*engine.CreateObject("unit offer"));
    // The cell hides the price by switching off its parent object, so the label needs a parent of
    // its own.
    GiveOwnParent(engine, *cell->_price);
  }
  Handle<ShopUnitItem> cell;
};

TEST_F(ShopUnitItemTest, ASkinOnSaleShowsItsPriceAndOpensTheSkinDetail) {
  cell->Setup(502, 800);
  log.Clear();  // the offer's unit is not in the test's tables
  EXPECT_EQ(cell->_price->Text(), "800");
  EXPECT_FALSE(cell->_sold_out_sign->ActiveSelf());
  EXPECT_TRUE(cell->_price->GetTransform().Parent()->Object().ActiveSelf());
  cell->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShowShopUnitSkinDetailDlg.ShowUp(502)"}));
}

TEST_F(ShopUnitItemTest, AnUnlockedSkinIsSoldOutAndAnswersWithATip) {
  // The sold-out sign is checked right after Setup, so the unlocked state has to be in place
  // before it.
  data->SetSkinState(2101, 1);
  cell->Setup(502, 800);
  log.Clear();
  EXPECT_TRUE(cell->_sold_out_sign->ActiveSelf());
  EXPECT_FALSE(cell->_price->GetTransform().Parent()->Object().ActiveSelf());
  cell->OnClicked();
  EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_unitskin_already_unlocked"}));
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(ShopUnitItemTest, AUnitNotOwnedOpensTheUnitDetailWithTheOffersAsset) {
  cell->Setup(501, 300);
  log.Clear();
  cell->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ShowShopUnitDetailDlg.ShowUp(501)"}));
  cell->Setup(999, 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no unit offer 999"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
