#include "platform/engine/physics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/random.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/shape.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// Writes "receiver<-other" for each report into a shared journal.
class ContactRecorder : public Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  static std::vector<Collision>& Collisions() {
    static std::vector<Collision> collisions;
    return collisions;
  }
  void OnTriggerEnter(Collider& other) override { Journal().push_back(Name() + "<-" + other.Name()); }
  void OnCollisionEnter(const Collision& collision) override {
    Journal().push_back(Name() + "<=" + collision.collider->Name());
    Collisions().push_back(collision);
  }
};

class PhysicsTest : public EngineFixture {
 protected:
  void SetUp() override {
    ContactRecorder::Journal().clear();
    ContactRecorder::Collisions().clear();
  }

 public:
  template <class T>
  Handle<T> Place(const std::string& name, const Vector3& position, bool trigger = false) {
    auto object = engine.CreateObject(name);
    object->Transform().SetPosition(position);
    object->AddComponent<ContactRecorder>();
    auto collider = object->AddComponent<T>();
    collider->SetIsTrigger(trigger);
    return collider;
  }
  Handle<SphereCollider> Sphere(const std::string& name, const Vector3& position, float radius, bool trigger = true) {
    auto sphere = Place<SphereCollider>(name, position, trigger);
    sphere->SetRadius(radius);
    return sphere;
  }

 protected:
  /// The step reported exactly `expected`, in any order, and the next `frames` frames report nothing.
  void ExpectMetOnceThenNoMore(std::vector<std::string> expected, int frames) {
    std::vector<std::string> reported = journal;
    std::sort(expected.begin(), expected.end());
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, expected);
    journal.clear();
    StepFrames(frames);
    EXPECT_TRUE(journal.empty());
  }

  std::vector<std::string>& journal = ContactRecorder::Journal();
};

using Reports = std::vector<std::string>;

TEST_F(PhysicsTest, VolumeCreatedOverlappingReportsOnceToBothSides) {
  Sphere("a", {0, 0, 0}, 1);
  auto wall = Place<BoxCollider>("b", {1.4f, 0, 0});
  EXPECT_TRUE(journal.empty());  // not before a fixed step
  StepFrames(5);
  EXPECT_EQ(journal, (Reports{"a<-b", "b<-a"}));
}

TEST_F(PhysicsTest, MovedByItsTransformReportsOnEachNewMeeting) {
  Sphere("a", {0, 0, 0}, 1);
  auto b = Sphere("b", {5, 0, 0}, 1);
  StepFrames(3);
  EXPECT_TRUE(journal.empty());

  b->GetTransform().SetPosition({1.5f, 0, 0});
  StepFrames(3);
  EXPECT_EQ(journal, (Reports{"a<-b", "b<-a"}));

  b->GetTransform().SetPosition({2.5f, 0, 0});
  StepFrames(1);
  b->GetTransform().SetPosition({1.9f, 0, 0});
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"a<-b", "b<-a", "a<-b", "b<-a"}));
}

TEST_F(PhysicsTest, MotionlessSphereThatGrowsReports) {
  auto a = Sphere("a", {0, 0, 0}, 0.5f);
  Sphere("b", {3, 0, 0}, 0.5f, false);
  StepFrames(2);
  a->SetRadius(2.4f);
  StepFrames(1);
  EXPECT_TRUE(journal.empty());  // 2.4 + 0.5 < 3
  a->SetRadius(2.6f);
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"a<-b", "b<-a"}));
}

// Volumes are worked out again only when something they hang on changes: each way of changing one
// must be noticed.
TEST_F(PhysicsTest, VolumeFollowsParentsNewParentsAndOwnNumbers) {
  auto first_parent = engine.CreateObject("first");
  auto second_parent = engine.CreateObject("second");
  second_parent->Transform().SetPosition({50, 0, 0});
  auto child = engine.CreateObject("child", &first_parent->Transform());
  auto capsule = child->AddComponent<CapsuleCollider>();
  Sphere("near", {0, 0, 3}, 0.5f);
  Sphere("far", {50, 0, 0}, 0.5f);
  Sphere("side", {51.9f, 0, 0}, 0.5f);
  for (int change = 0; change < 10; ++change) first_parent->Transform().SetPosition({0, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(journal.empty());

  first_parent->Transform().SetPosition({0, 0, 2.2f});
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"near<-child"}));
  first_parent->Transform().SetPosition({0, 0, 0});
  StepFrames(1);

  // Under a parent whose count of changes makes up for the old one's, so that the sum over the
  // parents is the same as before: only the new parents tell.
  Transform& moved = child->Transform();
  const std::uint64_t before = moved.Version();
  while (moved.Version() - first_parent->Transform().Version() + 1 + second_parent->Transform().Version() < before) {
    second_parent->Transform().SetPosition({50, 0, 0});
  }
  moved.SetParent(&second_parent->Transform(), false);
  ASSERT_EQ(moved.Version(), before);
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"near<-child", "far<-child"}));

  // The collider's own numbers, with the transform left alone.
  capsule->SetCenter({-50, 0, 3});
  StepFrames(1);
  capsule->SetCenter({0, 0, 0});
  capsule->SetHeight(4);
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"near<-child", "far<-child", "near<-child", "far<-child"}));
  capsule->SetDirection(eCapsuleDirection::X);  // now it reaches from x = 48 to 52
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"near<-child", "far<-child", "near<-child", "far<-child", "side<-child"}));
}

