// One account of the sample world, as the server keeps it in memory: the common part and one state for
// each topic of rules.
#pragma once

#include <cstdint>
#include <string>

#include "bag_rules.hpp"
#include "battle_rules.hpp"
#include "map_rules.hpp"
#include "quest_rules.hpp"
#include "shop_rules.hpp"

namespace brevink::sample {

struct PlayerState {
  std::string account;
  int64_t registered = 0;
  /// Spirit stones (currency 1).
  int64_t lingshi = 500;
  BagState bag;
  BattleState battle;
  MapState map;
  QuestState quests;
  ShopState shop;
};

}  // namespace brevink::sample
