#include "game/tables/tables_scripts.hpp"

#include <string>

#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

/// `<Table>.Instance()` answers a table of the same lookups, so that scripts may write either
/// `Table.SeekData(id)` or `Table.Instance():SeekData(id)`.
void InstanceOf(ScriptHost& host, const std::string& table) {
  host.Run(table +
               ".Instance = function()\n"
               "  local static = " +
               table +
               "\n"
               "  return setmetatable({}, {__index = function(_, name)\n"
               "    local call = static[name]\n"
               "    if call == nil then return nil end\n"
               "    return function(_, ...) return call(...) end\n"
               "  end})\n"
               "end",
           table);
}

/// A table keyed by one integer.
template <class Table>
void SeekDataOf(ScriptHost& host, const std::string& table) {
  host.Function(table + ".SeekData", [](int32_t id) { return Table::Instance().SeekData(id); }, {"id"});
}

}  // namespace

void RegisterTableScripts(ScriptHost& host) {
  SeekDataOf<GlobalCharacterTable>(host, "GlobalCharacterTable");
  SeekDataOf<GlobalQuest>(host, "GlobalQuest");
  SeekDataOf<GlobalFuBenTable>(host, "GlobalFuBenTable");
  host.Function("GlobalFuBenTable.GetDataByFuBenId",
                [](int32_t fuben_id) { return GlobalFuBenTable::Instance().GetDataByFuBenId(fuben_id); }, {"fuben_id"});
  for (const char* table : {"GlobalCharacterTable", "GlobalQuest", "GlobalFuBenTable"}) InstanceOf(host, table);
}

}  // namespace brevink