/// Pushes an object aside when told of a meeting: the reports after it must see the object where it
/// went.
class Shove : public Component {
 public:
  Handle<Transform> target;
  Vector3 to{0.0f};
  void OnCollisionEnter(const Collision& /*collision*/) override {
    if (target) target->SetPosition(to);
    target = {};
  }
};

TEST_F(PhysicsTest, ContactIsWorkedOutFromWhereTheVolumesAreWhenTold) {
  auto hero = Sphere("hero", {0, 0, 0}, 1, false);
  auto wall = Place<BoxCollider>("wall", {1.5f, 0, 0});
  wall->SetSize({2, 2, 2});
  auto crate = Place<BoxCollider>("crate", {-1.5f, 0, 0});
  crate->SetSize({2, 2, 2});
  auto shove = hero->Object().AddComponent<Shove>();
  shove->target = Handle<Transform>(&crate->GetTransform());
  shove->to = {-1.8f, 0, 0};
  StepFrames(1);

  // The hero meets the wall first (the lower pair); its answer moves the crate before the hero's
  // meeting with the crate is told.
  ASSERT_EQ(journal, (Reports{"hero<=wall", "wall<=hero", "hero<=crate", "crate<=hero"}));
  const Collision& at_hero = ContactRecorder::Collisions()[2];
  // The crate's face is at x = -0.8, the ball's point nearest the crate's centre at x = -1.
  EXPECT_TRUE(Approximately(at_hero.contacts[0].point, Vector3(-0.9f, 0, 0)));
}

TEST_F(PhysicsTest, DisabledColliderReportsNothingAndForgetsItsPairs) {
  auto a = Sphere("a", {0, 0, 0}, 1);
  auto b = Sphere("b", {1, 0, 0}, 1);
  b->SetEnabled(false);
  StepFrames(3);
  EXPECT_TRUE(journal.empty());

  b->SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"a<-b", "b<-a"}));

  // Off and on again between two steps: the pair is new again.
  b->SetEnabled(false);
  b->SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(journal.size(), 4u);

  // An inactive object's collider counts as disabled.
  a->Object().SetActive(false);
  StepFrames(1);
  a->Object().SetActive(true);
  StepFrames(1);
  EXPECT_EQ(journal.size(), 6u);
}

TEST_F(PhysicsTest, SolidPairReportsCollisionWithBodyAndContact) {
  auto wall = Place<BoxCollider>("wall", {0, 0, 0});
  wall->SetSize({2, 2, 2});
  auto hero = Sphere("hero", {1.5f, 0, 0}, 1, false);
  auto body = hero->Object().AddComponent<Rigidbody>();
  StepFrames(2);

  ASSERT_EQ(journal, (Reports{"wall<=hero", "hero<=wall"}));
  const Collision& at_wall = ContactRecorder::Collisions()[0];
  EXPECT_EQ(at_wall.collider, hero);
  EXPECT_EQ(at_wall.rigidbody, body);
  ASSERT_EQ(at_wall.contacts.size(), 1u);
  // The box's face nearest the ball is at x = 1, the ball's point nearest the box at x = 0.5.
  EXPECT_TRUE(Approximately(at_wall.contacts[0].point, Vector3(0.75f, 0, 0)));
  EXPECT_TRUE(Approximately(at_wall.contacts[0].normal, Vector3(-1, 0, 0)));

  const Collision& at_hero = ContactRecorder::Collisions()[1];
  EXPECT_EQ(at_hero.collider, wall);
  EXPECT_FALSE(at_hero.rigidbody);
  EXPECT_TRUE(Approximately(at_hero.contacts[0].normal, Vector3(1, 0, 0)));
}

