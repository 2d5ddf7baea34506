// The economy tables: merchants ("ShopInfo.csv"), unit and skin offers on the map ("ShopUnitInfo.csv"),
// what items sell for ("Item_SellValue.csv", "Item_SellValue_daoju.csv"), stamina refills
// ("BuyTiLi.csv"), the pills alchemy can aim at ("LianDanTarget.csv") and the divine treasures
// ("ShenBao.csv"). The server's error texts have their own table (error_code_table.hpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/items/item_types.hpp"
#include "game/progression/talisman_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/items/table_item_links.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

struct ShopInfoDataStatic {
  int32_t id = 0;
  std::string name;
  std::string shangren_img;   // picture of the merchant
  std::string shangren_bg;    // background picture of the merchant
  std::string shangren_talk;  // the merchant's line
  int32_t refresh_type = 0;
  int32_t can_rest = 0;
  int32_t can_buy_all = 0;
  int32_t more_xuanjing = 0;
  std::string require_sw;  // "faction^value" needed to use the shop; empty: none
  int32_t shop_ui_index = 0;

  /// The reputation the shop needs, or null; parsed once, also when it gives null.
  Ref<ShengWangData> RequireSw() const;

  static constexpr auto kKey = TableKey(&ShopInfoDataStatic::id);
  static void ScriptOperations(TableRowOperations<ShopInfoDataStatic>& row);

 private:
  mutable Ref<ShengWangData> _require_sw_cache;
  mutable bool _is_require_sw_parsed = false;
};

using ShopInfoDataStaticParser = TableParser<ShopInfoDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ShopInfoDataStatic);

class GlobalShopInfoTable : public GlobalTable<int32_t, ShopInfoDataStatic, GlobalShopInfoTable> {
 public:
  static constexpr std::string_view _table_file_name = "ShopInfo.csv";
};
BREVINK_TABLE_EXTERN(GlobalShopInfoTable);

struct ShopUnitInfoDataStatic {
  int32_t asset_id = 0;  // the offer's map-asset id
  int32_t type = 0;
  int32_t price = 0;
  int32_t unit_id = 0;
  int32_t skin_id = 0;  // 0 or less: the offer is the unit itself
  std::string gongfas;

  static constexpr auto kKey = TableKey(&ShopUnitInfoDataStatic::asset_id);
};

using ShopUnitInfoDataStaticParser = TableParser<ShopUnitInfoDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ShopUnitInfoDataStatic);

class GlobalShopUnitInfoTable : public GlobalTable<int32_t, ShopUnitInfoDataStatic, GlobalShopUnitInfoTable> {
 public:
  static constexpr std::string_view _table_file_name = "ShopUnitInfo.csv";

  /// The table's own rows, not a copy.
  const Dictionary& GetAllShopUnit() const { return _table; }
};
BREVINK_TABLE_EXTERN(GlobalShopUnitInfoTable);

struct ItemSellValueStatic {
  std::string item_type;  // '|'-separated item types, also the first key part as written
  int32_t level = 0;
  int32_t value_base = 0;
  int32_t value_quality_multi = 0;
  int32_t value_plus_add = 0;

  /// The item types of `item_type` that parse as integers; the others are skipped.
  const std::vector<eItemType>& ItemType() const;

  static constexpr auto kKey = TableKey(&ItemSellValueStatic::item_type, &ItemSellValueStatic::level);

 private:
  mutable std::optional<std::vector<eItemType>> _item_type_cache;
};

using ItemSellValueStaticParser = TableParser<ItemSellValueStatic>;
BREVINK_TABLE_ROW_EXTERN(ItemSellValueStatic);

class GlobalItemSellValueTable
    : public GlobalTable<UnionKey<std::string, int32_t>, ItemSellValueStatic, GlobalItemSellValueTable> {
 public:
  static constexpr std::string_view _table_file_name = "Item_SellValue.csv";

  /// The first row, in file order, at `level` whose item types hold `type`; null when none.
  Ref<ItemSellValueStatic> FindSellValue(eItemType type, int32_t level) const;
};
BREVINK_TABLE_EXTERN(GlobalItemSellValueTable);

struct ItemSellValueDaoJuDataStatic {
  eItemType item_type{};
  int32_t level = 0;
  int32_t uid_min = 0;
  int32_t uid_max = 0;  // inclusive
  int32_t value = 0;

  static constexpr auto kKey = TableKey(&ItemSellValueDaoJuDataStatic::item_type, &ItemSellValueDaoJuDataStatic::level,
                                        &ItemSellValueDaoJuDataStatic::uid_min);
};

using ItemSellValueDaoJuDataStaticParser = TableParser<ItemSellValueDaoJuDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ItemSellValueDaoJuDataStatic);

