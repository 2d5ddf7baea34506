#include "game/server/replies/network_data_manager.hpp"

#include <gtest/gtest.h>

#include "game/core/my_player_prefs.hpp"
#include "game/items/item_base.hpp"
#include "game/map/areas/map_area_tip_manager.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/tables/progression/shengwang_table.hpp"

namespace brevink {
namespace {

using NetworkDataManagerTest = ReplyFixture;

std::vector<std::string> Added(const std::vector<RecordedCall>& calls, std::string_view operation) {
  std::vector<std::string> found;
  for (const RecordedCall& call : calls) {
    if (call.dialog != "EquipBag" || call.operation != operation) continue;
    const Ref<ItemBase>& item = call.Argument<Ref<ItemBase>>(0);
    found.push_back(std::to_string(static_cast<int32_t>(item->_type)) + "@" + call.argument_texts[1] + ":" +
                    call.argument_texts[2]);
  }
  return found;
}

TEST_F(NetworkDataManagerTest, AFailingActionCostsOnlyItselfAndTheRequestStillHearsItsItems) {
  SetSchema("id_nm_hb", "uid_lv_nm");
  auto gained = MakeRef<Mat>(eItemType::LingShi, 0, 0, 20);
  DialogRecorder::Current().SetResult("EquipBag", "GetAddedItems", ItemList{gained});
  ItemList heard;
  int calls = 0;
  applier->AddCallBack(9, OnGetItemList::Keyed([&](ItemList items) {
                         heard = items;
                         ++calls;
                       }));
  ApplyJson(R"({"al":[{"a":1,"v":"1001_2^Li_1^500|2^30"},{"a":93,"v":"x"},{"a":"1","v":"y"},{"v":"z"},
                {"a":99999,"v":"w"},{"a":10,"v":"5^120^20,abc,4^30^0"}]})");
  // the reply of session 1 leaves the callback of session 9 alone
  EXPECT_EQ(calls, 0);
  applier->DisMessage("Request", 9, 11, boost::json::parse(R"({"al":[]})"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(heard, ItemList{gained});

  const AccountData& account = data->_account;
  EXPECT_EQ(account._id, 1001);
  EXPECT_EQ(account._login_type, 2);
  EXPECT_EQ(account._name, "Li");
  EXPECT_EQ(account._lingshi.Value(), 500);
  EXPECT_EQ(account._tianjing.Value(), 30);
  EXPECT_EQ(account._lingqi_jin.Value(), 120);
  EXPECT_EQ(account._tili_value.Value(), 30);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "an exception was thrown when DisMessage. action 93"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "code is not an integer"));
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Unhandled action: {\"a\":99999,\"v\":\"w\"}"));
  EXPECT_EQ(CallsOf("EquipBag.RecordAddedHuoBi"),
            std::vector<std::string>{"EquipBag.RecordAddedHuoBi(LingQi_Jin, 20)"});
  std::vector<std::string> mirrored = Added(DialogRecorder::Current().Calls(), "AddItem");
  EXPECT_EQ(mirrored.back(), "5@-1:true");
  EXPECT_EQ(CallsOf("EquipBag.ClearAddedItems").back(), "EquipBag.ClearAddedItems(\"\")");
  log.Clear();
}

TEST_F(NetworkDataManagerTest, AMalformedAssetChestOrSkinEntryCostsOnlyThatEntry) {
  auto chest = engine.CreateObject("daily chest")->AddComponent<PlantDefine>();
  chest->_uni_id = 5001;
  GlobalMapControl::Instance()->_map_daily_chests = {chest};
  Apply({{301, "1^3|x^2|2^x||2^0"}, {303, "y|1"}, {304, "x,5001"}, {30, "7^x|8^0"}});
  EXPECT_EQ(CallsOf("AreaDlg.SetDailyAssetState"),
            (std::vector<std::string>{"AreaDlg.SetDailyAssetState(1, Disable)", "AreaDlg.SetDailyAssetState(2, Normal)",
                                      "AreaDlg.SetDailyAssetState(1, ResetToOrig)"}));
  EXPECT_EQ(chest->CurState(), eMapAssetState::Disable);
  EXPECT_FALSE(data->GetSkinUnlocked(7));
  EXPECT_TRUE(data->GetSkinUnlocked(8));
  for (std::string_view skipped :
       {"a map asset state is skipped: x^2", "a map asset state is skipped: 2^x", "a map asset state is skipped: y",
        "a daily chest is skipped: x", "a skin state is skipped: 7^x"})
    EXPECT_TRUE(log.Contains(eLogLevel::Error, skipped)) << skipped;
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "an exception was thrown when DisMessage"));
  log.Clear();
}

