// The sample world's rules for the heroes, their loadouts and formation, and kills.
#pragma once

#include <string>

namespace brevink::sample {

struct RuleBook;

/// What the server keeps of one account for these rules.
struct BattleState {
  /// The one formation's units by slot, "unit|unit|unit"; 0 marks an empty slot.
  std::string formation_units = "1000|1|0";
};

void AddBattleRules(RuleBook& book);

}  // namespace brevink::sample
