/*
 * Turns the nested text of a treasure row into attribute objects and writes their display texts. A
 * row's attr_groups cell is cut at '|' on the first call of AttrGroups; each piece goes through
 * BenMingAttrGroup::Load, which cuts at '^' and '&' and hands the items to BenMingAttr::Load.
 * Pieces that do not read are dropped along the way. Names and details are not stored in an
 * attribute but looked up by kind in GlobalBenMingAttrTable at each call, so they stay empty until
 * that table holds the kind's row.
 */
#include "game/tables/units/benming_table.hpp"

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
constexpr auto kColumnsOf<BenMingDataStatic> =
    std::tuple(Column("id", &BenMingDataStatic::id), Column("name", &BenMingDataStatic::name),
               Column("attr_groups", &BenMingDataStatic::attr_groups));
template <>
constexpr auto kColumnsOf<BenMingAttrDataStatic> = std::tuple(
    Column("id", &BenMingAttrDataStatic::id), Column("name", &BenMingAttrDataStatic::name),
    Column("effect", &BenMingAttrDataStatic::effect), Column("is_percent", &BenMingAttrDataStatic::is_percent));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(BenMingDataStatic);
BREVINK_TABLE_ROW_COMPILED(BenMingAttrDataStatic);
BREVINK_TABLE_COMPILED(GlobalBenMingTable);
BREVINK_TABLE_COMPILED(GlobalBenMingAttrTable);

Ref<BenMingAttr> BenMingAttr::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, ':');
  if (parts.size() != 2) return {};
  auto attr = MakeRef<BenMingAttr>();
  // The kind is not checked against the table here: "3:250" gives kind 3 with value 250 whether or
  // not a row for kind 3 exists.
  attr->_type = static_cast<eBenMingAttrType>(TolerantInt(parts[0]));
  attr->_value = TolerantInt(parts[1]);
  return attr;
}

std::string BenMingAttr::GetValueStr(bool include_percent_sign) const {
  Ref<BenMingAttrDataStatic> row = GlobalBenMingAttrTable::Instance().SeekData(_type);
  // A kind without a row is written as a plain number. For a percent kind 1250 becomes "12.5", or
  // "12.5%" with the sign.
  if (!row || !row->is_percent) return std::to_string(_value);
  std::string text = cell_text::PercentText(_value);
  if (include_percent_sign) text += "%";
  return text;
}

std::string BenMingAttr::GetDetail() const {
  Ref<BenMingAttrDataStatic> row = GlobalBenMingAttrTable::Instance().SeekData(_type);
  // The value goes in without its sign, so a percent sign has to stand in the effect text itself.
  return row ? cell_text::FormatCell(row->effect, GetValueStr(false)) : std::string();
}

std::string BenMingAttr::GetName(bool is_detailed) const {
  Ref<BenMingAttrDataStatic> row = GlobalBenMingAttrTable::Instance().SeekData(_type);
  if (!row) return {};
  return is_detailed ? row->name + ":" + GetDetail() : row->name;
}

int32_t BenMingAttr::SumValue(const std::vector<Ref<BenMingAttr>>* attrs, eBenMingAttrType attr_type) {
  int32_t sum = 0;
  if (!attrs) return sum;
  for (const Ref<BenMingAttr>& attr : *attrs) {
    if (attr->_type == attr_type) sum += attr->_value;
  }
  return sum;
}

Ref<BenMingAttrGroup> BenMingAttrGroup::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, '^');
  if (parts.size() != 2) return {};
  auto group = MakeRef<BenMingAttrGroup>();
  group->_name = parts[0];
  // Items that do not read are skipped, but the group is kept even when none is left, so it still
  // takes up its place in the unlock order.
  for (const std::string& item : Split(parts[1], '&')) {
    if (Ref<BenMingAttr> attr = BenMingAttr::Load(item)) group->_attrs.push_back(std::move(attr));
  }
  return group;
}

std::string BenMingAttrGroup::GetDescription() const {
  std::string text;
  for (std::size_t i = 0; i < _attrs.size(); ++i) {
    if (i > 0) text += "\n\n";
    text += _attrs[i]->GetDetail();
  }
  return text;
}

const std::vector<Ref<BenMingAttrGroup>>& BenMingDataStatic::AttrGroups() {
  // The optional marks the cell as read even when it holds no groups. The text is parsed once per
  // row, so a later change to attr_groups has no effect, and the returned reference lives as long
  // as the row.
  if (!_attr_groups_cache) _attr_groups_cache = ParseAttrGroups(attr_groups);
  return *_attr_groups_cache;
}

std::vector<Ref<BenMingAttrGroup>> BenMingDataStatic::ParseAttrGroups(std::string_view text) {
  std::vector<Ref<BenMingAttrGroup>> groups;
  if (text.empty()) return groups;
  for (const std::string& piece : Split(text, '|')) {
    if (Ref<BenMingAttrGroup> group = BenMingAttrGroup::Load(piece)) groups.push_back(std::move(group));
  }
  return groups;
}

Ref<Texture> BenMingDataStatic::GetIcon() const {
  // The empty treasure is the id-0 row itself, compared by identity.
  Ref<BenMingDataStatic> empty = GlobalBenMingTable::Instance().GetEmpty();
  if (empty && empty.Get() == this) return {};
  return table_links::LoadTexture("MatUnitLvUp/" + std::to_string(id));
}

Ref<BenMingDataStatic> GlobalBenMingTable::GetBenMingOrEmpty(int32_t id) const {
  // An unknown id ends at the id-0 row, so the result is null only when the table has no such row
  // either.
  Ref<BenMingDataStatic> row = SeekData(id);
  return row ? row : GetEmpty();
}

void BenMingAttr::Describe(Type<BenMingAttr>& type) {
  type.Field("_type", &BenMingAttr::_type)
      .Field("_value", &BenMingAttr::_value)
      .Method("GetValueStr", &BenMingAttr::GetValueStr, {"include_percent_sign"})
      .Method("GetDetail", &BenMingAttr::GetDetail)
      .Method("GetName", &BenMingAttr::GetName, {"is_detailed"});
}

}  // namespace brevink
