/*
 * Checks how the window manager keeps its list of open windows. A window joins the list when it
 * becomes active and leaves it when it is deactivated or destroyed, and the focus is the last one
 * in the list. The manager has to exist before a window opens, so the fixture creates it as a
 * member, ahead of each test body.
 */
#include "game/ui/ui_manager.hpp"

#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class UIManagerTest : public EngineFixture {
 protected:
  // The id is assigned after the component has already joined the list, so the manager must read
  // it at query time and not store it on joining.
  Handle<GameObject> Window(const char* id) {
    auto object = engine.CreateObject(std::string("window ") + id);
    object->AddComponent<UIWindow>()->_id = id;
    return object;
  }
  Handle<UIManager> manager = engine.CreateObject("ui")->AddComponent<UIManager>();
};

TEST_F(UIManagerTest, FocusReturnsToTheEarlierWindowWhenTheLaterCloses) {
  EXPECT_EQ(manager->GetActiveWindowCount(), 0);
  auto a = Window("A");
  auto b = Window("B");
  EXPECT_EQ(manager->GetActiveWindowCount(), 2);
  EXPECT_EQ(manager->GetFocusWindowId(), "B");
  b->SetActive(false);
  EXPECT_EQ(manager->GetFocusWindowId(), "A");
  EXPECT_FALSE(manager->IsWindowActive("B"));
  DestroyImmediate(*a);
  EXPECT_EQ(manager->GetFocusWindowId(), "");
  EXPECT_EQ(manager->GetActiveWindowCount(), 0);
}

// Closing A leaves only B, and reopening appends A behind it. The count of 2 rules out a stale
// second entry.
TEST_F(UIManagerTest, ReopenedWindowIsListedOnceAtTheEnd) {
  auto a = Window("A");
  auto b = Window("B");
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(manager->GetActiveWindowCount(), 2);
  EXPECT_EQ(manager->GetFocusWindowId(), "A");
}

// Closing one "Bag" must remove that window only, so entries are told apart by window and not by
// id.
TEST_F(UIManagerTest, TwoWindowsWithOneIdBothCountAndIdsMatchExactly) {
  auto first = Window("Bag");
  auto second = Window("Bag");
  auto nameless = Window("");
  EXPECT_EQ(manager->GetActiveWindowCount(), 3);
  EXPECT_FALSE(manager->IsWindowActive("bag"));
  EXPECT_TRUE(manager->IsWindowActive(""));
  first->SetActive(false);
  EXPECT_TRUE(manager->IsWindowActive("Bag"));
  second->SetActive(false);
  EXPECT_FALSE(manager->IsWindowActive("Bag"));
}

TEST(UIWindowWithoutManager, StaysUnlistedAndLogsTheMissingManager) {
  Engine engine;
  CapturedLog log(engine.Log());
  auto window = engine.CreateObject("window");
  window->AddComponent<UIWindow>();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "An instance of UIManager is needed"));
  window->SetActive(false);  // remembered no manager: nothing to tell
  auto manager = engine.CreateObject("ui")->AddComponent<UIManager>();
  EXPECT_EQ(manager->GetActiveWindowCount(), 0);
}

}  // namespace
}  // namespace brevink
