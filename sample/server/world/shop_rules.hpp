// The sample world's rules for shops and the views' requests: the village shop's goods and purchases, and
// the main hero's equipment.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace brevink::sample {

struct RuleBook;

/// One shelf of a shop: the product, how many are left, and the price as an item text.
struct ShopGoods {
  int type = 0;
  std::string level_and_id;  // "level^uni_id"
  int count = 0;
  std::string tool_fields;  // a tool's "^quality^forge level^properties", empty for a material
  std::string price;
  /// The product's item text with the count left.
  std::string Text() const {
    return std::to_string(type) + "^" + level_and_id + "^" + std::to_string(count) + tool_fields;
  }
};

/// What the server keeps of one account for these rules.
struct ShopState {
  std::vector<ShopGoods> village_shop{
      {102, "1^1", 1, "^1^0^0000|0100", "1^0^0^30"},
      {401, "1^1", 3, "", "1^0^0^20"},
  };
  /// The equipment bag's next free position (the bag's own tool is at 0, the gift at 1).
  int next_tool_pos = 2;
  /// The main hero's suit 0: the equipment bag position per slot, -1 for an empty slot.
  std::array<int, 6> suit{-1, -1, -1, -1, -1, -1};
};

void AddShopRules(RuleBook& book);

}  // namespace brevink::sample
