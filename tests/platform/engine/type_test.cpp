/*
 * Checks how described members are reached by name: methods called with a message's arguments and
 * fields set from JSON. Switchboard has one method for each kind of argument and notes its calls
 * in a list, which the tests compare. The helpers Call and Load go straight to the type's
 * description, without templates or SendMessage in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/error.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// A plain base that is not the first: pointers to its members need the object's address adjusted.
struct Tally {
  int _count = 0;
  void Add(int amount) { _count += amount; }
};

class Switchboard : public Component, public Tally {
 public:
  std::vector<std::string> heard;
  std::function<void()> _on_ring;  // set at run time

  void Ring() { heard.push_back("ring"); }
  void Say(const std::string& text) { heard.push_back("say " + text); }
  void Turn(float degrees) { heard.push_back("turn " + std::to_string(static_cast<int>(degrees))); }
  void From(Handle<GameObject> sender) { heard.push_back("from " + sender->Name()); }
  // Two parameters are more than a message can carry. It is described all the same, to show that
  // the refusal comes at the call.
  void Patch(int line, int to) { heard.push_back("patch " + std::to_string(line) + std::to_string(to)); }
  std::size_t Heard() const { return heard.size(); }

  static void Describe(Type<Switchboard>& type) {
    // The plain expression has the type int Tally::*, because the member belongs to the base. The
    // cast makes it a pointer to a member of Switchboard, as the description expects; Add below
    // needs the same.
    type.Field("_count", static_cast<int Switchboard::*>(&Switchboard::_count))
        .Field("_on_ring", &Switchboard::_on_ring)
        .Method("Add", static_cast<void (Switchboard::*)(int)>(&Switchboard::Add))
        .Method("Ring", &Switchboard::Ring)
        .Method("Say", &Switchboard::Say)
        .Method("Turn", &Switchboard::Turn)
        .Method("From", &Switchboard::From)
        .Method("Patch", &Switchboard::Patch)
        .Method("Heard", &Switchboard::Heard);
  }
};
BREVINK_TYPE(Switchboard)

MethodArguments Text(std::string_view text) { return {.text = text, .sender = {}, .number = 0}; }
MethodArguments Number(double number) { return {.text = {}, .sender = {}, .number = number}; }
MethodArguments Sender(Handle<GameObject> sender) { return {.text = {}, .sender = sender, .number = 0}; }

class TypeTest : public EngineFixture {
 protected:
  void Call(std::string_view method, const MethodArguments& arguments = {}) {
    // Found by name at run time. A failed ASSERT leaves only this helper, not the test that called
    // it.
    const MethodInfo* info = TypeOf<Switchboard>().FindMethod(method);
    ASSERT_TRUE(info) << method;
    info->call(board.Get(), arguments);
  }
  void Load(std::string_view json) {
    LoadContext context;
    TypeOf<Switchboard>().LoadFields(board.Get(), ParseJson(std::string(json)).value->as_object(), context);
  }

  // The engine belongs to the base class, so it exists before these two are made.
  Handle<GameObject> caller = engine.CreateObject("caller");
  Handle<Switchboard> board = engine.CreateObject("board")->AddComponent<Switchboard>();
};

TEST_F(TypeTest, MessagesPassNothingTheirTextTheirNumberOrTheSender) {
  Call("Ring");
  Call("Say", Text("hello"));
  // The number arrives as a float, and Turn itself cuts 90.5 to 90.
  Call("Turn", Number(90.5));
  Call("From", Sender(caller));
  Call("Heard");  // a result is dropped
  EXPECT_EQ(board->heard, (std::vector<std::string>{"ring", "say hello", "turn 90", "from caller"}));
}

TEST_F(TypeTest, WhatAMessageCannotPassOrLoadingCannotSetIsRefusedByName) {
  try {
    Call("Patch");
    ADD_FAILURE() << "no error";
  } catch (const ArgumentError& error) {
    EXPECT_EQ(std::string(error.what()), "the method Patch cannot be called by a message");
  }
  // The refusal came before the method could run.
  EXPECT_TRUE(board->heard.empty());
  try {
    // The field is described, so the error is about its kind, not an unknown name.
    Load(R"({"_on_ring": 1})");
    ADD_FAILURE() << "no error";
  } catch (const ParseError& error) {
    EXPECT_NE(std::string(error.what()).find("set at run time"), std::string::npos) << error.what();
  }
}

TEST_F(TypeTest, MembersOfALaterBaseReachThatBase) {
  // Tally is the second base and lies at an offset within the object. A wrong address would read
  // or write some other member; the right one gives 5 + 3 = 8.
  Load(R"({"_count": 5})");
  Call("Add", Number(3));
  EXPECT_EQ(board->_count, 8);

  auto copy = engine.Instantiate(board->Object());
  EXPECT_EQ(copy->GetComponent<Switchboard>()->_count, 8);
}

}  // namespace
}  // namespace brevink