TEST_F(PhysicsTest, ColliderFollowsItsNearestBodyAsBodiesAndParentsChange) {
  auto top = engine.CreateObject("top");
  auto middle = engine.CreateObject("middle", &top->Transform());
  auto leaf = engine.CreateObject("leaf", &middle->Transform());
  auto collider = leaf->AddComponent<SphereCollider>();
  EXPECT_FALSE(collider->AttachedRigidbody());

  auto far_body = top->AddComponent<Rigidbody>();
  EXPECT_EQ(collider->AttachedRigidbody(), far_body);
  auto near_body = middle->AddComponent<Rigidbody>();
  EXPECT_EQ(collider->AttachedRigidbody(), near_body);
  DestroyImmediate(*near_body);
  EXPECT_EQ(collider->AttachedRigidbody(), far_body);

  leaf->Transform().SetParent(nullptr);
  EXPECT_FALSE(collider->AttachedRigidbody());
  leaf->Transform().SetParent(&middle->Transform());
  EXPECT_EQ(collider->AttachedRigidbody(), far_body);
}

TEST_F(PhysicsTest, CollidersOfOneObjectOrOneBodyNeverMeet) {
  auto a = Sphere("a", {0, 0, 0}, 1);
  a->Object().AddComponent<BoxCollider>();
  a->Object().AddComponent<Rigidbody>();
  auto child = engine.CreateObject("child", &a->GetTransform());
  child->AddComponent<SphereCollider>();
  StepFrames(2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTest, ShapesMeetWhereWorkedOutByHand) {
  struct Case {
    const char* what;
    std::function<void(PhysicsTest&)> build;
    bool meet;
  };
  auto sphere_at = [](float x, float y, float z, float radius) {
    return [=](PhysicsTest& test) { test.Sphere("s", {x, y, z}, radius); };
  };
  auto capsule = [](eCapsuleDirection direction) {
    return [=](PhysicsTest& test) {
      auto capsule = test.Place<CapsuleCollider>("c", {0, 0, 0});
      capsule->SetRadius(0.5f);
      capsule->SetHeight(3);  // inner segment from -1 to 1
      capsule->SetDirection(direction);
    };
  };
  auto box = [](Vector3 position, Vector3 size, float yaw) {
    return [=](PhysicsTest& test) {
      auto box = test.Place<BoxCollider>("b", position);
      box->SetSize(size);
      box->GetTransform().SetRotation(Euler(0, yaw, 0));
    };
  };
  auto both = [](auto first, auto second) {
    return [=](PhysicsTest& test) {
      first(test);
      second(test);
    };
  };
  const Case cases[] = {
      {"spheres 1.9 apart", both(sphere_at(0, 0, 0, 1), sphere_at(1.9f, 0, 0, 1)), true},
      {"spheres 2.1 apart", both(sphere_at(0, 0, 0, 1), sphere_at(2.1f, 0, 0, 1)), false},
      {"a long box turned onto z reaches along z", both(box({0, 0, 0}, {4, 1, 1}, 90), sphere_at(0, 0, 2.3f, 0.5f)),
       true},
      {"a long box turned onto z no longer reaches along x",
       both(box({0, 0, 0}, {4, 1, 1}, 90), sphere_at(2.3f, 0, 0, 0.5f)), false},
      {"above a standing capsule's segment", both(capsule(eCapsuleDirection::Y), sphere_at(0, 1.9f, 0, 0.5f)), true},
      {"beside a standing capsule", both(capsule(eCapsuleDirection::Y), sphere_at(1.1f, 0, 0, 0.5f)), false},
      {"along a lying capsule", both(capsule(eCapsuleDirection::X), sphere_at(1.9f, 0, 0, 0.5f)), true},
      {"capsule 0.4 from a box", both(capsule(eCapsuleDirection::Y), box({0.9f, 0, 0}, {1, 1, 1}, 0)), true},
      {"capsule 0.7 from a box's edge", both(capsule(eCapsuleDirection::Y), box({1.2f, 1.4f, 0}, {1, 1, 1}, 0)), false},
      {"capsules crossing",
       both(capsule(eCapsuleDirection::Y),
            [](PhysicsTest& test) {
              auto other = test.Place<CapsuleCollider>("d", {0, 0, 0.9f});
              other->SetRadius(0.5f);
              other->SetDirection(eCapsuleDirection::X);
            }),
       true},
      {"a box's corner turned toward another", both(box({0, 0, 0}, {2, 2, 2}, 0), box({2.3f, 0, 0}, {2, 2, 2}, 45)),
       true},
      {"the same boxes unturned", both(box({0, 0, 0}, {2, 2, 2}, 0), box({2.3f, 0, 0}, {2, 2, 2}, 0)), false},
      {"the turned corner farther off", both(box({0, 0, 0}, {2, 2, 2}, 0), box({2.5f, 0, 0}, {2, 2, 2}, 45)), false},
      {"a scaled sphere",
       both(sphere_at(1.9f, 0, 0, 1),
            [](PhysicsTest& test) { test.Sphere("t", {0, 0, 0}, 0.5f)->GetTransform().SetLocalScale({2, 1, 1}); }),
       true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    for (auto& root : engine.Roots()) DestroyImmediate(*root);
    journal.clear();
    each.build(*this);
    StepFrames(1);
    EXPECT_EQ(journal.size(), each.meet ? 2u : 0u);
  }
}

TEST_F(PhysicsTest, GridFindsEveryNeighbourOnceAndTheLargeVolumesAroundAll) {
  constexpr int kBalls = 60;
  for (int index = 0; index < kBalls; ++index) Sphere("ball", {index * 0.9f, 0, 0}, 0.5f);
  auto ground = Place<BoxCollider>("ground", {0, -0.5f, 0}, true);
  ground->SetSize({1000, 1, 1000});
  auto fog = Place<BoxCollider>("fog", {0, 0, 0}, true);
  fog->SetSize({1000, 1000, 1000});
  StepFrames(1);
  // Each neighbour pair, each ball with the ground and with the fog, and the ground with the fog;
  // both sides told.
  const std::size_t pairs = (kBalls - 1) + kBalls + kBalls + 1;
  EXPECT_EQ(journal.size(), 2 * pairs);
  StepFrames(2);
  EXPECT_EQ(journal.size(), 2 * pairs);
}

TEST_F(PhysicsTest, GridFindsPairsWhileTheNumberOfVolumesGrowsAndShrinks) {
  // Pairs of touching balls, each pair far from the others.
  auto pair_at = [&](float x) { return std::pair{Sphere("l", {x, 0, 0}, 0.5f), Sphere("r", {x + 0.8f, 0, 0}, 0.5f)}; };
  auto [left, right] = pair_at(0);
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"l<-r", "r<-l"}));

  constexpr int kMorePairs = 500;
  std::vector<Handle<GameObject>> added;
  for (int pair = 1; pair <= kMorePairs; ++pair) {
    auto [l, r] = pair_at(pair * 10.0f);
    added.push_back(l->Object().Self());
    added.push_back(r->Object().Self());
  }
  StepFrames(1);
  EXPECT_EQ(journal.size(), 2u + 2 * kMorePairs);

  for (auto& object : added) Destroy(*object);
  StepFrames(1);
  journal.clear();
  right->GetTransform().SetPosition({5, 0, 0});
  StepFrames(1);
  right->GetTransform().SetPosition({0.8f, 0, 0});
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"l<-r", "r<-l"}));
}

