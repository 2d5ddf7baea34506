#include "game/tables/quests/quest_group_table.hpp"

#include <algorithm>
#include <vector>

#include "game/tables/quests/quest_table.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<QuestGroupDataStatic> =
    std::tuple(Column("id", &QuestGroupDataStatic::id), Column("sub_ids", &QuestGroupDataStatic::sub_ids),
               Column("name", &QuestGroupDataStatic::name));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(QuestGroupDataStatic);
BREVINK_TABLE_COMPILED(GlobalQuestGroupTable);

const std::vector<int32_t>& QuestGroupDataStatic::SubIds() {
  if (!_is_sub_ids_cached) {
    // A piece that is no quest id is left out rather than failing the group and every group after it.
    for (const std::string& piece : Split(sub_ids, '|')) {
      int32_t quest_id = 0;
      if (TryParseInt32(piece, quest_id)) {
        _sub_ids_cache.push_back(quest_id);
      } else {
        LogError(Format("quest group {0}: sub_ids \"{1}\" holds \"{2}\", which is no quest id", id, sub_ids, piece));
      }
    }
    _is_sub_ids_cached = true;
  }
  return _sub_ids_cache;
}

GlobalQuestGroupTable::Belonging& GlobalQuestGroupTable::SetBelonging(int32_t quest_id,
                                                                      const Ref<QuestGroupDataStatic>& group) {
  // A group's quests are set one after the other: only a group not met last is added to the list.
  if (_belong_groups.empty() || _belong_groups.back() != group) _belong_groups.push_back(group);
  const std::vector<int32_t>& ids = group->SubIds();
  auto at = std::find(ids.begin(), ids.end(), quest_id);
  return _quest_id_to_group.Set(quest_id,
                                Belonging{.group_id = group->id,
                                          .group_size = static_cast<int32_t>(ids.size()),
                                          .position = at == ids.end() ? -1 : static_cast<int32_t>(at - ids.begin()),
                                          .group = static_cast<uint32_t>(_belong_groups.size() - 1)});
}

const GlobalQuestGroupTable::Belonging& GlobalQuestGroupTable::FindBelonging(int32_t quest_id) {
  if (const Belonging* belonging = _quest_id_to_group.Find(quest_id)) return *belonging;
  auto group = MakeRef<QuestGroupDataStatic>();
  group->id = quest_id;
  group->sub_ids = Format("{0}", quest_id);
  if (Ref<QuestDataStatic> quest = GlobalQuest::Instance().SeekData(quest_id)) {
    group->name = quest->name;
  } else {
    LogError(Format("unknown quest for id: {0}", quest_id));
    group->name = Format("Quest{0}", quest_id);
  }
  _table.Set(group->id, group);
  return SetBelonging(quest_id, group);
}

void GlobalQuestGroupTable::OnLoaded() {
  for (auto [key, group] : _table) {
    for (int32_t quest_id : group->SubIds()) SetBelonging(quest_id, group);
  }
  BuildAllGroups();
}

void GlobalQuestGroupTable::BuildAllGroups() {
  std::vector<Ref<QuestDataStatic>> all_quests = GlobalQuest::Instance().GetAllQuests();
  if (all_quests.empty()) {
    throw ArgumentError("all_quests.Count <= 0. should call BuildAllGroups after load GlobalQuest.");
  }
  for (const Ref<QuestDataStatic>& quest : all_quests) FindBelongGroup(quest->id);
}

}  // namespace brevink
