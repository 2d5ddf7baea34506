// The divine treasures of economy_tables.hpp ("ShenBao.csv"): their costs, growth and effects.
#include "game/tables/items/economy_tables.hpp"

#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The table's columns: only the parser and script form below read them, so the header, which many
// files include, does not build them.
template <>
constexpr auto kColumnsOf<ShenBaoDataStatic> = std::tuple(
    Column("id", &ShenBaoDataStatic::id), Column("name", &ShenBaoDataStatic::name),
    Column("lvup_tip", &ShenBaoDataStatic::lvup_tip), Column("cost", &ShenBaoDataStatic::cost),
    Column("exp", &ShenBaoDataStatic::exp), Column("desc", &ShenBaoDataStatic::desc),
    Column("effect_desc", &ShenBaoDataStatic::effect_desc),
    Column("effect_data_base", &ShenBaoDataStatic::effect_data_base),
    Column("effect_data_add", &ShenBaoDataStatic::effect_data_add), Column("use_type", &ShenBaoDataStatic::use_type));

// The row parser and script form, the table's storage, load step and script binding, compiled here
// once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(ShenBaoDataStatic);
BREVINK_TABLE_COMPILED(GlobalShenBaoTable);

Ref<ShenBaoDataStatic> GlobalShenBaoTable::SeekByType(eShenBaoType type) const {
  for (const auto& [key, row] : _table) {
    if (key == static_cast<int32_t>(type)) return row;
  }
  return {};
}

}  // namespace brevink
