// Scripts reach the scene's single-instance managers by class name, and through them the records
// those managers keep.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/items/mat.hpp"
#include "game/map/map_scripts.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/player/economic_system.hpp"
#include "game/player/player_scripts.hpp"
#include "game/player/shop_data.hpp"
#include "game/progression/progression_scripts.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_scripts.hpp"
#include "game/server/app_data.hpp"
#include "game/server/cloud_save_scripts.hpp"
#include "game/startup/hot_fix_file_data.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

// Four script registrations go into the one host before any test body runs, so a test's script can
// use those classes straight away. Tests that use AppData add RegisterCloudSaveScripts themselves.
class ManagerInstancesScriptsTest : public ScriptProbe<EngineFixture> {
 protected:
  ManagerInstancesScriptsTest() {
    RegisterQuestScripts(Host());
    RegisterPlayerScripts(Host());
    RegisterProgressionScripts(Host());
    RegisterMapScripts(Host());
  }
};

// One loop takes each manager through both states: Instance() must be nil while no object carries
// the component, and usable once one does.
TEST_F(ManagerInstancesScriptsTest, EachManagerIsNoneUntilTheSceneHasItAndThenAnswersItsOwnOperations) {
  struct Case {
    const char* manager;
    std::function<void(GameObject&)> add;
    const char* probe;  // an expression on `m`, the manager
    const char* expected;
  };
  // The expected texts are those of empty managers. For TimeRewardManager the missing area gives
  // "nil" and the length of the empty area list gives 0, which Lua joins to "nil0".
  const Case cases[] = {
      {"QuestDataManager", [](GameObject& o) { o.AddComponent<QuestDataManager>(); },
       "tostring(m:GetTrackingQuestGroup(5))", "nil"},
      {"TimeRewardManager", [](GameObject& o) { o.AddComponent<TimeRewardManager>(); },
       "tostring(m:FindArea(7)) .. #m:GetAllArea()", "nil0"},
      {"ShopManager", [](GameObject& o) { o.AddComponent<ShopManager>(); }, "tostring(m:FindShop(3))", "nil"},
      {"EconomicSystem", [](GameObject& o) { o.AddComponent<EconomicSystem>(); }, "tostring(m ~= nil)", "true"},
      {"DynamicObjectManager", [](GameObject& o) { o.AddComponent<DynamicObjectManager>(); }, "tostring(m ~= nil)",
       "true"},
  };
  for (const Case& c : cases) {
    const std::string manager = std::string(c.manager) + ".Instance()";
    // This has to run before add, since it is the check that a missing manager reads as nil in a
    // script and raises no error.
    EXPECT_EQ(Reported("Report(tostring(" + manager + "))"), "nil") << c.manager;
    c.add(*engine.CreateObject(c.manager));
    // The line break ends the local statement, so the probe can use m within the same chunk.
    EXPECT_EQ(Reported("local m = " + manager + "\nReport(" + c.probe + ")"), c.expected) << c.manager;
  }
  // Called with a dot and no instance, these are static functions. True gives 0 and false gives 1,
  // and joining them as text makes "01".
  EXPECT_EQ(Reported(R"(Report(QuestDataManager.GetTrackingIndexByQuestIsMain(true) ..
                               QuestDataManager.GetTrackingIndexByQuestIsMain(false)))"),
            "01");
  // Neither the lookups before the managers existed nor those that found nothing may have logged
  // an error.
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(ManagerInstancesScriptsTest, TheShopDialogReadsAShopsRefreshCostAndEachOffersProductAndPrice) {
  Handle<ShopManager> shops = engine.CreateObject("shops")->AddComponent<ShopManager>();
  auto shop = MakeRef<ShopData>();
  shop->_id = 12;
  // The arguments of Mat run type, level, uni id, count, so this is a cost of 10.
  shop->_refresh_cost = MakeRef<Mat>(eItemType::LingShi, 0, 0, 10);
  auto offer = MakeRef<ShopItemData>();
  offer->_pos = 2;
  offer->_product = MakeRef<Mat>(eItemType::QiangHuaShi, 1, 4, 3);
  offer->_price = MakeRef<Mat>(eItemType::LingShi, 0, 0, 50);
  shop->_items = {offer};
  // The key given here is the one FindShop(12) looks up in the script below.
  shops->SetShop(12, shop);
  // Script lists count from 1, so _items[1] is the offer at index 0 in C++. The report reads cost
  // 10, position 2, product type 19 with uni id 4 and count 3, then price 50.
  EXPECT_EQ(Reported(R"(local shop = ShopManager.Instance():FindShop(12)
                        local offer = shop._items[1]
                        Report(shop._refresh_cost._count .. "/" .. offer._pos .. ":" .. offer._product._type .. "^" ..
                               offer._product._uni_id .. "x" .. offer._product._count .. "=" .. offer._price._count))"),
            "10/2:19^4x3=50");
}

TEST_F(ManagerInstancesScriptsTest, AScriptWritesTheAppSwitchesAndAsksTheUnitsStaticQueries) {
  RegisterCloudSaveScripts(Host());
  AppData::Instance()._shenhe = true;
  // The script assigns the input type by its name, and the binding turns "ClickMap" into the enum
  // value checked below. The report joins the switch set from C++ with the index for level 25,
  // which is 2.
  EXPECT_EQ(Reported(R"(local app = AppData.Instance()
                        app._sell_confirm = true
                        app._battle_move_input_type = "ClickMap"
                        Report(tostring(app._shenhe) .. UnitData.GetJingJieIndexByLevel(25)))"),
            "true2");
  EXPECT_TRUE(AppData::Instance()._sell_confirm);
  EXPECT_EQ(AppData::Instance()._battle_move_input_type, eMoveInputType::ClickMap);
}

TEST_F(ManagerInstancesScriptsTest, AScriptReadsTheVersionOnRecordAndItsParts) {
  RegisterCloudSaveScripts(Host());
  // With no version on record the field reads as nil, so this check must come before the
  // assignment below.
  EXPECT_EQ(Reported("Report(tostring(AppData.Instance()._cur_version))"), "nil");
  AppData::Instance()._cur_version = MakeRef<AppVersionCode>("2.10.x.7");
  // Code() returns the text as it was given, while ToString() writes three numbers: the part "x"
  // reads as 0 and the fourth part is left out, so "2.10.x.7" becomes "2.10.0".
  EXPECT_EQ(Reported(R"(local version = AppData.Instance()._cur_version
                        Report(version:Code() .. " " .. version:ToString() .. " " .. version._minor))"),
            "2.10.x.7 2.10.0 10");
}

}  // namespace
}  // namespace brevink
