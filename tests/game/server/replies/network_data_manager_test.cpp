// The reply applier itself: what a failing or malformed action costs, the key lists of the schema, the callbacks
// of a request, values of the wrong type, and the reply that starts play.
#include "game/server/replies/network_data_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/items/mat.hpp"
#include "game/map/areas/map_area_tip_manager.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/player/account_data.hpp"
#include "game/player/data_control.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

using NetworkDataManagerTest = ReplyFixture;

TEST_F(NetworkDataManagerTest, AFailingActionCostsOnlyItselfAndTheRequestStillHearsItsItems) {
  // The keys name the fields of an account record in order. "1001_2^Li_1^500|2^30" splits at the
  // underscores into id 1001, nm "2^Li" (login type 2, name Li) and hb "1^500|2^30" (500 lingshi,
  // 30 tianjing).
  SetSchema("id_nm_hb", "uid_lv_nm");
  auto gained = MakeRef<Mat>(eItemType::LingShi, 0, 0, 20);
  // The recorder answers for the bag dialog here, so the list the callback receives can be
  // compared with a known item.
  DialogRecorder::Current().SetResult("EquipBag", "GetAddedItems", ItemList{gained});
  ItemList heard;
  int calls = 0;
  applier->AddCallBack(9, OnGetItemList::Keyed([&](ItemList items) {
                         heard = items;
                         ++calls;
                       }));
  // The bad actions sit between two good ones on purpose. If one of them ended the loop, action 10
  // would not set 120 and 30. Inside action 10 the entry "abc" is dropped while its neighbours
  // still apply.
  ApplyJson(R"({"al":[{"a":1,"v":"1001_2^Li_1^500|2^30"},{"a":93,"v":"x"},{"a":"1","v":"y"},{"v":"z"},
                {"a":99999,"v":"w"},{"a":10,"v":"5^120^20,abc,4^30^0"}]})");
  // the reply of session 1 leaves the callback of session 9 alone
  EXPECT_EQ(calls, 0);
  // An empty action list is enough to finish the request: session 9 now gets the added items,
  // though the actions came in the reply to session 1.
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
  // "5^120^20" sets the total to 120 and records a gain of 20. "4^30^0" sets its total too, but a
  // gain of 0 is not recorded.
  EXPECT_EQ(CallsOf("EquipBag.RecordAddedHuoBi"),
            std::vector<std::string>{"EquipBag.RecordAddedHuoBi(LingQi_Jin, 20)"});
  std::vector<std::string> mirrored = ItemsGivenToBag("AddItem");
  // The 5 is the type from "5^120^20", so this currency is also passed to the bag dialog as an
  // item.
  EXPECT_EQ(mirrored.back(), "5@-1:true");
  EXPECT_EQ(CallsOf("EquipBag.ClearAddedItems").back(), "EquipBag.ClearAddedItems(\"\")");
  log.Clear();
}

TEST_F(NetworkDataManagerTest, AMalformedAssetChestOrSkinEntryCostsOnlyThatEntry) {
  auto chest = engine.CreateObject("daily chest")->AddComponent<PlantDefine>();
  chest->_uni_id = 5001;
  // The chest is put into the map's list directly, because action 304 names it by its _uni_id
  // 5001.
  GlobalMapControl::Instance()->_map_daily_chests = {chest};
  // Of the 301 entries, "1^3" disables asset 1 and "2^0" sets asset 2 to normal, while the empty
  // entry between the bars is passed over without a call. Code 303 lists bare ids and resets them.
  // Skin 8 ends up unlocked although its second part is 0.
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
  // Bad entries are skipped one by one inside the action. An exception would have ended the whole
  // action and lost the good entries after the bad one.
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "an exception was thrown when DisMessage"));
  log.Clear();
}

TEST_F(NetworkDataManagerTest, SchemaFieldsReplaceOnlyTheirOwnKeyList) {
  SetSchema("id_nm", "uid");
  EXPECT_TRUE(applier->IsSchemaLoaded());
  // Only "h" is present, so the unit keys change and the account keys keep the value from the call
  // above.
  ApplyJson(R"({"h":"uid_lv"})", NetworkDataManager::SchemaReplyType);
  EXPECT_EQ(applier->_account_ks, (std::vector<std::string>{"id", "nm"}));
  EXPECT_EQ(applier->_unit_ks, (std::vector<std::string>{"uid", "lv"}));
  // The double underscore yields an empty key at index 1. The value "extra" falls on it, is
  // reported and passed over, and "nm" still lines up with "Li" at index 2.
  ApplyJson(R"({"c":"id__nm"})", NetworkDataManager::SchemaReplyType);
  Apply({{1, "4_extra_Li"}});
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Unhandled AccountData field: index: 1, key_name: , field_str: extra"));
  EXPECT_EQ(data->_account._name, "Li");
  log.Clear();
}

