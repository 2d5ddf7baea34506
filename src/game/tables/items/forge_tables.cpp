// The forging tables of material_tables.hpp: magic-tool recipes ("Forge.csv") and what a forging
// material contributes ("ForgeMat.csv").
#include "game/tables/items/material_tables.hpp"

#include "game/core/any_radix_convert.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<ForgeDataStatic> =
    std::tuple(Column("id", &ForgeDataStatic::id), Column("name", &ForgeDataStatic::name),
               Column("produce", &ForgeDataStatic::produce), Column("mat_forge", &ForgeDataStatic::mat_forge),
               Column("mat_unlock", &ForgeDataStatic::mat_unlock),
               Column("shengwang_visible", &ForgeDataStatic::shengwang_visible));
template <>
constexpr auto kColumnsOf<ForgeMatDataStatic> =
    std::tuple(Column("id", &ForgeMatDataStatic::id), Column("name", &ForgeMatDataStatic::name),
               Column("data", &ForgeMatDataStatic::data), Column("quality", &ForgeMatDataStatic::quality),
               Column("wuxing", &ForgeMatDataStatic::wuxing), Column("mass", &ForgeMatDataStatic::mass));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(ForgeDataStatic);
BREVINK_TABLE_ROW_COMPILED(ForgeMatDataStatic);
BREVINK_TABLE_COMPILED(GlobalForgeTable);
BREVINK_TABLE_COMPILED(GlobalForgeMatTable);

namespace {

constexpr std::size_t kProduceParts = 3;
constexpr char kLevelSeparator = '`';
constexpr int32_t kLevelBase = 62;

}  // namespace

// Reads "type^level`properties^uni_id". Only the shape is tested: another number of '^' parts, or
// a middle part without exactly one backtick, gives nullopt.
std::optional<ForgeProduceText> ForgeProduceText::Parse(std::string_view produce) {
  std::vector<std::string> parts = Split(produce, '^');
  if (parts.size() != kProduceParts) return std::nullopt;
  std::vector<std::string> pieces = Split(parts[1], kLevelSeparator);
  if (pieces.size() != 2) return std::nullopt;
  ForgeProduceText text;
  text.type = TolerantInt(parts[0]);
  text.uni_id = TolerantInt(parts[2]);
  // The level alone goes through the radix conversion, in base 62, and is then narrowed to 32
  // bits.
  text.level = static_cast<int32_t>(AnyRadixConvert::x2h(pieces[0], kLevelBase));
  // The text is moved out of `pieces`, so nothing after this may read pieces[1].
  text.properties = std::move(pieces[1]);
  return text;
}

// Collects the number between '(' and ':' of each group and ignores what follows the colon.
// "(12:a)(x:b)(7:c)" gives 12 and 7, in text order and with duplicates kept.
std::vector<int32_t> ForgeProduceText::PropertyKinds(std::string_view props) {
  std::vector<int32_t> kinds;
  std::size_t position = 0;
  while (position < props.size()) {
    const std::size_t open = props.find('(', position);
    // A missing '(', ':' or ')' ends the scan, and the kinds found so far are still returned.
    if (open == std::string_view::npos) break;
    const std::size_t colon = props.find(':', open + 1);
    if (colon == std::string_view::npos) break;
    const std::size_t close = props.find(')', colon + 1);
    if (close == std::string_view::npos) break;
    int32_t kind = 0;
    if (TryParseInt32(props.substr(open + 1, colon - open - 1), kind)) kinds.push_back(kind);
    // Continuing behind the ')' moves the position forward on each round, which guarantees that
    // the loop ends.
    position = close + 1;
  }
  return kinds;
}

// Builds the forged tool from the `produce` cell on first use. Later calls hand out the same
// object, so a change made through one reference is seen by every holder.
Ref<FaQi> ForgeDataStatic::Produce() const {
  if (_produce_cache) return _produce_cache;
  std::optional<ForgeProduceText> text = ForgeProduceText::Parse(produce);
  // A malformed cell leaves the cache null, so the text is parsed again on each call.
  if (!text) return {};
  _produce_cache = table_items::MakeForgedFaQi(text->type, text->level, text->uni_id,
                                               ParseProperties(text->properties, eItemQuality::Star0, text->level));
  return _produce_cache;
}

std::vector<Ref<FaQiProperty>> ForgeDataStatic::ParseProperties(std::string_view props, eItemQuality quality,
                                                                int32_t /*level*/) {
  std::vector<Ref<FaQiProperty>> properties;
  for (int32_t kind : ForgeProduceText::PropertyKinds(props)) {
    // The last argument is evaluated before the push, so it is true for the first property and
    // false for those after it.
    properties.push_back(table_items::MakeForgedProperty(kind, quality, properties.empty()));
  }
  return properties;
}

const std::vector<Ref<ItemBase>>& ForgeDataStatic::MatForge() const {
  return table_items::CachedItems(_mat_forge, mat_forge);
}

