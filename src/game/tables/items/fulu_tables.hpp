// The talisman tables: the kinds of property a talisman, battle map state or illusion-realm level
// carries ("FuLuProperty.csv"), and the talismans themselves with their materials, daily limits,
// reward steps and limit additions ("FuLu.csv").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/items/item_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/items/table_item_links.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

struct FuLuPropertyStatic {
  eFuLuPropertyType type{};
  bool is_battle_map_state = false;  // then `title` is a format of the localised target text
  std::string title;
  std::string value;  // format of the value text
  ePropertyValueType value_type{};
  int32_t base_value = 0;  // value at level 1
  int32_t add_value = 0;   // per further level

  /// `base_value` + `add_value` × (level − 1), wrapping in 32 bits.
  int32_t GetValue(int32_t level) const;

  static constexpr auto kKey = TableKey(&FuLuPropertyStatic::type);
  static void ScriptOperations(TableRowOperations<FuLuPropertyStatic>& row);
};

using FuLuPropertyStaticParser = TableParser<FuLuPropertyStatic>;
BREVINK_TABLE_ROW_EXTERN(FuLuPropertyStatic);

class GlobalFuLuPropertyTable : public GlobalTable<eFuLuPropertyType, FuLuPropertyStatic, GlobalFuLuPropertyTable> {
 public:
  static constexpr std::string_view _table_file_name = "FuLuProperty.csv";
};
BREVINK_TABLE_EXTERN(GlobalFuLuPropertyTable);

/// One reward step of a daily-limit talisman.
struct DailyLimitRewardScaleDataStatic {
  int32_t percent = 0;  // share of the daily limit, in percent
  int32_t scale = 0;    // reward scale of the step
  std::string name;     // appended to the talisman's name while the step is current
  std::string icon;     // picture shown while the step is current
  bool _is_last = false;
  int32_t _state = 0;  // index of the step, from 0
};

/// An addition to a daily limit for every reputation level above 1 with a faction.
struct AddLimitByShengWangDataStatic {
  int32_t sw_id = 0;
  int32_t add = 0;
  /// "faction^add"; null for an empty text or another number of parts; raises ParseError for a bad number.
  static Ref<AddLimitByShengWangDataStatic> Load(std::string_view s);
};

/// An addition to a daily limit per unit of an achievement's progress.
struct AddLimitByAchieveDataStatic {
  int32_t achieve_id = 0;
  int32_t add = 0;
  /// "achievement^add"; as AddLimitByShengWangDataStatic::Load.
  static Ref<AddLimitByAchieveDataStatic> Load(std::string_view s);
};

struct FuLuDataStatic {
  int32_t id = 0;  // also the map-state id; groups of ten, the higher the stronger
  std::string name;
  std::string icon;
  std::string attr;  // '|'-separated talisman property texts
  eFuLuCategory category{};
  int32_t daily_limit = 0;
  std::string item;          // the material that feeds a MatCount talisman
  std::string reward_scale;  // '|'-separated "percent^scale^name^icon"
  std::string sw_add;        // '|'-separated "faction^add"
  int32_t state = 0;         // the reward step a spirit-energy talisman must stand at
  std::string achieve_add;   // '|'-separated "achievement^add"

  const std::vector<Ref<FuLuProperty>>& Attr() const;
  /// The material item, or null; an empty cell is null on every call.
  Ref<ItemBase> Item() const;
  /// The reward steps; a step with a bad number is logged and left out.
  const std::vector<Ref<DailyLimitRewardScaleDataStatic>>& RewardScale() const;
  /// The reputation additions; an addition with a bad number is logged and left out.
  const std::vector<Ref<AddLimitByShengWangDataStatic>>& SwAdd() const;
  /// The achievement additions; an addition with a bad number is logged and left out.
  const std::vector<Ref<AddLimitByAchieveDataStatic>>& AchieveAdd() const;

  /// The group of ten that an id belongs to: 1 to 10 give 1, 11 to 20 give 2.
  static int32_t GetGroupType(int32_t id);

  static constexpr auto kKey = TableKey(&FuLuDataStatic::id);
  static void ScriptOperations(TableRowOperations<FuLuDataStatic>& row);

 private:
  mutable std::optional<std::vector<Ref<FuLuProperty>>> _attr_cache;
  mutable Ref<ItemBase> _item_cache;
  mutable std::optional<std::vector<Ref<DailyLimitRewardScaleDataStatic>>> _reward_scale_cache;
  mutable std::optional<std::vector<Ref<AddLimitByShengWangDataStatic>>> _sw_add_cache;
  mutable std::optional<std::vector<Ref<AddLimitByAchieveDataStatic>>> _achieve_add_cache;
};

using FuLuDataStaticParser = TableParser<FuLuDataStatic>;
BREVINK_TABLE_ROW_EXTERN(FuLuDataStatic);

class GlobalFuLuTable : public GlobalTable<int32_t, FuLuDataStatic, GlobalFuLuTable> {
 public:
  static constexpr std::string_view _table_file_name = "FuLu.csv";

  /// The talismans of `category`, in file order.
  std::vector<Ref<FuLuDataStatic>> GetAllByCategory(eFuLuCategory category) const;
};
BREVINK_TABLE_EXTERN(GlobalFuLuTable);

}  // namespace brevink
