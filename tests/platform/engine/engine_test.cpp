/*
 * Steps a whole engine frame by frame and checks what shows from outside: the order of hooks,
 * deferred destruction, world poses, routines, timed calls, look-ups by type or path, and
 * services. Recorder components write their hooks into one static journal that is emptied before
 * each fixture test, so those tests compare whole sequences of strings. Runner keeps its steps in
 * the component instead, as only one routine owner is looked at per test. The service test builds
 * its own engines and writes to a second journal that outlives them, because part of what it
 * checks is written by destructors.
 */
#include "platform/engine/engine.hpp"
#include "platform/engine/object_path.hpp"
#include "platform/engine/object_watch.hpp"
#include "platform/engine/running_engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Records its hooks in a shared journal.
class Recorder : public Component {
 public:
  // A function-local static, so that all recorders share one list and the order between objects
  // shows. It outlives a test and has to be emptied by hand.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  void Awake() override { Journal().push_back(Name() + ".Awake"); }
  void OnEnable() override { Journal().push_back(Name() + ".OnEnable"); }
  void OnDisable() override { Journal().push_back(Name() + ".OnDisable"); }
  void Start() override { Journal().push_back(Name() + ".Start"); }
  void Update() override { Journal().push_back(Name() + ".Update"); }
  void LateUpdate() override { Journal().push_back(Name() + ".LateUpdate"); }
  void OnDestroy() override { Journal().push_back(Name() + ".OnDestroy"); }
};

class EngineTest : public EngineFixture {
 protected:
  // Without this, entries left by an earlier test in the same process would lead every comparison.
  void SetUp() override { Recorder::Journal().clear(); }
  // A reference, so that a test sees entries written after the fixture was built.
  std::vector<std::string>& journal = Recorder::Journal();
};

