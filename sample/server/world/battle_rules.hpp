// The sample world's rules for the heroes, their loadouts and formation, and kills with the enemies that
// stay beaten.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace brevink::sample {

struct RuleBook;

/// What the server keeps of one account for these rules.
struct BattleState {
  /// The one formation's units by slot, "unit|unit|unit"; 0 marks an empty slot.
  std::string formation_units = "1000|1|0";
  /// The enemy groups whose kill the server keeps (the village's bandits, the cave's wolves, the wolf
  /// king) that this account has beaten: they stay beaten, since nothing in the sample world revives them.
  std::set<int32_t> beaten;
};

void AddBattleRules(RuleBook& book);

}  // namespace brevink::sample
