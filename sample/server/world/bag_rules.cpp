/*
 * Answers requests about an account's bags and stamina, and contributes their state to the login
 * reply. The handlers read the request through the body helpers, change the player state that the
 * rule call refers to where needed, and return a finished reply string. The login step instead
 * appends its actions to the array it is handed.
 */
#include "bag_rules.hpp"

#include "player_state.hpp"
#include "reply_kit.hpp"
#include "rules.hpp"

namespace brevink::sample {

namespace {

constexpr int64_t kSellGain = 10;

/// The account, the bags and the stamina of a new session.
void LoginActions(RuleCall& call, boost::json::array& actions) {
  const PlayerState& player = call.player;
  const int64_t now = UnixNow();
  actions.push_back(Action(1, "7_1^" + player.account + "_0_1000_1_" + std::to_string(player.registered) + "_" +
                                  std::to_string(now) + "_1^" + std::to_string(player.lingshi) + "|4^100"));
  actions.push_back(Action(201, "101^1^1^1"));
  for (const auto& [pos, mat] : player.bag.mats) {
    actions.push_back(Action(204, std::to_string(mat.first) + "^1^1^" + std::to_string(mat.second)));
  }
  actions.push_back(Action(341, "100,0," + std::to_string(now + 300) + ",0"));
}

/// Selling from a bag: "pos,pos" from the equipment bag, "pos^count,..." from the others.
std::string Sell(RuleCall& call) {
  PlayerState& player = call.player;
  const int64_t bag = BodyInt(call.request, "t");
  const std::vector<std::string> entries = Split(BodyText(call.request, "bl"), ',');
  boost::json::array actions;
  int64_t sold = 0;
  if (bag == 0) {
    // Each listed position counts as one piece, so "3,7" sells 2 and pays 20.
    actions.push_back(Action(203, BodyText(call.request, "bl")));
    sold = static_cast<int64_t>(entries.size());
  } else {
    for (const std::string& entry : entries) {
      const std::vector<std::string> fields = Split(entry, '^');
      const int pos = fields.empty() ? -1 : ToInt(fields[0]);
      // A missing count becomes -1, as does an unreadable number; the test below then refuses the
      // entry, since a count must be above 0.
      const int count = fields.size() > 1 ? ToInt(fields[1]) : -1;
      auto found = player.bag.mats.find(pos);
      if (found == player.bag.mats.end() || count <= 0 || count > found->second.second) {
        return Refusal(kNoRuleCode, call.w, "nothing to sell at " + entry);
      }
      found->second.second -= count;
      sold += count;
      // With 5 of item 19 at position 0, "0^2" leaves 3 and sends "0#19^1^1^3". A further "0^3"
      // empties the position, which is erased so that the next login does not list a zero count.
      if (found->second.second == 0) {
        actions.push_back(Action(206, std::to_string(pos)));
        player.bag.mats.erase(found);
      } else {
        actions.push_back(Action(205, std::to_string(pos) + "#" + std::to_string(found->second.first) + "^1^1^" +
                                          std::to_string(found->second.second)));
      }
    }
  }
  // Reached with nothing sold when the list is empty or missing, since Split then yields no
  // entries.
  if (sold == 0) return Refusal(kNoRuleCode, call.w, "nothing to sell");
  player.lingshi += sold * kSellGain;
  actions.push_back(Currency(player.lingshi, sold * kSellGain));
  return Actions(call.w, call.hours, std::move(actions));
}

/// Stamina: full again in five minutes.
std::string RefreshStamina(RuleCall& call) {
  boost::json::array actions;
  actions.push_back(Action(341, "100,0," + std::to_string(UnixNow() + 300) + ",0"));
  return Actions(call.w, call.hours, std::move(actions));
}

}  // namespace

void AddBagRules(RuleBook& book) {
  book.login.emplace_back(LoginActions);
  book.Add(1102, Sell);
  book.Add(1104, Sell);
  book.Add(22, RefreshStamina);
}

}  // namespace brevink::sample
