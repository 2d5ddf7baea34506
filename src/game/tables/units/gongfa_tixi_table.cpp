// The technique systems of gongfa_kind_tables.hpp, with their trait tiers ("GongFaTiXi.csv").
#include "game/tables/units/gongfa_kind_tables.hpp"

#include <string>

#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

// The table's columns: only the parser and script form below read them, so the header, which many
// files include, does not build them.
template <>
constexpr auto kColumnsOf<GongFaTiXiDataStatic> =
    std::tuple(Column("id", &GongFaTiXiDataStatic::id), Column("name", &GongFaTiXiDataStatic::name),
               Column("icon", &GongFaTiXiDataStatic::icon), Column("tezhi1", &GongFaTiXiDataStatic::tezhi1),
               Column("tezhi2", &GongFaTiXiDataStatic::tezhi2), Column("tezhi3", &GongFaTiXiDataStatic::tezhi3),
               Column("tezhi4", &GongFaTiXiDataStatic::tezhi4), Column("tezhi5", &GongFaTiXiDataStatic::tezhi5));

// The row parser and script form, the table's storage, load step and script binding, compiled here
// once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(GongFaTiXiDataStatic);
BREVINK_TABLE_COMPILED(GlobalGongFaTiXi);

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
