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
constexpr int32_t kBeatenState = 3;  // a map asset's state "disabled"

/// The enemies whose state the server keeps, by the id that their kill names: the village's bandits and
/// the cave's wolves (groups of the village and the dungeon), and the wolf king that roams the sea. The
/// other roaming wolves come back by themselves.
bool IsRecordedEnemy(int64_t id) { return id == 40001 || id == 40101 || id == 8002; }

std::string BeatenEntry(int32_t id) { return std::to_string(id) + "^" + std::to_string(kBeatenState); }

std::string FormationRecord(const BattleState& battle) {
  return std::to_string(kFormationId) + "^" + std::to_string(kFormationLevel) + "^" + battle.formation_units;
}

/// The heroes (the main hero and Lin Pojun), their loadouts (basic technique, ultimate) and the formation.
void LoginActions(RuleCall& call, boost::json::array& actions) {
  actions.push_back(Action(101, "1000_1_Li,1_1_林破军"));
  actions.push_back(Action(116, "1000_1_1^3001^5001^,1_1_1^3002^5002^"));
  actions.push_back(Action(501, FormationRecord(call.player.battle)));
  std::string beaten;
  for (int32_t id : call.player.battle.beaten) {
    if (!beaten.empty()) beaten += "|";
    beaten += BeatenEntry(id);
  }
  if (!beaten.empty()) actions.push_back(Action(301, beaten));
}

/// A kill ({"id": enemy, "lv": level}): the reward; an enemy whose state the server keeps is beaten for
/// good, and the reply says so.
std::string Kill(RuleCall& call) {
  call.player.lingshi += kKillGain;
  boost::json::array actions;
  const int64_t id = BodyInt(call.request, "id");
  if (IsRecordedEnemy(id)) {
    call.player.battle.beaten.insert(static_cast<int32_t>(id));
    actions.push_back(Action(302, BeatenEntry(static_cast<int32_t>(id))));
  }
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
