// What the item model reads from the static data tables, the shared art, the equipment bag and the
// hot-update item parser, in one place. Each look-up gives a plain copy of the cells the item model
// uses, or none when there is no such row, so that the item rules are plain functions of those cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/item_types.hpp"
#include "game/tables/table_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class FuLuProperty;
class ItemBase;
class Texture;

namespace item_links {

/// A magic-tool row.
struct FaQiRow {
  std::string name;
  std::string model;
  std::string desc;
  std::string source;
};

/// A magic-tool property-kind row.
struct FaQiPropertyRow {
  int32_t base_value = 0;
  int32_t is_fixed = 0;  // 1: the value is always base_value
  std::string desc;      // format; {0} is the value
  bool is_percent = false;
  int32_t quality = 0;   // 2: an inscription kind
  std::string fit_type;  // item kinds an inscription fits, '|'-separated
};

/// A material row (also a unit level-up material row: name, detail, source).
struct MatRow {
  std::string name;
  std::string detail;
  std::string source;
  std::string v1;
  std::string v2;
};

/// A talisman row.
struct FuLuRow {
  std::string name;
  std::vector<Ref<FuLuProperty>> attributes;
};

/// A talisman property row.
struct FuLuPropertyRow {
  bool is_battle_map_state = false;
  std::string title;  // a format, {0} the side, for battle map states
  std::string value;  // format of the value text
  ePropertyValueType value_type = ePropertyValueType::Integer;
  int32_t base_value = 0;
  int32_t add_value = 0;  // added for each level above 1
};

/// A reputation row, or a formation row (name and desc).
struct NamedRow {
  std::string name;
  std::string desc;
  std::string source;
};

/// What the item model reads of a technique, ultimate or heart-method record.
struct GongFaRecord {
  std::string name;
  std::string desc;
  std::string tag;
  int32_t quality = 0;
};

std::optional<FaQiRow> SeekFaQi(eItemType type, int32_t uni_id);
std::optional<FaQiPropertyRow> SeekFaQiProperty(int32_t type);
std::optional<MatRow> SeekMat(eItemType type, int32_t uni_id);
std::optional<MatRow> SeekMatUnitLvUp(int32_t uni_id);
std::optional<FuLuRow> SeekFuLu(int32_t uni_id);
/// The talisman group of a talisman id.
int32_t FuLuGroup(int32_t uni_id);
std::optional<FuLuPropertyRow> SeekFuLuProperty(int32_t type);
std::optional<NamedRow> SeekShengWang(int32_t uni_id);
std::optional<NamedRow> SeekZhenFa(int32_t uni_id);
/// The technique record of a main type (701, 711 or 801) and id.
std::optional<GongFaRecord> SeekGongFa(eItemType main_type, int32_t uni_id);

/// The shared art: essence backgrounds and tops by grade - 1, the common item background.
std::vector<Ref<Texture>> ZhenYuanBgs();
std::vector<Ref<Texture>> ZhenYuanTops();
Ref<Texture> CommonItemBg();

/// Asks the equipment bag to sort its equipment again.
void SortEquipBagAgain();

/// An item from its text through the hot-update item parser; null when it rejects the text. Raises
/// NullReferenceError while no parser is registered.
Ref<ItemBase> ParseItem(const std::string& text);

/// The texture at `path` in the resources; null when there is none.
Ref<Texture> LoadTexture(std::string_view path);

}  // namespace item_links

}  // namespace brevink
