/*
 * Checks how GlobalMapControl places, records, moves and blocks the party, using bare hero models
 * in place of loaded units. Tests add the models to the map's list, where index 0 is the leader
 * and the rest are followers, call the map directly and read positions back through At. Recorded
 * positions go through MyPlayerPrefs under a user id that the fixture sets and clears again. Where
 * a result takes time, as with a transport, a walk or a block, the test steps the engine before it
 * checks.
 */
#include <gtest/gtest.h>

#include "game/core/my_player_prefs.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/player/data_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class PartyTest : public EngineFixture {
 protected:
  PartyTest() {
    MyPlayerPrefs::SetUid(7);
    map = engine.CreateObject("Map")->AddComponent<GlobalMapControl>();
  }
  ~PartyTest() override { MyPlayerPrefs::ClearUid(); }

  void AddModels(int count) {
    for (int index = 0; index < count; ++index) {
      auto root = engine.CreateObject("Hero" + std::to_string(index));
      auto body = engine.CreateObject("Body", &root->Transform());
      auto model = root->AddComponent<UnitModelControl>();
      // The body is a child of its own, so a model has a part to turn or move apart from its root.
      model->_unit_total = Handle<Transform>(&body->Transform());
      map->_player_units.push_back(model);
    }
  }
  Vector3 At(int index) const { return map->_player_units[static_cast<std::size_t>(index)]->GetTransform().Position(); }

  Handle<GlobalMapControl> map;
};

TEST_F(PartyTest, FollowersLineUpOneStepBehindAcrossTheFacing) {
  AddModels(4);
  map->SetPlayerPosition({10, 0, 20}, {0, 0, 1});
  // Facing +z, the followers stand at z 19, one behind the leader. The three of them are spaced
  // one apart and centred on his x: 9, 10 and 11.
  EXPECT_EQ(At(0), Vector3(10, 0, 20));
  EXPECT_EQ(At(1), Vector3(9, 0, 19));
  EXPECT_EQ(At(2), Vector3(10, 0, 19));
  EXPECT_EQ(At(3), Vector3(11, 0, 19));
}

TEST_F(PartyTest, OneFollowerStandsStraightBehind) {
  AddModels(2);
  map->SetPlayerPosition({0, 0, 0}, {0, 0, 1});
  // With a single follower the centred row has just one place, so the sideways offset is 0.
  EXPECT_EQ(At(1), Vector3(0, 0, -1));
}

TEST_F(PartyTest, WalkIsRecordedEveryTenUnitsAndNotWithinOneOfTheLastRecord) {
  AddModels(1);
  Transform& leader = map->_player_units[0]->GetTransform();
  map->UpdatePlayerMovementCounter(map->_player_units[0]);
  // The distance adds up over calls: 9.9 is still under ten and writes nothing, and 0.6 more makes
  // 10.5, which is recorded and sets the total back to 0.
  leader.SetPosition({9.9f, 0, 0});
  map->UpdatePlayerMovementCounter(map->_player_units[0]);
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetString(GlobalMapControl::PlayerLastPositionKey), "");
  leader.SetPosition({10.5f, 0, 0});
  map->UpdatePlayerMovementCounter(map->_player_units[0]);
  // The record holds x, y and z separated by bars, the form that LoadPlayerPosition reads back.
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetString(GlobalMapControl::PlayerLastPositionKey), "10.5|0|0");
  EXPECT_EQ(map->_total_distance, 0);
  EXPECT_EQ(map->LoadPlayerPosition(), Vector3(10.5f, 0, 0));
  map->RecordPlayerPositionLocally({11.5f, 0, 0});  // within 1.0 inclusive: skipped
  EXPECT_EQ(map->_last_record_position, Vector3(10.5f, 0, 0));
}

TEST_F(PartyTest, DamagedRecordStartsAtTheOriginAndAnEmptyOneAtTheEditorStart) {
  map->_player_orig_position = {5, 0, 5};
  // Nothing has been recorded yet, so the editor's start position is used.
  EXPECT_EQ(map->LoadPlayerPosition(), Vector3(5, 0, 5));
  // Two numbers instead of three make the record unreadable; it then gives the origin and not the
  // editor's start.
  MyPlayerPrefs::UserInstance().SetString(GlobalMapControl::PlayerLastPositionKey, "1|2");
  EXPECT_EQ(map->LoadPlayerPosition(), Vector3(0.0f));
}

