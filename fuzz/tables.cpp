// Table files with their getters. The input holds one or more table files, each after a line
// "== <file name>" (an unknown name is skipped), and may begin with the line "with sample", which fills
// every other table from the sample world. Each is parsed by its table's parser as the load step does,
// the after-load hooks run in load order, the character templates are built, and then every getter and
// look-up runs on every row that came out, with a few probing numbers as arguments. The walks live by
// topic under tables/.
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_items.hpp"
#include "fuzz_tables.hpp"
#include "fuzz_target.hpp"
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
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "tables/table_walks.hpp"

namespace brevink::fuzz {
namespace {

// The load order, then the tables that no load step reads.
constexpr std::string_view kTableFiles[] = {
    GlobalErrorCodeTable::_table_file_name,
    GlobalXinFaAttrTable::_table_file_name,
    GlobalGongFaTable::_table_file_name,
    GlobalXinFaTable::_table_file_name,
    GlobalFaQiTable::_table_file_name,
    GlobalMatTable::_table_file_name,
    GlobalMatUnitLvUpTable::_table_file_name,
    GlobalQuest::_table_file_name,
    GlobalTalkTable::_table_file_name,
    GlobalUnit::_table_file_name,
    GlobalZhenFa::_table_file_name,
    GlobalBuildingTable::_table_file_name,
    GlobalEnemyTable::_table_file_name,
    GlobalFaQiPropertyTable::_table_file_name,
    GlobalStateTable::_table_file_name,
    GlobalBenMingAttrTable::_table_file_name,
    GlobalBenMingTable::_table_file_name,
    GlobalUnitLvUpTable::_table_file_name,
    GlobalShopInfoTable::_table_file_name,
    GlobalShengWangTable::_table_file_name,
    GlobalForgeTable::_table_file_name,
    GlobalBuyTiLiTable::_table_file_name,
    GlobalOfficialHolidayTable::_table_file_name,
    GlobalFuBenTable::_table_file_name,
    GlobalGongFaTiXi::_table_file_name,
    GlobalMatLvGroupTable::_table_file_name,
    GlobalMatCombineTable::_table_file_name,
    GlobalTeZhiPropertyTable::_table_file_name,
    GlobalTeZhiUnlockRequirementTable::_table_file_name,
    GlobalGongFaAttrTable::_table_file_name,
    GlobalWuXingXiangKeTable::_table_file_name,
    GlobalMapObstacleTable::_table_file_name,
    GlobalStoryTable::_table_file_name,
    GlobalAchievementTable::_table_file_name,
    GlobalAreaTable::_table_file_name,
    GlobalAreaPointTable::_table_file_name,
    GlobalLingGenLvUpTable::_table_file_name,
    GlobalEnemySkillTable::_table_file_name,
    GlobalForgeMatTable::_table_file_name,
    GlobalGongFaTagTable::_table_file_name,
    GlobalItemSellValueTable::_table_file_name,
    GlobalItemSellValueDaoJuTable::_table_file_name,
    GlobalGongFaJingTongTable::_table_file_name,
    GlobalFuLuPropertyTable::_table_file_name,
    GlobalFuLuTable::_table_file_name,
    GlobalFaQiPropertyScoreWeightTable::_table_file_name,
    GlobalEquipMaxLvTable::_table_file_name,
    GlobalBattleMapStateTable::_table_file_name,
    GlobalShopUnitInfoTable::_table_file_name,
    GlobalQuestGroupTable::_table_file_name,
    GlobalDaZuoXiuXingTable::_table_file_name,
    GlobalLianGongDianTable::_table_file_name,
    GlobalShenBaoTable::_table_file_name,
    GlobalSkinTable::_table_file_name,
    GlobalTriggerAssetTable::_table_file_name,
    GlobalHuanQingMiJingTable::_table_file_name,
    GlobalMapAreaTipTable::_table_file_name,
    GlobalActivityTable::_table_file_name,
    GlobalLianDanTargetTable::_table_file_name,
    GlobalDanYaoAttrTable::_table_file_name,
    GlobalDanYaoTable::_table_file_name,
    GlobalMenPaiQuickTransportTable::_table_file_name,
    GlobalVillageQuickTransportTable::_table_file_name,
    GlobalMiJingQuickTransportTable::_table_file_name,
    GlobalLingShouTable::_table_file_name,
    GlobalLingShouAttrTable::_table_file_name,
    GlobalLingShouTianFuTable::_table_file_name,
    GlobalGongFaLvUpTable::_table_file_name,
    GlobalLvUpTable::_table_file_name,
    GlobalSkillTypeTable::_table_file_name,
    GlobalJueJiTable::_table_file_name,
};

const TableEntry* FindTable(std::string_view file) {
  for (std::span<const TableEntry> topic :
       {UnitTableEntries(), TechniqueTableEntries(), ItemTableEntries(), WorldTableEntries()}) {
    for (const TableEntry& entry : topic) {
      if (entry.file == file) return &entry;
    }
  }
  return nullptr;
}

/// Every table's entry, in the order above.
const std::vector<const TableEntry*>& Tables() {
  static const std::vector<const TableEntry*> tables = [] {
    std::vector<const TableEntry*> ordered;
    for (std::string_view file : kTableFiles) {
      const TableEntry* entry = FindTable(file);
      if (!entry) throw std::logic_error("no topic walks the table " + std::string(file));
      ordered.push_back(entry);
    }
    return ordered;
  }();
  return tables;
}

void FuzzTables(std::span<const uint8_t> data) {
  QuietEngine quiet;
  InstallItemParser();
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  constexpr std::string_view kMarker = "== ";
  constexpr std::string_view kWithSample = "with sample\n";
  std::vector<const TableEntry*> given;
  std::size_t at = text.starts_with(kMarker) ? 0 : text.find("\n== ");
  while (at != std::string_view::npos) {
    if (text[at] == '\n') ++at;
    const std::size_t name_begin = at + kMarker.size();
    const std::size_t name_end = text.find('\n', name_begin);
    if (name_end == std::string_view::npos) break;
    const std::size_t next = text.find("\n== ", name_end);
    const std::size_t body_end = next == std::string_view::npos ? text.size() : next;
    if (const TableEntry* table = FindTable(text.substr(name_begin, name_end - name_begin))) {
      table->fill(data.subspan(name_end + 1, body_end - name_end - 1));
      given.push_back(table);
    }
    at = next;
  }
  // Behind "with sample", every table that the input leaves out holds the sample world's rows, so that
  // the getters that read other tables find rows there.
  if (text.starts_with(kWithSample)) {
    for (const TableEntry* table : Tables()) {
      if (std::find(given.begin(), given.end(), table) == given.end())
        table->fill(SampleTable(std::string(table->file)));
    }
  }
  for (const TableEntry* table : Tables()) table->loaded();
  if (text.starts_with(kWithSample)) {
    // The sample's own rows are the tests' business; only the given tables are walked, and the
    // characters when their natal-treasure tables are among them.
    const bool characters = std::any_of(given.begin(), given.end(), [](const TableEntry* table) {
      return table->file == GlobalBenMingTable::_table_file_name ||
             table->file == GlobalBenMingAttrTable::_table_file_name;
    });
    if (characters) WalkCharacters(quiet.engine);
    for (const TableEntry* table : given) table->walk();
  } else {
    WalkCharacters(quiet.engine);
    for (const TableEntry* table : Tables()) table->walk();
  }
}

BREVINK_FUZZ_TARGET("tables", FuzzTables)

}  // namespace
}  // namespace brevink::fuzz