// Adding to an active object wakes and enables the component inside the call itself. Only Start is
// held back, and it runs ahead of the first Update.
TEST_F(EngineTest, StartWaitsForTheFirstFrameAndPrecedesFrameHooks) {
  auto object = engine.CreateObject("a");
  object->AddComponent<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  StepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// The child is active in itself but its parent is not, and that is enough to hold back even Awake.
TEST_F(EngineTest, InactiveObjectsRunNoHooksAndStartOnFirstActivation) {
  auto parent = engine.CreateObject("p");
  auto child = engine.CreateObject("c", &parent->Transform());
  parent->SetActive(false);
  child->AddComponent<Recorder>();
  StepFrames(2);
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  StepFrames(1);
  // The journal is read only after the frame, so this fixes the order of the hooks, not which of
  // them already ran inside SetActive.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

// Destroy leaves the object usable until the frame is over. After that the object's handle and the
// handles of its components turn empty together, and a call through one throws.
TEST_F(EngineTest, DestroyWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  auto object = engine.CreateObject("a");
  Handle<Recorder> recorder = object->AddComponent<Recorder>();
  Destroy(*object);
  EXPECT_TRUE(object);
  StepFrames(1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(recorder);
  EXPECT_THROW((void)object->Name(), NullReferenceError);
  // Only the last entry is compared, so the hooks that ran earlier in the frame do not matter
  // here.
  EXPECT_EQ(journal.back(), "a.OnDestroy");
}

// Frees 5000 objects in random order and then expects 50 new ones, with an object anchor and a
// transform anchor each, to get 100 anchors at rising addresses. Handing freed anchors out in the
// order they came back would fail this.
TEST_F(EngineTest, AfterAScenesWorthIsDestroyedNewObjectsTakeAnchorsInAddressOrder) {
  // Destroyed in a shuffled order, as a scene's objects let go of their last handles in any order.
  std::vector<Handle<GameObject>> objects;
  objects.reserve(5000);
  for (int index = 0; index < 5000; ++index) objects.push_back(engine.CreateObject("old"));
  // Stays out of the vector, so it must survive the mass destruction around it, which the last
  // check confirms.
  Handle<GameObject> kept = engine.CreateObject("kept");
  // Shuffles from the back: index 4999 is swapped with a random earlier place first, then 4998,
  // down to 1.
  for (std::size_t index = objects.size() - 1; index > 0; --index) {
    std::swap(objects[index], objects[static_cast<std::size_t>(engine.Random().Range(0, static_cast<int>(index)))]);
  }
  for (const auto& object : objects) Destroy(*object);
  // Lets go of the handles before the frame ends, so that none of them still refers to an anchor
  // when the objects are destroyed.
  objects.clear();
  StepFrames(1);

  std::vector<const detail::Anchor*> anchors;
  for (int index = 0; index < 50; ++index) {
    Handle<GameObject> made = engine.CreateObject("new");
    // The handle dies with each pass, but the object lives on in the engine, so its anchor stays
    // taken and cannot be handed out again in the next pass.
    anchors.push_back(made.AnchorOf());
    anchors.push_back(Handle<Transform>(&made->Transform()).AnchorOf());
  }
  // std::less gives a total order even for pointers into different blocks, which a plain < does
  // not promise.
  EXPECT_TRUE(std::is_sorted(anchors.begin(), anchors.end(), std::less<>()));
  // Sorting allows equals, so this rules out an anchor given out twice. In a sorted list it is
  // enough to compare neighbours.
  EXPECT_TRUE(std::adjacent_find(anchors.begin(), anchors.end()) == anchors.end());
  EXPECT_EQ(kept->Name(), "kept");
}

// Checks the list of roots after a small batch and after a large one. Both must remove exactly the
// destroyed objects and keep the rest in order of creation.
TEST_F(EngineTest, ObjectsDestroyedInAFrameLeaveTheSceneWhateverTheirAgeOrTheirNumber) {
  auto names_of_roots = [&] {
    std::vector<std::string> names;
    for (const Handle<GameObject>& root : engine.Roots()) names.push_back(root->Name());
    return names;
  };
  std::vector<Handle<GameObject>> objects;
  std::vector<std::string> kept;
  for (int index = 0; index < 20; ++index) {
    objects.push_back(engine.CreateObject(std::to_string(index)));
    // Builds the expected list alongside: 0, 10 and 19 will be destroyed, which leaves the 17
    // names 1 to 9 and 11 to 18.
    if (index != 0 && index != 10 && index != 19) kept.push_back(std::to_string(index));
  }
  auto child = engine.CreateObject("child", &objects[10]->Transform());
  // The oldest, one in the middle with its child, and the newest.
  Destroy(*objects[0]);
  Destroy(*objects[10]);
  Destroy(*objects[19]);
  StepFrames(1);
  // Never destroyed by name: it goes because its parent, object 10, goes.
  EXPECT_FALSE(child);
  EXPECT_EQ(names_of_roots(), kept);

  // More at once than are worth looking for one by one, young and old mixed.
  std::vector<Handle<GameObject>> crowd;
  crowd.reserve(300);
  for (int index = 0; index < 300; ++index) crowd.push_back(engine.CreateObject("crowd"));
  Handle<GameObject> last = engine.CreateObject("last");
  // Runs from the newest of the crowd to the oldest, against the order of creation.
  for (std::size_t index = 0; index < crowd.size(); ++index) Destroy(*crowd[crowd.size() - 1 - index]);
  // One old root from the first batch joins the 300 young ones, so the removal has to reach across
  // the whole list.
  Destroy(*objects[1]);
  StepFrames(1);
  // The first kept name is "1", the root just destroyed. "last" was created after the crowd and
  // therefore comes at the end.
  kept.erase(kept.begin());
  kept.push_back("last");
  EXPECT_EQ(names_of_roots(), kept);
}

// With a delay of 0.5 the object is still there at 0.4 seconds and gone at 0.6.
TEST_F(EngineTest, DelayedDestroyFollowsScaledTime) {
  auto object = engine.CreateObject("a");
  Destroy(*object, 0.5f);
  StepSeconds(0.4f);
  EXPECT_TRUE(object);
  StepSeconds(0.2f);
  EXPECT_FALSE(object);
}

// The delays are 0.5, 1.5, 0.5 and 0.2 seconds for a to d. Looking at 0.3, 0.6 and 1.6 seconds
// gives d first, then a and c, which tie and keep the order of asking, then b.
TEST_F(EngineTest, DelayedDestroysFallDueInTheOrderAskedWhileTheRestWait) {
  std::vector<Handle<GameObject>> objects;
  for (const char* name : {"a", "b", "c", "d"}) {
    objects.push_back(engine.CreateObject(name));
    objects.back()->AddComponent<Recorder>();
  }
  Destroy(*objects[0], 0.5f);
  Destroy(*objects[1], 1.5f);
  Destroy(*objects[2], 0.5f);
  Destroy(*objects[3], 0.2f);
  // Picks the destroy entries out of the journal and cuts each at its first dot, which works
  // because no object name here contains one.
  auto destroyed = [this] {
    std::vector<std::string> names;
    for (const std::string& entry : journal) {
      if (entry.ends_with(".OnDestroy")) names.push_back(entry.substr(0, entry.find('.')));
    }
    return names;
  };
  StepSeconds(0.3f);
  EXPECT_EQ(destroyed(), (std::vector<std::string>{"d"}));
  StepSeconds(0.3f);
  EXPECT_EQ(destroyed(), (std::vector<std::string>{"d", "a", "c"}));
  // A handle that is still full shows that b, asked for before c, was passed over and not dropped.
  EXPECT_TRUE(objects[1]);
  StepSeconds(1.0f);
  EXPECT_EQ(destroyed(), (std::vector<std::string>{"d", "a", "c", "b"}));
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPose) {
  auto parent = engine.CreateObject("p");
  parent->Transform().SetPosition({10, 0, 0});
  parent->Transform().SetLocalEulerAngles({0, 90, 0});
  auto child = engine.CreateObject("c");
  child->Transform().SetPosition({10, 0, 5});
  // With no second argument the world pose is kept, so the local position has to be worked out
  // anew.
  child->Transform().SetParent(&parent->Transform());
  // Turning by 90 degrees about y takes forward (z) to right (x): the child sits at local (-5, 0, 0).
  const glm::vec3 local = child->Transform().LocalPosition();
  EXPECT_NEAR(local.x, -5, 1e-5);
  EXPECT_NEAR(local.z, 0, 1e-5);
  // The local (-5, 0, 0) turned by the parent's 90 degrees is (0, 0, 5) in the world. With the
  // parent at the origin, z is therefore still 5.
  parent->Transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child->Transform().Position().z, 5, 1e-5);
}

// Changes one link of a three-level chain at a time and reads the leaf after each change. A world
// pose kept from an earlier read and not renewed would show up at the next step.
TEST_F(EngineTest, TheWorldPoseFollowsEveryChangeOfTheTransformOrItsParents) {
  auto root = engine.CreateObject("root");
  auto middle = engine.CreateObject("middle");
  auto leaf = engine.CreateObject("leaf");
  // False keeps the local values as they are, where the default would keep the world pose.
  middle->Transform().SetParent(&root->Transform(), false);
  leaf->Transform().SetParent(&middle->Transform(), false);
  leaf->Transform().SetLocalPosition({0, 0, 1});
  auto expect_pose = [&](glm::quat rotation, glm::vec3 scale, glm::vec3 position) {
    const Transform& t = leaf->Transform();
    // A quaternion and its negative are the same rotation, so the dot product may come out as 1 or
    // -1.
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), rotation)), 1, 1e-5);
    EXPECT_NEAR(glm::distance(t.LossyScale(), scale), 0, 1e-5);
    EXPECT_NEAR(glm::distance(t.Position(), position), 0, 1e-4);
    // Back through the parent's inverse, as a move in world space goes.
    const Transform* parent = t.Parent().Get();
    const glm::vec3 local = parent ? parent->InverseTransformPoint(position) : position;
    EXPECT_NEAR(glm::distance(local, t.LocalPosition()), 0, 1e-4);
  };
  // Read once, so that each step below meets poses that were worked out before it.
  expect_pose({1, 0, 0, 0}, {1, 1, 1}, {0, 0, 1});
  // The leaf sits one unit forward, and this turn carries (0, 0, 1) to (1, 0, 0).
  root->Transform().SetLocalEulerAngles({0, 90, 0});
  const glm::quat turn = root->Transform().Rotation();
  expect_pose(turn, {1, 1, 1}, {1, 0, 0});
  // Scaling the middle doubles the leaf's offset as well as its size: x goes from 1 to 2.
  middle->Transform().SetLocalScale({2, 2, 2});
  expect_pose(turn, {2, 2, 2}, {2, 0, 0});
  root->Transform().SetLocalPosition({0, 5, 0});
  expect_pose(turn, {2, 2, 2}, {2, 5, 0});
  // A new parent chain, kept in the world, and then left in place.
  auto other = engine.CreateObject("other");
  other->Transform().SetLocalScale({3, 3, 3});
  // The new parent is three times as large, so the middle needs a local scale of 2/3 for the world
  // scale to stay 2.
  middle->Transform().SetParent(&other->Transform(), true);
  expect_pose(turn, {2, 2, 2}, {2, 5, 0});
  // Shows that the leaf now follows the new chain: x goes from 2 to 3 with the new parent.
  other->Transform().SetLocalPosition({1, 0, 0});
  expect_pose(turn, {2, 2, 2}, {3, 5, 0});
  // The cast gives the null pointer its type for the call. As local values are kept, the leaf's
  // untouched (0, 0, 1), unit scale and zero turn become its world pose.
  leaf->Transform().SetParent(static_cast<Transform*>(nullptr), false);
  expect_pose({1, 0, 0, 0}, {1, 1, 1}, {0, 0, 1});
}

