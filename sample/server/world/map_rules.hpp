// The sample world's rules for the world map: its asset states, chests, plants and transport points, the
// party's position, and the harvests of buildings and areas.
#pragma once

#include <cstdint>
#include <map>

namespace brevink::sample {

struct RuleBook;

/// What the server keeps of one account for these rules.
struct MapState {
  /// Map asset id to its state (0 normal, 1 locked, 3 used up, 5 opened), as the login reports them.
  /// 79101 is the chest that the wolf den's first fight leaves.
  std::map<int32_t, int32_t> assets{{3001, 0}, {5001, 0}, {60001, 0}, {4500, 5}, {4501, 1}, {4600, 5}, {79101, 0}};
  /// The village, dungeon or transport point that the party entered last; 0 for none.
  int32_t position = 0;
};

void AddMapRules(RuleBook& book);

}  // namespace brevink::sample
