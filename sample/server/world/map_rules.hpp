// The sample world's rules for the world map: its asset states, chests, the party's position.
#pragma once

namespace brevink::sample {

struct RuleBook;

/// What the server keeps of one account for these rules.
struct MapState {};

void AddMapRules(RuleBook& book);

}  // namespace brevink::sample