/// Counts the moves it hears of.
class MoveCounter : public ObjectWatch {
 public:
  int moves = 0;
  // Left empty so that switching an object on or off does not enter the count.
  void OnActiveSelfChanged(std::uint32_t /*key*/, bool /*active*/) override {}
  void OnMoved(std::uint32_t /*key*/) override { ++moves; }
};

// The watch sits on the child while only the parent is moved, so each count also shows that a move
// is passed down to children.
TEST_F(EngineTest, AWatchHearsOfAMoveOnlyWhenThePoseChanges) {
  auto parent = engine.CreateObject("parent");
  auto child = engine.CreateObject("child", &parent->Transform());
  parent->Transform().SetLocalPosition({1, 0, 2});
  auto counter = std::make_shared<MoveCounter>();
  child->AddWatch(counter, 0);

  Transform& moved = parent->Transform();
  // Setting the value it already has is no move, and neither is the identity rotation on the next
  // line, as the parent was never turned.
  moved.SetLocalPosition(moved.LocalPosition());
  moved.SetLocalRotation(glm::quat(1, 0, 0, 0));
  EXPECT_EQ(counter->moves, 0);
  moved.SetLocalPosition({1, 0, 3});
  EXPECT_EQ(counter->moves, 1);
  moved.SetLocalEulerAngles({0, 45, 0});
  EXPECT_EQ(counter->moves, 2);
  // A zero that turns negative is another number to whoever divides by it.
  moved.SetLocalPosition({-0.0f, 0, 3});
  // The second of two counted moves, taking the total from 2 to 4. As -0.0 == 0 holds, a plain
  // comparison of the numbers would miss this one.
  moved.SetLocalPosition({0, 0, 3});
  EXPECT_EQ(counter->moves, 4);
  EXPECT_NEAR(glm::distance(child->Transform().Position(), glm::vec3(0, 0, 3)), 0, 1e-6);
  // A watch that has gone is not told, and one that comes later hears the next move.
  counter.reset();
  moved.SetLocalPosition({1, 0, 4});
  auto later = std::make_shared<MoveCounter>();
  child->AddWatch(later, 1);
  moved.SetLocalPosition({1, 0, 5});
  // Joined after the move to z = 4, so it hears only of the one to z = 5.
  EXPECT_EQ(later->moves, 1);
}

