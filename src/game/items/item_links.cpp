/*
 * Turns rows of the static tables into plain structs, so that item rules work on copied names,
 * texts and numbers without holding a table row. Each Seek function asks one table for a row and
 * gives nullopt when the reference comes back null; otherwise it copies the cells. The remaining
 * functions are thin doors to the shared art, the equipment bag, the item parser and the
 * resources, and no state is kept here.
 */
#include "game/items/item_links.hpp"

#include "game/core/global_things.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/items/item_base.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"

namespace brevink::item_links {

std::optional<FaQiRow> SeekFaQi(eItemType type, int32_t uni_id) {
  Ref<FaQiDataStatic> row = GlobalFaQiTable::Instance().SeekData(static_cast<int32_t>(type), uni_id);
  if (!row) return std::nullopt;
  // The braces fill the struct by position. All four cells are strings, so a changed field order
  // would still compile and mix up the texts.
  return FaQiRow{row->name, row->model, row->desc, row->source};
}

std::optional<FaQiPropertyRow> SeekFaQiProperty(int32_t type) {
  Ref<FaQiPropertyStatic> row = GlobalFaQiPropertyTable::Instance().SeekData(static_cast<eFaQiPropertyType>(type));
  if (!row) return std::nullopt;
  return FaQiPropertyRow{row->base_value, row->is_fixed, row->desc, row->is_percent, row->quality, row->fit_type};
}

std::optional<MatRow> SeekMat(eItemType type, int32_t uni_id) {
  Ref<MatDataStatic> row = GlobalMatTable::Instance().SeekData(static_cast<int32_t>(type), uni_id);
  if (!row) return std::nullopt;
  return MatRow{row->name, row->detail, row->source, row->v1, row->v2};
}

std::optional<MatRow> SeekMatUnitLvUp(int32_t uni_id) {
  Ref<MatUnitLvUpDataStatic> row = GlobalMatUnitLvUpTable::Instance().SeekData(uni_id);
  if (!row) return std::nullopt;
  // The same struct as SeekMat gives, though this table is keyed by id alone.
  return MatRow{row->name, row->detail, row->source, row->v1, row->v2};
}

std::optional<FuLuRow> SeekFuLu(int32_t uni_id) {
  Ref<FuLuDataStatic> row = GlobalFuLuTable::Instance().SeekData(uni_id);
  if (!row) return std::nullopt;
  // The attributes are references, so a change made through one is seen by any other holder of
  // that property.
  return FuLuRow{row->name, row->Attr()};
}

int32_t FuLuGroup(int32_t uni_id) { return FuLuDataStatic::GetGroupType(uni_id); }

std::optional<FuLuPropertyRow> SeekFuLuProperty(int32_t type) {
  Ref<FuLuPropertyStatic> row = GlobalFuLuPropertyTable::Instance().SeekData(static_cast<eFuLuPropertyType>(type));
  if (!row) return std::nullopt;
  return FuLuPropertyRow{row->is_battle_map_state, row->title,      row->value,
                         row->value_type,          row->base_value, row->add_value};
}

std::optional<NamedRow> SeekShengWang(int32_t uni_id) {
  Ref<ShengWangDataStatic> row = GlobalShengWangTable::Instance().SeekData(uni_id);
  if (!row) return std::nullopt;
  return NamedRow{row->name, row->desc, row->source};
}

std::optional<NamedRow> SeekZhenFa(int32_t uni_id) {
  Ref<ZhenFaDataStatic> row = GlobalZhenFa::Instance().SeekData(uni_id);
  if (!row) return std::nullopt;
  // Formations carry no source text: the empty braces leave that string empty.
  return NamedRow{row->name, row->desc, {}};
}

std::optional<GongFaRecord> SeekGongFa(eItemType main_type, int32_t uni_id) {
  // Fragments must be turned into their book type before this call, as Mat::GetMatGrade does: 702
  // is looked up as 701.
  Ref<ICommonGongFaDataStatic> row = GlobalGongFaTable::SeekCommonData(main_type, uni_id);
  if (!row) return std::nullopt;
  return GongFaRecord{row->GetName(), row->GetDesc(), row->GetTag(), row->GetQuality()};
}

// Returned by value, so the caller may change its list without altering the shared one.
std::vector<Ref<Texture>> ZhenYuanBgs() { return GlobalThings::Instance()->_zhenyuan_bgs; }

std::vector<Ref<Texture>> ZhenYuanTops() { return GlobalThings::Instance()->_zhenyuan_tops; }

Ref<Texture> CommonItemBg() { return GlobalThings::Instance()->_common_item_bg; }

void SortEquipBagAgain() {
  // Only marks the equipment as needing a sort; without a bag the call does nothing.
  if (Ref<EquipBag> bag = EquipBag::Instance()) bag->SetSortFlag(eEquipBagSortFlags::Equip);
}

Ref<ItemBase> ParseItem(const std::string& text) { return HotFixSingleton<DataParse>::Instance()->ItemBase_Load(text); }

Ref<Texture> LoadTexture(std::string_view path) { return Engine::Current().Service<Resources>().Load<Texture>(path); }

}  // namespace brevink::item_links
