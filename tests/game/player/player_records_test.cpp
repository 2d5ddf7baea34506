/*
 * Reads the player's records from the server's delimited texts and exercises the objects that hold
 * them: the account, the price rules and the shops. Each record type has its own answer to bad
 * text, and callers depend on which one they get: a null record, a default in the bad field, a
 * skipped entry with a logged error, or a ParseError. The holders are then updated in place, and
 * listeners, limits and server positions have to survive that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/item_text_parser.hpp"
#include "game/player/account_data.hpp"
#include "game/player/economic_system.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/player/shop_data.hpp"
#include "game/player/zhenfa_data.hpp"
#include "platform/base/error.hpp"
#include "platform/base/text.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

using PlayerRecordsTest = EngineFixture;

struct ShengWangCase {
  const char* text;
  // Picks the loader: the stateful one wants three fields, the stateless one exactly two.
  bool stateful;
  bool parses;
  // The expected numbers from here on count only when parses is true; refused texts carry zeros as
  // filler.
  int32_t id;
  int32_t value;
  int32_t state;
};

TEST_F(PlayerRecordsTest, ReputationTextsNeedTheirFieldCountAndSaneNumbers) {
  // The same text can be good for one loader and bad for the other, as "3^50" shows. An id of 0 or
  // a negative value is refused. The state is not stored as sent: 2 in the text becomes 1 in the
  // record, while 0 stays 0.
  const ShengWangCase cases[] = {
      {"3^50", false, true, 3, 50, 0},   {"3^50^0", true, true, 3, 50, 0}, {"3^50^2", true, true, 3, 50, 1},
      {"0^50^1", true, false, 0, 0, 0},  {"3^-1^1", true, false, 0, 0, 0}, {"3^50", true, false, 0, 0, 0},
      {"3^50^1", false, false, 0, 0, 0}, {"x^50", false, false, 0, 0, 0},  {"", false, false, 0, 0, 0},
  };
  for (const ShengWangCase& c : cases) {
    SCOPED_TRACE(c.text);
    Ref<ShengWangData> sw =
        c.stateful ? ShengWangData::LoadFromStrStateful(c.text) : ShengWangData::LoadFromStrStateless(c.text);
    ASSERT_EQ(static_cast<bool>(sw), c.parses);
    // A refused text gives a null reference, so there are no fields to compare.
    if (!sw) continue;
    EXPECT_EQ(sw->_id, c.id);
    EXPECT_EQ(sw->_value, c.value);
    EXPECT_EQ(sw->_reward_state, c.state);
  }
}

TEST_F(PlayerRecordsTest, StaminaTextsGiveARecordOnlyWhenEveryFieldReads) {
  // The fields come in the order value, delta, next update time, times bought. A negative value,
  // an empty text or a missing field yields null and not a half-filled record.
  Ref<TiLiData> tili = TiLiData::LoadFromString("12,2,900,1");
  ASSERT_TRUE(tili);
  EXPECT_EQ(tili->_value, 12);
  EXPECT_EQ(tili->_delta, 2);
  EXPECT_EQ(tili->_next_update_timestamp.Value, 900);
  EXPECT_EQ(tili->_buy_times, 1);
  EXPECT_FALSE(TiLiData::LoadFromString("-1,2,900,1"));
  EXPECT_FALSE(TiLiData::LoadFromString(""));
  EXPECT_FALSE(TiLiData::LoadFromString("12,2,900"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "parse TiLiData failed"));
  log.Clear();
}

TEST_F(PlayerRecordsTest, PositionsAreInsideOnlyWhenTheSecondFieldIsOne) {
  EXPECT_FALSE(PlayerPosition::LoadFromString(""));
  Ref<PlayerPosition> inside = PlayerPosition::LoadFromString("4600^1");
  EXPECT_EQ(inside->_id, 4600);
  EXPECT_TRUE(inside->_is_in);
  EXPECT_FALSE(PlayerPosition::LoadFromString("4600^2")->_is_in);
  // Only the empty text gives null. An unreadable one still gives a record, with id 0 and not
  // inside, so a null test does not detect bad text here.
  EXPECT_FALSE(PlayerPosition::LoadFromString("x")->_is_in);
  EXPECT_EQ(PlayerPosition::LoadFromString("x")->_id, 0);
}

TEST_F(PlayerRecordsTest, CurrenciesSelectTheirObservableAndUnknownTypesAreRefused) {
  AccountData account;
  int32_t heard = -1;
  // A listener is called at once on registration, so heard has lost its -1 before the currency is
  // set; the 77 is what shows that the type reached this observable.
  account._lingqi_tu.AddListener(ObservableIntValue::Listener::Keyed([&heard](int32_t v) { heard = v; }));
  account.SetHuoBi(eItemType::LingQi_Tu, 77, 5);
  EXPECT_EQ(heard, 77);
  EXPECT_TRUE(account.HuoBiEnough(eItemType::LingQi_Tu, 77));
  EXPECT_FALSE(account.HuoBiEnough(eItemType::LingQi_Tu, 78));
  account.SetHuoBi(static_cast<eItemType>(11), 5, 0);
  // The number 11 matches no currency, so even an amount of 0 is not enough: the refusal comes
  // before any comparison.
  EXPECT_FALSE(account.HuoBiEnough(static_cast<eItemType>(11), 0));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "货币未找到："));
  log.Clear();
}

TEST_F(PlayerRecordsTest, CopyKeepsListenersLimitsAndCombineStates) {
  AccountData account;
  // The limit and the combine state are set on the target alone. Copy must leave them as they are,
  // since the parsed account holds no such values to bring over.
  account._xiuwei_limit = 9;
  account.SetCombineState(4, 2);
  int32_t calls = 0;
  // The listener hangs on the target's observable. Copy has to set the value inside it; replacing
  // the observable would drop the listener and leave calls at 1.
  account._lingshi.AddListener(ObservableIntValue::Listener::Keyed([&calls](int32_t) { ++calls; }));
  AccountData parsed;
  parsed._id = 7;
  parsed._name = "Li";
  parsed._lingshi.SetValue(500);
  parsed._shengwangs.push_back(MakeRef<ShengWangData>(1, 10));
  account.Copy(parsed);
  EXPECT_EQ(account._id, 7);
  EXPECT_EQ(account._name, "Li");
  EXPECT_EQ(account._lingshi.Value(), 500);
  EXPECT_EQ(calls, 2);  // on registration and on the change
  EXPECT_EQ(account._shengwangs.size(), 1u);
  EXPECT_EQ(account._xiuwei_limit, 9);
  EXPECT_EQ(account.GetCombineUsedCount(4), 2);
  EXPECT_EQ(account.GetCombineUsedCount(5), 0);
}

TEST_F(PlayerRecordsTest, BeastsReadTheirBaseSixtyTwoCodes) {
  // Attributes take four characters each, two for the type and two for the value: "010A" is type 1
  // with value 10. Traits take two, so "0Z" is 35 and the odd "1" after it is dropped. The last
  // field holds key:value pairs, where l:1 locks the beast and the unknown x is passed over. The
  // position is the first argument, not the text's leading 0.
  Ref<LingShouData> beast = LingShouData::Load(3, Split("0^12^5^2^0105010A^0Z1^0102^l:1&x:9", '^'));
  ASSERT_TRUE(beast);
  EXPECT_EQ(beast->_pos, 3);
  EXPECT_EQ(beast->_id, 12);
  EXPECT_EQ(beast->_lv, 5);
  EXPECT_EQ(beast->_grade, 2);
  ASSERT_EQ(beast->_attrs.size(), 2u);
  EXPECT_EQ(static_cast<int32_t>(beast->_attrs[1]._type), 1);
  EXPECT_EQ(beast->_attrs[1]._value, 10);
  ASSERT_EQ(beast->_tezhis.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(beast->_tezhis[0]), 35);
  EXPECT_TRUE(beast->HaveTianFu(static_cast<eLingShouTianFu>(2)));
  EXPECT_TRUE(beast->_is_locked);
  // Seven fields are enough, and without the eighth the beast is unlocked. Six fields, or an id
  // that is no number, give null.
  EXPECT_FALSE(LingShouData::Load(0, Split("0^12^5^2^^^0", '^'))->_is_locked);
  EXPECT_FALSE(LingShouData::Load(0, Split("0^12^5^2^^", '^')));
  EXPECT_FALSE(LingShouData::Load(0, Split("0^x^5^2^^^", '^')));
}

TEST_F(PlayerRecordsTest, FormationsReadTolerantlyAndCompareByContent) {
  Ref<ZhenFaData> zhenfa = ZhenFaData::Load("3^2^1001|0|1005");
  ASSERT_TRUE(zhenfa);
  EXPECT_EQ(zhenfa->_id, 3);
  EXPECT_EQ(zhenfa->_lv, 2);
  EXPECT_EQ(zhenfa->_units, (std::vector<int32_t>{1001, 0, 1005}));
  EXPECT_EQ(zhenfa->GetSlotIndex(1005), 2);
  // A 0 marks an empty slot. It keeps its place, so 1005 has index 2, and it is left out of the
  // active count, yet ContainsUnit(0) finds it like any other number.
  EXPECT_EQ(zhenfa->GetActiveUnitCount(), 2);
  EXPECT_TRUE(zhenfa->ContainsUnit(0));
  EXPECT_FALSE(ZhenFaData::Load("3^2"));
  // With three fields present, bad content falls back: "x" reads as level 0, and the empty unit
  // list becomes a single empty slot.
  Ref<ZhenFaData> odd = ZhenFaData::Load("3^x^");
  EXPECT_EQ(odd->_lv, 0);
  EXPECT_EQ(odd->_units, std::vector<int32_t>{0});

  Ref<ZhenFaData> clone = zhenfa->Clone();
  EXPECT_TRUE(ZhenFaData::IsSame(zhenfa, clone));
  // The clone owns its unit list, so a change to it must not reach the original.
  clone->_units[0] = 7;
  EXPECT_EQ(zhenfa->_units[0], 1001);
  // The same units in another order make a different formation.
  EXPECT_FALSE(ZhenFaData::IsSame(ZhenFaData::Load("1^1^1|2"), ZhenFaData::Load("1^1^2|1")));
  EXPECT_FALSE(ZhenFaData::IsSame(zhenfa, nullptr));
}

TEST_F(PlayerRecordsTest, PriceRulesTakeTheFirstMatchOfTheHighestOrder) {
  EconomicSystem& economy = *engine.CreateObject("economy")->AddComponent<EconomicSystem>();
  // The parts are kind, order, lowest, highest and factor. 155 lies in both ranges of kind 1, and
  // order 5 beats order 1, giving 2; 120 lies only in the first, giving 3; 300 lies in none and
  // gets the neutral 1. The kind 3 rule and "bad" change nothing.
  economy.SetPriceRule("1^1^100^199^3,1^5^150^160^2,3^9^0^999^7,bad");
  EXPECT_EQ(economy.GetPrice(155, 0), 2);
  EXPECT_EQ(economy.GetPrice(120, 0), 3);
  EXPECT_EQ(economy.GetPrice(300, 0), 1);
  economy.SetPriceRule("2^1^1^10^4");
  // Kind 2 is matched against the second argument, and the kind 1 rules stay in force beside it: 3
  // for 120 times 4 for 5 makes 12.
  EXPECT_EQ(economy.GetPrice(120, 5), 12);
  // Setting the same rule again must not multiply its factor in twice.
  economy.SetPriceRule("2^1^1^10^4");
  EXPECT_EQ(economy._pr_lv_list.size(), 2u);
  EXPECT_EQ(economy.GetPrice(120, 5), 12);
  // A rule that does not read is skipped, logged; the rules after it still apply.
  economy.SetPriceRule("1^x^1^2^3,2^9^0^99^5");
  // Order 9 now wins for kind 2, so the price is 3 times 5.
  EXPECT_EQ(economy.GetPrice(120, 5), 15);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a price rule is skipped: 1^x^1^2^3"));
  log.Clear();
}

class ShopRecordsTest : public EngineFixture {
 protected:
  ShopRecordsTest() { FailingItemParser::Install(); }
  // The parser is a shared static instance, so it is taken out again here; otherwise it would stay
  // in place after this fixture is gone.
  ~ShopRecordsTest() override { DataParse::SetInstance(nullptr); }
};

TEST_F(ShopRecordsTest, ShopItemsKeepTheirServerPositions) {
  // The last field lists items by comma, each as product$price. Positions count every entry, read
  // or not: the empty one is 0, 101 is 1, "bad" is 2 and 102 is 3. Numbering only the kept items
  // would point at the wrong server slot.
  Ref<ShopData> shop = ShopData::Load(Split("12_0_0_1^0^0^10_,101^1^1^1$1^0^0^5,bad$1^0^0^1,102^1^1^0$1^0^0^5", '_'));
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->_id, 12);
  EXPECT_EQ(shop->_refresh_cost->_count, 10);
  ASSERT_EQ(shop->_items.size(), 2u);
  EXPECT_EQ(shop->_items[0]->_pos, 1);
  EXPECT_EQ(shop->_items[1]->_pos, 3);
  EXPECT_FALSE(shop->IsSellOut());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "does not parse"));
  log.Clear();
  // Too few fields give null, while an unreadable id among five fields throws, so a caller has to
  // handle both.
  EXPECT_FALSE(ShopData::Load(Split("12_0_0_1^0^0^10", '_')));
  EXPECT_THROW(ShopData::Load(Split("x_0_0__", '_')), ParseError);

  // An item on which the hook fails costs only itself.
  shop = ShopData::Load(Split("12_0_0__101^1^1^1$1^0^0^5,boom$1^0^0^1,102^1^1^0$1^0^0^5", '_'));
  ASSERT_EQ(shop->_items.size(), 2u);
  EXPECT_EQ(shop->_items[1]->_pos, 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "shop item skipped: boom"));
  log.Clear();
}

TEST_F(ShopRecordsTest, AShopIsSoldOutWhenEmptyUnlessItRefreshes) {
  // The product's last number is what remains in stock, here 0. A refresh time other than 0 keeps
  // even an emptied shop from counting as sold out.
  Ref<ShopData> shop = ShopData::Load(Split("1_0_0__101^1^1^0$1^0^0^5", '_'));
  EXPECT_TRUE(shop->IsSellOut());
  shop->_refresh_time = 1;
  EXPECT_FALSE(shop->IsSellOut());
  EXPECT_TRUE(ShopData::Load(Split("1_0_0__", '_'))->IsSellOut());
}

TEST_F(ShopRecordsTest, AnUpdateReplacesTheItemOfItsPositionOrAppends) {
  Handle<ShopManager> shops = engine.CreateObject("shops")->AddComponent<ShopManager>();
  shops->SetShop(5, ShopData::Load(Split("5_0_0__,101^1^1^1$1^0^0^5,102^1^1^1$1^0^0^5", '_')));
  // The leading comma puts the two items at positions 1 and 2. The update for position 1 therefore
  // replaces the first list element, while position 7 matches nothing and is appended. An update
  // for the unknown shop 6 creates no shop.
  shops->UpdateShopItem(5, ShopItemData::Load("103^1^1^4$1^0^0^5", 1, eShopItemPriceType::Total));
  shops->UpdateShopItem(5, ShopItemData::Load("104^1^1^4$1^0^0^5", 7, eShopItemPriceType::Total));
  shops->UpdateShopItem(6, ShopItemData::Load("104^1^1^4$1^0^0^5", 0, eShopItemPriceType::Total));
  // This reference points into the held shop, so it is used only before the SetShop below puts
  // another shop in its place.
  const std::vector<Ref<ShopItemData>>& items = shops->FindShop(5)->_items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(static_cast<int32_t>(items[0]->_product->_type), 103);
  EXPECT_EQ(static_cast<int32_t>(items[1]->_product->_type), 102);
  EXPECT_EQ(items[2]->_pos, 7);
  EXPECT_FALSE(shops->FindShop(6));
  shops->SetShop(5, ShopData::Load(Split("5_1_0__", '_')));
  EXPECT_EQ(shops->_shops.size(), 1u);
  EXPECT_EQ(shops->FindShop(5)->_arg2, 1);
  shops->ClearAll();
  EXPECT_EQ(shops->FindShopIndex(5), -1);
}

}  // namespace
}  // namespace brevink
