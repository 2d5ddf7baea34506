// Receivers of animation events that need no answer: models whose animations fire "preAction",
// "ActionStart" or "ActionDone" carry one, so that the events find a receiver and nothing happens.
#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class RecvAnimEvent : public Component {
 public:
  void PreAction(const std::string& /*action_name*/) {}

  static void Describe(Type<RecvAnimEvent>& type);
};

class ActionEventRecv : public Component {
 public:
  void ActionStart(const std::string& /*act_name*/) {}
  void PreAction(const std::string& /*act_name*/) {}
  void ActionDone(const std::string& /*act_name*/) {}

  static void Describe(Type<ActionEventRecv>& type);
};

}  // namespace brevink
