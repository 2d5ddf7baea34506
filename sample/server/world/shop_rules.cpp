#include "shop_rules.hpp"

#include "rules.hpp"

namespace brevink::sample {

void AddShopRules(RuleBook&) {}

}  // namespace brevink::sample