TEST_F(NetworkDataManagerTest, AccountRecordsReadAsFarAsTheKeysGo) {
  SetSchema("id_nm_fm", "uid");
  // Two fields against three keys: the mismatch is logged, and the fields that are there are still
  // read.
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
  // This callback would store 103 for code 3, so the single 3 in the list shows that the earlier
  // registration was kept.
  applier->AddCallBack(5, OnActionOver::Keyed([&](int32_t code) { codes.push_back(code + 100); }));
  applier->InvokeActionOver(5, 3);
  // The first call used the callback up, so code 4 reaches nobody.
  applier->InvokeActionOver(5, 4);
  applier->InvokeActionOver(6, 0);
  EXPECT_EQ(codes, std::vector<int32_t>{3});

  int items_heard = 0;
  applier->AddCallBack(7, OnGetItemList::Keyed([&](ItemList) { ++items_heard; }));
  // Even a reply with type 42 and a null body runs the item callback waiting on its session.
  applier->DisMessage("Other", 7, 42, boost::json::value());
  EXPECT_EQ(items_heard, 1);
  applier->AddCallBack(8, OnGetItemList::Keyed([&](ItemList) { ++items_heard; }));
  applier->AddCallBack(8, OnActionOver::Keyed([&](int32_t) { ++items_heard; }));
  applier->ClearAllCallbacks();
  // Clearing removes both kinds of callback but does not stop replies: the forge level is still
  // set to 4.
  Apply({{334, "4"}}, 8);
  applier->InvokeActionOver(8, 0);
  EXPECT_EQ(items_heard, 1);
  EXPECT_EQ(data->_account._forge_lv, 4);
}

TEST_F(NetworkDataManagerTest, WrongTypesApplyNothingOrTheEmptyValue) {
  // Starts above 0 so that the reset to 0 by the next reply is visible.
  data->_account._forge_lv = 9;
  ApplyJson(R"({"al":[{"a":334,"v":5}]})");  // a value that is no text counts as the empty one
  EXPECT_EQ(data->_account._forge_lv, 0);
  int heard = 0;
  applier->AddCallBack(1, OnGetItemList::Keyed([&](ItemList) { ++heard; }));
  // With an object in place of the list no action is applied, but the item callback of session 1
  // still runs, so the request is not left waiting.
  ApplyJson(R"({"al":{"a":334,"v":"4"}})");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(data->_account._forge_lv, 0);
  // The number 7 is logged and skipped, and the action after it is still applied.
  ApplyJson(R"({"al":[7,{"a":334,"v":"4"}]})");
  EXPECT_EQ(data->_account._forge_lv, 4);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "missing or not a list"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "a reply action is not an object: 7"));
  log.Clear();
}

TEST_F(NetworkDataManagerTest, TheFirstHeroesAndBagReplyStartsPlayOnlyWithoutAnError) {
  engine.CreateObject("tips")->AddComponent<MapAreaTipManager>();
  engine.CreateObject("enemies")->AddComponent<EnemyManager>();
  // A failed load leaves the loading dialog open and the stamina check unstarted. It also does not
  // count as the first reply: the call with code 0 below still starts play.
  applier->OnLoadHeroAndBagOver(5);
  EXPECT_TRUE(CallsOf("LoadingDlg").empty());
  EXPECT_FALSE(data->_check_tili_coroutine);
  applier->OnLoadHeroAndBagOver(0);
  EXPECT_EQ(CallsOf("LoadingDlg"), std::vector<std::string>{"LoadingDlg.Close(false)"});
  EXPECT_EQ(CallsOf("ActivityDlg"), std::vector<std::string>{"ActivityDlg.Setup()"});
  EXPECT_TRUE(data->_check_tili_coroutine);
}

}  // namespace
}  // namespace brevink
