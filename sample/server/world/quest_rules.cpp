#include "quest_rules.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "player_state.hpp"
#include "reply_kit.hpp"
#include "rules.hpp"

namespace brevink::sample {

namespace {

// The quest line: meeting the chief (a story quest), the wolf hunt (a kill quest) and the wolf pelts (an item
// quest) that the hunt brings home.
constexpr int kMeetChiefQuest = 1001;
constexpr int kWolfHuntQuest = 1006;
constexpr int kWolfPeltQuest = 1005;
constexpr int kWolfHuntKills = 1;
// Reporting the hunt to the chief waits on this trigger: on when the hunt is done, off once the pelts are in.
constexpr int kReportTrigger = 7003;
constexpr int kTriggerOn = 0;
constexpr int kTriggerOff = 3;

// Server quest states.
constexpr int kInProgress = 1;
constexpr int kCompleted = 2;
constexpr int kNormalQuest = 1;
constexpr int kSubmitItemQuest = 2;

// The chief's gift: talismans of swift travel, which keep a bag position of their own.
constexpr int kTalismanItemType = 14;
constexpr int kSwiftTalisman = 1;
constexpr int kTalismanBagPos = 90;
constexpr int kTalismanGift = 2;
constexpr int64_t kTalismanSeconds = 5;

// Wolf pelts, the material the item quest asks for, which the wolf king leaves.
constexpr int kPeltType = 401;
constexpr int kPeltUniId = 3;
constexpr int kPeltBagPos = 91;
constexpr int kPeltsNeeded = 2;

// "Finished quests", counted by the server for every quest completed.
constexpr int kQuestsAchievement = 1;

// The chief's last gift: the soul lamp, whose kill-reward bar every ten kills fill once, and the goddess
// statue with the spring field it stands in.
constexpr int kSoulLamp = 6;
constexpr int kGoddessStatue = 1;
constexpr int kStatueArea = 1;
constexpr int kStatuePoint = 1;
constexpr int64_t kStatueAreaTurnSeconds = 600;
constexpr int kKillsPerReward = 10;
// The lamp's value at its first level: the rewards that may be claimed.
constexpr int kLampRewards = 2;
constexpr int64_t kKillRewardLingShi = 30;
// The map asset whose claim takes a kill reward.
constexpr std::string_view kKillRewardAsset = "10";

struct QuestReward {
  int quest;
  int lingshi;
};
// The first quest's reward is the chief's gift of talismans alone.
constexpr QuestReward kRewards[] = {{kWolfHuntQuest, 200}, {kWolfPeltQuest, 150}};

std::string QuestText(int id, const QuestRecord& quest) {
  std::string data =
      quest.type == kSubmitItemQuest
          ? std::to_string(kPeltType) + "^1^" + std::to_string(kPeltUniId) + "^" + std::to_string(kPeltsNeeded)
          : std::to_string(quest.progress) + "^" + std::to_string(quest.total);
  return std::to_string(id) + "_" + std::to_string(quest.type) + "_" + std::to_string(quest.state) + "_" + data;
}

std::string BagText(int pos, int type, int uni_id, int count) {
  return std::to_string(pos) + "#" + std::to_string(type) + "^1^" + std::to_string(uni_id) + "^" +
         std::to_string(count);
}

std::string TalismanBagText(int count) { return BagText(kTalismanBagPos, kTalismanItemType, kSwiftTalisman, count); }

std::string AchievementText(int id, int progress) {
  return std::to_string(id) + "^" + std::to_string(progress) + "^0^" + std::to_string(UnixNow());
}

/// The timed talismans still in force by the server's clock, as the talisman actions write them.
std::vector<std::string> FuLusInForce(QuestState& state) {
  const int64_t now = UnixNow();
  std::vector<std::string> texts;
  for (auto it = state.fulus.begin(); it != state.fulus.end();) {
    if (it->second <= now) {
      it = state.fulus.erase(it);
      continue;
    }
    texts.push_back(std::to_string(it->first) + "^" + std::to_string(it->second));
    ++it;
  }
  return texts;
}

std::string Joined(const std::vector<std::string>& texts, char separator) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : std::string(1, separator)) + text;
  return joined;
}

