/*
 * Checks what the map's event hud shows for its state, its quest and its fold, and how a follower
 * closes the gap to its target. The hud tests build a hud with AddFilled and read its widgets
 * straight after each call; the glide is a plain function checked by its results.
 */
#include <gtest/gtest.h>

#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

using MapHudTest = EngineFixture;

TEST_F(MapHudTest, StateColoursTheTitleAndUnknownStatesAreWhite) {
  auto hud = AddFilled<GlobalMapEventHud>(*engine.CreateObject("Hud"));
  // A state picks its colour by its place in this list. Actived has no entry in a list of two, so
  // it gets white.
  hud->_state_colors = {Color(0, 1, 0, 1), Color(1, 0, 0, 1)};
  hud->Setup({}, "", eMapAssetState::Locked, {}, {}, 0);
  EXPECT_FALSE(hud->_title_bg->Object().ActiveSelf());  // an empty name hides the background
  EXPECT_EQ(hud->_title_bg->GetColor().r, 1);
  hud->SetHudState(eMapAssetState::Actived, true);
  EXPECT_EQ(hud->_title_bg->GetColor(), Color(1, 1, 1, 1));
  EXPECT_TRUE(hud->_follow->forceInvisible == false);
  // Being invisible is passed on to the follower as a flag, which the earlier state left unset.
  hud->SetHudState(eMapAssetState::Invisible, true);
  EXPECT_TRUE(hud->_follow->forceInvisible);
}

TEST_F(MapHudTest, CompletedQuestHidesTheMarker) {
  auto hud = AddFilled<GlobalMapEventHud>(*engine.CreateObject("Hud"));
  // The hud switches the parent of the quest widget, so the marker goes as a whole.
  GameObject& marker = hud->_quest_state->GetTransform().Parent()->Object();
  hud->SetQuestState(eQuestState::InProgress);
  EXPECT_TRUE(marker.ActiveSelf());
  hud->SetQuestState(eQuestState::Completed);
  EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(MapHudTest, FoldOnAHudThatCannotFoldOnlyKeepsTheFlag) {
  auto hud = AddFilled<GlobalMapEventHud>(*engine.CreateObject("Hud"));
  hud->_title->GetTransform().SetLocalPosition({5, 0, 0});
  hud->SetExpandShow(true, false);
  EXPECT_TRUE(hud->_is_expand_show);
  EXPECT_EQ(hud->_title->GetTransform().LocalPosition().x, 5);
  hud->_can_expand_show = true;
  // The flag is already true, so nothing changes in the fold state, but the title is still put in
  // its folded place now that folding is allowed.
  hud->SetExpandShow(true, false);  // the state it has: at once
  EXPECT_EQ(hud->_title->GetTransform().LocalPosition().x, -100);
}

TEST_F(MapHudTest, FollowerJumpsSmallAndHugeGapsAndGlidesBetween) {
  const float dt = 0.1f;  // glides between 100 and 1000 units
  EXPECT_EQ(FollowGlide({0, 0, 0}, {50, 0, 0}, dt), Vector3(50, 0, 0));
  EXPECT_EQ(FollowGlide({0, 0, 0}, {5000, 0, 0}, dt), Vector3(5000, 0, 0));
  // A gap of 400 lies between the limits, so one step of 0.1 covers only 100 of it.
  EXPECT_FLOAT_EQ(FollowGlide({0, 0, 0}, {400, 0, 0}, dt).x, 100);
}

}  // namespace
}  // namespace brevink
