#include "shop_rules.hpp"

#include "player_state.hpp"
#include "reply_kit.hpp"
#include "rules.hpp"

namespace brevink::sample {

namespace {

constexpr int kVillageShop = 1;
constexpr int kMainHero = 1000;
constexpr int kSlotCount = 6;
constexpr int kLingShiPrice = 1;  // a price in spirit stones is "1^0^0^amount"
/// The tool the village gives at the start: a sword of the second grade with life and spirit power.
constexpr std::string_view kGiftTool = "101^2^2^1^1^0^0000|0100";
constexpr int kGiftToolPos = 1;
constexpr int kFirstMatLevelAndId = 1;

/// The amount of a spirit-stone price text, or -1 for any other price.
int64_t LingShiAmount(const std::string& price) {
  const std::vector<std::string> fields = Split(price, '^');
  if (fields.size() != 4 || ToInt(fields[0]) != kLingShiPrice) return -1;
  return ToInt(fields[3]);
}

std::string ShelfText(const ShopGoods& goods) { return goods.Text() + "$" + goods.price; }

/// The gift tool in the equipment bag.
void LoginActions(RuleCall&, boost::json::array& actions) {
  actions.push_back(Action(202, std::to_string(kGiftToolPos) + "#" + std::string(kGiftTool)));
}

/// The village shop's goods: id, refresh count, refresh time, refresh cost, then the shelves.
std::string ShopInfo(RuleCall& call) {
  if (BodyInt(call.request, "s") != kVillageShop) return Refusal(kNoRuleCode, call.w, "no such shop");
  std::string shelves;
  for (const ShopGoods& goods : call.player.shop.village_shop) {
    if (!shelves.empty()) shelves += ",";
    shelves += ShelfText(goods);
  }
  boost::json::array actions;
  actions.push_back(Action(308, std::to_string(kVillageShop) + "_0_0_1^0^0^10_" + shelves));
  return Actions(call.w, call.hours, std::move(actions));
}

/// Where a bought material goes: onto the stack of the same kind, else the first free position.
int MatPosFor(const BagState& bag, int type) {
  int free = 0;
  for (const auto& [pos, mat] : bag.mats) {
    if (mat.first == type) return pos;
    if (pos == free) ++free;
  }
  return free;
}

/// A purchase from the village shop: the whole shelf, paid in spirit stones.
std::string Buy(RuleCall& call) {
  PlayerState& player = call.player;
  const int64_t pos = BodyInt(call.request, "b");
  std::vector<ShopGoods>& shelves = player.shop.village_shop;
  if (BodyInt(call.request, "s") != kVillageShop || pos < 0 || pos >= static_cast<int64_t>(shelves.size())) {
    return Refusal(kNoRuleCode, call.w, "no such shelf");
  }
  ShopGoods& goods = shelves[static_cast<std::size_t>(pos)];
  const int64_t cost = LingShiAmount(goods.price);
  if (goods.count <= 0 || BodyInt(call.request, "c") != goods.count) {
    return Refusal(kNoRuleCode, call.w, "sold out");
  }
  if (cost < 0 || cost > player.lingshi) return Refusal(kNoRuleCode, call.w, "not enough spirit stones");

  boost::json::array actions;
  const std::string bought = goods.Text();
  if (goods.tool_fields.empty()) {
    const int mat_pos = MatPosFor(player.bag, goods.type);
    auto& stack = player.bag.mats[mat_pos];
    stack = {goods.type, stack.second + goods.count};
    actions.push_back(Action(205, std::to_string(mat_pos) + "#" + std::to_string(goods.type) + "^" +
                                      std::to_string(kFirstMatLevelAndId) + "^" + std::to_string(kFirstMatLevelAndId) +
                                      "^" + std::to_string(stack.second)));
  } else {
    actions.push_back(Action(202, std::to_string(player.shop.next_tool_pos++) + "#" + bought));
  }
  goods.count = 0;
  actions.push_back(Action(309, std::to_string(kVillageShop) + "_" + std::to_string(pos) + "#" + ShelfText(goods)));
  player.lingshi -= cost;
  actions.push_back(Currency(player.lingshi, -cost));
  return Actions(call.w, call.hours, std::move(actions));
}

/// Putting on (1001) or taking off (1002) a tool of the main hero's first suit.
std::string ChangeEquip(RuleCall& call, bool equip) {
  ShopState& shop = call.player.shop;
  const int64_t slot = BodyInt(call.request, "s");
  if (BodyInt(call.request, "uid") != kMainHero || BodyInt(call.request, "n") != 0 || slot < 0 || slot >= kSlotCount) {
    return Refusal(kNoRuleCode, call.w, "no such slot");
  }
  const std::string unit_and_slot = std::to_string(kMainHero) + "_" + std::to_string(slot);
  boost::json::array actions;
  if (equip) {
    const int64_t bag_pos = BodyInt(call.request, "b");
    if (bag_pos < 0 || bag_pos >= shop.next_tool_pos) return Refusal(kNoRuleCode, call.w, "no such tool");
    for (std::size_t other = 0; other < shop.suit.size(); ++other) {
      if (shop.suit[other] == bag_pos && static_cast<int64_t>(other) != slot) {
        shop.suit[other] = -1;
        actions.push_back(Action(106, std::to_string(kMainHero) + "_" + std::to_string(other) + "_0"));
      }
    }
    shop.suit[static_cast<std::size_t>(slot)] = static_cast<int>(bag_pos);
    actions.push_back(Action(105, unit_and_slot + "_0#" + std::to_string(bag_pos)));
  } else {
    shop.suit[static_cast<std::size_t>(slot)] = -1;
    actions.push_back(Action(106, unit_and_slot + "_0"));
  }
  return Actions(call.w, call.hours, std::move(actions));
}

}  // namespace

void AddShopRules(RuleBook& book) {
  book.login.emplace_back(LoginActions);
  book.Add(3005, ShopInfo);
  book.Add(3003, Buy);
  book.Add(1001, [](RuleCall& call) { return ChangeEquip(call, true); });
  book.Add(1002, [](RuleCall& call) { return ChangeEquip(call, false); });
}

}  // namespace brevink::sample
