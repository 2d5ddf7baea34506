/*
 * Publishes the table lookups to scripts as global names, giving a table both a SeekData function
 * and an Instance function written in script. Three tables are bound by hand through one int32_t
 * id; the others come from a type list, and their argument types are worked out at compile time.
 * SeekData is registered before Instance, because the Instance script assigns into the global that
 * the SeekData path names. The topic functions run last and add further lookups under such names.
 */
#include "game/tables/tables_scripts.hpp"

#include <string>
#include <type_traits>

#include "game/tables/error_code_table.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "game/tables/map/quick_transport_tables.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "game/tables/progression/calendar_tables.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/quests/story_tables.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

/// `<Table>.Instance()` answers a table of the same lookups, so that scripts may write either
/// `Table.SeekData(id)` or `Table.Instance():SeekData(id)`.
void InstanceOf(ScriptHost& host, const std::string& table) {
  // The proxy resolves a name when it is used, so lookups registered after this script has run are
  // found too. Its wrapper drops the first argument, which is the proxy itself in a colon call:
  // Instance():SeekData(19, 1) arrives as (proxy, 19, 1) and forwards 19, 1. Called with a dot
  // instead, the wrapper would swallow the 19. Two calls of Instance give two different proxies,
  // so they do not compare equal.
  host.Run(table +
               ".Instance = function()\n"
               "  local static = " +
               table +
               "\n"
               "  return setmetatable({}, {__index = function(_, name)\n"
               "    local call = static[name]\n"
               "    if type(call) ~= 'function' then return call end\n"
               "    return function(_, ...) return call(...) end\n"
               "  end})\n"
               "end",
           table);
}

/// A table keyed by one integer.
template <class Table>
void SeekDataOf(ScriptHost& host, const std::string& table) {
  // The return type is deduced from the table's own SeekData, whereas RegisterSeekData fixes it to
  // a Ref of Table::Row. The instance is fetched on each call, not captured at registration.
  host.Function(table + ".SeekData", [](int32_t id) { return Table::Instance().SeekData(id); }, {"id"});
}

/// The rows of every other table of the load order, seen through their columns.
template <class Table>
void RegisterByColumns(ScriptHost& host) {
  // A table keyed by several parts without a typed SeekData of its own has no script form.
  if constexpr (!std::is_void_v<decltype(detail::SeekParameters<Table>())>) {
    // Must come before InstanceOf, whose script indexes the global of this name and would raise an
    // error on nil.
    RegisterTableScript<Table>(host);
    // The same DemangledName that RegisterTableScript uses, so both functions land in one global.
    InstanceOf(host, DemangledName(typeid(Table)));
  }
}
// The comma fold registers the tables one after another, in the order they are listed.
template <class... Tables>
void RegisterAllByColumns(ScriptHost& host) {
  (RegisterByColumns<Tables>(host), ...);
}

}  // namespace

void RegisterTableScripts(ScriptHost& host) {
  SeekDataOf<GlobalCharacterTable>(host, "GlobalCharacterTable");
  SeekDataOf<GlobalQuest>(host, "GlobalQuest");
  SeekDataOf<GlobalFuBenTable>(host, "GlobalFuBenTable");
  host.Function("GlobalFuBenTable.GetDataByFuBenId",
                [](int32_t fuben_id) { return GlobalFuBenTable::Instance().GetDataByFuBenId(fuben_id); }, {"fuben_id"});
  // These three do not pass through RegisterByColumns, so they get Instance here; the strings must
  // match the names registered above.
  for (const char* table : {"GlobalCharacterTable", "GlobalQuest", "GlobalFuBenTable"}) InstanceOf(host, table);
  // A table left out of this list gets neither function from it. The arguments follow the row's
  // key: GlobalWuXingXiangKeTable is keyed by damage_wuxing and defender_wuxing, so its script
  // SeekData takes those two in that order.
  RegisterAllByColumns<
      GlobalErrorCodeTable, GlobalXinFaAttrTable, GlobalGongFaTable, GlobalXinFaTable, GlobalFaQiTable, GlobalMatTable,
      GlobalMatUnitLvUpTable, GlobalTalkTable, GlobalUnit, GlobalZhenFa, GlobalBuildingTable, GlobalEnemyTable,
      GlobalFaQiPropertyTable, GlobalStateTable, GlobalBenMingAttrTable, GlobalBenMingTable, GlobalUnitLvUpTable,
      GlobalShopInfoTable, GlobalShengWangTable, GlobalForgeTable, GlobalBuyTiLiTable, GlobalOfficialHolidayTable,
      GlobalGongFaTiXi, GlobalMatLvGroupTable, GlobalMatCombineTable, GlobalTeZhiPropertyTable,
      GlobalTeZhiUnlockRequirementTable, GlobalGongFaAttrTable, GlobalWuXingXiangKeTable, GlobalMapObstacleTable,
      GlobalStoryTable, GlobalAchievementTable, GlobalAreaTable, GlobalAreaPointTable, GlobalLingGenLvUpTable,
      GlobalEnemySkillTable, GlobalForgeMatTable, GlobalGongFaTagTable, GlobalItemSellValueTable,
      GlobalItemSellValueDaoJuTable, GlobalGongFaJingTongTable, GlobalFuLuPropertyTable, GlobalFuLuTable,
      GlobalFaQiPropertyScoreWeightTable, GlobalEquipMaxLvTable, GlobalBattleMapStateTable, GlobalShopUnitInfoTable,
      GlobalQuestGroupTable, GlobalDaZuoXiuXingTable, GlobalLianGongDianTable, GlobalShenBaoTable, GlobalSkinTable,
      GlobalTriggerAssetTable, GlobalHuanQingMiJingTable, GlobalMapAreaTipTable, GlobalActivityTable,
      GlobalLianDanTargetTable, GlobalDanYaoAttrTable, GlobalDanYaoTable, GlobalMenPaiQuickTransportTable,
      GlobalVillageQuickTransportTable, GlobalMiJingQuickTransportTable, GlobalLingShouTable, GlobalLingShouAttrTable,
      GlobalLingShouTianFuTable>(host);
  RegisterUnitTableScripts(host);
  RegisterItemTableScripts(host);
  RegisterProgressTableScripts(host);
}

}  // namespace brevink