class GlobalItemSellValueDaoJuTable : public GlobalTable<UnionKey<eItemType, int32_t, int32_t>,
                                                         ItemSellValueDaoJuDataStatic, GlobalItemSellValueDaoJuTable> {
 public:
  static constexpr std::string_view _table_file_name = "Item_SellValue_daoju.csv";

  /// The first row, in file order, of `type` at `level` whose unique-id range holds `uni_id`; null when none.
  Ref<ItemSellValueDaoJuDataStatic> FindSellValue(eItemType type, int32_t level, int32_t uni_id) const;
};
extern template class GlobalTable<UnionKey<eItemType, int32_t, int32_t>, ItemSellValueDaoJuDataStatic,
                                  GlobalItemSellValueDaoJuTable>;

struct BuyTiLiDataStatic {
  int32_t buy_time = 0;  // number of the refill within the day
  int32_t cost = 0;
  int32_t get_tili = 0;

  static constexpr auto kKey = TableKey(&BuyTiLiDataStatic::buy_time);
};

using BuyTiLiDataStaticParser = TableParser<BuyTiLiDataStatic>;
BREVINK_TABLE_ROW_EXTERN(BuyTiLiDataStatic);

class GlobalBuyTiLiTable : public GlobalTable<int32_t, BuyTiLiDataStatic, GlobalBuyTiLiTable> {
 public:
  static constexpr std::string_view _table_file_name = "BuyTiLi.csv";

  /// The refills of a day: the largest key (at least 0) plus 1, computed once.
  int32_t MaxBuyTimes();
  /// The stamina up to which it regenerates by itself.
  static constexpr int32_t MaxAutoGenerateTiLi() { return 180; }
  /// Seconds between two points of regenerated stamina.
  static constexpr int32_t AutoGenerateInterval() { return 480; }

 private:
  int32_t _max_buy_times = 0;
};
BREVINK_TABLE_EXTERN(GlobalBuyTiLiTable);

struct LianDanTargetDataStatic {
  int32_t id = 0;
  std::string name;
  std::string icon_mat;  // picture below "Mat/"
  std::string mats;      // '|'-separated hot-update item texts
  std::string desc;
  int32_t grade = 0;

  /// The materials of `mats`; pieces that give no material are skipped.
  const std::vector<Ref<Mat>>& Mats() const;

  static constexpr auto kKey = TableKey(&LianDanTargetDataStatic::id);
  static void ScriptOperations(TableRowOperations<LianDanTargetDataStatic>& row);

 private:
  mutable std::optional<std::vector<Ref<Mat>>> _mats_cache;
};

using LianDanTargetDataStaticParser = TableParser<LianDanTargetDataStatic>;
BREVINK_TABLE_ROW_EXTERN(LianDanTargetDataStatic);

class GlobalLianDanTargetTable : public GlobalTable<int32_t, LianDanTargetDataStatic, GlobalLianDanTargetTable> {
 public:
  static constexpr std::string_view _table_file_name = "LianDanTarget.csv";

  /// Every row, in file order.
  std::vector<Ref<LianDanTargetDataStatic>> GetAll() const;
};
BREVINK_TABLE_EXTERN(GlobalLianDanTargetTable);

struct ShenBaoDataStatic {
  int32_t id = 0;  // an eShenBaoType
  std::string name;
  std::string lvup_tip;
  std::string cost;  // level-up material, hot-update item text; empty: none
  std::string exp;   // '|'-separated experience thresholds of levels 2, 3 and onward
  std::string desc;
  std::string effect_desc;
  int32_t effect_data_base = 0;  // effect at level 1
  int32_t effect_data_add = 0;   // per further level
  int32_t use_type = 0;

  static constexpr auto kKey = TableKey(&ShenBaoDataStatic::id);
};

using ShenBaoDataStaticParser = TableParser<ShenBaoDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ShenBaoDataStatic);

class GlobalShenBaoTable : public GlobalTable<int32_t, ShenBaoDataStatic, GlobalShenBaoTable> {
 public:
  static constexpr std::string_view _table_file_name = "ShenBao.csv";

  /// The row of the treasure type, found by scanning; null when none.
  Ref<ShenBaoDataStatic> SeekByType(eShenBaoType type) const;
};
BREVINK_TABLE_EXTERN(GlobalShenBaoTable);

// The load steps and script bindings of this file's tables, each compiled once, in the source of its table.
extern template Routine LoadTableStep<GlobalItemSellValueDaoJuTable>(std::string file);
extern template void RegisterTableScript<GlobalItemSellValueDaoJuTable>(ScriptHost& host);

}  // namespace brevink
