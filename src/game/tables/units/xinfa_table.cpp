#include "game/tables/units/xinfa_table.hpp"

#include <string>

#include "game/tables/table_row_scripts.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<XinFaDataStatic> =
    std::tuple(Column("id", &XinFaDataStatic::id), Column("name", &XinFaDataStatic::name),
               Column("attr", &XinFaDataStatic::attr), Column("tag", &XinFaDataStatic::tag),
               Column("texiao_lv", &XinFaDataStatic::texiao_lv), Column("desc", &XinFaDataStatic::desc),
               Column("skill_type", &XinFaDataStatic::skill_type), Column("lvup_group", &XinFaDataStatic::lvup_group),
               Column("require", &XinFaDataStatic::require), Column("quality", &XinFaDataStatic::quality));
template <>
constexpr auto kColumnsOf<XinFaAttrStatic> =
    std::tuple(Column("id", &XinFaAttrStatic::id), Column("key", &XinFaAttrStatic::key),
               Column("value", &XinFaAttrStatic::value), Column("is_percent", &XinFaAttrStatic::is_percent),
               Column("base_value", &XinFaAttrStatic::base_value), Column("plus_value", &XinFaAttrStatic::plus_value));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(XinFaDataStatic);
BREVINK_TABLE_ROW_COMPILED(XinFaAttrStatic);
BREVINK_TABLE_COMPILED(GlobalXinFaTable);
BREVINK_TABLE_COMPILED(GlobalXinFaAttrTable);

const std::vector<Ref<XinFaAttr>>& XinFaDataStatic::Attr() {
  if (!_attr_cache) _attr_cache = LoadAttrs(attr, eXinFaAttrUnlockType::Growth, quality);
  return *_attr_cache;
}

const std::vector<Ref<XinFaAttr>>& XinFaDataStatic::TeXiaoLv() {
  if (!_texiao_lv_cache) _texiao_lv_cache = LoadAttrs(texiao_lv, eXinFaAttrUnlockType::Level, quality);
  return *_texiao_lv_cache;
}

std::vector<Ref<XinFaAttr>> XinFaDataStatic::LoadAttrs(std::string_view text, eXinFaAttrUnlockType unlock_type,
                                                       int32_t quality) {
  std::vector<Ref<XinFaAttr>> list;
  if (text.empty()) return list;
  for (const std::string& piece : Split(text, '|')) {
    try {
      if (Ref<XinFaAttr> item = XinFaAttr::Load(piece, unlock_type, quality)) list.push_back(std::move(item));
    } catch (const ParseError&) {
      // A downloaded cell must not break the attribute sums that read it: the piece is left out.
      LogError(Format("XinFa attribute is not a number: {0} in {1}", piece, text));
    }
  }
  return list;
}

eXinFaType GlobalXinFaTable::GetXinFaTypeById(int32_t id) {
  if (id >= 6000 && id <= 6999) return eXinFaType::GongJue;
  if (id >= 7000 && id <= 8999) return eXinFaType::YuJue;  // 8000 to 8999 as well, as the shop and the hot fix expect
  return eXinFaType::GongJue;
}

}  // namespace brevink
