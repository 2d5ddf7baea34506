/*
 * Checks three ways of sharing objects: scene components that are looked up and then cached per
 * type, plain objects made on first access and owned by the engine, and a pool that hands released
 * objects out again. The first two kinds live no longer than their scene object or engine, so the
 * tests destroy objects and nest engines to see what is left.
 */
#include "game/core/singleton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/object_pool.hpp"
#include "platform/base/error.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class Manager : public Singleton<Manager> {};
class DerivedManager : public Manager {};

class SingletonTest : public EngineFixture {};

TEST_F(SingletonTest, InstanceIsLookedUpNotMadeAndLogsWhileMissing) {
  EXPECT_FALSE(Manager::Instance());
  EXPECT_FALSE(Manager::Instance());
  // Each miss logs again, so two failed lookups give two errors.
  EXPECT_EQ(log.Count(eLogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "An instance of Manager is needed in the scene, but there is none."));
  log.Clear();

  auto object = engine.CreateObject("managers");
  auto manager = object->AddComponent<DerivedManager>();
  // A component of a derived class satisfies the lookup for its base.
  EXPECT_EQ(Manager::Instance(), manager);

  // Destroyed: the next access looks again.
  DestroyImmediate(*object);
  auto again = engine.CreateObject("managers")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), again);
}

struct Counter {
  int value = 0;
};

TEST_F(SingletonTest, ClassSingletonIsMadeOnceAndDiesWithTheEngine) {
  ClassSingleton<Counter>::Instance().value = 4;
  EXPECT_EQ(ClassSingleton<Counter>::Instance().value, 4);
  {
    Engine other;
    // The inner engine has a counter of its own, so the 4 stored under the outer engine is not
    // seen.
    EXPECT_EQ(ClassSingleton<Counter>::Instance().value, 0);
  }
}

std::vector<std::string>& Goings() {
  static std::vector<std::string> goings;
  return goings;
}
template <int N>
struct Noted {
  Noted() {
    if (N == 2) ClassSingleton<Noted<3>>::Instance();  // made while this one is made: it goes after this one
  }
  ~Noted() { Goings().push_back(std::to_string(N)); }
};

TEST_F(SingletonTest, ClassSingletonsGoInTheReverseOrderOfMaking) {
  // The list is static and keeps entries between runs, so it is emptied first.
  Goings().clear();
  {
    Engine other;
    ClassSingleton<Noted<1>>::Instance();
    ClassSingleton<Noted<2>>::Instance();
    ClassSingleton<Noted<4>>::Instance();
    ClassSingleton<Noted<1>>::Instance();
  }
  // Construction finishes in the order 1, 3, 2, 4, and the second access to 1 makes nothing and
  // does not move it.
  EXPECT_EQ(Goings(), (std::vector<std::string>{"4", "2", "3", "1"}));
}

class Other : public Singleton<Other> {};

TEST_F(SingletonTest, EachTypeHasACacheOfItsOwn) {
  SingleInstances& instances = engine.Service<SingleInstances>();
  auto object = engine.CreateObject("managers");
  Handle<DerivedManager> manager = object->AddComponent<DerivedManager>();
  Handle<Other> other = object->AddComponent<Other>();
  EXPECT_FALSE(instances.Cached<Manager>());
  instances.Cache<Manager>(manager);
  EXPECT_EQ(instances.Cached<Manager>(), manager);
  // The entry is filed under the type asked for, Manager, and not under the class of the
  // component.
  EXPECT_FALSE(instances.Cached<DerivedManager>());
  // CachedInstance only reads the cache; Instance searches and fills it.
  EXPECT_FALSE(Other::CachedInstance());
  EXPECT_EQ(Other::Instance(), other);
  EXPECT_EQ(Other::CachedInstance(), other);
  EXPECT_EQ(instances.Cached<Manager>(), manager);
  DestroyImmediate(*object);
  EXPECT_FALSE(instances.Cached<Manager>());
  EXPECT_FALSE(Other::CachedInstance());
}

TEST_F(SingletonTest, PoolReusesTheLastReleasedAndRefusesADoubleRelease) {
  int resets = 0;
  ObjectPool<int> pool([] { return std::make_shared<int>(7); },
                       [&](int& value) {
                         value = 0;
                         ++resets;
                       });
  auto first = pool.Get();
  auto second = pool.Get();
  pool.Release(first);
  pool.Release(second);
  pool.Release(first);  // deeper in the stack: refused too
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Trying to destroy object that is already released to pool."));
  log.Clear();
  // Three releases but two resets: the refused one does not touch the value again.
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(pool.Get(), second);
  EXPECT_EQ(pool.Get(), first);
  // Both released objects are out by now, so this Get makes a third, which the total below counts.
  EXPECT_FALSE(pool.Get() == first);
  EXPECT_EQ(pool.CountAll(), 3);
  EXPECT_EQ(pool.CountActive(), 3);
  EXPECT_EQ(pool.CountInactive(), 0);

  EXPECT_THROW(pool.Release(nullptr), NullReferenceError);  // nothing to reset, nothing kept
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(pool.CountInactive(), 0);
}

}  // namespace
}  // namespace brevink
