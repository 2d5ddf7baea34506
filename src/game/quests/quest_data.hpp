// The client's mirror of the player's quests: one QuestData per quest the server sent, grouped into
// QuestGroupData as the quest-group table arranges them. The records hold only what the server sends;
// every static fact comes from the quest's table row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/quest_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class ItemBase;
class QuestDataStatic;
class QuestGroupData;

class QuestData {
 public:
  static void Describe(Type<QuestData>& type);

  /// The server's state number as a stored state: 0 Valid, 1 InProgress, 2 Completed, else None.
  static eQuestState StateFromServer(int32_t state_i);

  bool IsMain() const;
  static std::string GetQuestTitle(int32_t quest_id);
  static std::string GetQuestDesc(int32_t quest_id);
  std::string GetName() const;
  /// The stored state, except that a full InProgress reads as ProgressFull.
  eQuestState GetState() const {
    if (_state == eQuestState::InProgress && _cur_progress >= _total_progress) return eQuestState::ProgressFull;
    return _state;
  }
  void LoadState(int32_t state_i);
  void ReloadState(const QuestData& other);
  bool IsManualSubmit() const;
  bool IsAutoSubmit() const;
  bool IsTrackable() const;

  // Progress the client detects; each reports to the server and redraws when it counts.
  void CheckEnemyKill(int32_t enemy_id, const Ref<QuestGroupData>& group);
  void CheckLingQuanUnlock(int32_t lingquan_id, const Ref<QuestGroupData>& group);
  void CheckSubmitItem(const Ref<QuestGroupData>& group);

  /// The quest's table row; null when the table has none.
  Ref<QuestDataStatic> Row() const;

  int32_t _id = 0;
  eQuestType _type{};
  int32_t _cur_progress = 0;
  int32_t _total_progress = 1;
  eQuestState _state = eQuestState::None;
  int32_t _sorting_order = 0;
  std::vector<Ref<ItemBase>> _submit_items;
  std::vector<int32_t> _submit_items_progress;
};

class QuestGroupData {
 public:
  static void Describe(Type<QuestGroupData>& type);

  bool IsMain() const;
  eQuestState GroupState() const;
  Ref<QuestData> GetActiveSubQuest() const;
  bool IsAllCompleted() const;
  bool IsAllValid() const;
  bool IsHideInList() const;
  /// Whether one of the group's quests has the id.
  bool HasQuest(int32_t quest_id) const;

  int32_t _id = 0;
  std::vector<Ref<QuestData>> _sub_quests;  // ascending by _sorting_order
};

}  // namespace brevink