TEST_F(PhysicsTest, GridFindsPairsInASceneTooWideToNumberEveryCell) {
  // Touching pairs at the corners of a scene wider than the grid counts along every axis, one at the
  // origin and one near it: the cells far out and near the middle are shared, and each pair still
  // meets once, and nothing else does.
  int made = 0;
  auto pair_at = [&](const Vector3& at) {
    const std::string name = std::to_string(made++);
    Sphere(name + "a", at, 0.5f);
    Sphere(name + "b", at + Vector3(0.75f, 0, 0), 0.5f);
  };
  constexpr float kFar = 3e6f;
  for (float x : {-kFar, kFar}) {
    for (float y : {-kFar, kFar}) {
      for (float z : {-kFar, kFar}) pair_at({x, y, z});
    }
  }
  pair_at({0, 0, 0});
  pair_at({1000, 1000, 1000});
  StepFrames(1);
  Reports expected;
  for (int pair = 0; pair < made; ++pair) {
    const std::string name = std::to_string(pair);
    expected.push_back(name + "a<-" + name + "b");
    expected.push_back(name + "b<-" + name + "a");
  }
  ExpectMetOnceThenNoMore(expected, 1);
}

TEST_F(PhysicsTest, CrowdOnFlatGroundMeetsEachTouchingPairOnce) {
  // Two rows of balls of radius 0.5, 0.3 apart along x and between the rows: a ball meets every ball
  // at most three places along, in its own row or the other (the farthest such pair is 0.95 apart),
  // and none farther (1.2 apart at least). Many share a cell; a ball placed nowhere meets nothing.
  constexpr int kPerRow = 20;
  auto name = [](int row, int place) { return std::to_string(row) + ":" + std::to_string(place); };
  for (int row = 0; row < 2; ++row) {
    for (int place = 0; place < kPerRow; ++place) {
      Sphere(name(row, place), {place * 0.3f, 0, row * 0.3f}, 0.5f, false);
    }
  }
  const float nowhere = std::nanf("");
  Sphere("lost", {nowhere, 0, nowhere}, 0.5f, false);
  StepFrames(1);

  Reports expected;
  for (int row = 0; row < 2; ++row) {
    for (int place = 0; place < kPerRow; ++place) {
      for (int other_row = 0; other_row < 2; ++other_row) {
        for (int other = 0; other < kPerRow; ++other) {
          if ((row == other_row && place == other) || std::abs(place - other) > 3) continue;
          expected.push_back(name(row, place) + "<=" + name(other_row, other));
        }
      }
    }
  }
  ExpectMetOnceThenNoMore(expected, 2);
}

