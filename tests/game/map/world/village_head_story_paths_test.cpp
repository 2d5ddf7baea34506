// The unit heads of a village that lead to stories: an NPC whose talk names a story plays it with the NPC as
// its map asset, and the head of a scheduled walker staying in the village touches the walker, whose own
// story plays.
#include <gtest/gtest.h>

#include <vector>

#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/map/world/village_test_scenes.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/table_manager.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// Village 3001 with the smith (1002, "story:smith") and the porter (1005), who is the NPC of walker 3501;
/// the walker stays in the village and plays "porter" when touched.
class VillageHeadStoryPathsTest : public StoryFixture {
 protected:
  VillageHeadStoryPathsTest() {
    engine.App().SetFolders(folder.Path() / "content", folder.Path() / "user");
    engine.App().SetEditor(true);
    engine.CreateObject("resources")->AddComponent<ResourceManager>();
    auto tables = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
    folder.Write("content/GlobalTables/Unit.csv",
                 "id,name,model,type,village,dynamic_obj,position,rotation,talk,story\n"
                 "1002,Smith,,1,3001,0,0|0|0,0|0|0,story:smith,\n"
                 "1005,Porter,,1,0,3501,0|0|0,0|0|0,1005:hello,\n");
    RoutineHandle load =
        tables->StartRoutine(GlobalUnit::Instance().Load("Unit.csv", &GlobalUnit::DefaultParser::Parse));
    EXPECT_TRUE(StepUntil([&] { return !load.Running(); }));
    Scripts({{"smith", "coroutine.yield(nil)"}, {"porter", "coroutine.yield(nil)"}});

    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    units = engine.CreateObject("units")->AddComponent<MapUnitManager>();
    AddNpcsOfRows(units, {1002, 1005});

    clock = engine.CreateObject("clock")->AddComponent<DynamicObjectManager>();
    walker = engine.CreateObject("walker")->AddComponent<DynamicObjectDefine>();
    walker->_uni_id = 3501;
    walker->_story_id = "porter";
    map->_map_dynamic_objects.push_back(walker);
    walker->SetState(eMapAssetState::Normal, true);
    walker->_cur_village_id = 3001;

    overlay = MakeVillageOverlay(engine);
    village = MakeVillage(engine, 3001);
    map->_map_villages.push_back(village);
    log.Clear();
  }

  Handle<UnitHead> HeadOf(int32_t unit_id) const {
    for (const Handle<UnitHead>& head : overlay->_unit_head_list) {
      if (head && head->GetUnitCode() == unit_id) return head;
    }
    return {};
  }

  TempFolder folder;
  Handle<GlobalMapControl> map;
  Handle<MapUnitManager> units;
  Handle<DynamicObjectManager> clock;
  Handle<DynamicObjectDefine> walker;
  Handle<VillageUIManager> overlay;
  Handle<VillageDefine> village;
};

TEST_F(VillageHeadStoryPathsTest, ASmithWhoseTalkNamesAStoryPlaysItWithHimAsItsMapAsset) {
  overlay->ShowVillige(village, true);
  ASSERT_TRUE(HeadOf(1002));
  HeadOf(1002)->OnClicked();
  ASSERT_TRUE(runner->IsPlaying());
  EXPECT_EQ(runner->_cur_story->GetStoryId(), "smith");
  EXPECT_EQ(runner->_cur_story->_context->_map_asset, Handle<MapAssetDefine>(units->FindUnit(1002)));
  EXPECT_FALSE(talk->IsTalking());
  log.Clear();
}

TEST_F(VillageHeadStoryPathsTest, TheHeadOfAWalkerStayingInTheVillageTouchesTheWalker) {
  overlay->ShowVillige(village, true);
  ASSERT_TRUE(HeadOf(1005));  // listed while its walker is in the village
  HeadOf(1005)->OnClicked();
  ASSERT_TRUE(runner->IsPlaying());
  EXPECT_EQ(runner->_cur_story->GetStoryId(), "porter");
  EXPECT_EQ(runner->_cur_story->_context->_map_asset, Handle<MapAssetDefine>(walker));
  EXPECT_FALSE(talk->IsTalking());  // the NPC's own talk is not shown
  log.Clear();
}

}  // namespace
}  // namespace brevink
