// The quest manager on a real world map: the objects whose markers a quest changes, the village the party
// stands in with its boss, and the kills it catches up with after login.
#include "game/quests/quest_map_links.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_types.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_map_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {
namespace {

using QuestMapLinksTest = QuestMapFixture;

TEST_F(QuestMapLinksTest, EachKindOfIdFindsItsMarkedObject) {
  struct Case {
    int32_t id;
    Handle<MapAssetDefine> expected;
  };
  for (const Case& c : std::vector<Case>{{3001, village},
                                         {1001, npc},
                                         {6801, event},
                                         {6701, reward},
                                         {3501, npc},  // the NPC bound to the dynamic object carries its marker
                                         {3502, loner}}) {
    std::vector<Handle<MapAssetDefine>> found = quest_map_links::QuestMarkerObjects(c.id);
    ASSERT_EQ(found.size(), 1u) << c.id;
    EXPECT_EQ(found[0], c.expected) << c.id;
  }
  EXPECT_TRUE(quest_map_links::QuestMarkerObjects(3099).empty());  // a village that is not on the map
  EXPECT_TRUE(quest_map_links::QuestMarkerObjects(4500).empty());
  EXPECT_TRUE(
      log.Contains(eLogLevel::Warning, "unsupported quest unit state for map asset type: Transport, unit_id: 4500"));
}

TEST_F(QuestMapLinksTest, AQuestMarksTheVillageWhileItIsHeld) {
  quests->LoadAllQuest("31_1_1_0^1");
  quests->RefreshQuestUnitState(31);
  EXPECT_NE(village->_map_hud_quest_state, eQuestState::None);
  quests->RemoveQuest("31_1_2_1^1");
  EXPECT_EQ(village->_map_hud_quest_state, eQuestState::None);
}

TEST_F(QuestMapLinksTest, RemovingTheKillQuestOfTheVillagesBossLeavesTheVillage) {
  quests->LoadAllQuest("31_1_1_0^1");
  EXPECT_EQ(quest_map_links::CurrentVillageBossId(), 0);  // not inside
  overlay->ShowVillige(village, true);
  ASSERT_EQ(overlay->_cur_village, village);
  EXPECT_EQ(quest_map_links::CurrentVillageBossId(), 8005);
  quests->RemoveQuest("31_1_2_1^1");
  EXPECT_FALSE(overlay->_cur_village);
  EXPECT_FALSE(overlay->_village_ui->ActiveSelf());
}

TEST_F(QuestMapLinksTest, TrackingFollowsActiveQuestsAndTheValidOnesOfTrackedGroupsByKind) {
  // Each quest tracks the same object in every state; the side slot was saved as group 5.
  Tables(
      "41,1,Main,,,,1,,,,,1,1,,,6801,,6801,,,0\n"
      "51,1,Side,,,,1,,,,,1,0,,,6701,,6701,,,0\n"
      "61,1,Idle,,,,1,,,,,1,0,,,3502,,3502,,,0\n"
      "71,1,Done,,,,1,,,,,1,0,,,3502,,3502,,,0\n"
      "81,1,Other,,,,1,,,,,1,0,,,3001,,3001,,,0\n",
      "4,41,A\n5,51,B\n6,61,C\n7,71,D\n8,81,E\n");
  MyPlayerPrefs::UserInstance().SetInt("quest_group_tracking_id_1", 5);
  quests->LoadAllQuest("41_1_1_0^1,51_1_0_0^1,61_1_0_0^1,71_1_2_1^1,81_1_1_0^1");
  ASSERT_EQ(quests->GetTrackingQuestGroup(0)->_id, 4);
  ASSERT_EQ(quests->GetTrackingQuestGroup(1)->_id, 5);

  std::vector<int64_t> tracked;
  for (const auto& [track_id, widget] : quests->_tracking_widgets) tracked.push_back(track_id);
  // The main quest in progress, the valid quest of the side slot, and the untracked quest in progress;
  // neither the valid quest of an untracked group nor the completed one.
  const auto id = [](int32_t object, eTrackingObjectType kind) {
    return QuestDataManager::ToTrackId(object, static_cast<int32_t>(kind));
  };
  EXPECT_EQ(tracked,
            (std::vector<int64_t>{id(6801, eTrackingObjectType::Quest_Main), id(6701, eTrackingObjectType::Quest_Sub),
                                  id(3001, eTrackingObjectType::Quest_Sub_Other)}));
}

TEST_F(QuestMapLinksTest, TheLoginChecksCountDefeatedBossesAndRecordedDeadEnemies) {
  EXPECT_TRUE(quest_map_links::DefeatedBossIds().empty());
  boss->CurState(eMapAssetState::Disable);
  EXPECT_EQ(quest_map_links::DefeatedBossIds(), std::vector<int32_t>({8005}));

  // A roaming enemy counts by its inner group, only when it keeps its state on the server and is dead.
  auto roaming = Add<MapEnemyDefine>(8001);
  roaming->_in_enemy = Add<EnemyGroupDefine>(30011);
  roaming->_spawn_type = eEnemySpawnType::RecordState;
  auto revives = Add<MapEnemyDefine>(8002);
  revives->_in_enemy = Add<EnemyGroupDefine>(30021);
  map->_map_enemys = {roaming, revives};
  roaming->CurState(eMapAssetState::Disable);
  revives->CurState(eMapAssetState::Disable);
  // A dungeon counts its recorded dead groups while it is itself open.
  auto fuben = Add<FuBenDefine>(9001);
  fuben->_state = eMapAssetState::Normal;
  auto dead = Add<EnemyGroupDefine>(40001);
  dead->_spawn_type = eEnemySpawnType::RecordState;
  dead->CurState(eMapAssetState::Disable);
  auto alive = Add<EnemyGroupDefine>(40002);
  alive->_spawn_type = eEnemySpawnType::RecordState;
  alive->CurState(eMapAssetState::Normal);
  fuben->_enemy_defines = {dead, alive};
  map->_map_fubens = {fuben};
  EXPECT_EQ(quest_map_links::RecordedDeadEnemyIds(), std::vector<int32_t>({30011, 40001}));
  fuben->CurState(eMapAssetState::Locked);
  EXPECT_EQ(quest_map_links::RecordedDeadEnemyIds(), std::vector<int32_t>({30011}));
}

}  // namespace
}  // namespace brevink
