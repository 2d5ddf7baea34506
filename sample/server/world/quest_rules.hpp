// The sample world's rules for quests, stories and progression.
#pragma once

namespace brevink::sample {

struct RuleBook;

/// What the server keeps of one account for these rules.
struct QuestState {};

void AddQuestRules(RuleBook& book);

}  // namespace brevink::sample
