#include "game/tables/units/gongfa_kind_tables.hpp"

#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them. The weapon mastery and level-up
// tables, declared in the same header, are compiled in gongfa_mastery_tables.cpp.
template <>
constexpr auto kColumnsOf<GongFaAttrStatic> =
    std::tuple(Column("id", &GongFaAttrStatic::id), Column("key", &GongFaAttrStatic::key),
               Column("value", &GongFaAttrStatic::value), Column("is_percent", &GongFaAttrStatic::is_percent));
template <>
constexpr auto kColumnsOf<GongFaTagStatic> =
    std::tuple(Column("id", &GongFaTagStatic::id), Column("key", &GongFaTagStatic::key));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(GongFaAttrStatic);
BREVINK_TABLE_ROW_COMPILED(GongFaTagStatic);
BREVINK_TABLE_COMPILED(GlobalGongFaAttrTable);
BREVINK_TABLE_COMPILED(GlobalGongFaTagTable);

}  // namespace brevink
