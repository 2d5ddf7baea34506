#include "game/items/item_links.hpp"

#include "game/core/global_things.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/items/item_base.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"

namespace brevink::item_links {

std::optional<FaQiRow> SeekFaQi(eItemType, int32_t) {
  Unfinished("magic-tool table");
  return std::nullopt;
}

std::optional<FaQiPropertyRow> SeekFaQiProperty(int32_t) {
  Unfinished("magic-tool property table");
  return std::nullopt;
}

std::optional<MatRow> SeekMat(eItemType, int32_t) {
  Unfinished("material table");
  return std::nullopt;
}

std::optional<MatRow> SeekMatUnitLvUp(int32_t) {
  Unfinished("unit level-up material table");
  return std::nullopt;
}

std::optional<FuLuRow> SeekFuLu(int32_t) {
  Unfinished("talisman table");
  return std::nullopt;
}

int32_t FuLuGroup(int32_t uni_id) { return (uni_id - 1) / 10 + 1; }

std::optional<FuLuPropertyRow> SeekFuLuProperty(int32_t) {
  Unfinished("talisman property table");
  return std::nullopt;
}

std::optional<NamedRow> SeekShengWang(int32_t uni_id) {
  Ref<ShengWangDataStatic> row = GlobalShengWangTable::Instance().SeekData(uni_id);
  if (!row) return std::nullopt;
  return NamedRow{row->name, row->desc, row->source};
}

std::optional<NamedRow> SeekZhenFa(int32_t uni_id) {
  Ref<ZhenFaDataStatic> row = GlobalZhenFa::Instance().SeekData(uni_id);
  if (!row) return std::nullopt;
  return NamedRow{row->name, row->desc, {}};
}

std::optional<GongFaRecord> SeekGongFa(eItemType main_type, int32_t uni_id) {
  Ref<ICommonGongFaDataStatic> row = GlobalGongFaTable::SeekCommonData(main_type, uni_id);
  if (!row) return std::nullopt;
  return GongFaRecord{row->GetName(), row->GetDesc(), row->GetTag(), row->GetQuality()};
}

std::vector<Ref<Texture>> ZhenYuanBgs() { return GlobalThings::Instance()->_zhenyuan_bgs; }

std::vector<Ref<Texture>> ZhenYuanTops() { return GlobalThings::Instance()->_zhenyuan_tops; }

Ref<Texture> CommonItemBg() { return GlobalThings::Instance()->_common_item_bg; }

void SortEquipBagAgain() { Unfinished("equipment bag: SetSortFlag(Equip)"); }

Ref<ItemBase> ParseItem(const std::string& text) { return HotFixSingleton<DataParse>::Instance()->ItemBase_Load(text); }

Ref<Texture> LoadTexture(std::string_view path) { return Engine::Current().Service<Resources>().Load<Texture>(path); }

}  // namespace brevink::item_links
