// The spirit-sense button: a sphere grows around the hero, collects every plant it touches that a sweep may
// collect, and ends with one request that claims them all. Beside it, the HUD clicks of plants and mines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/map/world/points/shen_shi_tan_cha_effect.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {
namespace {

// These are bits of one condition value: 2 | 1 gives 3, a plant that may be collected either way.
constexpr int kSweepOnly = 2;
constexpr int kWalkOnly = 1;

/// A hero at the origin under a party object, the sweep's template on the map, and plants around.
class SpiritSensePathsTest : public ProgressionFixture {
 protected:
  SpiritSensePathsTest() {
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    ui = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    Handle<GameObject> party = engine.CreateObject("party");
    hero = engine.CreateObject("hero", &party->Transform())->AddComponent<UnitModelControl>();
    map->_player_units.push_back(hero);

    Handle<GameObject> templates = engine.CreateObject("templates");
    // The inactive parent keeps the template out of FindObjectsOfType, so the tests count only
    // sweeps that were really started.
    templates->SetActive(false);
    Handle<GameObject> sweep = engine.CreateObject("sweep", &templates->Transform());
    auto effect = sweep->AddComponent<ShenShiTanChaEffect>();
    auto trigger = sweep->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    effect->_detect_collider = trigger;
    map->_shenshi_tancha_obj = sweep;
    // One frame lets the new objects start; clearing the log afterwards leaves only what the test
    // itself causes.
    StepFrames(1);
    log.Clear();
  }

  Handle<PlantDefine> Plant(int32_t id, float x, int collect_condition) {
    auto object = engine.CreateObject("plant " + std::to_string(id));
    object->Transform().SetPosition({x, 0, 0});
    // With a radius of 1 the plant's near edge lies one unit closer to the hero than its centre.
    object->AddComponent<SphereCollider>()->SetRadius(1);
    auto plant = object->AddComponent<PlantDefine>();
    plant->_uni_id = id;
    // Set before SetState, so that the plant enters the Normal state as Active, which the tests
    // rely on.
    plant->_original_extra_state = eMapPlantExtraState::Active;
    plant->_from_active_to_collecting_condition = collect_condition;
    plant->SetState(eMapAssetState::Normal, true);
    return plant;
  }

  Handle<GlobalMapControl> map;
  Handle<GlobalMapUIControl> ui;
  Handle<UnitModelControl> hero;
};

TEST_F(SpiritSensePathsTest, TheSweepCollectsThePlantsItReachesAndClaimsThemInOneRequest) {
  // With the hero at 2 and a largest radius of 20, the sweep reaches x = 22. The plants at 7, 10
  // and 17 are inside; the one at 30 has its near edge at 29 and stays out.
  hero->GetTransform().SetPosition({2, 0, 0});
  auto near = Plant(60001, 7, kSweepOnly);
  // It stands between the two collected plants, so only its condition, not its distance, can spare
  // it.
  auto walk_only = Plant(60002, 10, kWalkOnly);
  auto farther = Plant(60003, 17, kSweepOnly | kWalkOnly);
  auto beyond = Plant(60004, 30, kSweepOnly);

  ui->OnUIButtonMessage("OnClickShenShiBtn");
  const std::vector<Handle<ShenShiTanChaEffect>> sweeps = engine.FindObjectsOfType<ShenShiTanChaEffect>();
  ASSERT_EQ(sweeps.size(), 1u);
  EXPECT_EQ(sweeps[0]->GetTransform().Position(), Vector3(2, 0, 0));
  // The sweep is a sibling of the hero under the party, so the hero's own transform does not move
  // or scale it.
  EXPECT_EQ(sweeps[0]->GetTransform().Parent(), hero->GetTransform().Parent());
  EXPECT_EQ(sweeps[0]->_max_radius, 20);

  StepSeconds(1.2f);
  // The handle turns false once its object is destroyed, which shows that the sweep ended by
  // itself.
  EXPECT_FALSE(sweeps[0]);
  // No reply is fed to the test, so the plants turn to Collecting before the server has answered.
  EXPECT_EQ(near->CurExtraState(), eMapPlantExtraState::Collecting);
  EXPECT_EQ(farther->CurExtraState(), eMapPlantExtraState::Collecting);
  EXPECT_EQ(walk_only->CurExtraState(), eMapPlantExtraState::Active);
  EXPECT_EQ(beyond->CurExtraState(), eMapPlantExtraState::Active);
  // Both ids travel in one request, joined by a comma, instead of one request for each plant.
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(3001 GetMapAsset {"bl":"60001,60003"})"});
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "on click shenshi btn"));
}

TEST_F(SpiritSensePathsTest, ASweepThatCollectsNothingAsksNothing) {
  // The plant is well within reach but only a walk may collect it, so the sweep ends with an empty
  // list and must not send an empty claim.
  Plant(60002, 5, kWalkOnly);
  ui->OnUIButtonMessage("OnClickShenShiBtn");
  StepSeconds(1.2f);
  EXPECT_TRUE(engine.FindObjectsOfType<ShenShiTanChaEffect>().empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SpiritSensePathsTest, APlantsHudWalksTheHeroToItsMeetPointAndAMinesHudClaimsIt) {
  // The click also places this sign at the target, so it has to exist before the first click.
  ui->_move_sign = Handle<Transform>(&engine.CreateObject("move sign")->Transform());
  auto plant = Plant(60001, 12, kWalkOnly);
  plant->OnHudClicked();
  EXPECT_EQ(hero->_target_pos, Vector3(12, 0, 0));  // no meet point of its own: the plant itself
  auto meet = engine.CreateObject("meet", &plant->GetTransform());
  // The point is raised to height 3 to show that only x and z are used: the hero's target keeps
  // height 0.
  meet->Transform().SetPosition({12, 3, -2});
  plant->_click_hud_meet_point = Handle<Transform>(&meet->Transform());
  plant->OnHudClicked();
  EXPECT_EQ(hero->_target_pos, Vector3(12, 0, -2));
  EXPECT_EQ(ui->_move_sign->Position(), Vector3(12, 0, -2));
  // Both clicks only sent the hero walking; a plant is not claimed by its HUD.
  EXPECT_TRUE(Sent().empty());

  auto mine = engine.CreateObject("mine")->AddComponent<MineDefine>();
  mine->_uni_id = 6001;
  // A mine needs no walk: the click sends the claim at once, with the mine's own id.
  mine->OnHudClicked();
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(3001 GetMapAsset {"bl":"6001"})"});
}

TEST_F(SpiritSensePathsTest, WithoutAHeroThereIsNoSweep) {
  // The hero's object still exists in the scene; the sweep looks for its hero in this list, so
  // emptying it is enough.
  map->_player_units.clear();
  ui->OnUIButtonMessage("OnClickShenShiBtn");
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "player is null."));
  EXPECT_TRUE(engine.FindObjectsOfType<ShenShiTanChaEffect>().empty());
}

}  // namespace
}  // namespace brevink
