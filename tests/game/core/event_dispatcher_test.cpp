#include "game/core/event_dispatcher.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/error.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Records what reaches it, in order, into a shared journal.
class Listener : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string name;
  Handle<EventDispatcher> dispatcher;
  bool unsubscribe_on_event = false;

  void OnEvent(EventMessage& msg) {
    journal->push_back(name + ":" + msg.EventType() + ":" + msg._string_value);
    if (unsubscribe_on_event) dispatcher->UnSubscribe(msg.EventType(), Handler());
  }
  void Tick() { journal->push_back(name + ":tick"); }
  EventDispatcher::Handler Handler() {
    return EventDispatcher::Handler::Bind(Handle<Listener>(this), &Listener::OnEvent);
  }
  EventDispatcher::Updater Updater() { return EventDispatcher::Updater::Bind(Handle<Listener>(this), &Listener::Tick); }
};

/// Posts in its frame hook, which runs after the dispatcher's.
class LatePoster : public Component {
 public:
  Handle<EventDispatcher> dispatcher;
  int to_post = 0;
  void Update() override {
    for (; to_post > 0; --to_post) dispatcher->Post(EventMessage::Get("late", std::any()));
  }
};

class EventDispatcherTest : public EngineFixture {
 protected:
  EventDispatcherTest() {
    auto object = engine.CreateObject("dispatcher");
    dispatcher = object->AddComponent<EventDispatcher>();
  }
  Handle<Listener> MakeListener(const std::string& name) {
    auto listener = engine.CreateObject(name)->AddComponent<Listener>();
    listener->journal = &journal;
    listener->name = name;
    listener->dispatcher = dispatcher;
    return listener;
  }

  Handle<EventDispatcher> dispatcher;
  std::vector<std::string> journal;
};

TEST_F(EventDispatcherTest, EachFrameRunsUpdatersThenActionsThenEvents) {
  auto a = MakeListener("a");
  dispatcher->Subscribe("hit", a->Handler());
  dispatcher->EnqueueUpdate(a->Updater());
  dispatcher->EnqueueUpdate(a->Updater());  // one updater, once per frame
  dispatcher->StartAsyncListener();
  dispatcher->Post(EventMessage::Get("hit", "first", 1, std::any()));
  dispatcher->Post([this] { journal.push_back("action"); });

  StepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:tick", "action", "a:hit:first"}));
  StepFrames(1);
  EXPECT_EQ(journal.size(), 4u);

  dispatcher->DequeueUpdate(a->Updater());  // an equal delegate removes it
  StepFrames(1);
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(EventDispatcherTest, NothingRunsUntilStartedAndQueuedWorkWaitsOutAStop) {
  auto a = MakeListener("a");
  dispatcher->Subscribe("hit", a->Handler());
  dispatcher->Post(EventMessage::Get("hit", std::any()));
  StepFrames(2);
  EXPECT_TRUE(journal.empty());

  dispatcher->StartAsyncListener();
  dispatcher->StopAsyncListener();
  StepFrames(2);
  EXPECT_TRUE(journal.empty());

  dispatcher->StartRoutine(dispatcher->Initialize());
  EXPECT_TRUE(dispatcher->IsRunning());
  StepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:hit:"}));
}

TEST_F(EventDispatcherTest, TheListeningRoutinePublishesOneLatePostPerFrame) {
  auto a = MakeListener("a");
  dispatcher->Subscribe("late", a->Handler());
  auto poster = engine.CreateObject("poster")->AddComponent<LatePoster>();
  poster->dispatcher = dispatcher;
  dispatcher->StartAsyncListener();
  StepFrames(1);

  poster->to_post = 2;
  StepFrames(1);  // posted after the dispatcher's hook: the routine takes one
  EXPECT_EQ(journal.size(), 1u);
  StepFrames(1);  // the hook drains the rest
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(EventDispatcherTest, SubscribingTwiceKeepsOneAndUnsubscribingByEqualityRemovesIt) {
  auto a = MakeListener("a");
  dispatcher->Subscribe("hit", a->Handler());
  dispatcher->Subscribe("hit", a->Handler());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "event handler for event type hit is already registered."));
  log.Clear();

  dispatcher->PostSync(EventMessage::Get("hit", std::any()));
  EXPECT_EQ(journal.size(), 1u);

  dispatcher->UnSubscribe("hit", a->Handler());
  dispatcher->UnSubscribe("nobody", a->Handler());  // ignored
  dispatcher->PostSync(EventMessage::Get("hit", std::any()));
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(log.Count(eLogLevel::Warning), 0);  // an emptied list stays registered
}