TEST_F(PhysicsTest, MotionlessPairStaysMetWhileBodiesAndOtherCollidersComeAndGo) {
  // Others made first and destroyed later move the pair's volumes around in the service's lists.
  auto far_away = [&](int count) {
    std::vector<Handle<GameObject>> made;
    for (int index = 0; index < count; ++index)
      made.push_back(Sphere("x", {100.0f + 3 * index, 0, 0}, 1)->Object().Self());
    return made;
  };
  std::vector<Handle<GameObject>> others = far_away(5);
  auto team = engine.CreateObject("team");
  auto a = Sphere("a", {0, 0, 0}, 1);
  auto b = Sphere("b", {1, 0, 0}, 1);
  a->GetTransform().SetParent(&team->Transform());
  b->GetTransform().SetParent(&team->Transform());
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"a<-b", "b<-a"}));

  for (auto& other : others) Destroy(*other);
  StepFrames(2);
  EXPECT_EQ(journal.size(), 2u);

  // A body over both makes them parts of one; without it they meet again.
  auto body = team->AddComponent<Rigidbody>();
  StepFrames(1);
  DestroyImmediate(*body);
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"a<-b", "b<-a", "a<-b", "b<-a"}));

  // More colliders go between two steps than are followed one by one.
  others = far_away(300);
  StepFrames(1);
  for (auto& other : others) Destroy(*other);
  StepFrames(2);
  EXPECT_EQ(journal.size(), 4u);

  b->GetTransform().SetPosition({5, 0, 0});
  StepFrames(1);
  b->GetTransform().SetPosition({1, 0, 0});
  StepFrames(1);
  EXPECT_EQ(journal.size(), 6u);
}

TEST_F(PhysicsTest, RaysHitEveryColliderOnTheirLayersFromOutside) {
  auto ground = Place<BoxCollider>("ground", {0, 0, 0});
  ground->SetSize({100, 1, 100});
  ground->Object().SetTag("Ground");
  auto ball = Sphere("ball", {0, 3, 0}, 1);
  auto crate = Place<BoxCollider>("crate", {0, 6, 0});
  crate->Object().SetLayer(5);
  auto& physics = engine.Service<Physics>();
  Ray down({0, 10, 0}, {0, -1, 0});

  auto hits = physics.RaycastAll(down);
  ASSERT_EQ(hits.size(), 3u);
  auto find = [&](const Handle<Collider>& collider) {
    for (const auto& hit : hits)
      if (hit.collider == collider) return hit;
    ADD_FAILURE() << "no hit";
    return RaycastHit{};
  };
  EXPECT_FLOAT_EQ(find(ground).distance, 9.5f);
  EXPECT_TRUE(Approximately(find(ground).point, Vector3(0, 0.5f, 0)));
  EXPECT_EQ(find(ground).collider->Object().Tag(), "Ground");
  EXPECT_FLOAT_EQ(find(ball).distance, 6.0f);
  EXPECT_TRUE(Approximately(find(ball).normal, Vector3(0, 1, 0)));
  EXPECT_FLOAT_EQ(find(crate).distance, 3.5f);

  EXPECT_EQ(physics.RaycastAll(down, 100, ~(1 << 5)).size(), 2u);
  EXPECT_EQ(physics.RaycastAll(down, 7).size(), 2u);
  auto nearest = physics.Raycast(down);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider, crate);

  // From inside the ball: only the ground.
  auto from_inside = physics.RaycastAll(Ray({0, 3, 0}, {0, -1, 0}));
  ASSERT_EQ(from_inside.size(), 1u);
  EXPECT_FLOAT_EQ(from_inside[0].distance, 2.5f);

  ball->SetEnabled(false);
  EXPECT_EQ(physics.RaycastAll(down).size(), 2u);
  EXPECT_FALSE(physics.Raycast(Ray({0, 10, 0}, {0, 1, 0})));
}