// Two roots share the name "UI" and only the second has children. The bare name gives the first,
// while a longer path has to give up on the first and try the second.
TEST_F(EngineTest, FindByPathWalksNamesFromARootAndSkipsRootsThatLackTheRest) {
  auto first = engine.CreateObject("UI");
  auto second = engine.CreateObject("UI");
  auto panel = engine.CreateObject("Panel", &second->Transform());
  auto button = engine.CreateObject("Ok", &panel->Transform());
  auto destroyed = engine.CreateObject("Gone");
  // Takes effect without a frame, so the name must already be gone for the look-ups below.
  DestroyImmediate(*destroyed);

  EXPECT_EQ(FindByPath(engine, "UI"), first.Get());
  EXPECT_EQ(FindByPath(engine, "UI/Panel/Ok"), button.Get());
  EXPECT_EQ(FindByPath(engine, "UI/Panel"), panel.Get());
  // In turn: an empty path, a child's name used as a root, a skipped level, a step below the last
  // object, a destroyed root and a root that never was.
  for (const char* missing : {"", "Panel", "UI/Ok", "UI/Panel/Ok/More", "Gone", "Nothing/Panel"}) {
    EXPECT_EQ(FindByPath(engine, missing), nullptr) << missing;
  }
}

// Constructing a second engine makes it the current one. The guard puts the fixture's engine in
// its place for one scope and then restores the one it found, log included.
TEST_F(EngineTest, ARunningEngineGuardSwitchesLookupsAndTheLogBackAndForth) {
  Engine other;
  other.CreateObject("only in other");
  ASSERT_EQ(&Engine::Current(), &other);
  {
    const RunningEngine running(engine);
    EXPECT_EQ(&Engine::Current(), &engine);
    EXPECT_EQ(&CurrentLog(), &engine.Log());
    EXPECT_EQ(FindByPath(Engine::Current(), "only in other"), nullptr);
  }
  EXPECT_EQ(&Engine::Current(), &other);
  EXPECT_EQ(&CurrentLog(), &other.Log());
}

