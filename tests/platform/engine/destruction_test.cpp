// Destruction and activation changes made from inside hooks and routines: the engine must neither call
// a dead component again nor keep a pointer to memory it has released.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Counts its hooks and, when destroyed, does whatever the case asks of it.
class Dying : public Component {
 public:
  std::function<void(Dying&)> on_destroy;
  int updates = 0;
  int destroys = 0;
  void Update() override { ++updates; }
  void OnDestroy() override {
    ++destroys;
    if (on_destroy) on_destroy(*this);
  }
};

/// Runs one routine that waits on a condition.
class Waiter : public Component {
 public:
  Routine WaitAsync(std::function<bool()> condition) { co_await Until(std::move(condition)); }
};

/// Offers a routine for others to run nested inside theirs; it reads its own fields after each wait.
class Helper : public Component {
 public:
  std::string _words = std::string(64, 'w');
  Routine CountAsync(int* steps) {
    for (int step = 0; step < 5; ++step) {
      co_await NextFrame();
      *steps += static_cast<int>(_words.size() > 0);
    }
  }
};

class Caller : public Component {
 public:
  int steps = 0;
  bool finished = false;
  Routine RunAsync(Handle<Helper> helper) {
    co_await helper->CountAsync(&steps);
    finished = true;
  }
};

class DestructionTest : public EngineFixture {};

TEST_F(DestructionTest, AChildMadeInsideOnDestroyDiesWithItsParent) {
  auto parent = engine.CreateObject("parent");
  auto dying = parent->AddComponent<Dying>();
  Handle<GameObject> spark;
  dying->on_destroy = [&](Dying& self) { spark = self.GetEngine().CreateObject("spark", &self.GetTransform()); };
  Destroy(*parent);
  StepFrames(2);
  EXPECT_FALSE(spark);
  EXPECT_TRUE(engine.Roots().empty());
}

TEST_F(DestructionTest, ASiblingMadeByADyingChildDiesWithTheParent) {
  auto parent = engine.CreateObject("parent");
  auto child = engine.CreateObject("child", &parent->Transform());
  auto dying = child->AddComponent<Dying>();
  Handle<GameObject> spark;
  Handle<GameObject> parent_handle = parent;
  dying->on_destroy = [&](Dying& self) { spark = self.GetEngine().CreateObject("spark", &parent_handle->Transform()); };
  Destroy(*parent);
  StepFrames(2);
  EXPECT_FALSE(spark);
  EXPECT_TRUE(engine.Roots().empty());
}

TEST_F(DestructionTest, ChildrenLeavingFromBothEndsAndTheMiddleLeaveTheRestInOrder) {
  auto parent = engine.CreateObject("parent");
  std::vector<Handle<GameObject>> children;
  for (int index = 0; index < 9; ++index)
    children.push_back(engine.CreateObject(std::to_string(index), &parent->Transform()));
  for (int index : {0, 8, 4, 1, 7}) Destroy(*children[static_cast<std::size_t>(index)]);
  StepFrames(1);
  DestroyImmediate(*children[5]);
  std::vector<std::string> left;
  for (const Transform* child : parent->Transform().Children()) left.push_back(child->Object().Name());
  EXPECT_EQ(left, (std::vector<std::string>{"2", "3", "6"}));
}

TEST_F(DestructionTest, AnObjectPutUnderADestroyedParentIsDestroyed) {
  auto parent = engine.CreateObject("parent");
  Transform* raw_parent = &parent->Transform();
  DestroyImmediate(*parent);
  auto late = engine.CreateObject("late", raw_parent);
  EXPECT_FALSE(late);
  StepFrames(2);
  EXPECT_TRUE(engine.Roots().empty());
}

TEST_F(DestructionTest, ADestroyedObjectCannotJoinALiveParent) {
  auto parent = engine.CreateObject("parent");
  auto gone = engine.CreateObject("gone");
  Transform* raw_gone = &gone->Transform();
  DestroyImmediate(*gone);
  raw_gone->SetParent(&parent->Transform());
  StepFrames(1);  // the released object must not be left among the parent's children
  EXPECT_EQ(parent->Transform().ChildCount(), 0);
  EXPECT_EQ(parent->Transform().Find("gone"), nullptr);
}

TEST_F(DestructionTest, AComponentDestroyedAloneGetsOneOnDestroyWhateverItDoesThere) {
  struct Case {
    const char* what;
    std::function<void(Dying&)> on_destroy;
  };
  const Case cases[] = {
      {"destroys itself at once", [](Dying& self) { DestroyImmediate(self); }},
      {"destroys its object at once", [](Dying& self) { DestroyImmediate(self.Object()); }},
      {"toggles its object",
       [](Dying& self) {
         self.Object().SetActive(false);
         self.Object().SetActive(true);
       }},
      {"re-enables itself",
       [](Dying& self) {
         self.SetEnabled(false);
         self.SetEnabled(true);
       }},
  };
  for (const Case& test : cases) {
    auto object = engine.CreateObject(test.what);
    auto dying = object->AddComponent<Dying>();
    dying->on_destroy = test.on_destroy;
    Dying* raw = dying.Get();
    DestroyImmediate(*dying);
    EXPECT_EQ(raw->destroys, 1) << test.what;
    EXPECT_FALSE(dying) << test.what;
    StepFrames(2);  // a dead component left among the frame hooks would be called here, after its release
    if (object) Destroy(*object);
    StepFrames(1);
  }
}

TEST_F(DestructionTest, AConditionThatDestroysItsOwnerEndsTheRoutineSafely) {
  auto object = engine.CreateObject("waiter");
  auto waiter = object->AddComponent<Waiter>();
  Handle<GameObject> target = object;
  auto calls = std::make_shared<int>(0);
  auto routine = waiter->StartRoutine(waiter->WaitAsync([target, calls, padding = std::string(100, 'x')] {
    if (++*calls == 1) return false;  // the first check is made at once, when the wait begins
    DestroyImmediate(*target);
    return padding.size() == 100;
  }));
  EXPECT_TRUE(routine.Running());
  StepFrames(2);
  EXPECT_FALSE(routine.Running());
  EXPECT_FALSE(object);
}

TEST_F(DestructionTest, ANestedRoutineEndsWithTheComponentWhoseRoutineItIs) {
  auto caller = engine.CreateObject("caller")->AddComponent<Caller>();
  auto helper_object = engine.CreateObject("helper");
  auto helper = helper_object->AddComponent<Helper>();
  auto routine = caller->StartRoutine(caller->RunAsync(helper));
  StepFrames(2);
  EXPECT_EQ(caller->steps, 2);
  Destroy(*helper_object);
  StepFrames(3);  // alive through the frame of its destruction; after that its routine must not go on
  EXPECT_EQ(caller->steps, 3);
  EXPECT_FALSE(routine.Running());
  EXPECT_FALSE(caller->finished);
}

TEST_F(DestructionTest, AFrameOfNoNumberOfSecondsLeavesTheClockAlone) {
  StepFrames(1, 0.5f);
  engine.Step(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(engine.Time().GameTime(), 0.5f);
  EXPECT_FLOAT_EQ(engine.Time().DeltaTime(), 0.0f);
  EXPECT_EQ(engine.Time().FrameCount(), 2);
}

}  // namespace
}  // namespace brevink
