// The server's map-asset actions: special ids reach their dialogs as well as the assets of their band, a
// removed village returns to its editor state and takes the player out, and record chests keep their states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/global_map_control.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// ReplyFixture is the base for the engine, the recorded dialogs and Apply, which feeds the server
// one reply as field and text pairs. The tests then read the map, its assets and the dialog
// record.
class ServerStatePathsTest : public ReplyFixture {
 protected:
  ServerStatePathsTest() {
    // The row gives hall 1 the chests 5101 and 5102. Entry 5102^3 below reaches LianGongDianDlg
    // because 5102 is in this list.
    WriteTable("LianGongDian.csv",
               "id,name,talk_unit_model,talk,chest_ids,cost\n"
               "1,East,,,5101|5102,\n");
    EXPECT_TRUE(LoadTable<GlobalLianGongDianTable>("LianGongDian.csv"));
    map = engine.FindObjectOfType<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    // Drops whatever the setup logged, so a log check in a test sees only lines from its own
    // replies.
    log.Clear();
  }

  Handle<GlobalMapControl> map;
};

TEST_F(ServerStatePathsTest, SpecialIdsReachTheirDialogsAndThenTheAssetsOfTheirBand) {
  auto plant = engine.CreateObject("plant")->AddComponent<PlantDefine>();
  // The plant carries one of the special ids, so 78019 resolves to an asset on the map while 78001
  // and 78020 do not. That is why YunHaiTuDlg gets a handle in one case and null in the other two.
  plant->_uni_id = 78019;
  map->_map_plants.push_back(plant);
  struct Case {
    const char* entry;
    std::vector<std::string> calls;
  };
  // An entry is an id, a caret and a state number, where 0 arrives as Normal and 3 as Disable.
  // TipReviewDlg gets a bool instead: 3^0 gives true and 3^4 gives false.
  const Case cases[] = {
      {"1^3", {"AreaDlg.SetDailyAssetState(1, Disable)"}},
      {"2^0", {"AreaDlg.SetDailyAssetState(2, Normal)"}},
      {"3^0", {"TipReviewDlg.SetReviewState(true)"}},
      {"3^4", {"TipReviewDlg.SetReviewState(false)"}},
      {"12^3", {"ShopDlg.SetRestAssetState(12, Disable)"}},
      {"5102^3", {"LianGongDianDlg.SetMapAssetState(5102, Disable)"}},  // a chest of the practice hall
      {"78001^3", {"ActivityDlg.RefreshAssetState(78001, Disable)", "YunHaiTuDlg.RefreshMiJingShow(null)"}},
      {"78019^3", {"ActivityDlg.RefreshAssetState(78019, Disable)", "YunHaiTuDlg.RefreshMiJingShow(handle)"}},
      {"78020^3", {"YunHaiTuDlg.RefreshMiJingShow(null)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Each case starts from an empty record, otherwise the calls of the entry before it would be
    // compared too.
    DialogRecorder::Current().Clear();
    Apply({{302, c.entry}});
    std::vector<std::string> told;  // the bag's part in every reply aside
    for (const std::string& call : DialogRecorder::Current().Texts()) {
      if (!call.starts_with("EquipBag.")) told.push_back(call);
    }
    // Comparing whole lists checks the order of the calls and that no further dialog was told.
    EXPECT_EQ(told, c.calls);
  }
  // The dialogs do not swallow the entry: 78019^3 also disabled the plant itself.
  EXPECT_EQ(plant->CurState(), eMapAssetState::Disable);
}

TEST_F(ServerStatePathsTest, ARemovedVillageReturnsToItsEditorStateAndTakesThePlayerOut) {
  auto overlay = engine.CreateObject("village ui")->AddComponent<VillageUIManager>();
  auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
  village->_uni_id = 3001;
  village->_state = eMapAssetState::Locked;  // as placed
  village->_states = {engine.CreateObject("state", &village->GetTransform())->AddComponent<VillageState>()};
  map->_map_villages.push_back(village);
  // Moves the village away from Locked first, so the return to Locked after the removal is a
  // visible change.
  Apply({{301, "3001^0"}});
  ASSERT_EQ(village->CurState(), eMapAssetState::Normal);
  overlay->ShowVillige(village, true);
  ASSERT_EQ(overlay->GetCurrentVillage(), village);

  // A removal in field 303 is a bare id without a state; the village finds its old state by
  // itself.
  Apply({{303, "3001"}});
  EXPECT_EQ(village->CurState(), eMapAssetState::Locked);
  EXPECT_FALSE(overlay->GetCurrentVillage());
}

TEST_F(ServerStatePathsTest, RecordChestsKeepTheLastStateTheServerSent) {
  EXPECT_EQ(map->GetRecordChestState(79500), eMapAssetState::Normal);  // never sent
  Apply({{301, "79500^3"}});
  EXPECT_EQ(map->GetRecordChestState(79500), eMapAssetState::Disable);
  Apply({{303, "79500"}});
  // A removed chest reads ResetToOrig, not the Normal of an id that was never sent, so the two
  // cases stay distinguishable.
  EXPECT_EQ(map->GetRecordChestState(79500), eMapAssetState::ResetToOrig);
  Apply({{302, "6001^0"}});  // a mine id has no state of its own here
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "No Solution For Assettype:Mine"));
}

}  // namespace
}  // namespace brevink
