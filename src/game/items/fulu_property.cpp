/*
 * Turns talisman effect text into property objects and property objects into display lines. Text
 * is split into kind, level and optional side; for display, the kind selects a table row that
 * supplies the title, the numbers and the format. Parsing does not check that the kind has a row,
 * so that gap surfaces only at display time, as empty text.
 */
#include "game/items/fulu_property.hpp"

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_links.hpp"
#include "game/tables/units/cell_text.hpp"
#include "platform/base/format.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

Ref<FuLuProperty> FuLuProperty::Load(const std::string* text) {
  if (text == nullptr) return nullptr;
  return Load(std::string_view(*text));
}

Ref<FuLuProperty> FuLuProperty::Load(std::string_view text) {
  if (text.empty()) return nullptr;
  std::vector<std::string> parts = Split(text, ':');
  if (parts.size() < 2 || parts.size() > 3) return nullptr;
  // Two parts leave the side at PlayerSideAll: "3:2" is kind 3 at level 2 with that default, while
  // "3:2:1" sets side 1.
  auto target = parts.size() == 3 ? static_cast<eBattleMapStateTarget>(TolerantInt(parts[2]))
                                  : eBattleMapStateTarget::PlayerSideAll;
  return MakeRef<FuLuProperty>(static_cast<eFuLuPropertyType>(TolerantInt(parts[0])), TolerantInt(parts[1]), target);
}

std::string FuLuProperty::GetDescription(const Ref<FuLuProperty>& property) {
  if (!property) return {};
  auto row = item_links::SeekFuLuProperty(static_cast<int32_t>(property->_type));
  if (!row) return {};
  std::string title = row->title;
  if (row->is_battle_map_state) {
    std::string side = LocalizationService::Get("ui_battle_map_state_target_" +
                                                std::to_string(static_cast<int32_t>(property->_target)));
    // Only rows of battle map states have their title run through the formatter, with the
    // localized side name as its argument.
    title = cell_text::FormatCell(row->title, side);
  }
  // Level 1 yields the bare base value: base 50 with a step of 10 gives 70 at level 3.
  int32_t value = row->base_value + row->add_value * (property->_level - 1);
  return title + " " + GetValueStr(value, row->value_type, row->value);
}

std::string FuLuProperty::GetDescription(const std::vector<Ref<FuLuProperty>>& properties) {
  std::vector<std::string> lines;
  for (const Ref<FuLuProperty>& property : properties) {
    std::string line = GetDescription(property);
    // Empty lines are dropped so that a null property or unknown kind leaves no blank row in the
    // joined text.
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return Join(lines, "\n");
}

std::string FuLuProperty::GetValueStr(int32_t value, ePropertyValueType value_type, std::string_view value_format) {
  std::string text;
  switch (value_type) {
    // Both scaled kinds divide by 100, so 250 becomes 2.5; a percent sign is not added here and
    // has to come from the value format.
    case ePropertyValueType::Percent: text = Utils::ToString1(static_cast<float>(value) * 0.01f); break;
    case ePropertyValueType::Fixed100: text = Utils::ToString1(static_cast<float>(value) / 100.0f); break;
    default: text = std::to_string(value); break;
  }
  // Title and value formats come from a downloaded table: a malformed one is logged and shown as it stands.
  return cell_text::FormatCell(value_format, text);
}

void FuLuProperty::Describe(Type<FuLuProperty>& type) {
  type.Field("_type", &FuLuProperty::_type)
      .Field("_level", &FuLuProperty::_level)
      .Field("_target", &FuLuProperty::_target);
}

}  // namespace brevink
