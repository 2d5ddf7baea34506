/*
 * Checks what an observable integer promises its listeners: the current value at once when they
 * are added, and after that only real changes. A small component records the values that reach it,
 * so the tests compare whole histories instead of single calls. The last test covers the label
 * that displays such a value.
 */
#include "game/ui/observable_int_value.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/observer_label.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class Watcher : public Component {
 public:
  void OnValue(int32_t value) { seen.push_back(value); }
  std::vector<int32_t> seen;
};

class ObservableIntValueTest : public EngineFixture {
 protected:
  // Makes a new Listener on each call. Two of them count as the same when target and method match,
  // so a test can add twice or remove without keeping the first one.
  ObservableIntValue::Listener ListenerOf(const Handle<Watcher>& watcher) {
    return ObservableIntValue::Listener::Bind(watcher, &Watcher::OnValue);
  }
  Handle<Watcher> watcher = engine.CreateObject("watcher")->AddComponent<Watcher>();
  ObservableIntValue value;
};

TEST_F(ObservableIntValueTest, ListenerHearsTheCurrentValueThenOnlyChanges) {
  value.SetValue(5);
  value.AddListener(ListenerOf(watcher));
  value.SetValue(5);
  value.SetValue(7);
  EXPECT_EQ(watcher->seen, (std::vector<int32_t>{5, 7}));
  EXPECT_EQ(value.Value(), 7);
}

TEST_F(ObservableIntValueTest, ListenerAddedTwiceIsCalledOnceAndRemovedByTargetAndMethod) {
  value.AddListener(ListenerOf(watcher));
  value.AddListener(ListenerOf(watcher));
  EXPECT_EQ(value.ListenerCount(), 1);
  value.SetValue(3);
  // The 0 is the starting value, heard on the first add. The second add neither lists the watcher
  // again nor calls it.
  EXPECT_EQ(watcher->seen, (std::vector<int32_t>{0, 3}));
  value.RemoveListener(ListenerOf(watcher));
  value.SetValue(4);
  EXPECT_EQ(watcher->seen, (std::vector<int32_t>{0, 3}));

  value.AddListener(nullptr);  // listed once, never called
  value.AddListener(nullptr);
  // The watcher has been removed by now, so this 1 is the null listener alone.
  EXPECT_EQ(value.ListenerCount(), 1);
  value.SetValue(5);
}

TEST_F(ObservableIntValueTest, DestroyedListenerIsSkippedAndAFailingOneReachesTheSetter) {
  value.AddListener(ListenerOf(watcher));
  DestroyImmediate(watcher->Object());
  int calls = 0;
  value.AddListener(ObservableIntValue::Listener::Keyed([&](int32_t v) {
    ++calls;
    if (v == 9) throw ArgumentError("refused");
  }));
  EXPECT_THROW(value.SetValue(9), ArgumentError);
  // One call on being added, with 0, and one for the 9 that it refuses.
  EXPECT_EQ(calls, 2);
  // The new value is stored before the listeners run, so it stays even though SetValue threw.
  EXPECT_EQ(value.Value(), 9);
}

TEST_F(ObservableIntValueTest, LabelShowsTheCompactFormAndATargetOutsideTheListBindsNothing) {
  auto object = engine.CreateObject("label");
  auto label = object->AddComponent<Label>();
  label->SetText("template");
  auto observer = object->AddComponent<ObserverLabel>();
  observer->_target = static_cast<ObserverLabel::eBindTarget>(10);
  StepFrames(1);
  EXPECT_EQ(label->Text(), "template");
  // Called directly, as nothing is bound. A number as small as 123 has the same compact form as
  // its plain digits.
  observer->OnValueChanged(123);
  EXPECT_EQ(label->Text(), "123");
}

}  // namespace
}  // namespace brevink
