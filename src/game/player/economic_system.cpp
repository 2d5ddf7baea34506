#include "game/player/economic_system.hpp"

#include <algorithm>

#include "game/server/replies/reply_parsing.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr std::size_t kRuleFieldCount = 5;

/// The power of the first rule that holds the value; 1 when none does.
int32_t FirstPower(const std::vector<Ref<PriceRule>>& rules, int32_t value) {
  for (const Ref<PriceRule>& rule : rules)
    if (rule->Matches(value)) return rule->_power;
  return 1;
}

}  // namespace

Ref<PriceRule> PriceRule::LoadRule(std::string_view rule_str) {
  std::vector<std::string> fields = Split(rule_str, '^');
  if (fields.size() != kRuleFieldCount) return {};
  auto rule = MakeRef<PriceRule>();
  rule->_rule_type = ParseInt32(fields[0]);
  rule->_order = ParseInt32(fields[1]);
  rule->_value_min = ParseInt32(fields[2]);
  rule->_value_max = ParseInt32(fields[3]);
  rule->_power = ParseInt32(fields[4]);
  return rule;
}

void EconomicSystem::Describe(Type<EconomicSystem>& type) {
  type.Base<Component>().Method("GetPrice", &EconomicSystem::GetPrice);
}

BREVINK_TYPE(EconomicSystem)

void EconomicSystem::SetPriceRule(std::string_view rule_total_str) {
  for (const std::string& piece : Split(rule_total_str, ',')) {
    // A rule that does not read costs only itself; the rest of the list still applies.
    Ref<PriceRule> rule;
    if (!replies::Guarded("a price rule is skipped: " + piece, [&] { rule = PriceRule::LoadRule(piece); })) continue;
    if (!rule) continue;
    std::vector<Ref<PriceRule>>* list = rule->_rule_type == PriceRule::ByType    ? &_pr_type_list
                                        : rule->_rule_type == PriceRule::ByLevel ? &_pr_lv_list
                                                                                 : nullptr;
    if (!list) continue;
    // Kept sorted by order, highest first: the rule goes before the first one of a lower order.
    auto place = std::find_if(list->begin(), list->end(),
                              [&rule](const Ref<PriceRule>& known) { return known->_order < rule->_order; });
    list->insert(place, rule);
  }
}

int32_t EconomicSystem::GetPrice(int32_t type, int32_t lv) const {
  return FirstPower(_pr_type_list, type) * FirstPower(_pr_lv_list, lv);
}

}  // namespace brevink
