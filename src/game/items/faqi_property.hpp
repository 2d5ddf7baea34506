// FaQiProperty: one property of a magic tool. It is stored as a four-character base-62 code (kind and
// step, then score); its value follows from that code, the tool's level and the kind's table row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/faqi_types.hpp"
#include "game/items/item_links.hpp"
#include "game/items/item_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"

namespace brevink {

class FaQiProperty {
 public:
  static constexpr std::string_view UnknownValueSign = "???";
  static constexpr int32_t MinScore = 0;
  static constexpr int32_t MaxScore = 20;

  FaQiProperty() = default;
  FaQiProperty(eFaQiPropertyType type, int32_t score, int32_t grade, int32_t plus, eItemQuality quality,
               int32_t score_times, bool is_xilian);

  /// The property of a four-character code, or null for any other text.
  static Ref<FaQiProperty> Load(const std::string* text, eItemQuality quality, int32_t level, int32_t plus,
                                bool is_main, bool is_xilian);
  static Ref<FaQiProperty> Load(std::string_view text, eItemQuality quality, int32_t level, int32_t plus, bool is_main,
                                bool is_xilian);

  static int32_t GetRealValue(int32_t score, eFaQiPropertyType type, int32_t grade, int32_t plus, eItemQuality quality,
                              int32_t score_times);
  /// The same for a row in hand: the formula itself.
  static int32_t GetRealValue(const item_links::FaQiPropertyRow& row, int32_t score, int32_t grade,
                              int32_t score_times);
  static int32_t GetTypeFixedValue(eFaQiPropertyType type, int32_t grade, int32_t plus, eItemQuality quality,
                                   int32_t score, int32_t score_times);
  static float GetGradePlusScoreRatio(int32_t grade, int32_t plus);
  static int32_t ConvertToFinalScore(int32_t score, int32_t score_times);

  static std::string FormatValueByTypeValue(const item_links::FaQiPropertyRow& row, eFaQiPropertyType type,
                                            int32_t value, bool value_is_unknown, bool append_percent_sign);
  static std::string FormatDescByTypeValue(const item_links::FaQiPropertyRow& row, eFaQiPropertyType type,
                                           int32_t value, bool value_is_unknown);

  /// One line of markup.
  std::string GetDescription(bool value_is_unknown, bool show_property_min_max) const;
  /// One line for each property from `begin_from`; hidden ones only while the values are unknown.
  static std::string GetDescription(const std::vector<Ref<FaQiProperty>>& list, int32_t begin_from,
                                    bool value_is_unknown, bool show_property_min_max);

  bool IsHide() const;
  static bool IsHideZeroValueProperty(eFaQiPropertyType type);
  static bool IsPropertyPercent(eFaQiPropertyType type);
  static bool IsFixedProperty(eFaQiPropertyType type);
  /// Inscription (epic) property.
  static bool IsQiWenProperty(eFaQiPropertyType type);
  static std::string GetFixedPropertyDesc(eFaQiPropertyType type);
  static Color GetHeadIconColor(eFaQiPropertyType type, int32_t score_times);
  /// Orders by kind, ascending; a sorting predicate.
  static bool Comparison(const Ref<FaQiProperty>& a, const Ref<FaQiProperty>& b);

  Ref<FaQiProperty> Clone() const;
  /// The same property at the next level of its tool, its value computed again.
  Ref<FaQiProperty> CreateNextLevel(int32_t grade, int32_t plus, eItemQuality quality) const;

  eFaQiPropertyType _id = eFaQiPropertyType::Hp;
  int32_t _score = 0;
  int32_t _value = 0;
  int32_t _score_times = 1;
  int32_t _grade = 0;
  int32_t _plus = 0;
  eItemQuality _quality = eItemQuality::Star0;
  bool _is_xilian = false;  // came from a re-roll
};

/// The shared list a magic tool keeps its properties in.
using FaQiPropertyList = Ref<std::vector<Ref<FaQiProperty>>>;

}  // namespace brevink
