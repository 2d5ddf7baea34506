// The server's price rules and the multiplier they give an item by its type and level.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class PriceRule {
 public:
  static constexpr int32_t ByType = 1;
  static constexpr int32_t ByLevel = 2;

  /// "rule_type^order^min^max^power"; null without five fields, ParseError for a bad number.
  static Ref<PriceRule> LoadRule(std::string_view rule_str);
  bool Matches(int32_t value) const { return _value_min <= value && value <= _value_max; }

  int32_t _rule_type = 0;
  int32_t _order = 0;
  int32_t _value_min = 0;
  int32_t _value_max = 0;
  int32_t _power = 0;
};

class EconomicSystem : public Singleton<EconomicSystem> {
 public:
  static void Describe(Type<EconomicSystem>& type);

  /// Adds the rules of a "," list to those already known.
  void SetPriceRule(std::string_view rule_total_str);
  /// The product of the first matching type rule's power and the first matching level rule's (1 each
  /// when none matches).
  int32_t GetPrice(int32_t type, int32_t lv) const;

  std::vector<Ref<PriceRule>> _pr_type_list;
  std::vector<Ref<PriceRule>> _pr_lv_list;
};

}  // namespace brevink
