// What scripts reach of the item, forging, talisman, shop and area tables beyond their rows' cells:
// the tables' own lookups and constants and the rows' getters.
#include <cstdint>
#include <string>
#include <vector>

#include "game/items/faqi.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/player/account_data.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/tables_scripts.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

// Hands this row type's computed getters to its script form. The quoted string is the name on the
// script side, separate from the C++ member, so renaming a getter must leave the string alone or
// scripts calling it stop finding it.
void MatDataStatic::ScriptOperations(TableRowOperations<MatDataStatic>& row) {
  using M = MatDataStatic;
  row.Method("V1AsInt", &M::V1AsInt)
      .Method("V2AsInt", &M::V2AsInt)
      .Method("V1AsItemConsumeType", &M::V1AsItemConsumeType)
      .Method("V2AsDanFang", &M::V2AsDanFang);
}

void MatLvGroupDataStatic::ScriptOperations(TableRowOperations<MatLvGroupDataStatic>& row) {
  row.Method("Mats", &MatLvGroupDataStatic::Mats);
}

void MatCombineDataStatic::ScriptOperations(TableRowOperations<MatCombineDataStatic>& row) {
  row.Method("Mats", &MatCombineDataStatic::Mats);
}

void ForgeDataStatic::ScriptOperations(TableRowOperations<ForgeDataStatic>& row) {
  using F = ForgeDataStatic;
  row.Method("Produce", &F::Produce)
      .Method("MatForge", &F::MatForge)
      .Method("MatUnlock", &F::MatUnlock)
      .Method("ShengWangVisible", &F::ShengWangVisible);
}

void ForgeMatDataStatic::ScriptOperations(TableRowOperations<ForgeMatDataStatic>& row) {
  using F = ForgeMatDataStatic;
  // A getter that takes an argument also lists its parameter names, in the order of the C++
  // parameters; those without arguments leave the list out.
  row.Method("Data", &F::Data).Method("WuXing", &F::WuXing).Method("ContainsWuXing", &F::ContainsWuXing, {"wuxing"});
}

void FaQiPropertyScoreWeightDataStatic::ScriptOperations(TableRowOperations<FaQiPropertyScoreWeightDataStatic>& row) {
  // W0 is tested before W2, so a kind listed in both gets kWeightW0 and one listed in neither gets
  // kWeightOther. A cell of "4|6" lists kinds 4 and 6, while a reversed range such as "7-3" adds
  // nothing.
  row.Method("GetWeight", &FaQiPropertyScoreWeightDataStatic::GetWeight, {"type"});
}

void FuLuPropertyStatic::ScriptOperations(TableRowOperations<FuLuPropertyStatic>& row) {
  row.Method("GetValue", &FuLuPropertyStatic::GetValue, {"level"});
}

void FuLuDataStatic::ScriptOperations(TableRowOperations<FuLuDataStatic>& row) {
  row.Method("Attr", &FuLuDataStatic::Attr).Method("Item", &FuLuDataStatic::Item);
}

void ShopInfoDataStatic::ScriptOperations(TableRowOperations<ShopInfoDataStatic>& row) {
  // The first call parses the cell and keeps the result in the row, so a later change to
  // `require_sw` would not show here.
  row.Method("RequireSw", &ShopInfoDataStatic::RequireSw);
}

void LianDanTargetDataStatic::ScriptOperations(TableRowOperations<LianDanTargetDataStatic>& row) {
  // Gives the row's own cached list, in cell order with repeats kept; an empty cell gives an empty
  // list, not null.
  row.Method("Mats", &LianDanTargetDataStatic::Mats);
}

void LianGongDianDataStatic::ScriptOperations(TableRowOperations<LianGongDianDataStatic>& row) {
  row.Method("Cost", &LianGongDianDataStatic::Cost);
}

void RegisterItemTableScripts(ScriptHost& host) {
  RegisterTableCall(host, "GlobalMatTable.GetAll", &GlobalMatTable::GetAll);
  RegisterTableCall(host, "GlobalMatCombineTable.SeekByMat", &GlobalMatCombineTable::SeekByMat, {"mat"});
  RegisterTableCall(host, "GlobalMatCombineTable.SeekByTarget", &GlobalMatCombineTable::SeekByTarget, {"target"});
  RegisterTableCall(host, "GlobalForgeTable.GetAllData", &GlobalForgeTable::GetAllData);
  // MakeFullId is static and needs no table object, so it is bound as a plain function.
  host.Function("GlobalFaQiTable.MakeFullId",
                [](int32_t type, int32_t uni_id) { return GlobalFaQiTable::MakeFullId(type, uni_id); },
                {"type", "uni_id"});
  RegisterTableCall(host, "GlobalFaQiPropertyTable.GetAllQiWenProperty", &GlobalFaQiPropertyTable::GetAllQiWenProperty);
  // A row's key holds its type text as written, such as "3|5", so a single type can't be found by
  // key and the rows are searched instead.
  RegisterTableCall(host, "GlobalItemSellValueTable.FindSellValue", &GlobalItemSellValueTable::FindSellValue,
                    {"type", "level"});
  // The key holds only the lower bound of the id range. A row for 100 to 199 matches 199 but not
  // 200, and where ranges overlap the earlier row wins.
  RegisterTableCall(host, "GlobalItemSellValueDaoJuTable.FindSellValue", &GlobalItemSellValueDaoJuTable::FindSellValue,
                    {"type", "level", "uni_id"});
  // Each call builds a new list, but its entries refer to the table's own rows.
  RegisterTableCall(host, "GlobalLianDanTargetTable.GetAll", &GlobalLianDanTargetTable::GetAll);
  RegisterTableCall(host, "GlobalShenBaoTable.SeekByType", &GlobalShenBaoTable::SeekByType, {"type"});
  RegisterTableCall(host, "GlobalLianGongDianTable.ContainsChestId", &GlobalLianGongDianTable::ContainsChestId,
                    {"chest_id"});
  RegisterTableCall(host, "GlobalLianGongDianTable.FindLianGongDianByChestId",
                    &GlobalLianGongDianTable::FindLianGongDianByChestId, {"chest_id"});
  // Set as plain values, not calls; both are compile-time constants, so the table need not be
  // loaded yet.
  host.SetGlobal("GlobalBuyTiLiTable.AutoGenerateInterval", GlobalBuyTiLiTable::AutoGenerateInterval());
  // With 480 seconds a point, filling from 0 to 180 takes 86400 seconds, a full day.
  host.SetGlobal("GlobalBuyTiLiTable.MaxAutoGenerateTiLi", GlobalBuyTiLiTable::MaxAutoGenerateTiLi());
  // These ids are only the first half of the area point key; finding a row also takes a level.
  host.SetGlobal("GlobalAreaPointTable.ShenNvXiangId", GlobalAreaPointTable::ShenNvXiangId);
  host.SetGlobal("GlobalAreaPointTable.TianShuId", GlobalAreaPointTable::TianShuId);
}

}  // namespace brevink
