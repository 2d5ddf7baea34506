#include "map_rules.hpp"

#include "player_state.hpp"
#include "reply_kit.hpp"
#include "rules.hpp"

namespace brevink::sample {

namespace {

constexpr int64_t kChestGain = 50;

/// The states of the map's assets.
void LoginActions(RuleCall&, boost::json::array& actions) { actions.push_back(Action(301, "")); }

/// Opening chests: each one used, and its reward.
std::string OpenChests(RuleCall& call) {
  boost::json::array actions;
  for (const std::string& entry : Split(BodyText(call.request, "bl"), ',')) {
    const std::vector<std::string> fields = Split(entry, '^');
    const std::string id = fields.empty() ? entry : fields[0];
    if (ToInt(id) <= 0) return Refusal(kNoRuleCode, call.w, "not a chest: " + entry);
    actions.push_back(Action(302, id + "^3"));
  }
  call.player.lingshi += kChestGain;
  actions.push_back(Currency(call.player.lingshi, kChestGain));
  return Actions(call.w, call.hours, std::move(actions));
}

std::string Nothing(RuleCall& call) { return Empty(call.w, call.hours); }

}  // namespace

void AddMapRules(RuleBook& book) {
  book.login.emplace_back(LoginActions);
  book.Add(23, Nothing);  // entering a village
  book.Add(3001, OpenChests);
}

}  // namespace brevink::sample
