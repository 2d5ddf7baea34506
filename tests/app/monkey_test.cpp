/*
 * Runs a random tapper over small screens of buttons and checks what it finds, what it counts and
 * what it reports as a fault. A Screen puts a camera and one panel on an engine, and its buttons
 * count their clicks into integers owned by the test. A Monkey gets that engine, a seed and
 * optional hooks; Play drives the engine's unscaled clock for a number of seconds and returns
 * false when there was a fault. The results, the faults and the summary are read after Play has
 * returned.
 */
#include "app/monkey.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/engine/transform.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"
#include "support/tappable_box.hpp"

namespace brevink {
namespace {

/// A screen of buttons on one panel, on the engine given.
struct Screen {
  // The panel has to exist before the first box, since Box hangs every box under the panel's
  // transform.
  explicit Screen(Engine& engine) : engine(engine) {
    engine.CreateObject("ui camera")->AddComponent<UICamera>();
    panel = engine.CreateObject("panel");
    panel->AddComponent<Panel>()->SetDepth(0);
  }
  Handle<GameObject> Box(const char* name, Vector2 at, int depth = 1, int size = 100) {
    return TappableBox(engine, name, panel->Transform(), at, depth, size);
  }
  // The handler keeps the raw pointer, so the counter must live as long as the button can be
  // tapped.
  Handle<Button> AddButton(const char* name, Vector2 at, int* clicks) {
    auto button = Box(name, at)->AddComponent<Button>();
    button->AddOnClick([clicks] { ++*clicks; });
    return button;
  }
  Engine& engine;
  Handle<GameObject> panel;
};

// Compares only the handles; the tap position paired with each object plays no part.
bool Lists(const std::vector<std::pair<Handle<GameObject>, Vector2>>& tappable, const Handle<GameObject>& object) {
  return std::any_of(tappable.begin(), tappable.end(), [&](const auto& entry) { return entry.first == object; });
}

// One fault a line and an empty text for none, so the same string serves for searching and as the
// failure message.
std::string AllFaults(const Monkey& monkey) {
  std::string text;
  for (const std::string& fault : monkey.Faults()) text += fault + "\n";
  return text;
}

class MonkeyTest : public EngineFixture {
 protected:
  // The engine belongs to the base class and is therefore built before this initialiser uses it.
  Screen screen{engine};
};

TEST_F(MonkeyTest, OnlyFrontEnabledHandlersOnScreenCanBeTapped) {
  int clicks = 0;
  auto front = screen.AddButton("front", {100, 100}, &clicks)->Object().Self();
  auto disabled = screen.AddButton("disabled", {300, 100}, &clicks);
  disabled->SetIsEnabled(false);
  auto hidden = screen.AddButton("hidden", {500, 100}, &clicks)->Object().Self();
  hidden->SetActive(false);
  auto off_screen = screen.AddButton("off screen", {-400, 100}, &clicks)->Object().Self();
  auto plain = screen.Box("no handler", {100, 300});
  auto covered = screen.AddButton("covered", {300, 300}, &clicks)->Object().Self();
  // The cover has no handler of its own, yet at depth 5 it lies over the button at depth 1 in the
  // same place and keeps it out of the list.
  screen.Box("cover", {300, 300}, 5);

  auto bench = screen.AddButton("bench", {500, 500}, &clicks)->Object().Self();

  // The predicate names what to leave alone: the bench is in view, enabled and uncovered, and only
  // this keeps it out.
  const auto tappable = Monkey::Tappable(engine, [&](const GameObject& object) { return &object == bench.Get(); });
  EXPECT_TRUE(Lists(tappable, front));
  for (const auto& object : {disabled->Object().Self(), hidden, off_screen, plain, covered, bench}) {
    EXPECT_FALSE(Lists(tappable, object)) << object->Name();
  }
  // With the front button found above, a size of one also rules out the cover, which the loop does
  // not look at.
  EXPECT_EQ(tappable.size(), 1u);
}

TEST_F(MonkeyTest, ItTapsWhatItFindsAndStrikesCutsAndResetsWithoutAFault) {
  int first = 0;
  int second = 0;
  auto first_button = screen.AddButton("first", {100, 100}, &first);
  // A button that appears only after the first was tapped: found by looking, not from a list.
  auto later = screen.AddButton("later", {400, 600}, &second)->Object().Self();
  later->SetActive(false);
  // A second handler on the same button: the first still counts the click, this one brings up the
  // other button.
  first_button->AddOnClick([later] { later->SetActive(true); });
  int cuts = 0;
  int resets = 0;
  // Each hook counts its call and returns true for done; the count of cuts must later agree with
  // the monkey's own.
  Monkey monkey(engine, 7,
                {.cut_connection = [&] { return ++cuts, true; },
                 .reset = [&] { return ++resets, true; },
                 .explained_wait = {},
                 .online = {},
                 .leave_alone = {}});
  EXPECT_TRUE(monkey.Play(3000)) << AllFaults(monkey);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  // Counts different widgets, not taps: two, however often each was tapped.
  EXPECT_EQ(monkey.Results().widgets_seen, 2);
  EXPECT_GT(monkey.Results().ground_taps, 0);
  EXPECT_GT(monkey.Results().walks, 0);
  // About one cut every 150 seconds and one reset every 600.
  EXPECT_GT(cuts, 5);
  // 3000 seconds at one cut per 150 make about 20, so the limits of 5 and 60 leave wide room for
  // chance.
  EXPECT_LT(cuts, 60);
  EXPECT_GT(resets, 0);
  EXPECT_EQ(monkey.Results().cuts, cuts);
  EXPECT_GE(engine.Time().UnscaledTimeAsDouble(), 3000);
}

TEST(MonkeyRun, TheSameSeedReplaysTheSameRunAndAnotherDiffers) {
  // Each run builds its own engine, screen and counters, so the seed is the only thing that can
  // differ between two runs.
  auto run = [](std::uint32_t seed) {
    Engine engine;
    engine.Log().SetEcho(false);
    Screen screen(engine);
    int clicks[3] = {};
    screen.AddButton("a", {100, 100}, &clicks[0]);
    screen.AddButton("b", {300, 500}, &clicks[1]);
    screen.AddButton("c", {600, 1000}, &clicks[2]);
    Monkey monkey(engine, seed, {});
    monkey.Play(200);
    // The clicks are joined to the summary so that a different spread of taps shows even where the
    // summaries agree.
    return monkey.Summary() + " " + std::to_string(clicks[0]) + "," + std::to_string(clicks[1]) + "," +
           std::to_string(clicks[2]);
  };
  const std::string first = run(11);
  EXPECT_EQ(run(11), first);
  EXPECT_NE(run(12), first);
}

TEST_F(MonkeyTest, AnErrorOrAnExceptionOfATapIsAFaultWithTheActionsBeforeIt) {
  int clicks = 0;
  auto button = screen.AddButton("faulty", {100, 100}, &clicks);
  // The counting handler was added first, so the first tap arrives here with clicks at 1 and logs,
  // and the second arrives with 2 and throws. Finding both texts below shows that play goes on
  // after a fault.
  button->AddOnClick([&clicks] {
    if (clicks == 1) LogError("the bag lost an item");
    if (clicks == 2) throw std::runtime_error("no such unit");
  });
  Monkey monkey(engine, 3, {});
  EXPECT_FALSE(monkey.Play(300));
  const std::string faults = AllFaults(monkey);
  EXPECT_NE(faults.find("error: the bag lost an item"), std::string::npos) << faults;
  EXPECT_NE(faults.find("no such unit"), std::string::npos) << faults;
  // The action is named by the object's path from the panel, not by its bare name.
  EXPECT_NE(faults.find("tap panel/faulty"), std::string::npos) << faults;
  log.Clear();
}

TEST_F(MonkeyTest, NothingToTapIsStuckUnlessAWaitExplainsItAndNoWaitLastsForever) {
  {
    Monkey monkey(engine, 5, {});
    // The screen has only its bare panel, so the whole time passes without a tap and crosses the
    // limit by 10 seconds.
    EXPECT_FALSE(monkey.Play(Monkey::kStuckSeconds + 10));
    EXPECT_NE(AllFaults(monkey).find("stuck: nothing to tap"), std::string::npos) << AllFaults(monkey);
  }
  {
    // The wait panel shows for a while and then goes: fine.
    const double until = engine.Time().UnscaledTimeAsDouble() + Monkey::kStuckSeconds * 3;
    auto& clock = engine.Time();
    int clicks = 0;
    auto button = screen.AddButton("ok", {100, 100}, &clicks)->Object().Self();
    button->SetActive(false);
    Monkey monkey(engine, 5,
                  {.cut_connection = {},
                   .reset = {},
                   .explained_wait = [&]() -> std::string {
                     // A text that is not empty names the wait and excuses the lack of taps; the
                     // empty one below says that nothing is being waited for.
                     if (clock.UnscaledTimeAsDouble() < until) return "the wait panel";
                     // The button returns in the same call that ends the wait, so there is
                     // something to tap from then on.
                     button->SetActive(true);
                     return {};
                   },
                   .online = {},
                   .leave_alone = {}});
    // Three of the five spans pass in the wait, which is well over the stuck limit; the other two
    // have the button.
    EXPECT_TRUE(monkey.Play(Monkey::kStuckSeconds * 5)) << AllFaults(monkey);
    // Hidden again so that the next monkey finds nothing to tap; its handler also counts into a
    // local of this block.
    button->SetActive(false);
  }
  {
    Monkey monkey(engine, 5,
                  {.cut_connection = {},
                   .reset = {},
                   .explained_wait = [] { return std::string("a story"); },
                   .online = {},
                   .leave_alone = {}});
    // This wait is explained at every call and never ends, so the longer limit, kLongestWait, is
    // the one that must stop it.
    EXPECT_FALSE(monkey.Play(Monkey::kLongestWait + 60));
    EXPECT_NE(AllFaults(monkey).find("stuck: a story has kept every tap away"), std::string::npos) << AllFaults(monkey);
  }
}

TEST_F(MonkeyTest, AGameThatStaysOfflineIsStuckThoughItStillHasButtons) {
  int clicks = 0;
  screen.AddButton("hud", {100, 100}, &clicks);
  auto& clock = engine.Time();
  // Back within the limit after the first cut; never back after the second.
  const double start = clock.UnscaledTimeAsDouble();
  Monkey monkey(engine, 9,
                {.cut_connection = {},
                 .reset = {},
                 .explained_wait = {},
                 .online =
                     [&] {
                       // Seconds since the start, whatever the clock already showed. The first cut
                       // begins at 100 and lasts 10 seconds less than the limit; the second begins
                       // at 400 and lasts to the end, 30 seconds more than the limit.
                       const double at = clock.UnscaledTimeAsDouble() - start;
                       return at < 100 || (at > 100 + Monkey::kLongestOffline - 10 && at < 400);
                     },
                 .leave_alone = {}});
  EXPECT_FALSE(monkey.Play(400 + Monkey::kLongestOffline + 30));
  const std::string faults = AllFaults(monkey);
  EXPECT_NE(faults.find("stuck: offline for"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("at 2"), std::string::npos) << "the first, short cut is no fault: " << faults;
  // The button could be tapped, so being offline counts as stuck by itself and not through a lack
  // of taps.
  EXPECT_GT(clicks, 0);
}

}  // namespace
}  // namespace brevink
