// The quest-group table ("QuestGroup.csv"): quests that the quest list shows as one entry. After
// loading, every quest maps to its group, and a quest that no group lists gets a group of its own,
// which takes the quest's id and name.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class QuestGroupDataStatic {
 public:
  int32_t id = 0;       // group ids and quest ids share one key space
  std::string sub_ids;  // quest ids separated by '|', in display order
  std::string name;

  static constexpr auto kKey = TableKey(&QuestGroupDataStatic::id);

  /// The quest ids of the group; a piece that is no number is logged and left out.
  const std::vector<int32_t>& SubIds();

 private:
  std::vector<int32_t> _sub_ids_cache;
  bool _is_sub_ids_cached = false;
};

using QuestGroupDataStaticParser = TableParser<QuestGroupDataStatic>;
BREVINK_TABLE_ROW_EXTERN(QuestGroupDataStatic);

class GlobalQuestGroupTable : public GlobalTable<int32_t, QuestGroupDataStatic, GlobalQuestGroupTable> {
 public:
  static constexpr std::string_view _table_file_name = "QuestGroup.csv";

  /// What placing a quest in its group needs of the group, kept apart from the group's row so that a
  /// quest load, which asks it of every quest, reads no row and few bytes.
  struct Belonging {
    int32_t group_id = 0;    // the group's id
    int32_t group_size = 0;  // the number of its quest ids
    int32_t position = -1;   // where the quest's id first stands among them; -1 when it is not there
    uint32_t group = 0;      // the group's row among _belong_groups
  };

  /// The group of the quest, made (and added to the table) when it has none. The reference is the
  /// table's own and stays valid while the table lives: a quest load asks for every quest's group, and
  /// a copy would touch the group's share count each time.
  const Ref<QuestGroupDataStatic>& FindBelongGroup(int32_t quest_id) {
    return _belong_groups[FindBelonging(quest_id).group];
  }
  /// The group's id and size and the quest's place in it.
  const Belonging& FindBelonging(int32_t quest_id);

 protected:
  void OnLoaded() override;

 private:
  void BuildAllGroups();
  /// Maps the quest to the group, in the place where the group first lists it.
  Belonging& SetBelonging(int32_t quest_id, const Ref<QuestGroupDataStatic>& group);

  OrderedMap<int32_t, Belonging> _quest_id_to_group;
  std::deque<Ref<QuestGroupDataStatic>> _belong_groups;  // the groups the entries name, each once
};
BREVINK_TABLE_EXTERN(GlobalQuestGroupTable);

}  // namespace brevink