const std::vector<Ref<ItemBase>>& ForgeDataStatic::MatUnlock() const {
  return table_items::CachedItems(_mat_unlock_cache, mat_unlock);
}

Ref<ShengWangData> ForgeDataStatic::ShengWangVisible() const {
  // A separate flag is needed because null can be the result: testing the reference alone would
  // load such a requirement again on each call.
  if (!_shengwang_visible_cache_is_inited) {
    _shengwang_visible_cache = table_items::LoadShengWangRequirement(shengwang_visible);
    _shengwang_visible_cache_is_inited = true;
  }
  return _shengwang_visible_cache;
}

std::vector<Ref<ForgeDataStatic>> GlobalForgeTable::GetAllData() const {
  std::vector<Ref<ForgeDataStatic>> rows;
  for (const auto& [key, row] : _table) rows.push_back(row);
  return rows;
}

// Compares each recipe with the tool it makes, in three steps: the product must build, its tool
// row must exist, and the property kinds must agree. A failed step logs and ends the work on that
// row only, so one run reports problems across the whole table.
void GlobalForgeTable::Check() const {
  for (const Ref<ForgeDataStatic>& row : GetAllData()) {
    Ref<FaQi> product = row->Produce();
    if (!product) {
      LogError(Format("Produce is null for Forge.csv at id {0}", row->id));
      continue;
    }
    const int32_t type = table_items::FaQiTypeOf(product);
    const int32_t uni_id = table_items::FaQiUniIdOf(product);
    // A unique id outside the tool range is logged inside SeekData as well, so such a recipe
    // leaves two messages.
    Ref<FaQiDataStatic> tool = GlobalFaQiTable::Instance().SeekData(type, uni_id);
    if (!tool) {
      LogError(Format("Not find FaQiDataStatic for id {0}", GlobalFaQiTable::MakeFullId(type, uni_id)));
      continue;
    }
    const std::vector<int32_t> kinds = table_items::FaQiPropertyKindsOf(product);
    // The counts must be equal and each forged kind must occur in the tool's `value`; the order is
    // not compared. Kinds 12 and 7 agree with "7-a|12-b".
    bool consistent = kinds.size() == tool->Value().size();
    // ContainsProperty compares text, so the kind is formatted first. A tool item written "07-a"
    // would therefore not match kind 7.
    for (int32_t kind : kinds) consistent = consistent && tool->ContainsProperty(Format("{0}", kind));
    if (!consistent) {
      LogError(Format("Main properties not match. produce in Forge.csv is not match to value in FaQi.csv. {0}, {1}",
                      row->produce, tool->value));
    }
  }
}

// Reads "element^value": "2^30" gives `_wuxing` 2 and `_value` 30. Empty text or another number of
// parts gives null, and the element number is cast without a range check.
Ref<ForgeMatWuXingData> ForgeMatWuXingData::Load(std::string_view s) {
  if (s.empty()) return {};
  std::vector<std::string> parts = Split(s, '^');
  if (parts.size() != 2) return {};
  Ref<ForgeMatWuXingData> data = MakeRef<ForgeMatWuXingData>();
  data->_wuxing = static_cast<eDamageType>(TolerantInt(parts[0]));
  data->_value = TolerantInt(parts[1]);
  return data;
}

std::vector<Ref<ForgeMatWuXingData>> ForgeMatWuXingData::LoadItems(std::string_view s) {
  std::vector<Ref<ForgeMatWuXingData>> items;
  if (s.empty()) return items;
  for (const std::string& part : Split(s, '|')) {
    // Pieces that load as null are left out, so the list holds no null entries. ContainsWuXing
    // relies on this when it dereferences them.
    if (Ref<ForgeMatWuXingData> item = Load(part)) items.push_back(item);
  }
  return items;
}

Ref<ItemBase> ForgeMatDataStatic::Data() const {
  // A null result is not remembered, so a cell that gives no item is parsed on each call.
  if (!_data_cache) _data_cache = table_items::ParseItem(data);
  return _data_cache;
}

const std::vector<Ref<ForgeMatWuXingData>>& ForgeMatDataStatic::WuXing() const {
  // Being optional, the cache can tell an empty list from one not loaded yet, so a row without
  // elements is also read only once.
  if (!_wuxing_cache) _wuxing_cache = ForgeMatWuXingData::LoadItems(wuxing);
  return *_wuxing_cache;
}

bool ForgeMatDataStatic::ContainsWuXing(eDamageType element) const {
  for (const Ref<ForgeMatWuXingData>& entry : WuXing()) {
    if (entry->_wuxing == element) return true;
  }
  return false;
}

void ForgeMatWuXingData::Describe(Type<ForgeMatWuXingData>& type) {
  type.Field("_wuxing", &ForgeMatWuXingData::_wuxing).Field("_value", &ForgeMatWuXingData::_value);
}

}  // namespace brevink
