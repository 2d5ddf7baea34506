#include "game/tables/items/economy_tables.hpp"

#include <algorithm>

#include "game/tables/table_row_scripts.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<ShopInfoDataStatic> = std::tuple(
    Column("id", &ShopInfoDataStatic::id), Column("name", &ShopInfoDataStatic::name),
    Column("shangren_img", &ShopInfoDataStatic::shangren_img), Column("shangren_bg", &ShopInfoDataStatic::shangren_bg),
    Column("shangren_talk", &ShopInfoDataStatic::shangren_talk),
    Column("refresh_type", &ShopInfoDataStatic::refresh_type), Column("can_rest", &ShopInfoDataStatic::can_rest),
    Column("can_buy_all", &ShopInfoDataStatic::can_buy_all),
    Column("more_xuanjing", &ShopInfoDataStatic::more_xuanjing), Column("require_sw", &ShopInfoDataStatic::require_sw),
    Column("shop_ui_index", &ShopInfoDataStatic::shop_ui_index));
template <>
constexpr auto kColumnsOf<ShopUnitInfoDataStatic> = std::tuple(
    Column("asset_id", &ShopUnitInfoDataStatic::asset_id), Column("type", &ShopUnitInfoDataStatic::type),
    Column("price", &ShopUnitInfoDataStatic::price), Column("unit_id", &ShopUnitInfoDataStatic::unit_id),
    Column("skin_id", &ShopUnitInfoDataStatic::skin_id), Column("gongfas", &ShopUnitInfoDataStatic::gongfas));
template <>
constexpr auto kColumnsOf<BuyTiLiDataStatic> =
    std::tuple(Column("buy_time", &BuyTiLiDataStatic::buy_time), Column("cost", &BuyTiLiDataStatic::cost),
               Column("get_tili", &BuyTiLiDataStatic::get_tili));
template <>
constexpr auto kColumnsOf<LianDanTargetDataStatic> =
    std::tuple(Column("id", &LianDanTargetDataStatic::id), Column("name", &LianDanTargetDataStatic::name),
               Column("icon_mat", &LianDanTargetDataStatic::icon_mat), Column("mats", &LianDanTargetDataStatic::mats),
               Column("desc", &LianDanTargetDataStatic::desc), Column("grade", &LianDanTargetDataStatic::grade));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(ShopInfoDataStatic);
BREVINK_TABLE_ROW_COMPILED(ShopUnitInfoDataStatic);
BREVINK_TABLE_ROW_COMPILED(BuyTiLiDataStatic);
BREVINK_TABLE_ROW_COMPILED(LianDanTargetDataStatic);
BREVINK_TABLE_COMPILED(GlobalShopInfoTable);
BREVINK_TABLE_COMPILED(GlobalShopUnitInfoTable);
BREVINK_TABLE_COMPILED(GlobalBuyTiLiTable);
BREVINK_TABLE_COMPILED(GlobalLianDanTargetTable);

Ref<ShengWangData> ShopInfoDataStatic::RequireSw() const {
  if (!_is_require_sw_parsed) {
    _require_sw_cache = table_items::LoadShengWangRequirement(require_sw);
    _is_require_sw_parsed = true;
  }
  return _require_sw_cache;
}

int32_t GlobalBuyTiLiTable::MaxBuyTimes() {
  if (_max_buy_times > 0) return _max_buy_times;
  int32_t largest = 0;
  for (const auto& [key, row] : _table) largest = std::max(largest, key);
  _max_buy_times = largest + 1;
  return _max_buy_times;
}

const std::vector<Ref<Mat>>& LianDanTargetDataStatic::Mats() const {
  if (!_mats_cache) {
    _mats_cache.emplace();
    if (!mats.empty()) {
      for (const std::string& piece : Split(mats, '|')) {
        if (piece.empty()) continue;
        // Only materials are taken: another kind of item is left out rather than cast blindly.
        if (Ref<Mat> mat = table_items::AsMat(table_items::ParseItem(piece))) _mats_cache->push_back(mat);
      }
    }
  }
  return *_mats_cache;
}

std::vector<Ref<LianDanTargetDataStatic>> GlobalLianDanTargetTable::GetAll() const {
  std::vector<Ref<LianDanTargetDataStatic>> rows;
  for (const auto& [key, row] : _table) rows.push_back(row);
  return rows;
}

}  // namespace brevink
