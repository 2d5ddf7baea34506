/*
 * Parses trait properties and unlock requirements from text and renders them for display. An entry
 * is a type number and a value joined by '^'; LoadMulti splits a list on the caller's separator
 * and hands each part to Load. GetDescription then finds the table row of the type and fills the
 * row's desc with the value, or logs an error and returns an empty string when there is no row.
 */
#include "game/units/tezhi_values.hpp"

#include "game/core/localization_service.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

// Parts that T::Load turns down are dropped, so the result can be shorter than the list in the
// text and positions need not match.
template <class T>
std::vector<Ref<T>> LoadEach(std::string_view text, char separator) {
  std::vector<Ref<T>> list;
  if (text.empty()) return list;
  for (const std::string& part : Split(text, separator)) {
    if (Ref<T> item = T::Load(part)) list.push_back(std::move(item));
  }
  return list;
}

}  // namespace

void TeZhiProperty::Describe(Type<TeZhiProperty>& type) {
  type.Field("_type", &TeZhiProperty::_type)
      .Field("_value", &TeZhiProperty::_value)
      .Method("GetDescription", &TeZhiProperty::GetDescription);
}

Ref<TeZhiProperty> TeZhiProperty::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, '^');
  // Both halves are required: "13^500" gives type 13 with value 500, while "13" alone gives null.
  if (parts.size() < 2) return {};
  auto property = MakeRef<TeZhiProperty>();
  property->_type = static_cast<eTeZhiPropertyType>(TolerantInt(parts[0]));
  property->_value = TolerantInt(parts[1]);
  return property;
}

std::vector<Ref<TeZhiProperty>> TeZhiProperty::LoadMulti(std::string_view text, char separator) {
  return LoadEach<TeZhiProperty>(text, separator);
}

std::string TeZhiProperty::GetDescription() const {
  Ref<TeZhiPropertyStatic> row = GlobalTeZhiPropertyTable::Instance().SeekData(_type);
  if (!row) {
    LogError("Can not find TeZhiPropertyStatic for type: " + EnumName(_type));
    return {};
  }
  // Percent rows hold scaled values, 10000 being 100 %, so 500 is shown as 5, without decimals.
  if (row->is_percent)
    return cell_text::FormatCell(row->desc, Format("{0:F0}", ScaledInteger::ConvertToPercent(_value)));
  return cell_text::FormatCell(row->desc, _value);
}

void TeZhiUnlockRequirement::Describe(Type<TeZhiUnlockRequirement>& type) {
  type.Field("_type", &TeZhiUnlockRequirement::_type)
      .Field("_value", &TeZhiUnlockRequirement::_value)
      .Method("GetDescription", &TeZhiUnlockRequirement::GetDescription);
}

Ref<TeZhiUnlockRequirement> TeZhiUnlockRequirement::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, '^');
  auto requirement = MakeRef<TeZhiUnlockRequirement>();
  requirement->_type = static_cast<eTeZhiUnlockType>(TolerantInt(parts[0]));
  // Unlike a property, a requirement may leave out its value: "7" alone loads, which suits
  // WuXingXinFaQiQuan, whose description uses no number.
  if (parts.size() > 1) requirement->_value = TolerantInt(parts[1]);
  return requirement;
}

std::vector<Ref<TeZhiUnlockRequirement>> TeZhiUnlockRequirement::LoadMulti(std::string_view text, char separator) {
  return LoadEach<TeZhiUnlockRequirement>(text, separator);
}

std::string TeZhiUnlockRequirement::GetDescription() const {
  Ref<TeZhiUnlockRequirementStatic> row = GlobalTeZhiUnlockRequirementTable::Instance().SeekData(_type);
  if (!row) {
    LogError("Can not find TeZhiUnlockRequirementStatic for type: " + EnumName(_type));
    return {};
  }
  switch (_type) {
    case eTeZhiUnlockType::EquipJinXinFaCount:
    case eTeZhiUnlockType::EquipMuXinFaCount:
    case eTeZhiUnlockType::EquipShuiXinFaCount:
    case eTeZhiUnlockType::EquipHuoXinFaCount:
    case eTeZhiUnlockType::EquipTuXinFaCount: return cell_text::FormatCell(row->desc, _value);
    case eTeZhiUnlockType::TiXiLevel:
      // The level is shown as localized text, not as a number: value 3 looks up the key "ui_3".
      return cell_text::FormatCell(row->desc, LocalizationService::Get("ui_" + std::to_string(_value)));
    case eTeZhiUnlockType::WuXingXinFaQiQuan: return row->desc;
    // Reached by a type that has a row but no case above, such as None.
    default: return {};
  }
}

}  // namespace brevink
