// FaQi: a magic tool, the item that units wear (weapons, the flying tool, the spirit beast, the three
// treasures). It adds a star quality, a forge level and its properties to the item record, and knows
// the cost and return items of levelling, plussing and dismantling.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/faqi_property.hpp"
#include "game/items/item_base.hpp"

namespace brevink {

class FaQi : public ItemBase {
 public:
  static constexpr int32_t MaxFaQiLevel = 6;
  static constexpr int32_t MaxForgeLevel = 3;

  FaQi() = default;
  /// Keeps the given lists (they stay shared with the caller); a null or empty property list and a null
  /// re-roll list become new empty lists.
  FaQi(eItemType type, int32_t level, int32_t uni_id, int32_t count, eItemQuality quality, FaQiPropertyList properties,
       int32_t forge_lv, bool is_locked, int32_t xilian_index, FaQiPropertyList xilian_properties,
       int32_t xilian_count);

  /// A copy of every field, with new lists of copied properties.
  Ref<ItemBase> Clone() const override;
  Color GetBgColor() const override;

  static std::string GetModelPath(const Ref<FaQi>& tool);
  static std::string GetModelPath(eItemType type, int32_t level, int32_t uni_id);
  /// Reads a one-, two- or four-character level-and-quality code.
  static bool ParseLevelAndQuality(std::string_view text, int32_t& level, int32_t& quality);
  std::string GetPropertiesDescription(int32_t begin_from) const;
  static int32_t GetMaxLevel(int32_t quality);
  static int32_t GetLevelUpCostItemCount(eItemType type, int32_t level, int32_t forge_lv);
  static Color GetForgeLvColor(int32_t forge_lv);

  Ref<Mat> GetLevelUpCostItem() const;
  Ref<Mat> GetPlusCostItem() const;
  /// What dismantling returns.
  Ref<Mat> GetFenJieReturnItem() const;
  bool CanLevelUp() const;
  bool CanPlusQuality() const;
  /// Can be inscribed.
  bool CanMingKe() const;
  std::string GetQualityStr(bool is_short) const;
  /// The inscription property, or null.
  Ref<FaQiProperty> GetQiWenProperty() const;
  static std::string GetSuitNumbersStr(const std::vector<int32_t>* slot_indices_of_suits);

  eItemQuality _quality = eItemQuality::Star0;
  int32_t _forge_lv = 0;
  FaQiPropertyList _properties = MakeRef<std::vector<Ref<FaQiProperty>>>();
  bool _is_locked = false;
  int32_t _xilian_index = -1;  // property under re-roll; -1 none
  FaQiPropertyList _xilian_properties = MakeRef<std::vector<Ref<FaQiProperty>>>();
  int32_t _xilian_count = 0;
  // Who wears the tool; written by the bag side, read when looking for the wearer.
  int32_t _unit_id_cache = 0;
  int32_t _slot_index_of_suit_0_cache = 0;
  int32_t _slot_index_of_suit_1_cache = 0;
};

}  // namespace brevink