TEST_F(NetworkDataManagerTest, SchemaFieldsReplaceOnlyTheirOwnKeyList) {
  SetSchema("id_nm", "uid");
  EXPECT_TRUE(applier->IsSchemaLoaded());
  ApplyJson(R"({"h":"uid_lv"})", NetworkDataManager::SchemaReplyType);
  EXPECT_EQ(applier->_account_ks, (std::vector<std::string>{"id", "nm"}));
  EXPECT_EQ(applier->_unit_ks, (std::vector<std::string>{"uid", "lv"}));
  ApplyJson(R"({"c":"id__nm"})", NetworkDataManager::SchemaReplyType);
  Apply({{1, "4_extra_Li"}});
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Unhandled AccountData field: index: 1, key_name: , field_str: extra"));
  EXPECT_EQ(data->_account._name, "Li");
  log.Clear();
}

TEST_F(NetworkDataManagerTest, AccountRecordsReadAsFarAsTheKeysGo) {
  SetSchema("id_nm_fm", "uid");
  Apply({{1, "x_Li"}});
  EXPECT_EQ(data->_account._id, 0);  // a field that is no number installs account 0
  EXPECT_EQ(data->_account._name, "Li");
  EXPECT_EQ(data->_account._login_type, 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "实际数据中字段数量与账户key列表数量不一致！"));
  SetSchema("nm", "uid");
  Apply({{1, "Wang"}});
  EXPECT_EQ(data->_account._name, "Li");  // no id: nothing changes
  log.Clear();
}

TEST_F(NetworkDataManagerTest, CallbacksRunOnceForTheFirstRegistrationAndNotAfterClearing) {
  std::vector<int32_t> codes;
  applier->AddCallBack(5, OnActionOver::Keyed([&](int32_t code) { codes.push_back(code); }));
  applier->AddCallBack(5, OnActionOver::Keyed([&](int32_t code) { codes.push_back(code + 100); }));
  applier->InvokeActionOver(5, 3);
  applier->InvokeActionOver(5, 4);
  applier->InvokeActionOver(6, 0);
  EXPECT_EQ(codes, std::vector<int32_t>{3});

  int items_heard = 0;
  applier->AddCallBack(7, OnGetItemList::Keyed([&](ItemList) { ++items_heard; }));
  applier->DisMessage("Other", 7, 42, boost::json::value());
  EXPECT_EQ(items_heard, 1);
  applier->AddCallBack(8, OnGetItemList::Keyed([&](ItemList) { ++items_heard; }));
  applier->AddCallBack(8, OnActionOver::Keyed([&](int32_t) { ++items_heard; }));
  applier->ClearAllCallbacks();
  Apply({{334, "4"}}, 8);
  applier->InvokeActionOver(8, 0);
  EXPECT_EQ(items_heard, 1);
  EXPECT_EQ(data->_account._forge_lv, 4);
}

TEST_F(NetworkDataManagerTest, WrongTypesApplyNothingOrTheEmptyValue) {
  data->_account._forge_lv = 9;
  ApplyJson(R"({"al":[{"a":334,"v":5}]})");  // a value that is no text counts as the empty one
  EXPECT_EQ(data->_account._forge_lv, 0);
  int heard = 0;
  applier->AddCallBack(1, OnGetItemList::Keyed([&](ItemList) { ++heard; }));
  ApplyJson(R"({"al":{"a":334,"v":"4"}})");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(data->_account._forge_lv, 0);
  ApplyJson(R"({"al":[7,{"a":334,"v":"4"}]})");
  EXPECT_EQ(data->_account._forge_lv, 4);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "missing or not a list"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a reply action is not an object: 7"));
  log.Clear();
}