TEST_F(PhysicsTest, RaysEnterCapsulesAndTurnedBoxes) {
  auto capsule = Place<CapsuleCollider>("c", {0, 0, 0});
  capsule->SetRadius(0.5f);
  capsule->SetHeight(3);
  auto& physics = engine.Service<Physics>();

  auto side = physics.Raycast(Ray({-5, 0, 0}, {1, 0, 0}));
  ASSERT_TRUE(side);
  EXPECT_FLOAT_EQ(side->distance, 4.5f);
  EXPECT_TRUE(Approximately(side->normal, Vector3(-1, 0, 0)));
  // At height 1.3 the ray meets the upper cap (centre y = 1): x = -sqrt(0.25 - 0.09) = -0.4.
  auto cap = physics.Raycast(Ray({-5, 1.3f, 0}, {1, 0, 0}));
  ASSERT_TRUE(cap);
  EXPECT_NEAR(cap->distance, 4.6f, 1e-5f);
  EXPECT_FALSE(physics.Raycast(Ray({-5, 1.6f, 0}, {1, 0, 0})));

  capsule->SetEnabled(false);
  auto box = Place<BoxCollider>("b", {0, 0, 0});
  box->SetSize({4, 1, 1});
  box->GetTransform().SetRotation(Euler(0, 90, 0));  // long side along z
  auto along_z = physics.Raycast(Ray({0, 0, -5}, {0, 0, 1}));
  ASSERT_TRUE(along_z);
  EXPECT_NEAR(along_z->distance, 3.0f, 1e-5f);
  EXPECT_TRUE(Approximately(along_z->normal, Vector3(0, 0, -1)));
  EXPECT_FALSE(physics.Raycast(Ray({1, 0, -5}, {0, 0, 1})));
}

TEST_F(PhysicsTest, TemplatesSetColliderFieldsAndCopiesMeet) {
  TempFolder folder;
  engine.Service<Resources>().SetRoot(folder.Path());
  folder.Write("Map/Point.json", R"({
    "name": "Point", "layer": 3, "components": [
      {"type": "Rigidbody", "_is_kinematic": true},
      {"type": "CapsuleCollider", "_is_trigger": true, "_center": [0, 1, 0], "_radius": 0.25, "_height": 3,
       "_direction": 2},
      {"type": "BoxCollider", "enabled": false, "_center": [1, 0, 0], "_size": [2, 3, 4]},
      {"type": "SphereCollider", "_radius": 2, "_center": [0, 0, 5]}]})");
  auto prototype = engine.Service<Resources>().LoadTemplate("Map/Point");
  ASSERT_TRUE(prototype);
  auto capsule = prototype->GetComponent<CapsuleCollider>();
  EXPECT_TRUE(capsule->IsTrigger());
  EXPECT_EQ(capsule->Center(), Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.25f);
  EXPECT_FLOAT_EQ(capsule->Height(), 3);
  EXPECT_EQ(capsule->Direction(), eCapsuleDirection::Z);
  auto box = prototype->GetComponent<BoxCollider>();
  EXPECT_FALSE(box->Enabled());
  EXPECT_EQ(box->Size(), Vector3(2, 3, 4));
  EXPECT_FLOAT_EQ(prototype->GetComponent<SphereCollider>()->Radius(), 2);
  EXPECT_TRUE(prototype->GetComponent<Rigidbody>()->IsKinematic());

  // A template's prototype is not in the scene: only its copy meets the ball.
  Sphere("ball", {0, 1, 1.2f}, 0.5f);
  StepFrames(1);
  EXPECT_TRUE(journal.empty());
  auto copy = engine.Instantiate(*prototype);
  EXPECT_EQ(copy->GetComponent<CapsuleCollider>()->Layer(), 3);
  EXPECT_EQ(copy->GetComponent<CapsuleCollider>()->AttachedRigidbody(), copy->GetComponent<Rigidbody>());
  // The capsule lies along z from -1.5 to 1.5, at height 1.
  Bounds bounds = copy->GetComponent<CapsuleCollider>()->WorldBounds();
  EXPECT_TRUE(Approximately(bounds.Min(), Vector3(-0.25f, 0.75f, -1.5f)));
  EXPECT_TRUE(Approximately(bounds.Max(), Vector3(0.25f, 1.25f, 1.5f)));
  StepFrames(1);
  EXPECT_EQ(journal, (Reports{"ball<-Point"}));  // the copy has no recorder
}

