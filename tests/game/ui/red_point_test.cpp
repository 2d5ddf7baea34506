/*
 * Tests badge counters kept in a tree of slash-separated paths, where a badge shows its node's own
 * count plus those of the nodes below. Counts go in through the manager, which re-sums the
 * ancestors and refreshes the badges on them. Nodes and badges live apart: a node can exist
 * without a badge, and a badge may arrive after its count.
 */
#include "game/ui/red_point.hpp"

#include <gtest/gtest.h>

#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class RedPointTest : public EngineFixture {
 protected:
  /// A started badge with a count label on `path`.
  Handle<RedPoint> Badge(const std::string& path) {
    auto object = engine.CreateObject("badge " + path);
    auto badge = object->AddComponent<RedPoint>();
    badge->_count_lb = engine.CreateObject("count", &object->Transform())->AddComponent<Label>();
    badge->Setup(path);
    StepFrames(1);
    return badge;
  }
  static std::string Shown(const Handle<RedPoint>& badge) {
    return badge->Object().ActiveSelf() ? badge->_count_lb->Text() : "hidden";
  }
  // Being a member, the manager exists before a test creates its first badge.
  Handle<RedPointManager> manager = engine.CreateObject("badges")->AddComponent<RedPointManager>();
};

TEST_F(RedPointTest, BadgesShowOwnCountPlusEverythingBelow) {
  auto skin = Badge("skin");
  auto skin12 = Badge("skin/12");
  auto skin7 = Badge("skin/7");
  EXPECT_EQ(Shown(skin), "hidden");
  manager->SetVisible("skin/12", true);
  EXPECT_EQ(Shown(skin), "1");
  EXPECT_EQ(Shown(skin12), "1");
  manager->SetCount("skin/7", 150);
  // 1 + 150 = 151 is shown as 99+ while the node keeps the true sum; 1 + 98 = 99 still appears as
  // a plain number.
  EXPECT_EQ(Shown(skin), "99+");
  EXPECT_EQ(Shown(skin7), "99+");
  EXPECT_EQ(Shown(skin12), "1");
  EXPECT_EQ(manager->FindNode("skin")->_sub_count, 151);
  manager->SetCount("skin/7", 98);
  EXPECT_EQ(Shown(skin), "99");
}

TEST_F(RedPointTest, ClearingASubtreeReSumsItsAncestors) {
  auto skin = Badge("skin");
  auto skin12 = Badge("skin/12");
  manager->SetCount("skin/12", 2);
  manager->SetCount("skin/12/a", 3);
  manager->SetCount("skin/7", 1);
  // 2 + 3 + 1 = 6. Clearing skin/12 drops its own 2 as well as the 3 below it, which leaves the 1
  // from skin/7.
  EXPECT_EQ(Shown(skin), "6");
  manager->ClearChildCount("skin/12");
  EXPECT_EQ(Shown(skin12), "hidden");
  EXPECT_EQ(manager->FindNode("skin/12/a")->_count, 0);
  EXPECT_EQ(Shown(skin), "1");
  manager->ClearChildCount("no/such/node");
}

TEST_F(RedPointTest, SameCountRefreshesNothingAndZeroOnANewNodeStillCreatesIt) {
  auto quest = Badge("quest");
  manager->SetCount("quest", 1);
  // A marker text that a refresh would overwrite.
  quest->_count_lb->SetText("touched");
  manager->SetCount("quest", 1);
  EXPECT_EQ(quest->_count_lb->Text(), "touched");
  // Zero on an unknown path must not be skipped as an unchanged count: the node is created and its
  // parent refreshed.
  manager->SetCount("quest/new", 0);
  ASSERT_NE(manager->FindNode("quest/new"), nullptr);
  EXPECT_EQ(quest->_count_lb->Text(), "1");  // re-summed and refreshed
}

TEST_F(RedPointTest, LateBadgeShowsTheCurrentValueAndEmptyPathsAreRefused) {
  manager->SetCount("mail", 4);
  auto mail = Badge("mail");
  EXPECT_EQ(Shown(mail), "4");
  manager->SetCount("", 1);
  manager->ClearChildCount("");
  EXPECT_EQ(log.Count(eLogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "invalid red point node path: "));
  log.Clear();
}

TEST_F(RedPointTest, DestroyedBadgeLeavesItsNodeAndNegativeCountsAddUp) {
  auto menu = Badge("menu");
  auto entry = Badge("menu/entry");
  DestroyImmediate(entry->Object());
  manager->SetCount("menu/entry", 3);
  manager->SetCount("menu/other", -1);
  EXPECT_EQ(Shown(menu), "2");
  // 3 - 5 = -2, and a sum below zero hides the badge just as zero does.
  manager->SetCount("menu/other", -5);
  EXPECT_EQ(Shown(menu), "hidden");
}

}  // namespace
}  // namespace brevink
