#include "game/tables/units/gongfa_kind_tables.hpp"

#include <string>

#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<GongFaAttrStatic>;
template class TableParser<GongFaTagStatic>;
template class TableParser<GongFaJingTongDataStatic>;
template class TableParser<GongFaLvUpDataStatic>;
template class TableParser<GongFaTiXiDataStatic>;
template Routine LoadTableStep<GlobalGongFaTiXi>(std::string file);
template Routine LoadTableStep<GlobalGongFaAttrTable>(std::string file);
template Routine LoadTableStep<GlobalGongFaTagTable>(std::string file);
template Routine LoadTableStep<GlobalGongFaJingTongTable>(std::string file);
template void RegisterTableScript<GlobalGongFaTiXi>(ScriptHost& host);
template void RegisterTableScript<GlobalGongFaAttrTable>(ScriptHost& host);
template void RegisterTableScript<GlobalGongFaTagTable>(ScriptHost& host);
template void RegisterTableScript<GlobalGongFaJingTongTable>(ScriptHost& host);

Ref<GongFaAttr> GongFaJingTongDataStatic::Attr() {
  if (!_attr_cache) _attr_cache = GongFaAttr::Load(attr, eGongFaUnlockType::None);
  return *_attr_cache;
}

Ref<ItemBase> GongFaLvUpDataStatic::CostGold() {
  if (!_cost_gold_cache) _cost_gold_cache = table_links::CreateHuoBi(eItemType::LingShi, cost_gold);
  return _cost_gold_cache;
}

const std::vector<Ref<ItemBase>>& GongFaLvUpDataStatic::CostItems() {
  if (!_cost_items_cache) _cost_items_cache = table_links::LoadItems(cost_items, '|');
  return *_cost_items_cache;
}

void GongFaTiXiTeZhiDataStatic::Describe(Type<GongFaTiXiTeZhiDataStatic>& type) {
  type.Field("_properties", &GongFaTiXiTeZhiDataStatic::_properties)
      .Field("_requirements", &GongFaTiXiTeZhiDataStatic::_requirements);
}

void GongFaTiXiDataStatic::ScriptOperations(TableRowOperations<GongFaTiXiDataStatic>& row) {
  row.Method("TeZhiList", &GongFaTiXiDataStatic::TeZhiList).Method("GetIcon", &GongFaTiXiDataStatic::GetIcon);
}

Ref<GongFaTiXiTeZhiDataStatic> GongFaTiXiTeZhiDataStatic::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, '#');
  if (parts.size() < 2) return {};
  auto tier = MakeRef<GongFaTiXiTeZhiDataStatic>();
  tier->_properties = TeZhiProperty::LoadMulti(parts[0], '|');
  tier->_requirements = TeZhiUnlockRequirement::LoadMulti(parts[1], '|');
  return tier;
}

const std::vector<Ref<GongFaTiXiTeZhiDataStatic>>& GongFaTiXiDataStatic::TeZhiList() {
  if (!_tezhi_list_cache) {
    std::vector<Ref<GongFaTiXiTeZhiDataStatic>> list;
    for (const std::string* tier : {&tezhi1, &tezhi2, &tezhi3, &tezhi4, &tezhi5}) LoadTeZhiToList(list, *tier);
    _tezhi_list_cache = std::move(list);
  }
  return *_tezhi_list_cache;
}

Ref<Texture> GongFaTiXiDataStatic::GetIcon() const { return table_links::LoadTexture("GongFaTiXiIcon/" + icon); }

void GongFaTiXiDataStatic::LoadTeZhiToList(std::vector<Ref<GongFaTiXiTeZhiDataStatic>>& list, std::string_view text) {
  if (Ref<GongFaTiXiTeZhiDataStatic> tier = GongFaTiXiTeZhiDataStatic::Load(text)) list.push_back(std::move(tier));
}

}  // namespace brevink
