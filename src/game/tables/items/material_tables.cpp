#include "game/tables/items/material_tables.hpp"

#include "game/tables/table_row_scripts.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them. The material level groups and exchanges,
// declared in the same header, are compiled in material_group_tables.cpp.
template <>
constexpr auto kColumnsOf<MatDataStatic> = std::tuple(
    Column("type", &MatDataStatic::type), Column("id", &MatDataStatic::id), Column("name", &MatDataStatic::name),
    Column("detail", &MatDataStatic::detail), Column("v1", &MatDataStatic::v1), Column("v2", &MatDataStatic::v2),
    Column("source", &MatDataStatic::source), Column("batch_use", &MatDataStatic::batch_use));
template <>
constexpr auto kColumnsOf<MatUnitLvUpDataStatic> =
    std::tuple(Column("id", &MatUnitLvUpDataStatic::id), Column("name", &MatUnitLvUpDataStatic::name),
               Column("detail", &MatUnitLvUpDataStatic::detail), Column("v1", &MatUnitLvUpDataStatic::v1),
               Column("v2", &MatUnitLvUpDataStatic::v2), Column("source", &MatUnitLvUpDataStatic::source));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(MatDataStatic);
BREVINK_TABLE_ROW_COMPILED(MatUnitLvUpDataStatic);
BREVINK_TABLE_COMPILED(GlobalMatTable);
BREVINK_TABLE_COMPILED(GlobalMatUnitLvUpTable);

namespace {

int32_t CachedNumber(std::optional<int32_t>& cache, const std::string& cell) {
  if (!cache) cache = TolerantInt(cell);
  return *cache;
}

}  // namespace

int32_t MatDataStatic::V1AsInt() const { return CachedNumber(_v1_as_int_cache, v1); }

int32_t MatDataStatic::V2AsInt() const { return CachedNumber(_v2_as_int_cache, v2); }

eItemConsumeType MatDataStatic::V1AsItemConsumeType() const {
  if (!_v1_as_consume_type_cache) _v1_as_consume_type_cache = static_cast<eItemConsumeType>(TolerantInt(v1));
  return *_v1_as_consume_type_cache;
}

const std::vector<Ref<ItemBase>>& MatDataStatic::V2AsDanFang() const {
  if (!_v2_as_danfang_cache) _v2_as_danfang_cache = LoadDanFang(v2);
  return *_v2_as_danfang_cache;
}

std::vector<Ref<ItemBase>> MatDataStatic::LoadDanFang(std::string_view v) const {
  std::vector<Ref<ItemBase>> items;
  for (const std::string& part : Split(v, '|')) {
    if (Ref<ItemBase> item = table_items::ParseItem(part)) {
      items.push_back(item);
    } else {
      LogError(Format("DanFang of Mat {0},{1} is invalid: {2}", id, name, part));
    }
  }
  return items;
}

std::vector<Ref<MatDataStatic>> GlobalMatTable::GetAll() const {
  std::vector<Ref<MatDataStatic>> rows;
  for (const auto& [key, row] : _table) rows.push_back(row);
  return rows;
}

int32_t MatUnitLvUpDataStatic::V1AsInt() const { return CachedNumber(_v1_as_int_cache, v1); }

int32_t MatUnitLvUpDataStatic::V2AsInt() const { return CachedNumber(_v2_as_int_cache, v2); }

}  // namespace brevink
