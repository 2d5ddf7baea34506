/*
 * Reads the material and gain cells of pill rows on demand, writes the text of a gain and lists
 * rows sorted by id. A gain cell passes through DanYaoAttr::Load into a kind and a value;
 * GetDescription then finds the kind's format in GlobalDanYaoAttrTable, so that table must be
 * loaded before texts are asked for. The two TeZhi tables have no logic of their own here, just
 * their columns and compiled bindings.
 */
#include "game/tables/units/danyao_table.hpp"

#include <algorithm>
#include <string>

#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<DanYaoDataStatic> = std::tuple(
    Column("danyao_id", &DanYaoDataStatic::danyao_id), Column("require_lv", &DanYaoDataStatic::require_lv),
    Column("show_type", &DanYaoDataStatic::show_type), Column("max_use_count", &DanYaoDataStatic::max_use_count),
    Column("danyao_mat", &DanYaoDataStatic::danyao_mat), Column("add_attr", &DanYaoDataStatic::add_attr));
template <>
constexpr auto kColumnsOf<DanYaoAttrStatic> =
    std::tuple(Column("id", &DanYaoAttrStatic::id), Column("description", &DanYaoAttrStatic::description),
               Column("title", &DanYaoAttrStatic::title), Column("value", &DanYaoAttrStatic::value),
               Column("is_percent", &DanYaoAttrStatic::is_percent));
template <>
constexpr auto kColumnsOf<TeZhiPropertyStatic> =
    std::tuple(Column("id", &TeZhiPropertyStatic::id), Column("desc", &TeZhiPropertyStatic::desc),
               Column("is_percent", &TeZhiPropertyStatic::is_percent));
template <>
constexpr auto kColumnsOf<TeZhiUnlockRequirementStatic> =
    std::tuple(Column("id", &TeZhiUnlockRequirementStatic::id), Column("desc", &TeZhiUnlockRequirementStatic::desc));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(DanYaoDataStatic);
BREVINK_TABLE_ROW_COMPILED(DanYaoAttrStatic);
BREVINK_TABLE_ROW_COMPILED(TeZhiPropertyStatic);
BREVINK_TABLE_ROW_COMPILED(TeZhiUnlockRequirementStatic);
BREVINK_TABLE_COMPILED(GlobalDanYaoTable);
BREVINK_TABLE_COMPILED(GlobalDanYaoAttrTable);
BREVINK_TABLE_COMPILED(GlobalTeZhiPropertyTable);
BREVINK_TABLE_COMPILED(GlobalTeZhiUnlockRequirementTable);

namespace {

// Row has to be named by the caller, as it appears only in the result; the other types are
// deduced. key_of receives the row, not the table's key, and must return something that '<' can
// order.
template <class Row, class Dictionary>
std::vector<Ref<Row>> SortedRows(const Dictionary& table, auto key_of) {
  std::vector<Ref<Row>> rows;
  // Copies the Refs, not the rows: the caller may reorder the new vector freely, but a changed row
  // changes in the table too.
  for (auto [key, row] : table) rows.push_back(row);
  std::sort(rows.begin(), rows.end(),
            [&key_of](const Ref<Row>& a, const Ref<Row>& b) { return key_of(*a) < key_of(*b); });
  return rows;
}

}  // namespace

Ref<DanYaoAttr> DanYaoAttr::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, '^');
  // Exactly two parts are needed: "3^500" gives kind 3 with value 500, while "3" and "3^500^1"
  // give null.
  if (parts.size() != 2) return {};
  auto gain = MakeRef<DanYaoAttr>();
  gain->_type = static_cast<eDanYaoAttrType>(TolerantInt(parts[0]));
  // A part that is no integer reads as 0 and does not reject the gain.
  gain->_value = TolerantInt(parts[1]);
  return gain;
}

std::string DanYaoAttr::GetDescription(eDanYaoAttrType type, int32_t value) {
  Ref<DanYaoAttrStatic> row = GlobalDanYaoAttrTable::Instance().SeekData(type);
  // A kind without a row has no format to fill, so its text is empty.
  if (!row) return {};
  // A percent kind with value 250 puts "2.5" into the description. PercentText adds no sign, so
  // the description has to carry it.
  if (row->is_percent) return cell_text::FormatCell(row->description, cell_text::PercentText(value));
  return cell_text::FormatCell(row->description, value);
}

Ref<Mat> DanYaoDataStatic::DanYaoMat() {
  // The parsed material is kept in the row and every caller shares it. Null doubles as the mark
  // for "not read yet", so a cell that gives no material is parsed again at each call.
  if (!_danyao_mat_cache) _danyao_mat_cache = table_links::AsMat(table_links::ParseItem(danyao_mat));
  return _danyao_mat_cache;
}

Ref<DanYaoAttr> DanYaoDataStatic::AddAttr() {
  // Cached in the same way: a gain is parsed once, a cell that loads as null at every call.
  if (!_add_attr_cache) _add_attr_cache = DanYaoAttr::Load(add_attr);
  return _add_attr_cache;
}

std::vector<Ref<DanYaoDataStatic>> GlobalDanYaoTable::GetAll() const {
  // Ascending by danyao_id, whatever order the table itself iterates in.
  return SortedRows<DanYaoDataStatic>(_table, [](const DanYaoDataStatic& row) { return row.danyao_id; });
}

std::vector<Ref<DanYaoAttrStatic>> GlobalDanYaoAttrTable::GetAll() const {
  // Ordered by the numeric value of the kind.
  return SortedRows<DanYaoAttrStatic>(_table, [](const DanYaoAttrStatic& row) { return static_cast<int32_t>(row.id); });
}

void DanYaoAttr::Describe(Type<DanYaoAttr>& type) {
  // GetDescription is overloaded, with a static form taking kind and value; the cast picks the
  // const member without parameters, as the bare name would be ambiguous.
  type.Field("_type", &DanYaoAttr::_type)
      .Field("_value", &DanYaoAttr::_value)
      .Method("GetDescription", static_cast<std::string (DanYaoAttr::*)() const>(&DanYaoAttr::GetDescription));
}

}  // namespace brevink
