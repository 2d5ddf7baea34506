// The sample world's rules for quests, stories and progression: the quest line, the talisman that its
// first reward gives, the achievements, and the divine treasures and spring field that its last reward
// gives, with the soul lamp's kill rewards.
#pragma once

#include <cstdint>
#include <map>

namespace brevink::sample {

struct RuleBook;

/// One quest as the server holds it: the numbers of the quest text.
struct QuestRecord {
  int type = 1;
  int state = 0;
  int progress = 0;
  int total = 1;
};

/// What the server keeps of one account for these rules.
struct QuestState {
  /// The quests held, by id; the line starts with the first quest, not yet taken up.
  std::map<int, QuestRecord> quests{{1001, {}}};
  /// Talismans of swift travel and wolf pelts in the material bag.
  int talismans = 0;
  int pelts = 0;
  /// Timed talismans in force: id and the Unix second they end.
  std::map<int, int64_t> fulus;
  /// Achievement progress by id.
  std::map<int, int> achievements;
  /// Divine treasures held: type and experience.
  std::map<int, int> shenbaos;
  /// Enemies killed since the account began, and the kill rewards claimed.
  int kills = 0;
  int kill_rewards = 0;
  /// The goddess statue's spring field (area 1, with its statue point) is held.
  bool statue_area = false;
};

void AddQuestRules(RuleBook& book);

}  // namespace brevink::sample
