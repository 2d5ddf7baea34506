// The harvest icon of the alchemy hall in a village: it shows while the sect's alchemy building has products
// ready, follows the server's news of that building, and a tap asks for the product and hides the icon only
// when the server agrees.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/fill.hpp"
#include "support/queued_requests.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

/// Village 3001 whose open state holds an alchemy hall and an inn; the sect's alchemy building (100,
/// level 1) makes pills of 100 experience each, so 250 experience gives two.
class VillageHarvestPathsTest : public ReplyFixture {
 protected:
  VillageHarvestPathsTest() {
    // The product 17^1^1^1 names type 17, id 1, which is the pill in the table below; its v1 of
    // 100 is the experience one pill takes.
    WriteTable("Building.csv",
               "id,lv,cost,costValue,produceType,producePower,produce,unlockRecipt\n"
               "100,1,,,0,,17^1^1^1,\n");
    WriteTable("Mat.csv",
               "type,id,name,detail,v1,v2,source,batch_use\n"
               "17,1,Pill,,100,0,,0\n");
    // A constructor cannot use the ASSERT macros, since they return from the function, so a failed
    // load is reported and the set-up goes on.
    EXPECT_TRUE(LoadTable<GlobalBuildingTable>("Building.csv"));
    EXPECT_TRUE(LoadTable<GlobalMatTable>("Mat.csv"));

    Handle<GlobalMapControl> map = engine.FindObjectOfType<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    Handle<GlobalMapUIControl> ui = engine.FindObjectOfType<GlobalMapUIControl>();
    Handle<GameObject> templates = engine.CreateObject("templates");
    // Being under an inactive parent, the HUD and icon templates stay out of play themselves; the
    // overlay's icons appear under the buildings' HUDs.
    templates->SetActive(false);
    ui->_map_point_building_hud = engine.CreateObject("building hud", &templates->Transform());
    AddFilled<GlobalMapEventHud>(*ui->_map_point_building_hud);
    ui->_building_shouhuo_icon = engine.CreateObject("harvest icon", &templates->Transform());
    AddFilled<BuildingShouHuo>(*ui->_building_shouhuo_icon);
    ui->_map_hud_p = Handle<Transform>(&engine.CreateObject("huds")->Transform());

    sect = engine.CreateObject("sect")->AddComponent<MenPaiBuildingManager>();
    overlay = engine.CreateObject("village ui")->AddComponent<VillageUIManager>();
    village = engine.CreateObject("village")->AddComponent<VillageDefine>();
    village->_uni_id = 3001;
    auto state = engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>();
    village->_states = {state};
    // The order matters: the tests take buildings[0] as the hall and buildings[1] as the inn.
    for (eMapBuildingType type : {eMapBuildingType::LianDanLu, eMapBuildingType::NPCHouse}) {
      auto building = engine.CreateObject("building", &state->GetTransform())->AddComponent<BuildingDefine>();
      building->_uni_id = type == eMapBuildingType::LianDanLu ? 2101 : 2102;
      building->_type = type;
      building->_hud_point =
          Handle<Transform>(&engine.CreateObject("hud point", &building->GetTransform())->Transform());
      // The village's state and the test's list hold the same building, so a HUD made through the
      // village can be read back here.
      state->_sub_assets.push_back(building);
      buildings.push_back(building);
    }
    village->SetState(eMapAssetState::Normal, true);
    StepFrames(1);
    // Setting up may queue requests of its own; the tests compare the whole queue, so it must
    // start empty.
    CloudSave::Instance()._sending_queue.clear();
    DialogRecorder::Current().Clear();
  }

  // A building record is one text with fields split by underscores: 250 gives
  // "100_Alchemy_1_250_", that is id, name, level and experience, with the last field empty. The
  // server's news under key 602 has the same form.
  void SectHasAlchemy(int32_t exp) { sect->LoadBuilding("100_Alchemy_1_" + std::to_string(exp) + "_"); }

  /// The harvest icons that hang under the building's HUD.
  std::vector<Handle<BuildingShouHuo>> IconsOf(const Handle<BuildingDefine>& building) const {
    // A building without a HUD counts as having no icons, so the tests can ask at any time.
    if (!building->_map_hud) return {};
    // The argument true includes inactive children; without it a hidden icon would look like a
    // missing one.
    return building->_map_hud->Object().GetComponentsInChildren<BuildingShouHuo>(true);
  }

  Handle<MenPaiBuildingManager> sect;
  Handle<VillageUIManager> overlay;
  Handle<VillageDefine> village;
  std::vector<Handle<BuildingDefine>> buildings;  // the alchemy hall, then the inn
};

TEST_F(VillageHarvestPathsTest, TheAlchemyHallGetsAnIconThatShowsOnlyWhileProductsAreReady) {
  // 250 / 100 gives two pills, so the icon shows; 99 is one short of the first pill. The icon is
  // made in both cases and only its active flag differs.
  for (auto [exp, shown] : {std::pair{250, true}, std::pair{99, false}}) {
    SCOPED_TRACE(exp);
    SectHasAlchemy(exp);
    overlay->ShowVillige(village, true);
    const std::vector<Handle<BuildingShouHuo>> icons = IconsOf(buildings[0]);
    ASSERT_EQ(icons.size(), 1u);
    // The icon carries the sect building's id 100, not the map id 2101 of the hall it hangs on.
    EXPECT_EQ(icons[0]->GetBuildingId(), 100);
    EXPECT_EQ(icons[0]->Object().ActiveSelf(), shown);
    EXPECT_EQ(overlay->_building_shou_huo_icons, icons);
    EXPECT_TRUE(IconsOf(buildings[1]).empty());  // only an alchemy hall harvests

    overlay->OnClickExitVillage();
    // Leaving empties the list at once, but the icon object itself is checked a frame later, when
    // its destruction has taken effect.
    EXPECT_TRUE(overlay->_building_shou_huo_icons.empty());
    StepFrames(1);
    EXPECT_FALSE(icons[0]);  // the icon went with the hall's HUD
  }
}

