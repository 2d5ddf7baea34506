#include "battle_rules.hpp"

#include "player_state.hpp"
#include "reply_kit.hpp"
#include "rules.hpp"

namespace brevink::sample {

namespace {

constexpr int64_t kKillGain = 20;
constexpr int kFormationId = 1;
constexpr int kFormationLevel = 1;
constexpr size_t kFormationSlots = 3;

std::string FormationRecord(const BattleState& battle) {
  return std::to_string(kFormationId) + "^" + std::to_string(kFormationLevel) + "^" + battle.formation_units;
}

/// The heroes (the main hero and Lin Pojun), their loadouts (basic technique, ultimate) and the formation.
void LoginActions(RuleCall& call, boost::json::array& actions) {
  actions.push_back(Action(101, "1000_1_Li,1_1_林破军"));
  actions.push_back(Action(116, "1000_1_1^3001^5001^,1_1_1^3002^5002^"));
  actions.push_back(Action(501, FormationRecord(call.player.battle)));
}

/// A kill: the reward.
std::string Kill(RuleCall& call) {
  call.player.lingshi += kKillGain;
  boost::json::array actions;
  actions.push_back(Currency(call.player.lingshi, kKillGain));
  return Actions(call.w, call.hours, std::move(actions));
}

/// A new arrangement of the formation ({"id": formation, "l": "unit|unit|unit"}): kept and sent back.
std::string ArrangeFormation(RuleCall& call) {
  if (BodyInt(call.request, "id") != kFormationId) return Refusal(kNoRuleCode, call.w, "no such formation");
  const std::string units = BodyText(call.request, "l");
  const std::vector<std::string> slots = Split(units, '|');
  if (slots.size() != kFormationSlots) return Refusal(kNoRuleCode, call.w, "a formation has three slots");
  for (const std::string& slot : slots) {
    if (ToInt(slot) < 0) return Refusal(kNoRuleCode, call.w, "not a unit: " + slot);
  }
  call.player.battle.formation_units = units;
  boost::json::array actions;
  actions.push_back(Action(502, FormationRecord(call.player.battle)));
  return Actions(call.w, call.hours, std::move(actions));
}

}  // namespace

void AddBattleRules(RuleBook& book) {
  book.login.emplace_back(LoginActions);
  book.Add(3002, Kill);
  book.Add(4002, ArrangeFormation);
}

}  // namespace brevink::sample
