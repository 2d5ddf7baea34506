// Walking into the illusion realm's grid map puts the modifiers of its current level into the talisman bar;
// walking out takes them off again. Beating the realm's boss at the first level not yet cleared claims it,
// and the server's yes opens the next level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/states/battle_map_state.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/map_test_scenes.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_items.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/localization.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

/// Grid maps 0, 1 and 2 side by side, 1000 apart along x; the realm's level 2 has two modifiers and one
/// piece that is no modifier.
class RealmMapPathsTest : public ProgressionFixture {
 protected:
  // The realm table, the enemy manager, the talisman bar and the three grid maps are all in place
  // before the first frame runs, so a test only has to set a level and walk.
  RealmMapPathsTest() {
    MyPlayerPrefs::SetUid(21);
    // The attr column holds pieces split by bars, each read as type, level and an optional target.
    // In row 2, 3:4:1 gives type 3 at level 4 for target 1, broken is dropped, and 5:2 gives type
    // 5 at level 2, so two modifiers come out of three pieces.
    WriteTable("HuanQingMiJing.csv",
               "id,base_lv,boss_lv,attr\n"
               "1,5,8,\n"
               "2,10,14,3:4:1|broken|5:2\n");
    EXPECT_TRUE(LoadTable<GlobalHuanQingMiJingTable>("HuanQingMiJing.csv"));
    engine.CreateObject("map")->AddComponent<GlobalMapControl>()->_map_asset_state_init_done = true;
    enemies = engine.CreateObject("enemies")->AddComponent<EnemyManager>();

    Handle<GameObject> bar_owner = engine.CreateObject("fulus");
    Handle<GameObject> bar = engine.CreateObject("bar", &bar_owner->Transform());
    Handle<GameObject> templates = engine.CreateObject("templates", &bar_owner->Transform());
    // The preview sits under an inactive parent, so the template itself is not active in the
    // scene.
    templates->SetActive(false);
    Handle<GameObject> preview = engine.CreateObject("preview", &templates->Transform());
    AddFilled<BattleMapStatePreviewItem>(*preview);
    fulus = bar_owner->AddComponent<FuLuManager>();
    fulus->_map_state_items_obj = preview;
    fulus->_fulu_items_p = Handle<Transform>(&bar->Transform());

    grid = MakeGridMaps(engine, 3);
    StepFrames(1);
    // Cleared after the first frame, so a test starts without whatever the setup logged.
    log.Clear();
  }
  // The prefs are reached through static calls and do not belong to the fixture. The level saved
  // under huanqing_mijing_level by one test could otherwise be found by the next.
  ~RealmMapPathsTest() override {
    MyPlayerPrefs::DeleteAll();
    MyPlayerPrefs::ClearUid();
  }

  // Moves the leader 10 units inside the map's corner, so map 2 is entered at (2010, 0, 10). The
  // grid notices the change of map in this call, and entering and leaving the realm follow from
  // that.
  void WalkInto(int map_id) { grid->UpdateVisibility({1000.0f * static_cast<float>(map_id) + 10, 0, 10}); }

  Handle<EnemyManager> enemies;
  Handle<FuLuManager> fulus;
  Handle<GridMapManager> grid;
};

TEST_F(RealmMapPathsTest, EnteringTheRealmShowsOnePreviewPerModifierOfItsLevelAndLeavingClearsThem) {
  enemies->_huanqing_mijing_enemys._cur_level = 2;
  // Map 1 is not the realm, so entering it leaves the bar empty even though level 2 has modifiers.
  WalkInto(1);
  EXPECT_TRUE(fulus->_map_state_items.empty());
  WalkInto(2);
  ASSERT_EQ(grid->GetCurrentMapId(), 2);
  ASSERT_EQ(fulus->_map_state_items.size(), 2u);
  const Ref<BattleMapStateDataSource> first = fulus->_map_state_items[0]->GetData();
  EXPECT_EQ(static_cast<int32_t>(first->_type), 3);
  EXPECT_EQ(first->_level, 4);
  EXPECT_EQ(static_cast<int32_t>(first->_target), 1);
  // The table text carries no duration, so a preview made from it is given the infinite one.
  EXPECT_EQ(first->_duration, BattleMapStateData::InfiniteDuration);
  // The dropped middle piece leaves no gap: the third piece of the text becomes the second
  // preview.
  const Ref<BattleMapStateDataSource> second = fulus->_map_state_items[1]->GetData();
  EXPECT_EQ(static_cast<int32_t>(second->_type), 5);
  EXPECT_EQ(second->_level, 2);
  EXPECT_EQ(second->_target, eBattleMapStateTarget::PlayerSideAll);  // a modifier without a target

  WalkInto(0);
  EXPECT_TRUE(fulus->_map_state_items.empty());
  WalkInto(2);  // a second visit shows them afresh, not twice over
  EXPECT_EQ(fulus->_map_state_items.size(), 2u);
}

