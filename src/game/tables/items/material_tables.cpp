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

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<MatDataStatic>;
template class TableParser<MatUnitLvUpDataStatic>;
template class TableParser<MatLvGroupDataStatic>;
template class TableParser<MatCombineDataStatic>;
template class TableParser<ForgeDataStatic>;
template class TableParser<ForgeMatDataStatic>;
template Routine LoadTableStep<GlobalMatTable>(std::string file);
template Routine LoadTableStep<GlobalMatUnitLvUpTable>(std::string file);
template Routine LoadTableStep<GlobalForgeTable>(std::string file);
template Routine LoadTableStep<GlobalMatLvGroupTable>(std::string file);
template Routine LoadTableStep<GlobalMatCombineTable>(std::string file);
template Routine LoadTableStep<GlobalForgeMatTable>(std::string file);
template void RegisterTableScript<GlobalMatTable>(ScriptHost& host);
template void RegisterTableScript<GlobalMatUnitLvUpTable>(ScriptHost& host);
template void RegisterTableScript<GlobalForgeTable>(ScriptHost& host);
template void RegisterTableScript<GlobalMatLvGroupTable>(ScriptHost& host);
template void RegisterTableScript<GlobalMatCombineTable>(ScriptHost& host);
template void RegisterTableScript<GlobalForgeMatTable>(ScriptHost& host);

namespace {

constexpr std::size_t kProduceParts = 3;
constexpr char kLevelSeparator = '`';
constexpr int32_t kLevelBase = 62;

int32_t CachedNumber(std::optional<int32_t>& cache, const std::string& cell) {
  if (!cache) cache = TolerantInt(cell);
  return *cache;
}

const std::vector<Ref<ItemBase>>& CachedItems(std::optional<std::vector<Ref<ItemBase>>>& cache,
                                              const std::string& cell) {
  if (!cache) cache = table_items::LoadItems(cell, '|');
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

const std::vector<Ref<ItemBase>>& MatLvGroupDataStatic::Mats() const { return CachedItems(_mats_cache, mats); }

const std::vector<Ref<ItemBase>>& MatCombineDataStatic::Mats() const { return CachedItems(_mats_cache, mats); }

Ref<MatCombineDataStatic> GlobalMatCombineTable::SeekByMat(const Ref<ItemBase>& mat) const {
  for (const auto& [key, row] : _table) {
    for (const Ref<ItemBase>& item : row->Mats()) {
      if (table_items::IsSameItem(item, mat)) return row;
    }
  }
  return {};
}

Ref<MatCombineDataStatic> GlobalMatCombineTable::SeekByTarget(const Ref<ItemBase>& target) const {
  for (const auto& [key, row] : _table) {
    Ref<ItemBase> item = table_items::ParseItem(row->target);
    if (item && table_items::IsSameItem(item, target)) return row;
  }
  return {};
}

std::optional<ForgeProduceText> ForgeProduceText::Parse(std::string_view produce) {
  std::vector<std::string> parts = Split(produce, '^');
  if (parts.size() != kProduceParts) return std::nullopt;
  std::vector<std::string> pieces = Split(parts[1], kLevelSeparator);
  if (pieces.size() != 2) return std::nullopt;
  ForgeProduceText text;
  text.type = TolerantInt(parts[0]);
  text.uni_id = TolerantInt(parts[2]);
  text.level = static_cast<int32_t>(AnyRadixConvert::x2h(pieces[0], kLevelBase));
  text.properties = std::move(pieces[1]);
  return text;
}

std::vector<int32_t> ForgeProduceText::PropertyKinds(std::string_view props) {
  std::vector<int32_t> kinds;
  std::size_t position = 0;
  while (position < props.size()) {
    const std::size_t open = props.find('(', position);
    if (open == std::string_view::npos) break;
    const std::size_t colon = props.find(':', open + 1);
    if (colon == std::string_view::npos) break;
    const std::size_t close = props.find(')', colon + 1);
    if (close == std::string_view::npos) break;
    int32_t kind = 0;
    if (TryParseInt32(props.substr(open + 1, colon - open - 1), kind)) kinds.push_back(kind);
    position = close + 1;
  }
  return kinds;
}

Ref<FaQi> ForgeDataStatic::Produce() const {
  if (_produce_cache) return _produce_cache;
  std::optional<ForgeProduceText> text = ForgeProduceText::Parse(produce);
  if (!text) return {};
  _produce_cache = table_items::MakeForgedFaQi(text->type, text->level, text->uni_id,
                                               ParseProperties(text->properties, eItemQuality::Star0, text->level));
  return _produce_cache;
}

std::vector<Ref<FaQiProperty>> ForgeDataStatic::ParseProperties(std::string_view props, eItemQuality quality,
                                                                int32_t /*level*/) {
  std::vector<Ref<FaQiProperty>> properties;
  for (int32_t kind : ForgeProduceText::PropertyKinds(props)) {
    properties.push_back(table_items::MakeForgedProperty(kind, quality, properties.empty()));
  }
  return properties;
}

const std::vector<Ref<ItemBase>>& ForgeDataStatic::MatForge() const { return CachedItems(_mat_forge, mat_forge); }

const std::vector<Ref<ItemBase>>& ForgeDataStatic::MatUnlock() const {
  return CachedItems(_mat_unlock_cache, mat_unlock);
}

Ref<ShengWangData> ForgeDataStatic::ShengWangVisible() const {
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

void GlobalForgeTable::Check() const {
  for (const Ref<ForgeDataStatic>& row : GetAllData()) {
    Ref<FaQi> product = row->Produce();
    if (!product) {
      LogError(Format("Produce is null for Forge.csv at id {0}", row->id));
      continue;
    }
    const int32_t type = table_items::FaQiTypeOf(product);
    const int32_t uni_id = table_items::FaQiUniIdOf(product);
    Ref<FaQiDataStatic> tool = GlobalFaQiTable::Instance().SeekData(type, uni_id);
    if (!tool) {
      LogError(Format("Not find FaQiDataStatic for id {0}", GlobalFaQiTable::MakeFullId(type, uni_id)));
      continue;
    }
    const std::vector<int32_t> kinds = table_items::FaQiPropertyKindsOf(product);
    bool consistent = kinds.size() == tool->Value().size();
    for (int32_t kind : kinds) consistent = consistent && tool->ContainsProperty(Format("{0}", kind));
    if (!consistent) {
      LogError(Format("Main properties not match. produce in Forge.csv is not match to value in FaQi.csv. {0}, {1}",
                      row->produce, tool->value));
    }
  }
}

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
    if (Ref<ForgeMatWuXingData> item = Load(part)) items.push_back(item);
  }
  return items;
}

Ref<ItemBase> ForgeMatDataStatic::Data() const {
  if (!_data_cache) _data_cache = table_items::ParseItem(data);
  return _data_cache;
}

const std::vector<Ref<ForgeMatWuXingData>>& ForgeMatDataStatic::WuXing() const {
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