TEST_F(NetworkDataManagerTest, TheFirstHeroesAndBagReplyStartsPlayOnlyWithoutAnError) {
  engine.CreateObject("tips")->AddComponent<MapAreaTipManager>();
  engine.CreateObject("enemies")->AddComponent<EnemyManager>();
  applier->OnLoadHeroAndBagOver(5);
  EXPECT_TRUE(CallsOf("LoadingDlg").empty());
  EXPECT_FALSE(data->_check_tili_coroutine);
  applier->OnLoadHeroAndBagOver(0);
  EXPECT_EQ(CallsOf("LoadingDlg"), std::vector<std::string>{"LoadingDlg.Close(false)"});
  EXPECT_EQ(CallsOf("ActivityDlg"), std::vector<std::string>{"ActivityDlg.Setup()"});
  EXPECT_TRUE(data->_check_tili_coroutine);
}

TEST_F(NetworkDataManagerTest, AnAccountEmptiesTheBagAndMirrorsItsSpiritEnergy) {
  SetSchema("id_nm_hb", "uid");
  DialogRecorder::Current().Clear();
  Apply({{1, "7_Li_6^40|10^3"}});
  std::vector<std::string> bag = CallsOf("EquipBag");
  ASSERT_GE(bag.size(), 9u);
  EXPECT_EQ(bag[1], "EquipBag.RemoveAllEquip()");
  EXPECT_EQ(bag[2], "EquipBag.RemoveAllMat()");
  EXPECT_EQ(bag[3], "EquipBag.LoadFilters()");
  std::vector<std::string> mirrored = Added(DialogRecorder::Current().Calls(), "AddItem");
  EXPECT_EQ(mirrored,
            (std::vector<std::string>{"5@-1:true", "6@-1:true", "7@-1:true", "8@-1:true", "9@-1:true", "10@-1:true"}));
  EXPECT_EQ(CallsOf("MailDlg"), (std::vector<std::string>{"MailDlg.LoadMails()", "MailDlg.StartCheckingNewMails()"}));
  EXPECT_EQ(CallsOf("DockDlg"), std::vector<std::string>{"DockDlg.Initialize()"});
  EXPECT_EQ(data->_account._lingqi_mu.Value(), 40);
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetString("login_display_id"), "Li");
}

TEST_F(NetworkDataManagerTest, BagEntriesKeepTheirPositionsAndSkipWhatDoesNotParse) {
  Apply({{201, "101^1^1^1,,102^1^1^1,bad"}, {202, "3#103^1^1^1,-1#104^1^1^1,105^1^1^1"}, {206, "2,x"}});
  std::vector<std::string> added = Added(DialogRecorder::Current().Calls(), "AddItem");
  EXPECT_EQ(added, (std::vector<std::string>{"101@0:true", "102@2:true", "103@3:false"}));
  EXPECT_EQ(CallsOf("EquipBag.RemoveMat"), std::vector<std::string>{"EquipBag.RemoveMat(2)"});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "an item text of the server does not parse: bad"));
  log.Clear();
}

TEST_F(NetworkDataManagerTest, AnItemOnWhichTheItemParserFailsCostsOnlyThatEntry) {
  FailingItemParser::Install();
  Apply({{201, "101^1^1^1,boom,102^1^1^1"}, {205, "0#boom,1#103^1^1^1"}, {210, "boom,104^1^1^1"}});
  std::vector<std::string> added = Added(DialogRecorder::Current().Calls(), "AddItem");
  EXPECT_EQ(added, (std::vector<std::string>{"101@0:true", "102@2:true", "103@1:false"}));
  EXPECT_EQ(CallsOf("DengXianTaiDlg.NotifyGachaItems").size(), 1u);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "an item text of the server fails the item parser: boom"));
  log.Clear();
}