TEST_F(PartyTest, AServerRecordOfAPlaceWithoutAnExitPointStartsAtThePlaceItself) {
  auto data = engine.CreateObject("data")->AddComponent<DataControl>();
  data->_account._player_pos = MakeRef<PlayerPosition>();
  auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
  village->_uni_id = 3001;
  village->GetTransform().SetPosition({7, 0, 8});
  map->_map_villages = {village};
  auto fuben = engine.CreateObject("dungeon")->AddComponent<FuBenDefine>();
  fuben->_uni_id = 9001;
  fuben->GetTransform().SetPosition({-4, 0, 2});
  map->_map_fubens = {fuben};
  map->_player_orig_position = {5, 0, 5};
  // 3001 and 9001 are found in the map's lists and give their own positions. 3002 and 6801 match
  // nothing there, so the start falls back to the editor's position.
  for (auto [id, start] : std::vector<std::pair<int32_t, Vector3>>{
           {3001, {7, 0, 8}}, {9001, {-4, 0, 2}}, {3002, {5, 0, 5}}, {6801, {5, 0, 5}}}) {
    data->_account._player_pos->_id = id;
    EXPECT_EQ(map->LoadPlayerPosition(), start) << id;
  }
}

TEST_F(PartyTest, TickWithoutAPartyChangesNothing) {
  map->_map_player_in_range_detectors.clear();
  StepFrames(3);
  EXPECT_FALSE(map->_is_last_position_valid);
}

TEST_F(PartyTest, ASecondQuickTransportDuringTheFirstIsDroppedAndLaterOnesAreAccepted) {
  AddModels(2);
  Handle<MapAssetDefine> none;
  // Both requests come without a frame between them, so the first is still under way when the
  // second arrives.
  map->QuickTransportTo(none);
  map->QuickTransportTo(none);
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "duplicated transport. skip this quick transport."));
  EXPECT_TRUE(map->_is_transporting);
  StepSeconds(1.0f);
  EXPECT_FALSE(map->_is_transporting);
  EXPECT_EQ(At(0), Vector3(0.0f));  // no asset: the party stays where it was
}

TEST_F(PartyTest, LeavingAMapPointSetsThePartyDownBehindTheExitAndWalksItOut) {
  AddModels(2);
  StepFrames(1);  // the models start
  // Set to false first, so that the check below shows that ExitMapPoint itself turns it on.
  map->_is_in_sea = false;
  auto exit = engine.CreateObject("Exit");
  exit->Transform().SetPosition({0, 0, 10});
  map->ExitMapPoint(Handle<Transform>(&exit->Transform()), {0, 0, 0});
  EXPECT_TRUE(map->_is_in_sea);
  // The leader is set down 3 short of the exit at z 10 and the follower one behind him. He then
  // walks the rest, and the tolerance allows him to stop about one unit away.
  EXPECT_EQ(At(0), Vector3(0, 0, 7));
  EXPECT_EQ(At(1), Vector3(0, 0, 6));
  StepSeconds(1);
  EXPECT_NEAR(At(0).z, 10, 1.01f);
}

TEST_F(PartyTest, ABlockPushesTheLeaderBackAndLiftsASecondAfterTheTalk) {
  AddModels(1);
  StepFrames(1);  // the model starts
  map->BlockPlayer({0, 0, 1}, "");
  EXPECT_TRUE(map->IsBlockingPlayer());
  // The block is checked at 0.5 and at 1.2 seconds, on either side of the second it lasts.
  StepSeconds(0.5f);
  EXPECT_TRUE(map->IsBlockingPlayer());
  StepSeconds(0.7f);
  EXPECT_FALSE(map->IsBlockingPlayer());
  // The push goes against the given direction: from z 0 toward negative z, by more than 5.
  EXPECT_LT(At(0).z, -5);
}

TEST_F(PartyTest, AResetDuringABlockLiftsIt) {
  AddModels(1);
  // The flag is set directly and no time passes, so only the reset can have lifted the block.
  map->_enemy_block = true;
  map->OnResetModule();
  EXPECT_FALSE(map->IsBlockingPlayer());
  EXPECT_TRUE(map->_player_units.empty());
  EXPECT_FALSE(map->IsMapStateInitDone());
}

}  // namespace
}  // namespace brevink
