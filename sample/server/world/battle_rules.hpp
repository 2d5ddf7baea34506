// The sample world's rules for the heroes, their loadouts and formation, and kills.
#pragma once

namespace brevink::sample {

struct RuleBook;

/// What the server keeps of one account for these rules.
struct BattleState {};

void AddBattleRules(RuleBook& book);

}  // namespace brevink::sample
