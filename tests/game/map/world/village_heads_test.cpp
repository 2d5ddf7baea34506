#include <gtest/gtest.h>

#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/map/world/village_test_scenes.hpp"
#include "game/quests/talk.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "game/ui/units/unit_heads.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {
namespace {

/// Village 3001 with two NPCs of its own (1001 talks in variants, 1002 starts a story), one NPC that
/// lives elsewhere, and an overlay with a head template.
class VillageHeadsTest : public ProgressionFixture {
 protected:
  VillageHeadsTest() {
    WriteTable("Unit.csv",
               "id,name,model,type,village,dynamic_obj,position,rotation,talk,story\n"
               "1001,Elder,,1,3001,0,0|0|0,0|0|0,1001:hello|1001:bye,\n"
               "1002,Smith,,1,3001,0,0|0|0,0|0|0,story:smith,\n"
               "1003,Stranger,,1,3002,0,0|0|0,0|0|0,1003:hi,\n"
               "1004,Mute,,1,3002,0,0|0|0,0|0|0,nothing to say,\n");
    EXPECT_TRUE(LoadTable<GlobalUnit>("Unit.csv"));
    auto map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    talk = engine.CreateObject("talk")->AddComponent<TalkManager>();

    units = engine.CreateObject("units")->AddComponent<MapUnitManager>();
    AddNpcsOfRows(units, {1001, 1002, 1003, 1004});
    overlay = MakeVillageOverlay(engine);
    overlay->_village_ui = engine.CreateObject("overlay");
    village = MakeVillage(engine, 3001);
  }

  Handle<NpcDefine> Npc(int32_t id) const { return units->FindUnit(id); }

  Handle<TalkManager> talk;
  Handle<MapUnitManager> units;
  Handle<VillageUIManager> overlay;
  Handle<VillageDefine> village;
};

TEST_F(VillageHeadsTest, TheVillagesNpcsGetHeadsTwoHundredFiftyApartInOrder) {
  overlay->ShowVillige(village, true);
  ASSERT_EQ(overlay->_unit_head_list.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    Handle<UnitHead> head = overlay->_unit_head_list[i];
    EXPECT_EQ(head->GetUnitCode(), 1001 + static_cast<int32_t>(i));
    EXPECT_EQ(head->GetTransform().Parent(), overlay->_unit_p);
    EXPECT_EQ(head->GetTransform().LocalPosition(), Vector3(250.0f * static_cast<float>(i), 0, 0));
    EXPECT_EQ(Npc(head->GetUnitCode())->_village_unit_head, head);
  }
  EXPECT_EQ(overlay->_unit_head_list[0]->_name_lb->Text(), "Elder");
  EXPECT_FALSE(Npc(1003)->_village_unit_head);

  Handle<UnitHead> first = overlay->_unit_head_list[0];
  overlay->OnClickExitVillage();
  StepFrames(1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(Npc(1001)->_village_unit_head);
  EXPECT_TRUE(overlay->_unit_list.empty());
}

TEST_F(VillageHeadsTest, ClickingAHeadPlaysOneVariantOfItsTalk) {
  overlay->ShowVillige(village, true);
  overlay->_unit_head_list[0]->OnClicked();
  ASSERT_TRUE(talk->IsTalking());
  ASSERT_EQ(talk->_cur_session->_talk_contents.size(), 1u);
  const Ref<TalkContent>& line = talk->_cur_session->_talk_contents[0];
  EXPECT_EQ(line->_unit_index, 1001);
  EXPECT_TRUE(line->_content == "hello" || line->_content == "bye") << line->_content;
  log.Clear();
}

TEST_F(VillageHeadsTest, TouchingAnNpcShowsItsTalkAndOneWithoutLinesLetsTheHeroPass) {
  EXPECT_EQ(Npc(1004)->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_FALSE(talk->IsTalking());
  EXPECT_EQ(Npc(1003)->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  ASSERT_TRUE(talk->IsTalking());
  EXPECT_EQ(talk->_cur_session->_talk_contents.front()->_content, "hi");
  log.Clear();
}

}  // namespace
}  // namespace brevink
