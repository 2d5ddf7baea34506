/*
 * Checks how map assets get their kind and state, how detectors report the player, and how colour
 * and camera points blend with distance. Detectors are listed in the global map control, which
 * measures them on each update and notifies their target when the result changes. The same control
 * keeps the states of record chests by id until its module is reset, so the order of calls within
 * a test matters.
 */
#include "game/map/assets/map_asset_define.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "game/map/global_map_control.hpp"
#include "game/map/points/map_points.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// Counts the notifications, so a test can tell one report from repeated ones.
class CountingAsset : public MapAssetDefine {
 public:
  eMapAssetType MapAssetType() const override { return eMapAssetType::MapEvent; }
  void OnPlayerEnterDetectorRange(const Vector3&, Handle<PlayerInRangeDetector>) override { ++enters; }
  void OnPlayerExitDetectorRange(const Vector3&, Handle<PlayerInRangeDetector>) override { ++exits; }
  int enters = 0;
  int exits = 0;
};

using MapAssetDefineTest = EngineFixture;

TEST_F(MapAssetDefineTest, IdBandsNameTheKinds) {
  // The pairs probe borders between bands: 999 is a shop item and 1000 an NPC, 4499 a MenPai and
  // 4500 a transport. 80000 is still a record chest while 80001 is an enemy, and negative ids fall
  // into the lowest band.
  const std::pair<int32_t, eMapAssetType> cases[] = {
      {999, eMapAssetType::ShopUnitItem},   {1000, eMapAssetType::NPC},       {3001, eMapAssetType::Village},
      {4499, eMapAssetType::MenPai},        {4500, eMapAssetType::Transport}, {6801, eMapAssetType::MapEvent},
      {7001, eMapAssetType::MapEvent},      {8001, eMapAssetType::MapEnemy},  {30001, eMapAssetType::MapEnemy},
      {40001, eMapAssetType::EnemyInFuBen}, {60001, eMapAssetType::Plant},    {78001, eMapAssetType::Plant},
      {80000, eMapAssetType::RecordChest},  {80001, eMapAssetType::Enemy},    {-5, eMapAssetType::ShopUnitItem},
  };
  for (const auto& [id, kind] : cases) EXPECT_EQ(MapAssetDefine::GetMapAssetTypeById(id), kind) << id;
}

TEST_F(MapAssetDefineTest, ResetToOrigReturnsToTheEditorState) {
  auto asset = engine.CreateObject("Asset")->AddComponent<CountingAsset>();
  // Stands in for the value set in the editor. It is what CurState reports until a state is set at
  // run time.
  asset->_state = eMapAssetState::Locked;
  EXPECT_EQ(asset->CurState(), eMapAssetState::Locked);
  asset->SetState(eMapAssetState::Disable, true);
  EXPECT_EQ(asset->CurState(), eMapAssetState::Disable);
  // ResetToOrig acts as a command on an asset: afterwards CurState reports the editor's Locked,
  // not ResetToOrig itself.
  asset->SetState(eMapAssetState::ResetToOrig, true);
  EXPECT_EQ(asset->CurState(), eMapAssetState::Locked);
}

TEST_F(MapAssetDefineTest, DetectorTellsEnterAndExitOnceEachAtTheInclusiveRange) {
  auto map = engine.CreateObject("Map")->AddComponent<GlobalMapControl>();
  auto asset = engine.CreateObject("Asset")->AddComponent<CountingAsset>();
  auto detector = asset->Object().AddComponent<PlayerInRangeDetector>();
  detector->_notify_target = asset;
  map->_map_player_in_range_detectors.push_back(detector);
  // 20 is exactly the edge and counts as in, so this update tells the enter and the one at 10 adds
  // nothing.
  map->UpdateInRangeDetectors({20, 0, 0});
  map->UpdateInRangeDetectors({10, 0, 0});
  EXPECT_EQ(asset->enters, 1);
  EXPECT_EQ(map->GetInRangeDetectors().size(), 1u);
  map->UpdateInRangeDetectors({20.0001f, 0, 0});
  // One exit in total also confirms the edge: had 20 been out, the first measurement would have
  // told an exit as well.
  EXPECT_EQ(asset->exits, 1);
  EXPECT_TRUE(map->GetInRangeDetectors().empty());
  detector->ResetResults();
  map->UpdateInRangeDetectors({30, 0, 0});  // unmeasured counts as in: the reset tells exit again
  EXPECT_EQ(asset->exits, 2);
}

TEST_F(MapAssetDefineTest, SeaColourAndCameraSizeBlendBetweenTheirRanges) {
  auto map = engine.CreateObject("Map")->AddComponent<GlobalMapControl>();
  map->_sea_default_color = Color(0, 0, 0, 0);
  auto object = engine.CreateObject("Point");
  auto sea = object->AddComponent<SeaColorPoint>();
  sea->_dest_color = Color(1, 1, 1, 1);
  sea->_range_min = 10;
  sea->_range_max = 30;
  EXPECT_EQ(sea->GetColor({5, 0, 0}).r, 1);
  // The blend is linear between the two ranges: (30 - 20) / (30 - 10) = 0.5. Up to 10 the point's
  // own colour applies in full, and from 30 on the map's default.
  EXPECT_FLOAT_EQ(sea->GetColor({20, 0, 0}).g, 0.5f);
  EXPECT_EQ(sea->GetColor({30, 0, 0}).b, 0);
  sea->SetEnabled(false);
  // A disabled point gives the default even at a distance where it would otherwise apply fully.
  EXPECT_EQ(sea->GetColor({5, 0, 0}).a, 0);
  auto camera = object->AddComponent<CameraOffsetPoint>();
  camera->_dest_size = 4;
  camera->_range_min = 10;
  camera->_range_max = 30;
  EXPECT_EQ(camera->GetSize({10, 0, 0}), 4);
  EXPECT_FLOAT_EQ(camera->GetSize({20, 0, 0}), 2);
  EXPECT_EQ(camera->GetSize({30, 0, 0}), 0);
  // The outer range is exclusive here, unlike the detector's, which still counts its edge as in.
  EXPECT_FALSE(camera->IsInRange({30, 0, 0}));
}

TEST_F(MapAssetDefineTest, ServerStatesOfRecordChestsAndBadTexts) {
  auto map = engine.CreateObject("Map")->AddComponent<GlobalMapControl>();
  // An id the server has not mentioned reads as Normal.
  EXPECT_EQ(map->GetRecordChestState(79001), eMapAssetState::Normal);
  map->SetMapAssetState(79001, "3", true);
  EXPECT_EQ(map->GetRecordChestState(79001), eMapAssetState::Disable);
  map->SetMapAssetState(79001, "-1", true);
  // For a chest the control returns the stored ResetToOrig as it is; it does not resolve it to an
  // earlier state as an asset does.
  EXPECT_EQ(map->GetRecordChestState(79001), eMapAssetState::ResetToOrig);
  EXPECT_ANY_THROW(map->SetMapAssetState(79002, "x", true));
  // The unreadable text throws before anything is stored, so the chest still reads as Normal.
  EXPECT_EQ(map->GetRecordChestState(79002), eMapAssetState::Normal);
  map->SetMapAssetState(6001, "0", true);  // mines only warn
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "No Solution For Assettype:Mine"));
  // The reset forgets the stored chest states, so 79001 goes back to the default of an unknown id.
  map->OnResetModule();
  EXPECT_EQ(map->GetRecordChestState(79001), eMapAssetState::Normal);
}

}  // namespace
}  // namespace brevink
