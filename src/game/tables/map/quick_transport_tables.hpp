// The destinations of the world chart's quick travel: sects (men pai, "MenPaiQuickTransport.csv"),
// villages ("VillageQuickTransport.csv") and secret realms (mi jing, "MiJingQuickTransport.csv").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class MenPaiQuickTransportDataStatic {
 public:
  int32_t id = 0;
  std::string description;
  std::string quest_ids;       // quest ids separated by '|'
  int32_t liangongtai_id = 0;  // the destination's training platform
  int32_t priority = 0;

  static constexpr auto kKey = TableKey(&MenPaiQuickTransportDataStatic::id);

  /// The quests of the destination; a bad or empty piece gives 0.
  const std::vector<int32_t>& QuestIds();

 private:
  std::vector<int32_t> _quest_ids_cache;
  bool _is_quest_ids_cached = false;
};

using MenPaiQuickTransportDataStaticParser = TableParser<MenPaiQuickTransportDataStatic>;
BREVINK_TABLE_ROW_EXTERN(MenPaiQuickTransportDataStatic);

class GlobalMenPaiQuickTransportTable
    : public GlobalTable<int32_t, MenPaiQuickTransportDataStatic, GlobalMenPaiQuickTransportTable> {
 public:
  static constexpr std::string_view _table_file_name = "MenPaiQuickTransport.csv";

  /// Every destination, in file order.
  std::vector<Ref<MenPaiQuickTransportDataStatic>> GetAll() const;
};
BREVINK_TABLE_EXTERN(GlobalMenPaiQuickTransportTable);

class VillageQuickTransportDataStatic {
 public:
  int32_t id = 0;  // the village destination
  std::string description;
  int32_t priority = 0;
  int32_t pre_quest_id = 0;

  static constexpr auto kKey = TableKey(&VillageQuickTransportDataStatic::id);
};

using VillageQuickTransportDataStaticParser = TableParser<VillageQuickTransportDataStatic>;
BREVINK_TABLE_ROW_EXTERN(VillageQuickTransportDataStatic);

class GlobalVillageQuickTransportTable
    : public GlobalTable<int32_t, VillageQuickTransportDataStatic, GlobalVillageQuickTransportTable> {
 public:
  static constexpr std::string_view _table_file_name = "VillageQuickTransport.csv";

  /// Every destination, in file order.
  std::vector<Ref<VillageQuickTransportDataStatic>> GetAll() const;
};
BREVINK_TABLE_EXTERN(GlobalVillageQuickTransportTable);

class MiJingQuickTransportDataStatic {
 public:
  int32_t map_id = 0;  // the realm's map
  std::string name;
  std::string description;
  int32_t pre_quest_id = 0;

  static constexpr auto kKey = TableKey(&MiJingQuickTransportDataStatic::map_id);
};

using MiJingQuickTransportDataStaticParser = TableParser<MiJingQuickTransportDataStatic>;
BREVINK_TABLE_ROW_EXTERN(MiJingQuickTransportDataStatic);

class GlobalMiJingQuickTransportTable
    : public GlobalTable<int32_t, MiJingQuickTransportDataStatic, GlobalMiJingQuickTransportTable> {
 public:
  static constexpr std::string_view _table_file_name = "MiJingQuickTransport.csv";

  /// Every destination, in file order.
  std::vector<Ref<MiJingQuickTransportDataStatic>> GetAll() const;
};
BREVINK_TABLE_EXTERN(GlobalMiJingQuickTransportTable);

}  // namespace brevink