TEST_F(NetworkDataManagerTest, CountersLimitsAndCombineStatesFollowTheirActions) {
  std::vector<std::string> heard;
  data->AddCounterChangedListener([&](int32_t id, int32_t value) { heard.push_back(Format("{0}={1}", id, value)); });
  Apply({{50, "1^5|2^7"},
         {51, "2^8|3|x^1"},
         {220, "5^0^0^40|1001^0^1019^3|1001^0^7^9|bad"},
         {207, "4^1|5^2"},
         {208, "5^3"}});
  EXPECT_EQ(data->GetCounter(1), 5);
  EXPECT_EQ(data->GetCounter(2), 8);
  EXPECT_EQ(data->GetCounter(0), 1);  // "x" reads as 0
  EXPECT_EQ(heard, (std::vector<std::string>{"1=5", "2=7", "2=8", "0=1"}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a counter entry without its value is skipped: 3"));
  EXPECT_EQ(data->_account._lingqi_jin_limit, 40);
  EXPECT_EQ(data->_account._youming_jiejing_limit, 3);
  EXPECT_EQ(data->_account.GetCombineUsedCount(4), 1);
  EXPECT_EQ(data->_account.GetCombineUsedCount(5), 3);
  Apply({{207, "6^1"}});
  EXPECT_EQ(data->_account.GetCombineUsedCount(4), 0);
  log.Clear();
}

TEST_F(NetworkDataManagerTest, ShopActionsStoreTheShopAndUpdateItemsByPosition) {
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

TEST_F(NetworkDataManagerTest, StaminaAndFormationActionsSetTheAccount) {
  Apply({{341, "12,2,900,1"}, {503, "4"}, {501, "1^1^1000|0"}});
  EXPECT_EQ(data->_account._tili_value.Value(), 12);
  EXPECT_EQ(data->_account._tili->_buy_times, 1);
  EXPECT_EQ(CallsOf("EquipBag.RecordAddedHuoBi"), std::vector<std::string>{"EquipBag.RecordAddedHuoBi(TiLi, 2)"});
  EXPECT_EQ(data->_account._zhenfa_id, 4);
  EXPECT_EQ(CallsOf("ZhenXingDlg.LoadAllZhenXing"),
            std::vector<std::string>{"ZhenXingDlg.LoadAllZhenXing(\"1^1^1000|0\")"});
}

TEST_F(NetworkDataManagerTest, UnitLoadsSetUpKnownHeroesInsteadOfDoublingThem) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li,1_2_Wu"}});
  ASSERT_EQ(data->GetHeros().size(), 2u);
  Handle<UnitControl> player = data->FindHeroById(1000);
  Apply({{101, "1000_5_Li,1_2,99_1_None"}});
  EXPECT_EQ(data->GetHeros().size(), 2u);
  EXPECT_EQ(data->FindHeroById(1000), player);
  EXPECT_EQ(player->_data->_level, 5);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a unit record is skipped"));  // the short record and unit 99
  log.Clear();
}

TEST_F(NetworkDataManagerTest, UnitUpdatesAddNewHeroesAndKeepWhatRecordsDoNotCarry) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li"}});
  Handle<UnitControl> player = data->FindHeroById(1000);
  player->_data->_skin_index = 7;
  Apply({{102, "1000_4_Li,,2_1_Zhao"}});
  EXPECT_EQ(player->_data->_level, 4);
  EXPECT_EQ(player->_data->_skin_index, 7);
  ASSERT_TRUE(data->FindHeroById(2));
  EXPECT_EQ(data->_new_units.size(), 1u);
  log.Clear();
}

TEST_F(NetworkDataManagerTest, SuitActionsFillAndEmptyTheSlotsTheyName) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li"}});
  Handle<UnitControl> hero = data->FindHeroById(1000);
  Apply({{104, "1000_1|2|3|||_4|5"}});
  using Slots = UnitState::EquipSlots;
  EXPECT_EQ(hero->_state->_equiped_i0, (Slots{1, 2, 3, -1, -1, -1}));
  EXPECT_EQ(hero->_state->_equiped_i1, (Slots{-1, -1, -1, -1, -1, -1}));  // two positions, not six
  Apply({{105, "1000_4_1#9"}, {105, "1000_-1_0#5"}, {106, "1000_0|2"}});
  EXPECT_EQ(hero->_state->_equiped_i0, (Slots{-1, 2, -1, -1, -1, -1}));
  EXPECT_EQ(hero->_state->_equiped_i1, (Slots{-1, -1, -1, -1, 9, -1}));
  log.Clear();  // the hero's techniques are not in this test's tables
}