TEST_F(VillageHarvestPathsTest, WithoutTheSectsAlchemyBuildingNoIconIsMade) {
  // The forge has plenty of experience, so having some productive building is not enough: the hall
  // looks for the alchemy one.
  sect->LoadBuilding("600_Forge_1_500_");
  overlay->ShowVillige(village, true);
  EXPECT_TRUE(IconsOf(buildings[0]).empty());
  EXPECT_TRUE(overlay->_building_shou_huo_icons.empty());
}

TEST_F(VillageHarvestPathsTest, TheServersNewsOfTheAlchemyBuildingShowsOrHidesTheIcon) {
  // With no experience the icon exists but starts hidden, so the news below has something to
  // change.
  SectHasAlchemy(0);
  overlay->ShowVillige(village, true);
  const Handle<BuildingShouHuo> icon = IconsOf(buildings[0]).at(0);
  ASSERT_FALSE(icon->Object().ActiveSelf());
  // 300 experience makes three pills and shows the icon; the later record with 50 makes none and
  // hides it. The icon follows without the village being opened again.
  Apply({{602, "100_Alchemy_1_300_"}});
  EXPECT_TRUE(icon->Object().ActiveSelf());
  // The forge's record has 0 experience, so it would hide the icon if the building's id were not
  // compared.
  Apply({{602, "600_Forge_1_0_"}});  // another building's news leaves it alone
  EXPECT_TRUE(icon->Object().ActiveSelf());
  Apply({{602, "100_Alchemy_1_50_"}});
  EXPECT_FALSE(icon->Object().ActiveSelf());
}

TEST_F(VillageHarvestPathsTest, AnEnemyVillageKeepsItsHudsOnTheMapAndAReturnKeepsOneIcon) {
  SectHasAlchemy(250);
  // In the Enemy state the HUDs outlive the visit, unlike in the Normal state, where the icon is
  // destroyed on leaving.
  village->SetState(eMapAssetState::Enemy, true);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    overlay->ShowVillige(village, true);
    const std::vector<Handle<BuildingShouHuo>> icons = IconsOf(buildings[0]);
    // On the second visit the hall still has its old HUD and icon; making another without a check
    // would give two.
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(overlay->_building_shou_huo_icons, icons);
    overlay->OnClickExitVillage();
    StepFrames(1);
    ASSERT_TRUE(buildings[0]->_map_hud);  // the hall's HUD stays on the map
  }
  // The one icon still follows the server's news.
  overlay->ShowVillige(village, true);
  // The news comes during a third visit, so it must reach an icon kept from an earlier one.
  Apply({{602, "100_Alchemy_1_0_"}});
  for (const Handle<BuildingShouHuo>& icon : IconsOf(buildings[0])) EXPECT_FALSE(icon->Object().ActiveSelf());
}

TEST_F(VillageHarvestPathsTest, ATapAsksForTheProductAndOnlyASuccessfulReplyHidesTheIcon) {
  SectHasAlchemy(250);
  overlay->ShowVillige(village, true);
  const Handle<BuildingShouHuo> icon = IconsOf(buildings[0]).at(0);
  ASSERT_TRUE(icon->Object().ActiveSelf());

  icon->OnClicked();
  // The tap asks for the product of building 100, the id the icon carries.
  ASSERT_EQ(QueuedRequests(), std::vector<std::string>{R"(GetBuildingProduct {"b":100})"});
  // The request is ended by its session id with a code: anything but 0 is a refusal, so the
  // products are still there to collect and the icon stays.
  applier->InvokeActionOver(CloudSave::Instance()._sending_queue.back()->SessionId(), 7);
  EXPECT_TRUE(icon->Object().ActiveSelf());

  // The refused request is still in the queue; without clearing it, the count of 1 below would not
  // hold.
  CloudSave::Instance()._sending_queue.clear();
  icon->OnClicked();
  ASSERT_EQ(QueuedRequests().size(), 1u);
  applier->InvokeActionOver(CloudSave::Instance()._sending_queue.back()->SessionId(), 0);
  EXPECT_FALSE(icon->Object().ActiveSelf());

  // A reply that comes after the village was left finds no icon to hide.
  icon->Object().SetActive(true);
  CloudSave::Instance()._sending_queue.clear();
  icon->OnClicked();
  // The session is noted before the village closes, so the answer can still be matched to this
  // tap.
  const int64_t late = CloudSave::Instance()._sending_queue.back()->SessionId();
  overlay->OnClickExitVillage();
  StepFrames(1);
  // The rest means nothing unless the icon is really gone, so the test stops here otherwise.
  ASSERT_FALSE(icon);
  // Nothing is checked after this call: the success callback has to notice the empty handle and
  // return without using it.
  applier->InvokeActionOver(late, 0);
}

}  // namespace
}  // namespace brevink