std::string ShenBaoTexts(const QuestState& state) {
  std::vector<std::string> texts;
  texts.reserve(state.shenbaos.size());
  for (const auto& [type, exp] : state.shenbaos) texts.push_back(std::to_string(type) + "^" + std::to_string(exp));
  return Joined(texts, '|');
}

std::string KillRewardText(const QuestState& state) {
  return std::to_string(state.kill_rewards) + "^" + std::to_string(state.kills);
}

/// The spring field as an area record: id, next turn, produce (none yet), its point at level 1, turns.
std::string StatueAreaText() {
  return std::to_string(kStatueArea) + "_" + std::to_string(UnixNow() + kStatueAreaTurnSeconds) + "__" +
         std::to_string(kStatuePoint) + "^1_0";
}

void LoginActions(RuleCall& call, boost::json::array& actions) {
  QuestState& state = call.player.quests;
  std::vector<std::string> quests;
  quests.reserve(state.quests.size());
  for (const auto& [id, quest] : state.quests) quests.push_back(QuestText(id, quest));
  actions.push_back(Action(401, Joined(quests, ',')));
  if (state.talismans > 0) actions.push_back(Action(205, TalismanBagText(state.talismans)));
  actions.push_back(Action(560, Joined(FuLusInForce(state), ',')));
  std::vector<std::string> achievements;
  achievements.reserve(state.achievements.size());
  for (const auto& [id, progress] : state.achievements) achievements.push_back(AchievementText(id, progress));
  actions.push_back(Action(350, Joined(achievements, ',')));
  actions.push_back(Action(25, ShenBaoTexts(state)));
  actions.push_back(Action(37, KillRewardText(state)));
  actions.push_back(Action(550, state.statue_area ? StatueAreaText() : std::string()));
}

/// Taking up a quest: it becomes active, with the progress that it asks for.
std::string TakeQuest(RuleCall& call) {
  const int id = ToInt(BodyText(call.request, "v"));
  QuestState& state = call.player.quests;
  QuestRecord quest;
  if (auto held = state.quests.find(id); held != state.quests.end()) quest = held->second;
  if (quest.state == kCompleted) return Refusal(kNoRuleCode, call.w, "quest already done: " + std::to_string(id));
  if (id == kWolfHuntQuest)
    quest = {kNormalQuest, kInProgress, 0, kWolfHuntKills};
  else if (id == kWolfPeltQuest)
    quest = {kSubmitItemQuest, kInProgress, 0, kPeltsNeeded};
  else if (id <= 0)
    return Refusal(kNoRuleCode, call.w, "no quest " + BodyText(call.request, "v"));
  else
    quest.state = kInProgress;
  state.quests[id] = quest;
  boost::json::array actions;
  actions.push_back(Action(402, QuestText(id, quest)));
  return Actions(call.w, call.hours, std::move(actions));
}

void SetTrigger(int id, int state, boost::json::array& actions) {
  actions.push_back(Action(302, std::to_string(id) + "^" + std::to_string(state)));
}

