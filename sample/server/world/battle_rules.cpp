#include "battle_rules.hpp"

#include "player_state.hpp"
#include "reply_kit.hpp"
#include "rules.hpp"

namespace brevink::sample {

namespace {

constexpr int64_t kKillGain = 20;

/// The main hero, its loadout and the formation.
void LoginActions(RuleCall&, boost::json::array& actions) {
  actions.push_back(Action(101, "1000_1_Li"));
  actions.push_back(Action(116, "1000_1_1^3001^5001^"));
  actions.push_back(Action(501, "1^1^1000|0|0"));
}

/// A kill: the reward.
std::string Kill(RuleCall& call) {
  call.player.lingshi += kKillGain;
  boost::json::array actions;
  actions.push_back(Currency(call.player.lingshi, kKillGain));
  return Actions(call.w, call.hours, std::move(actions));
}

}  // namespace

void AddBattleRules(RuleBook& book) {
  book.login.emplace_back(LoginActions);
  book.Add(3002, Kill);
}

}  // namespace brevink::sample
