/*
 * Fills a single book topic by topic; the call order is also the order of the login actions.
 */
#include "rules.hpp"

#include "bag_rules.hpp"
#include "battle_rules.hpp"
#include "map_rules.hpp"
#include "quest_rules.hpp"
#include "shop_rules.hpp"

namespace brevink::sample {

RuleBook MakeRuleBook() {
  RuleBook book;
  AddBagRules(book);
  AddBattleRules(book);
  AddMapRules(book);
  AddQuestRules(book);
  AddShopRules(book);
  return book;
}

}  // namespace brevink::sample