TEST_F(RealmMapPathsTest, ALevelWithoutModifiersShowsNoneAndOneWithoutARowLeavesTheBarAsItWas) {
  // Level 1 has a row with an empty attr, while level 7 has no row at all.
  for (int32_t level : {1, 7}) {
    SCOPED_TRACE(level);
    enemies->_huanqing_mijing_enemys._cur_level = level;
    // The first pass ends inside the realm, so the second has to step out before walking in counts
    // as entering again.
    WalkInto(0);
    WalkInto(2);
    EXPECT_TRUE(fulus->_map_state_items.empty());
  }
  enemies->_huanqing_mijing_enemys._cur_level = 2;
  WalkInto(0);
  WalkInto(2);
  enemies->_huanqing_mijing_enemys._cur_level = 7;
  // Called directly because walking out and back in would clear the previews on the way, and the
  // bar would be empty whatever this call did.
  enemies->OnEnterHuanQingMiJingMap();  // no row for the level: the previews stay
  EXPECT_EQ(fulus->_map_state_items.size(), 2u);
}

TEST_F(RealmMapPathsTest, WithoutATalismanBarTheRealmIsEnteredQuietly) {
  Destroy(fulus->Object());
  // Gives the destruction a frame to finish, so the realm is entered with the bar really gone.
  StepFrames(1);
  enemies->_huanqing_mijing_enemys._cur_level = 2;
  WalkInto(2);
  EXPECT_EQ(grid->GetCurrentMapId(), 2);
  WalkInto(0);
  EXPECT_EQ(grid->GetCurrentMapId(), 0);
}

// Each round runs the whole path: the kill queues a claim, the answer is delivered under that
// claim's session id, and only then do the level and the tip change.
TEST_F(RealmMapPathsTest, TheServersYesToAClaimedLevelOpensTheNextUntilTheLast) {
  // The tip is built from nested texts: ui_1 gives One, ui_fuben_level turns it into Level One,
  // and that fills the gap in the unlock tip.
  folder.Write("Localization.csv",
               "KEY,English\n"
               "ui_fuben_level,Level {0}\n"
               "ui_1,One\n"
               "tip_unlock_huanqing_mijing_next_lv,{0} cleared: the next level opens\n"
               "tip_clear_huanqing_mijing_max_lv,Every level cleared\n");
  LocalizationService::Current().SetTable(std::make_shared<Localization>(folder.Path() / "Localization.csv"));
  auto replies = engine.CreateObject("replies")->AddComponent<NetworkDataManager>();
  auto achievements = engine.CreateObject("achievements")->AddComponent<AchievementManager>();
  // With progress 0 the first level not yet cleared is 1, which is the current level set below, so
  // the kill is claimed.
  auto progress = MakeRef<AchievementData>(EnemyManager::kHuanQingMiJingAchievement, 0, 0, 0);
  achievements->_achievements = {progress};
  enemies->_huanqing_mijing_enemys._cur_level = 1;
  // Answers the newest message and empties the queue, so the next round can only find its own
  // claim. The lambda returns nothing because ASSERT_FALSE leaves by a plain return; a failure
  // there ends the lambda but not the test.
  auto answer_last = [&](int32_t error_code) {
    ASSERT_FALSE(CloudSave::Instance()._sending_queue.empty());
    replies->InvokeActionOver(CloudSave::Instance()._sending_queue.back()->SessionId(), error_code);
    CloudSave::Instance()._sending_queue.clear();
  };

  enemies->OnHuanQingMiJingBossKilled();
  answer_last(9);  // refused: nothing changes
  EXPECT_EQ(enemies->GetCurrentHuanQingMiJingLevel(), 1);
  EXPECT_TRUE(Tips().empty());

  // The refusal left both progress and level alone, so the same level can be claimed again.
  enemies->OnHuanQingMiJingBossKilled();
  answer_last(0);
  EXPECT_EQ(Tips(), std::vector<std::string>{"Level One cleared: the next level opens"});
  EXPECT_EQ(enemies->GetCurrentHuanQingMiJingLevel(), 2);
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetInt("huanqing_mijing_level"), 2);
  // Nobody walks in this test, so the previews come from the opening of level 2 itself and not
  // from entering the map.
  EXPECT_EQ(fulus->_map_state_items.size(), 2u);  // the new level's modifiers

  // Progress 1 makes level 2 the next one to claim. The table ends with row 2, so the yes finds no
  // further level to open.
  progress = MakeRef<AchievementData>(EnemyManager::kHuanQingMiJingAchievement, 1, 0, 0);
  achievements->_achievements = {progress};
  enemies->OnHuanQingMiJingBossKilled();
  answer_last(0);
  EXPECT_EQ(Tips().back(), "Every level cleared");
  EXPECT_EQ(enemies->GetCurrentHuanQingMiJingLevel(), 2);  // the last level stays
}

}  // namespace
}  // namespace brevink
