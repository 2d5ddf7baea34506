/*
 * Checks when two delegates count as equal and what a call does once the target is destroyed. The
 * listeners are components on engine objects, and their two handlers move the same sum in opposite
 * directions.
 */
#include "platform/base/delegate.hpp"

#include <gtest/gtest.h>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class Listener : public Component {
 public:
  void OnA(int value) { sum += value; }
  void OnB(int value) { sum -= value; }
  int sum = 0;
};

class DelegateTest : public EngineFixture {};

TEST_F(DelegateTest, EqualWhenTheyCallTheSameMethodOnTheSameTarget) {
  auto first = engine.CreateObject("first")->AddComponent<Listener>();
  auto second = engine.CreateObject("second")->AddComponent<Listener>();
  using Handler = Delegate<void(int)>;
  EXPECT_EQ(Handler::Bind(first, &Listener::OnA), Handler::Bind(first, &Listener::OnA));
  EXPECT_FALSE(Handler::Bind(first, &Listener::OnA) == Handler::Bind(first, &Listener::OnB));
  EXPECT_FALSE(Handler::Bind(first, &Listener::OnA) == Handler::Bind(second, &Listener::OnA));
  int key = 0;
  // Two lambda expressions never share a type, so equality here rests on the common key address.
  // Without a key, even identical bodies compare unequal.
  EXPECT_EQ(Handler::Keyed([](int) {}, &key), Handler::Keyed([](int) {}, &key));
  EXPECT_FALSE(Handler::Keyed([](int) {}) == Handler::Keyed([](int) {}));
}

TEST_F(DelegateTest, ACallToADestroyedTargetDoesNothing) {
  auto listener = engine.CreateObject("l")->AddComponent<Listener>();
  auto handler = Delegate<void(int)>::Bind(listener, &Listener::OnA);
  handler(3);
  EXPECT_EQ(listener->sum, 3);
  // The component goes with its object while the handler is still held, so the sum has to be read
  // before this point.
  DestroyImmediate(listener->Object());
  handler(4);  // no crash, no call
}

}  // namespace
}  // namespace brevink