// Angles read back between 0 and 360, so the -45 about z returns as 315. The tolerance is in
// degrees.
TEST_F(EngineTest, EulerAnglesReadBackInZxyOrder) {
  auto object = engine.CreateObject("a");
  object->Transform().SetLocalEulerAngles({30, 200, -45});
  const glm::vec3 angles = object->Transform().LocalEulerAngles();
  EXPECT_NEAR(angles.x, 30, 1e-3);
  EXPECT_NEAR(angles.y, 200, 1e-3);
  EXPECT_NEAR(angles.z, 315, 1e-3);
  const glm::vec3 forward = Euler({90, 0, 0}) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.y, -1, 1e-6);  // pitching down by 90 degrees looks down
}

// ---- routines ----

class Runner : public Component {
 public:
  std::vector<std::string> steps;
  // Filled by the test once StartRoutine has returned, so a routine may use it only after its
  // first wait.
  RoutineHandle self;

  Routine Counting(float seconds) {
    steps.push_back("begin");
    co_await Seconds(seconds);
    steps.push_back("after seconds");
    // Waiting on another routine runs it to its end before this one goes on.
    co_await Inner();
    steps.push_back("after inner");
  }
  Routine Inner() {
    steps.push_back("inner");
    co_await NextFrame();
    steps.push_back("inner done");
  }
  Routine StopsItself() {
    steps.push_back("one");
    co_await NextFrame();
    steps.push_back("two");
    // Stopping does not cut the routine off here: the code runs on to the next co_await and is
    // never resumed from it.
    self.Stop();
    co_await NextFrame();
    steps.push_back("never");
  }
  Routine EndsOfFrames() {
    for (int index = 0; index < 3; ++index) {
      // Comes round again while the end of a frame is being handled, so a wait that accepted the
      // current end would run all three passes in one frame.
      co_await EndOfFrame();
      steps.push_back("end " + std::to_string(GetEngine().Time().FrameCount()));
    }
  }
  Routine Raises() {
    // Waits first, so that the exception comes out of a frame and not out of StartRoutine.
    co_await NextFrame();
    throw ParseError("broken");
  }
};

// The wait is 0.1 seconds and a frame 0.0625: one frame is too short, two make 0.125. The frame
// that ends the wait also starts Inner and runs it to its own wait, and the frame that ends Inner
// also resumes the caller.
TEST_F(EngineTest, RoutineRunsAtOnceToItsFirstWaitAndNestsRoutines) {
  auto runner = engine.CreateObject("r")->AddComponent<Runner>();
  runner->StartRoutine(runner->Counting(0.1f));
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
  StepFrames(1, 0.0625f);
  EXPECT_EQ(runner->steps.size(), 1u);
  StepFrames(1, 0.0625f);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "after seconds", "inner"}));
  StepFrames(1, 0.0625f);
  EXPECT_EQ(runner->steps.back(), "after inner");
}

// "one" is written by StartRoutine itself and "two" by the first frame. The further frames give
// the stopped routine the chance to go on wrongly.
TEST_F(EngineTest, RoutineStoppedFromInsideEndsAtItsNextWait) {
  auto runner = engine.CreateObject("r")->AddComponent<Runner>();
  runner->self = runner->StartRoutine(runner->StopsItself());
  StepFrames(3);
  EXPECT_FALSE(runner->self.Running());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"one", "two"}));
  runner->self.Stop();  // harmless a second time
}