// A random run of every kind of change, against a plain test of all pairs: at each step exactly the
// pairs that touch now and did not at the last step are told, once to each side. A volume switched
// off and on again, or destroyed, meets anew.
class RandomRun {
 public:
  RandomRun(Engine& engine, std::uint32_t seed) : _engine(engine), _random(seed) {
    _engine.Time().SetFixedDeltaTime(kFrame);  // one physics step a frame
    for (int index = 0; index < kHolders; ++index) {
      _holders.push_back(_engine.CreateObject("holder" + std::to_string(index)));
    }
    for (int index = 0; index < kVolumes; ++index) _volumes.push_back(Make());
  }

  /// Runs `steps` steps of random changes, checking each; returns every report in order.
  std::vector<std::string> Run(int steps) {
    std::vector<std::string> told;
    for (int step = 0; step < steps; ++step) {
      const int changes = _random.Range(0, kMostChangesPerStep + 1);
      for (int change = 0; change < changes; ++change) Change();
      Journal().clear();
      _engine.Step(kFrame);
      std::map<std::string, bool> touching = TouchingNow();
      std::vector<std::string> expected;
      for (const auto& [pair, trigger] : touching) {
        if (_touching.contains(pair)) continue;
        const auto [first, second] = Names(pair);
        const char* arrow = trigger ? "<-" : "<=";
        expected.push_back(first + arrow + second);
        expected.push_back(second + arrow + first);
      }
      std::vector<std::string> reported = Journal();
      told.insert(told.end(), reported.begin(), reported.end());
      std::sort(expected.begin(), expected.end());
      std::sort(reported.begin(), reported.end());
      EXPECT_EQ(reported, expected) << "at step " << step;
      _touching = std::move(touching);
    }
    return told;
  }

 private:
  static constexpr int kHolders = 4;
  static constexpr int kVolumes = 40;
  static constexpr int kMostChangesPerStep = 6;
  static constexpr float kField = 8;
  static constexpr float kFrame = 1.0f / 30.0f;
  static std::vector<std::string>& Journal() { return ContactRecorder::Journal(); }

  Handle<Collider> Make() {
    auto object = _engine.CreateObject("v" + std::to_string(_made++));
    object->Transform().SetPosition(Somewhere());
    object->AddComponent<ContactRecorder>();
    Handle<Collider> collider;
    switch (_random.Range(0, 3)) {
      case 0: collider = object->AddComponent<SphereCollider>(); break;
      case 1: collider = object->AddComponent<BoxCollider>(); break;
      default: collider = object->AddComponent<CapsuleCollider>(); break;
    }
    collider->SetIsTrigger(_random.Range(0, 4) == 0);
    _registrations[object->Name()] = 0;
    return collider;
  }
  Vector3 Somewhere() {
    return {_random.Range(-kField, kField), _random.Range(-1.0f, 1.0f), _random.Range(-kField, kField)};
  }
  /// Whether the physics service holds the collider now.
  static bool Registered(const Collider& collider) { return collider.IsActiveAndEnabled(); }