/// The rewards of a finished quest, and what finishing it sets going.
void QuestDone(RuleCall& call, int id, boost::json::array& actions) {
  QuestState& state = call.player.quests;
  for (const QuestReward& reward : kRewards) {
    if (reward.quest != id) continue;
    call.player.lingshi += reward.lingshi;
    actions.push_back(Currency(call.player.lingshi, reward.lingshi));
  }
  if (id == kMeetChiefQuest) {
    state.talismans += kTalismanGift;
    actions.push_back(Action(205, TalismanBagText(state.talismans)));
  }
  if (id == kWolfHuntQuest) {
    state.pelts += kPeltsNeeded;
    actions.push_back(Action(205, BagText(kPeltBagPos, kPeltType, kPeltUniId, state.pelts)));
    SetTrigger(kReportTrigger, kTriggerOn, actions);
  }
  if (id == kWolfPeltQuest) {
    SetTrigger(kReportTrigger, kTriggerOff, actions);
    state.shenbaos[kSoulLamp] = 0;
    state.shenbaos[kGoddessStatue] = 0;
    actions.push_back(Action(26, std::to_string(kSoulLamp) + "^0|" + std::to_string(kGoddessStatue) + "^0"));
    state.statue_area = true;
    actions.push_back(Action(554, std::to_string(kStatueArea) + "^" + std::to_string(kStatuePoint) + "^1"));
  }
  const int done = ++state.achievements[kQuestsAchievement];
  actions.push_back(Action(351, AchievementText(kQuestsAchievement, done)));
}

void Complete(RuleCall& call, int id, boost::json::array& actions) {
  QuestRecord& quest = call.player.quests.quests[id];
  quest.state = kCompleted;
  quest.progress = quest.total;
  actions.push_back(Action(402, QuestText(id, quest)));
  QuestDone(call, id, actions);
}

/// A submission: "id_1_P^T" reports progress, "id_2_P^T" (or "id_2" for an item quest) finishes the quest.
std::string SubmitQuest(RuleCall& call) {
  const std::vector<std::string> fields = Split(BodyText(call.request, "v"), '_');
  const int id = fields.empty() ? -1 : ToInt(fields[0]);
  QuestState& state = call.player.quests;
  auto held = state.quests.find(id);
  if (held == state.quests.end() || fields.size() < 2) {
    return Refusal(kNoRuleCode, call.w, "no quest to submit: " + BodyText(call.request, "v"));
  }
  QuestRecord& quest = held->second;
  if (quest.state == kCompleted) return Refusal(kNoRuleCode, call.w, "quest already done: " + fields[0]);
  const bool finish = fields[1] == "2";
  if (fields.size() > 2 && quest.type != kSubmitItemQuest) {
    const std::vector<std::string> progress = Split(fields[2], '^');
    if (!progress.empty() && ToInt(progress[0]) >= 0) quest.progress = std::min(ToInt(progress[0]), quest.total);
  }
  boost::json::array actions;
  if (!finish) {
    actions.push_back(Action(402, QuestText(id, quest)));
    return Actions(call.w, call.hours, std::move(actions));
  }
  if (quest.type == kSubmitItemQuest) {
    if (state.pelts < kPeltsNeeded) return Refusal(kNoRuleCode, call.w, "the pelts are not in the bag");
    state.pelts -= kPeltsNeeded;
    actions.push_back(state.pelts > 0 ? Action(205, BagText(kPeltBagPos, kPeltType, kPeltUniId, state.pelts))
                                      : Action(206, std::to_string(kPeltBagPos)));
  } else if (id == kWolfHuntQuest && quest.progress < quest.total) {
    return Refusal(kNoRuleCode, call.w, "quest not done yet: " + fields[0]);
  }
  Complete(call, id, actions);
  return Actions(call.w, call.hours, std::move(actions));
}

/// Using a talisman from the bag: it leaves the bag and is in force for a few seconds.
std::string UseItem(RuleCall& call) {
  QuestState& state = call.player.quests;
  if (BodyInt(call.request, "b") != kTalismanBagPos || state.talismans <= 0) {
    return Refusal(kNoRuleCode, call.w, "nothing to use at " + std::to_string(BodyInt(call.request, "b")));
  }
  --state.talismans;
  boost::json::array actions;
  actions.push_back(state.talismans > 0 ? Action(205, TalismanBagText(state.talismans))
                                        : Action(206, std::to_string(kTalismanBagPos)));
  const int64_t expiry = UnixNow() + kTalismanSeconds;
  state.fulus[kSwiftTalisman] = expiry;
  actions.push_back(Action(561, std::to_string(kSwiftTalisman) + "^" + std::to_string(expiry)));
  return Actions(call.w, call.hours, std::move(actions));
}