TEST_F(EngineTest, ARoutineStopsByTheIdentityOfItsObject) {
  auto runner = engine.CreateObject("r")->AddComponent<Runner>();
  Routine routine = runner->Counting(1);
  // Has to be read before the routine is moved away. The identity stays valid across the move,
  // which the stop below relies on.
  const void* identity = routine.Identity();
  auto handle = runner->StartRoutine(std::move(routine));
  runner->StopRoutine(identity);
  EXPECT_FALSE(handle.Running());
  runner->StopRoutine(identity);  // again: harmless
}

TEST_F(EngineTest, EachEndOfFrameWaitTakesTheNextFramesEnd) {
  auto runner = engine.CreateObject("r")->AddComponent<Runner>();
  StepFrames(1);
  // Started between frames 1 and 2: the first end to wait for is frame 2's.
  runner->StartRoutine(runner->EndsOfFrames());
  StepFrames(3);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"end 2", "end 3", "end 4"}));
}

// Disabling the component leaves its routines running, and only switching the object off ends
// them.
TEST_F(EngineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  auto object = engine.CreateObject("r");
  auto runner = object->AddComponent<Runner>();
  auto first = runner->StartRoutine(runner->Counting(1));
  runner->SetEnabled(false);
  EXPECT_TRUE(first.Running());
  object->SetActive(false);
  EXPECT_FALSE(first.Running());
}

TEST_F(EngineTest, ARaisingRoutineIsLoggedAndTheFrameGoesOn) {
  auto runner = engine.CreateObject("r")->AddComponent<Runner>();
  auto routine = runner->StartRoutine(runner->Raises());
  // The first frame raises the error, and the second shows that the engine can still be stepped.
  StepFrames(2);
  EXPECT_FALSE(routine.Running());
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "broken"));
  // The entry was expected, so it is not left behind in the fixture's log.
  log.Clear();
}

// Both calls are due at 0.25 seconds, between the looks at 0.2 and 0.3. The number returned by
// Invoke cancels just the one call.
TEST_F(EngineTest, InvokeCallsLaterAndCanBeCancelled) {
  auto runner = engine.CreateObject("r")->AddComponent<Runner>();
  runner->Invoke([runner] { runner->steps.push_back("first"); }, 0.25f);
  const int second = runner->Invoke([runner] { runner->steps.push_back("second"); }, 0.25f);
  runner->CancelInvoke(second);
  StepSeconds(0.2f);
  EXPECT_TRUE(runner->steps.empty());
  StepSeconds(0.1f);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"first"}));
}

// The cancelling happens while due calls are being worked through. Taking one out at that moment
// must not skip or delay "due", which comes after it in the same frame.
TEST_F(EngineTest, ACallThatCancelsAnotherLeavesTheRestOnTime) {
  auto runner = engine.CreateObject("r")->AddComponent<Runner>();
  const int later = runner->Invoke([runner] { runner->steps.push_back("later"); }, 5.0f);
  runner->Invoke(
      [runner, later] {
        runner->steps.push_back("canceller");
        runner->CancelInvoke(later);
      },
      0.0f);
  runner->Invoke([runner] { runner->steps.push_back("due"); }, 0.0f);
  StepFrames(1);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"canceller", "due"}));
}

/// A type that the look-ups below ask after before any exists.
class Sought : public Component {
 public:
  static void Describe(Type<Sought>& type) { type.Base<Component>(); }
};
BREVINK_TYPE(Sought)

/// On waking, looks for the `Sought` that sits beside it.
class Seeker : public Component {
 public:
  // Searches the whole engine, so the neighbour is found only if it already counts as active when
  // this hook runs.
  void Awake() override { found = GetEngine().FindObjectOfType<Sought>(); }
  static void Describe(Type<Seeker>& type) { type.Base<Component>(); }
  Handle<Sought> found;
};
BREVINK_TYPE(Seeker)

