// The sample world's rules for shops and the views' requests.
#pragma once

namespace brevink::sample {

struct RuleBook;

/// What the server keeps of one account for these rules.
struct ShopState {};

void AddShopRules(RuleBook& book);

}  // namespace brevink::sample