TEST_F(EventDispatcherTest, AHandlerThatUnsubscribesDuringAPublishSkipsNoOther) {
  auto a = MakeListener("a");
  auto b = MakeListener("b");
  auto c = MakeListener("c");
  a->unsubscribe_on_event = true;
  dispatcher->Subscribe("hit", a->Handler());
  dispatcher->Subscribe("hit", b->Handler());
  dispatcher->Subscribe("hit", c->Handler());

  dispatcher->PostSync(EventMessage::Get("hit", std::any()));
  EXPECT_EQ(journal, (std::vector<std::string>{"a:hit:", "b:hit:", "c:hit:"}));
  dispatcher->PostSync(EventMessage::Get("hit", std::any()));
  EXPECT_EQ(journal.size(), 5u);
}

TEST_F(EventDispatcherTest, PublishingReturnsTheMessageToThePoolWhichKeepsItsType) {
  auto& pool = EventMessage::GetPool();
  auto msg = EventMessage::Get("nobody", "text", 7, std::string("sender"));
  msg->Set("gold", std::int32_t{5});
  dispatcher->PostSync(msg);
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "no event handler for event type: nobody."));
  log.Clear();
  EXPECT_EQ(pool.CountInactive(), 1);

  auto again = EventMessage::Get();
  EXPECT_EQ(again, msg);
  EXPECT_EQ(again->EventType(), "nobody");
  EXPECT_EQ(again->_int_value, 0);
  EXPECT_TRUE(again->_string_value.empty());
  EXPECT_FALSE(again->_sender.has_value());
  EXPECT_EQ(again->Count(), 0u);
  EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(EventDispatcherTest, NullMessagesAndTypesRaiseAndAreNotReleased) {
  EXPECT_THROW(dispatcher->PostSync(nullptr), NullReferenceError);
  auto msg = EventMessage::Get("", std::any());
  EXPECT_THROW(dispatcher->PostSync(msg), NullReferenceError);
  EXPECT_EQ(EventMessage::GetPool().CountInactive(), 0);
}

TEST_F(EventDispatcherTest, PayloadReadsAreTypeExact) {
  auto msg = EventMessage::Get("hit", std::any());
  msg->Set("count", std::int32_t{3});
  msg->Set("name", std::string("sword"));
  msg->Set("none", std::any());

  EXPECT_FALSE(msg->Check("missing"));
  ASSERT_TRUE(msg->Check("count"));
  EXPECT_EQ(msg->AsInt(), 3);
  EXPECT_THROW(msg->AsLong(), ArgumentError);
  EXPECT_THROW(msg->AsString(), ArgumentError);
  EXPECT_FALSE(msg->Check("missing"));
  EXPECT_EQ(msg->AsInt(), 3);  // a failed check leaves the current value

  ASSERT_TRUE(msg->Check("name"));
  EXPECT_EQ(msg->AsString(), "sword");
  ASSERT_TRUE(msg->Check("none"));
  EXPECT_EQ(msg->AsString(), std::nullopt);
  EXPECT_THROW(msg->AsBool(), NullReferenceError);
  msg->Release();
}

}  // namespace
}  // namespace brevink