TEST_F(EngineTest, AMissingTypeIsFoundOnceAComponentOfItComesOnHoweverItCame) {
  // Each case brings one Sought into the engine by another route and returns it. The name only
  // labels failures.
  struct Case {
    const char* name;
    std::function<Handle<Sought>(Engine&)> arrive;
  };
  const std::vector<Case> cases = {
      {"added to an active object", [](Engine& engine) { return engine.CreateObject("a")->AddComponent<Sought>(); }},
      {"its object switched on",
       [](Engine& engine) {
         auto object = engine.CreateObject("a");
         object->SetActive(false);
         auto sought = object->AddComponent<Sought>();
         // A second miss, now with the component present but inactive, just before the switch that
         // must make it visible.
         EXPECT_FALSE(engine.FindObjectOfType<Sought>());
         object->SetActive(true);
         return sought;
       }},
      {"moved under an active parent",
       [](Engine& engine) {
         auto hidden = engine.CreateObject("hidden");
         hidden->SetActive(false);
         auto child = engine.CreateObject("child", &hidden->Transform());
         auto sought = child->AddComponent<Sought>();
         EXPECT_TRUE(engine.FindObjectsOfType<Sought>().empty());
         // The child was active in itself all along, so the change of parent alone brings it on.
         child->Transform().SetParent(&engine.CreateObject("shown")->Transform());
         return sought;
       }},
      {"copied from a template",
       [](Engine& engine) {
         // The prototype's own component must stay out of searches: the count of 1 below leaves
         // room only for the copy.
         GameObject& prototype = engine.CreatePrototype("template");
         prototype.AddComponent<Sought>();
         return engine.Instantiate(prototype)->GetComponent<Sought>();
       }},
  };
  for (const Case& one : cases) {
    // A new engine for each case, so that the look-ups before the arrival really miss and the
    // arrival has to overturn that result.
    Engine fresh;
    EXPECT_FALSE(fresh.FindObjectOfType<Sought>()) << one.name;
    EXPECT_TRUE(fresh.FindObjectsOfType<Sought>().empty()) << one.name;
    Handle<Sought> arrived = one.arrive(fresh);
    ASSERT_TRUE(arrived) << one.name;
    EXPECT_TRUE(fresh.FindObjectOfType<Sought>() == arrived) << one.name;
    EXPECT_EQ(fresh.FindObjectsOfType<Sought>().size(), 1u) << one.name;
  }
}

// The components wake in the order they were added. The object's whole set must therefore be open
// to searches before the first hook runs, or the seeker would find nothing.
TEST_F(EngineTest, AnObjectThatComesOnIsSeenWholeByTheHooksOfItsFirstComponent) {
  auto object = engine.CreateObject("pair");
  object->SetActive(false);
  auto seeker = object->AddComponent<Seeker>();
  auto sought = object->AddComponent<Sought>();
  EXPECT_FALSE(engine.FindObjectOfType<Sought>());
  object->SetActive(true);  // the seeker wakes first, before the sought one is told
  EXPECT_TRUE(seeker->found == sought);
}

TEST_F(EngineTest, InactiveObjectsAreSearchedWhenAskedEvenAfterAMiss) {
  auto object = engine.CreateObject("a");
  object->SetActive(false);
  EXPECT_FALSE(engine.FindObjectOfType<Sought>());
  auto sought = object->AddComponent<Sought>();
  // Adding to an inactive object does not change the default search. Only passing true takes in
  // inactive objects.
  EXPECT_FALSE(engine.FindObjectOfType<Sought>());
  EXPECT_TRUE(engine.FindObjectOfType<Sought>(true) == sought);
}

// Has a virtual table and a field of its own, so as a first base it moves the component part away
// from the start of the object.
struct Face {
  virtual ~Face() = default;
  int mark = 7;
};
class Base : public Component {};
class Mid : public Base {};
class Leaf final : public Mid {};
class FaceFirst : public Face, public Component {};  // its component part sits behind another base