TEST_F(NetworkDataManagerTest, SuitSlotsPastTheSixthAreRefused) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li"}});
  DialogRecorder::Current().Clear();
  Apply({{105, "1000_6_0#5"}, {105, "1000_2"}, {106, "1000_7|9"}});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "suit slot 6 does not exist"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a suit update without its place is skipped: 1000_2"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "suit slot 9 does not exist"));
  log.Clear();
}

TEST_F(NetworkDataManagerTest, BeastBagsHandTheirBeastsToTheTreasureDialog) {
  Apply({{45, "0^3^1^1^^^,,bad"}, {46, "3#0^4^1^1^^^,X#0^5^1^1^^^,2#"}});
  std::vector<std::string> loads = CallsOf("ShenBaoDlg.LoadLingShou");
  EXPECT_EQ(loads, std::vector<std::string>{"ShenBaoDlg.LoadLingShou([ref, null])"});
  EXPECT_EQ(CallsOf("ShenBaoDlg.AddLingShou"), std::vector<std::string>{"ShenBaoDlg.AddLingShou(ref)"});
}

TEST_F(NetworkDataManagerTest, HeroSideActionsChangeAndRefreshOnlyAHeroTheyName) {
  SetSchema("id", "uid_lv_nm");
  Apply({{101, "1000_3_Li"}});
  Handle<UnitControl> hero = data->FindHeroById(1000);
  struct Case {
    int32_t code;
    std::string value;
    std::size_t refreshes;
  };
  const Case cases[] = {
      {108, "1000_5", 1},  // basic attacks are not applied, yet the dialog refreshes once
      {49, "0", 0},       {49, "x", 0},       {48, "1000_x", 0},
      {48, "1000_3", 1},  {118, "1000_2", 0},  // the active loadout changes without a dialog refresh
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.value);
    DialogRecorder::Current().Clear();
    Apply({{c.code, c.value}});
    EXPECT_EQ(CallsOf("HeroInfoDlg.RefreshUnit").size(), c.refreshes);
  }
  EXPECT_EQ(hero->_data->_lingshou_index, 3);
  EXPECT_EQ(hero->_data->_active_skill_sequence_setting_id, 2);
  // Celestial-book heart methods: a load replaces the list, an update adds or replaces, id 0 is ignored.
  Apply({{120, "5^2|6^1"}, {119, "7^4"}, {120, "7^5|0^3||8"}});
  EXPECT_EQ(data->GetAllTianShuXinFa(), (std::vector<std::pair<int32_t, int32_t>>{{7, 5}}));
  log.Clear();  // the hero's techniques are not in this test's tables
}

}  // namespace
}  // namespace brevink

namespace brevink {
namespace {

class ReputationActionsTest : public ReplyFixture {
 protected:
  ReputationActionsTest() {
    WriteTable(
        "ShengWang.csv",
        "id,name,village_id,menpai_info,lv,reward,desc,source\n1,Cloud Sea,10,,0#100#300,,,\n2,Hill,20,,0#50,,,\n");
    EXPECT_TRUE(LoadTable<GlobalShengWangTable>("ShengWang.csv"));
  }
};

TEST_F(ReputationActionsTest, AGainAcrossALevelShowsTheTipOnceAndTheGain) {
  Apply({{320, "2^10^0"}, {320, "2^40^0"}});
  EXPECT_TRUE(CallsOf("ShengWangLvUpTipDlg.ShowUp").empty());  // the load empties the list first
  ASSERT_EQ(data->_account._shengwangs.size(), 1u);
  Apply({{321, "2^60^1"}});
  EXPECT_EQ(CallsOf("ShengWangLvUpTipDlg.ShowUp").size(), 1u);
  EXPECT_EQ(data->SeekShengWang(2)->_value, 60);
  EXPECT_EQ(data->SeekShengWang(2)->_reward_state, 1);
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
