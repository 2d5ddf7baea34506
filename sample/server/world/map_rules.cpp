#include "map_rules.hpp"

#include "player_state.hpp"
#include "reply_kit.hpp"
#include "rules.hpp"

namespace brevink::sample {

namespace {

constexpr int32_t kNormal = 0;
constexpr int32_t kUsedUp = 3;
constexpr int32_t kOpened = 5;
constexpr int64_t kChestGain = 50;
constexpr int64_t kPlantGain = 30;
constexpr int64_t kAreaGain = 20;

bool IsTransport(int32_t id) { return id >= 4500 && id <= 5000; }
// A chest in a village, or one that a battle leaves behind and the account keeps the state of.
bool IsChest(int32_t id) { return (id >= 5001 && id <= 6000) || (id >= 79001 && id <= 80000); }
bool IsPlant(int32_t id) { return id >= 60001 && id <= 79000; }

std::string StateEntry(int32_t id, int32_t state) { return std::to_string(id) + "^" + std::to_string(state); }

/// The states of the map's assets: "id^state|...".
void LoginActions(RuleCall& call, boost::json::array& actions) {
  std::string states;
  for (const auto& [id, state] : call.player.map.assets) {
    if (!states.empty()) states += "|";
    states += StateEntry(id, state);
  }
  actions.push_back(Action(301, states));
}

/// Claiming map assets ("id" or "id^count", joined by ","): a chest or a plant is used up and pays, a
/// transport point opens. What is already taken, or unknown, refuses the whole request.
std::string ClaimAssets(RuleCall& call) {
  std::map<int32_t, int32_t>& assets = call.player.map.assets;
  boost::json::array actions;
  int64_t gain = 0;
  for (const std::string& entry : Split(BodyText(call.request, "bl"), ',')) {
    const std::vector<std::string> fields = Split(entry, '^');
    const int32_t id = ToInt(fields.empty() ? entry : fields[0]);
    auto found = assets.find(id);
    if (found == assets.end()) return Refusal(kNoRuleCode, call.w, "no map asset " + entry);
    if (IsTransport(id)) {
      found->second = kOpened;
    } else if ((IsChest(id) || IsPlant(id)) && found->second == kNormal) {
      found->second = kUsedUp;
      gain += IsChest(id) ? kChestGain : kPlantGain;
    } else {
      return Refusal(kNoRuleCode, call.w, "map asset " + entry + " cannot be taken now");
    }
    actions.push_back(Action(302, StateEntry(id, found->second)));
  }
  if (actions.empty()) return Refusal(kNoRuleCode, call.w, "no map asset named");
  if (gain > 0) {
    call.player.lingshi += gain;
    actions.push_back(Currency(call.player.lingshi, gain));
  }
  return Actions(call.w, call.hours, std::move(actions));
}

/// The position record: the map asset that the party entered.
std::string SavePosition(RuleCall& call) {
  call.player.map.position = static_cast<int32_t>(BodyInt(call.request, "id"));
  return Empty(call.w, call.hours);
}

/// An area's profit: a few spirit stones.
std::string TakeAreaProfit(RuleCall& call) {
  call.player.lingshi += kAreaGain;
  boost::json::array actions;
  actions.push_back(Currency(call.player.lingshi, kAreaGain));
  return Actions(call.w, call.hours, std::move(actions));
}

std::string Nothing(RuleCall& call) { return Empty(call.w, call.hours); }

}  // namespace

void AddMapRules(RuleBook& book) {
  book.login.emplace_back(LoginActions);
  book.Add(23, SavePosition);
  book.Add(3001, ClaimAssets);
  book.Add(5506, TakeAreaProfit);
  book.Add(6006, Nothing);  // a sect building's product: the sample has no sect buildings
}

}  // namespace brevink::sample
