#include "quest_rules.hpp"

#include "player_state.hpp"
#include "reply_kit.hpp"
#include "rules.hpp"

namespace brevink::sample {

namespace {

/// The quests held: the first one of the quest line.
void LoginActions(RuleCall&, boost::json::array& actions) { actions.push_back(Action(401, "1001_1_0_0^1")); }

/// Taking a quest: it becomes active.
std::string TakeQuest(RuleCall& call) {
  boost::json::array actions;
  actions.push_back(Action(402, BodyText(call.request, "v") + "_1_1_0^1"));
  return Actions(call.w, call.hours, std::move(actions));
}

std::string Nothing(RuleCall& call) { return Empty(call.w, call.hours); }

}  // namespace

void AddQuestRules(RuleBook& book) {
  book.login.emplace_back(LoginActions);
  book.Add(2002, TakeQuest);
  book.Add(1110, Nothing);  // the client's own progress report
}

}  // namespace brevink::sample
