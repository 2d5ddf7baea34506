// The sample world's rules for the account, its bags and stamina.
#pragma once

#include <map>
#include <utility>

namespace brevink::sample {

struct RuleBook;

/// What the server keeps of one account for these rules.
struct BagState {
  /// The material bag by position: item id and count.
  std::map<int, std::pair<int, int>> mats{{0, {19, 5}}};
};

void AddBagRules(RuleBook& book);

}  // namespace brevink::sample