  void Change() {
    Handle<Collider>& collider = _volumes[static_cast<std::size_t>(_random.Range(0, kVolumes))];
    Transform& transform = collider->GetTransform();
    const bool was_registered = Registered(*collider);
    switch (_random.Range(0, 14)) {
      case 0: transform.SetPosition(Somewhere()); break;
      case 1: transform.SetPosition(transform.Position() + Vector3(_random.Range(-0.5f, 0.5f), 0, 0)); break;
      case 2: transform.SetRotation(Euler(0, _random.Range(0.0f, 360.0f), _random.Range(0.0f, 90.0f))); break;
      case 3: Resize(*collider); break;
      case 4: collider->SetEnabled(!collider->Enabled()); break;
      case 5:  // off and on again between two steps
        collider->SetEnabled(false);
        collider->SetEnabled(true);
        if (was_registered) ++_registrations[collider->Name()];
        break;
      case 6: collider->Object().SetActive(!collider->Object().ActiveSelf()); break;
      case 7:
        DestroyImmediate(collider->Object());
        collider = Make();
        return;
      case 8: {
        // Close to the other children of its holder, so that parts of one body overlap.
        const int holder = _random.Range(-1, kHolders);
        transform.SetParent(holder < 0 ? nullptr : &_holders[static_cast<std::size_t>(holder)]->Transform());
        if (holder >= 0) transform.SetLocalPosition({_random.Range(-1.0f, 1.0f), 0, _random.Range(-1.0f, 1.0f)});
        break;
      }
      case 9:
      case 10: ToggleBody(BodyPlace(collider->Object())); break;
      case 11: collider->Object().SetLayer(_random.Range(0, 32)); break;
      case 12:  // a holder moves, and its children with it
        _holders[static_cast<std::size_t>(_random.Range(0, kHolders))]->Transform().SetPosition(
            Vector3(_random.Range(-1.0f, 1.0f), 0, _random.Range(-1.0f, 1.0f)));
        break;
      default: collider->SetIsTrigger(!collider->IsTrigger()); break;
    }
    if (!was_registered && Registered(*collider)) ++_registrations[collider->Name()];
  }
  /// The volume's own object or one of the holders.
  GameObject& BodyPlace(GameObject& volume) {
    const int holder = _random.Range(-1, kHolders);
    return holder < 0 ? volume : *_holders[static_cast<std::size_t>(holder)];
  }
  void Resize(Collider& collider) {
    const float size = _random.Range(0.2f, 2.0f);
    if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) sphere->SetRadius(size / 2);
    if (auto* box = dynamic_cast<BoxCollider*>(&collider)) box->SetSize({size, 1, 2 * size});
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
      capsule->SetHeight(2 * size);
      capsule->SetDirection(static_cast<eCapsuleDirection>(_random.Range(0, 3)));
    }
  }
  void ToggleBody(GameObject& object) {
    if (auto body = object.GetComponent<Rigidbody>()) {
      DestroyImmediate(*body);
    } else {
      object.AddComponent<Rigidbody>();
    }
  }

  /// A pair's key: both sides by name and registration, lower name first.
  std::string Key(const Collider& a, const Collider& b) const {
    auto side = [&](const Collider& collider) {
      return collider.Name() + "#" + std::to_string(_registrations.at(collider.Name()));
    };
    return a.Name() < b.Name() ? side(a) + "|" + side(b) : side(b) + "|" + side(a);
  }
  static std::pair<std::string, std::string> Names(const std::string& key) {
    auto name = [](std::string_view side) { return std::string(side.substr(0, side.find('#'))); };
    const std::size_t bar = key.find('|');
    return {name(std::string_view(key).substr(0, bar)), name(std::string_view(key).substr(bar + 1))};
  }

  /// Every pair of different objects whose volumes share a point and that are not parts of one body,
  /// with whether either is a trigger.
  std::map<std::string, bool> TouchingNow() const {
    std::map<std::string, bool> touching;
    for (std::size_t first = 0; first < _volumes.size(); ++first) {
      for (std::size_t second = first + 1; second < _volumes.size(); ++second) {
        const Collider& a = *_volumes[first];
        const Collider& b = *_volumes[second];
        if (!Registered(a) || !Registered(b)) continue;
        const Handle<Rigidbody> body = a.AttachedRigidbody();
        if (body && body == b.AttachedRigidbody()) continue;
        if (Overlaps(a.Shape(), b.Shape())) touching[Key(a, b)] = a.IsTrigger() || b.IsTrigger();
      }
    }
    return touching;
  }

  Engine& _engine;
  Random _random;
  int _made = 0;
  std::vector<Handle<GameObject>> _holders;  // parents without a volume, which may carry a body for their children
  std::vector<Handle<Collider>> _volumes;
  std::map<std::string, int> _registrations;  // by name: how many times its collider was registered anew
  std::map<std::string, bool> _touching;      // the pairs that touched at the last step
};

TEST_F(PhysicsTest, RandomRunReportsWhatAPlainTestOfAllPairsFindsAndRepeatsWithItsSeed) {
  constexpr int kSteps = 300;
  const std::vector<std::string> told = RandomRun(engine, 7).Run(kSteps);
  EXPECT_GT(told.size(), 100u);  // the run meets often enough to tell something
  Engine again;
  EXPECT_EQ(RandomRun(again, 7).Run(kSteps), told);
}

}  // namespace
}  // namespace brevink