/// The talismans' state: those that ran out leave, those still in force keep their end.
std::string FuLuState(RuleCall& call) {
  QuestState& state = call.player.quests;
  const int64_t now = UnixNow();
  boost::json::array actions;
  std::vector<std::string> in_force;
  for (auto it = state.fulus.begin(); it != state.fulus.end();) {
    if (it->second <= now) {
      actions.push_back(Action(562, std::to_string(it->first)));
      it = state.fulus.erase(it);
    } else {
      in_force.push_back(std::to_string(it->first) + "^" + std::to_string(it->second));
      ++it;
    }
  }
  if (!in_force.empty()) actions.push_back(Action(561, Joined(in_force, ',')));
  return Actions(call.w, call.hours, std::move(actions));
}

/// An achievement's new value: kept when it is better than the one held.
std::string SubmitAchievement(RuleCall& call) {
  const int id = static_cast<int>(BodyInt(call.request, "c"));
  const int value = static_cast<int>(BodyInt(call.request, "v"));
  if (id <= 0) return Empty(call.w, call.hours);
  int& held = call.player.quests.achievements[id];
  if (value > held) held = value;
  boost::json::array actions;
  actions.push_back(Action(351, AchievementText(id, held)));
  return Actions(call.w, call.hours, std::move(actions));
}

/// A reply of another topic with this topic's action added; a refusal stays as it is.
std::string WithAction(const std::string& reply, boost::json::object action) {
  boost::json::value parsed = boost::json::parse(reply);
  boost::json::object& envelope = parsed.as_object();
  if (envelope.at("c").to_number<int64_t>() != 0) return reply;
  if (!envelope.contains("d")) envelope["d"] = boost::json::object{{"al", boost::json::array{}}};
  envelope["d"].as_object()["al"].as_array().push_back(std::move(action));
  return boost::json::serialize(parsed);
}

/// Every kill counts towards the kill-reward bar, which the soul lamp shows once it is held.
Rule CountingKills(Rule kill) {
  return [kill = std::move(kill)](RuleCall& call) {
    std::string reply = kill ? kill(call) : Empty(call.w, call.hours);
    QuestState& state = call.player.quests;
    ++state.kills;
    return WithAction(reply, Action(38, KillRewardText(state)));
  };
}

/// Taking map asset 10 claims a kill reward: ten kills for each reward, as many rewards as the lamp's value.
Rule ClaimingKillRewards(Rule claim) {
  return [claim = std::move(claim)](RuleCall& call) {
    if (BodyText(call.request, "bl") != kKillRewardAsset) return claim ? claim(call) : Empty(call.w, call.hours);
    QuestState& state = call.player.quests;
    if (!state.shenbaos.contains(kSoulLamp) || state.kill_rewards >= kLampRewards) {
      return Refusal(kNoRuleCode, call.w, "no kill reward left to claim");
    }
    if ((state.kill_rewards + 1) * kKillsPerReward > state.kills) {
      return Refusal(kNoRuleCode, call.w, "not enough kills for a reward");
    }
    ++state.kill_rewards;
    call.player.lingshi += kKillRewardLingShi;
    boost::json::array actions;
    actions.push_back(Action(38, KillRewardText(state)));
    actions.push_back(Currency(call.player.lingshi, kKillRewardLingShi));
    return Actions(call.w, call.hours, std::move(actions));
  };
}

}  // namespace

void AddQuestRules(RuleBook& book) {
  // The kill and the claim of map assets belong to other topics: the kill rewards ride on them.
  book.Add(3002, CountingKills(book.rules[3002]));
  book.Add(3001, ClaimingKillRewards(book.rules[3001]));
  book.login.emplace_back(LoginActions);
  book.Add(2001, SubmitQuest);
  book.Add(2002, TakeQuest);
  book.Add(1103, UseItem);
  book.Add(28, FuLuState);
  book.Add(1110, SubmitAchievement);
}

}  // namespace brevink::sample