TEST_F(EngineTest, HandlesAndLookUpsTurnTargetsIntoTheTypesTheyAre) {
  auto object = engine.CreateObject("a");
  Handle<Component> mid = object->AddComponent<Mid>();
  Handle<Component> leaf = engine.CreateObject("b")->AddComponent<Leaf>();
  Handle<FaceFirst> face_first = engine.CreateObject("c")->AddComponent<FaceFirst>();
  // Converting to the base handle shifts the pointer to the component part, and the casts below
  // have to shift it back.
  Handle<Component> face = face_first;

  EXPECT_TRUE(mid.As<Mid>() == mid);
  EXPECT_TRUE(mid.As<Base>() == mid);
  EXPECT_FALSE(mid.As<Leaf>());
  EXPECT_TRUE(leaf.As<Base>() == leaf);
  EXPECT_EQ(face.As<FaceFirst>().Get(), face_first.Get());
  // Reading 7 proves that the pointer was shifted and not just relabelled.
  EXPECT_EQ(face.As<FaceFirst>()->mark, 7);
  EXPECT_EQ(face_first.As<Component>().Get(), face.Get());

  EXPECT_TRUE(object->GetComponent<Base>() == mid);
  EXPECT_FALSE(object->GetComponent<Leaf>());
  EXPECT_FALSE(object->GetComponent<Leaf>());  // a Mid is known not to be one: still none, still found
  EXPECT_TRUE(object->GetComponent<Mid>() == mid);
  EXPECT_TRUE(leaf->Object().GetComponent<Leaf>() == leaf);
  EXPECT_TRUE(leaf->Object().GetComponent<Mid>() == leaf);
  EXPECT_EQ(face_first->Object().GetComponent<FaceFirst>().Get(), face_first.Get());
  // The Mid and the Leaf both derive from Base. The third component does not, so it is left out.
  EXPECT_EQ(engine.FindObjectsOfType<Base>().size(), 2u);
  EXPECT_EQ(engine.FindObjectOfType<FaceFirst>().Get(), face_first.Get());

  DestroyImmediate(*object);
  // Casting a handle whose target has gone gives an empty handle, even to a type the target had.
  EXPECT_FALSE(mid.As<Mid>());
  EXPECT_FALSE(mid.As<Component>());
}

/// Services that note their making and their going, and what they still find while they go.
std::vector<std::string>& ServiceJournal() {
  static std::vector<std::string> journal;
  return journal;
}
// Each number makes a separate type, and so a separate service with its own place in the order.
template <int N>
struct Numbered {
  explicit Numbered(Engine& engine) : engine(engine) { ServiceJournal().push_back("make " + std::to_string(N)); }
  ~Numbered();
  Engine& engine;
};
struct Needy {
  // Makes the service it needs while it is made itself: that one is made first, and goes last.
  explicit Needy(Engine& engine) : engine(engine) {
    engine.Service<Numbered<2>>();
    ServiceJournal().push_back("make needy");
  }
  ~Needy() {
    // Runs while the engine is taking its services down. It can no longer find itself but still
    // finds the service it made first.
    ServiceJournal().push_back(std::string("needy goes, finds itself ") + (engine.FindService<Needy>() ? "yes" : "no") +
                               ", 2 " + (engine.FindService<Numbered<2>>() ? "yes" : "no"));
  }
  Engine& engine;
};
template <int N>
Numbered<N>::~Numbered() {
  ServiceJournal().push_back("drop " + std::to_string(N) + (engine.FindService<Numbered<N>>() ? ", found" : ""));
}

// Uses no fixture, because the engine has to be destroyed inside the test for the second half of
// the journal to be written.
TEST(EngineServices, AreMadeOnFirstUseAndGoInTheReverseOrderOfMaking) {
  ServiceJournal().clear();
  {
    Engine engine;
    EXPECT_EQ(engine.FindService<Numbered<1>>(), nullptr);
    Numbered<1>& first = engine.Service<Numbered<1>>();
    EXPECT_EQ(engine.FindService<Numbered<1>>(), &first);
    EXPECT_EQ(&engine.Service<Numbered<1>>(), &first);
    engine.Service<Needy>();
    engine.Service<Numbered<3>>();
    EXPECT_EQ(&engine.Service<Numbered<1>>(), &first);  // still the same after others were made
    {
      Engine fresh;  // starts without any
      EXPECT_EQ(fresh.FindService<Numbered<1>>(), nullptr);
      EXPECT_NE(&fresh.Service<Numbered<1>>(), &first);
    }
    ServiceJournal().push_back("fresh gone");
    EXPECT_EQ(engine.FindService<Numbered<1>>(), &first);
  }
  // Making finished in the order 1, 2, needy, 3, so the outer engine drops 3, needy, 2, 1. The
  // inner engine's own service 1 is made and dropped in between, before "fresh gone".
  EXPECT_EQ(ServiceJournal(),
            (std::vector<std::string>{"make 1", "make 2", "make needy", "make 3", "make 1", "drop 1", "fresh gone",
                                      "drop 3", "needy goes, finds itself no, 2 yes", "drop 2", "drop 1"}));
}

}  // namespace
}  // namespace brevink
