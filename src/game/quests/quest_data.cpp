/*
 * Works out what a quest and its group currently are from the server's record and the quest's
 * table row, and counts the progress that the client itself detects. Static facts are looked up by
 * id at each call, so a quest without a row answers false or an empty text. The Check methods
 * change the counts in place; kills and unlocks then go through QuestDataManager to the server and
 * the screen, while item counts are only redrawn. Group answers are computed anew from the
 * sub-quests, and IsMain and GetActiveSubQuest depend on their sorted order.
 */
#include "game/quests/quest_data.hpp"

#include "game/items/item_base.hpp"
#include "game/tables/quests/quest_table.hpp"

#include <algorithm>
#include <string>

#include "game/quests/quest_data_manager.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "platform/base/log.hpp"

namespace brevink {

void QuestData::Describe(Type<QuestData>& type) {
  type.Field("_id", &QuestData::_id)
      .Field("_type", &QuestData::_type)
      .Field("_cur_progress", &QuestData::_cur_progress)
      .Field("_total_progress", &QuestData::_total_progress)
      .Field("_state", &QuestData::_state)
      .Field("_sorting_order", &QuestData::_sorting_order)
      .Field("_submit_items", &QuestData::_submit_items)
      .Field("_submit_items_progress", &QuestData::_submit_items_progress)
      .Method("IsMain", &QuestData::IsMain)
      .Method("GetName", &QuestData::GetName)
      .Method("GetState", &QuestData::GetState)
      .Method("IsManualSubmit", &QuestData::IsManualSubmit)
      .Method("IsAutoSubmit", &QuestData::IsAutoSubmit)
      .Method("IsTrackable", &QuestData::IsTrackable);
}

void QuestGroupData::Describe(Type<QuestGroupData>& type) {
  type.Field("_id", &QuestGroupData::_id)
      .Field("_sub_quests", &QuestGroupData::_sub_quests)
      .Method("IsMain", &QuestGroupData::IsMain)
      .Method("GroupState", &QuestGroupData::GroupState)
      .Method("GetActiveSubQuest", &QuestGroupData::GetActiveSubQuest)
      .Method("IsAllCompleted", &QuestGroupData::IsAllCompleted)
      .Method("IsAllValid", &QuestGroupData::IsAllValid)
      .Method("IsHideInList", &QuestGroupData::IsHideInList);
}

}  // namespace brevink

namespace brevink {

namespace {

bool IsActive(eQuestState state) { return state == eQuestState::InProgress || state == eQuestState::ProgressFull; }

/// The quest's manager, to report progress and redraw; none outside a scene with one.
Handle<QuestDataManager> Manager() { return QuestDataManager::Instance(); }

// Call it after the count has changed, since SubmitQuest sends the record's current values; the
// true makes it a report only. The group must hold the quest, because SubmitQuest reads through
// self. Without a manager the new count is kept but not sent.
void ReportAndRedraw(const Ref<QuestGroupData>& group, const Ref<QuestData>& self) {
  Handle<QuestDataManager> manager = Manager();
  if (!manager) return;
  manager->SubmitQuest(self, true, nullptr, nullptr, false);
  manager->RefreshSingleQuestShow(self, group);
  manager->RefreshMapQuestDataShow(self, group);
}

/// The record itself as held by its group.
Ref<QuestData> SelfIn(const QuestData& quest, const Ref<QuestGroupData>& group) {
  if (group) {
    for (const Ref<QuestData>& held : group->_sub_quests) {
      // Compared by address, so another record with the same id does not match.
      if (held.Get() == &quest) return held;
    }
  }
  return nullptr;
}

}  // namespace

// ProgressFull never comes from here: GetState() derives it from the counts.
eQuestState QuestData::StateFromServer(int32_t state_i) {
  switch (state_i) {
    case 0: return eQuestState::Valid;
    case 1: return eQuestState::InProgress;
    case 2: return eQuestState::Completed;
    default: return eQuestState::None;
  }
}

Ref<QuestDataStatic> QuestData::Row() const { return GlobalQuest::Instance().SeekData(_id); }

bool QuestData::IsMain() const {
  Ref<QuestDataStatic> row = Row();
  return row && row->is_main;
}

std::string QuestData::GetQuestTitle(int32_t quest_id) {
  Ref<QuestDataStatic> row = GlobalQuest::Instance().SeekData(quest_id);
  return row ? row->name : std::string();
}

std::string QuestData::GetQuestDesc(int32_t quest_id) {
  Ref<QuestDataStatic> row = GlobalQuest::Instance().SeekData(quest_id);
  return row ? row->desc : std::string();
}

std::string QuestData::GetName() const { return GetQuestTitle(_id); }

void QuestData::LoadState(int32_t state_i) { _state = StateFromServer(state_i); }

// Only the count and the state are taken over; total, items and sorting order stay as first
// loaded. A SubmitItem record fresh from the parser has a count of 0, so UpdateQuest recounts the
// bag right afterwards.
void QuestData::ReloadState(const QuestData& other) {
  _cur_progress = other._cur_progress;
  _state = other._state;
}

// Auto quests count here too, so the badge test in RefreshRedPoint covers both kinds.
bool QuestData::IsManualSubmit() const {
  Ref<QuestDataStatic> row = Row();
  return row && (row->complete_type == eQuestCompleteType::Manual || row->complete_type == eQuestCompleteType::Auto);
}

bool QuestData::IsAutoSubmit() const {
  Ref<QuestDataStatic> row = Row();
  if (!row || row->complete_type != eQuestCompleteType::Auto) return false;
  if (_type == eQuestType::SubmitItem) LogWarning("SubmitItem quest should not be auto complete.");
  return true;
}

bool QuestData::IsTrackable() const {
  const eQuestState state = GetState();
  if (!IsActive(state)) return false;
  // Looked up with the derived state, so a quest can have a track while in progress and none once
  // full, or the reverse.
  return GlobalQuest::Instance().HasStatefulTrack(_id, state);
}

void QuestData::CheckEnemyKill(int32_t enemy_id, const Ref<QuestGroupData>& group) {
  // A full quest passes this test as well, since its stored state is still InProgress; the
  // manager's loop leaves full quests out before calling.
  if (_state != eQuestState::InProgress) return;
  Ref<QuestDataStatic> row = Row();
  if (!row || !GlobalQuest::IsKillEnemyType(row->quest_type)) return;
  if (!QuestDataManager::IsEnemyIdInQuest(row->kill_enemy_type, enemy_id)) return;
  ++_cur_progress;
  ReportAndRedraw(group, SelfIn(*this, group));
}

void QuestData::CheckLingQuanUnlock(int32_t lingquan_id, const Ref<QuestGroupData>& group) {
  if (_state != eQuestState::InProgress) return;
  Ref<QuestDataStatic> row = Row();
  if (!row || row->quest_type != eQuestDetailType::LingQuan) return;
  // For this quest type the cell is compared whole as text: "12" matches id 12, while "12|13"
  // matches neither.
  if (row->kill_enemy_type != std::to_string(lingquan_id)) return;
  _cur_progress = _total_progress;
  ReportAndRedraw(group, SelfIn(*this, group));
}

void QuestData::CheckSubmitItem(const Ref<QuestGroupData>& group) {
  // The stored state: a full InProgress quest takes part too.
  if (_type != eQuestType::SubmitItem || _state != eQuestState::InProgress) return;
  Ref<EquipBag> bag = EquipBag::Instance();
  int32_t sum = 0;
  _submit_items_progress.resize(_submit_items.size(), 0);
  for (std::size_t i = 0; i < _submit_items.size(); ++i) {
    const ItemBase& item = *_submit_items[i];
    const int32_t held = bag ? bag->GetItemCount(item._type, item._level, item._uni_id) : 0;
    // Capped per item, so a surplus of one cannot stand in for another: with 3 and 5 wanted and 4
    // and 2 held, the counts are 3 and 2, which gives 5 of 8.
    _submit_items_progress[i] = std::min(held, item._count);
    sum += _submit_items_progress[i];
  }
  const int32_t progress = std::min(sum, _total_progress);
  if (progress == _cur_progress) return;
  _cur_progress = progress;
  // Nothing is reported: submit requests for this type carry no progress.
  if (Handle<QuestDataManager> manager = Manager()) {
    Ref<QuestData> self = SelfIn(*this, group);
    manager->RefreshSingleQuestShow(self, group);
    manager->RefreshMapQuestDataShow(self, group);
  }
}

bool QuestGroupData::IsMain() const { return !_sub_quests.empty() && _sub_quests.front()->IsMain(); }

eQuestState QuestGroupData::GroupState() const {
  // An active quest decides at once; else a valid one before a completed one. One walk for all three.
  bool any_valid = false;
  bool any_completed = false;
  for (const Ref<QuestData>& quest : _sub_quests) {
    const eQuestState state = quest->GetState();
    if (IsActive(state)) return eQuestState::InProgress;
    any_valid = any_valid || state == eQuestState::Valid;
    any_completed = any_completed || state == eQuestState::Completed;
  }
  if (any_valid) return eQuestState::Valid;
  return any_completed ? eQuestState::Completed : eQuestState::InValid;
}

Ref<QuestData> QuestGroupData::GetActiveSubQuest() const {
  // Tried in this order, each over the whole group, so the state outranks the position: for
  // Completed, Valid, InProgress the third quest is returned. Within one state the lowest
  // _sorting_order wins.
  for (auto wanted : {eQuestState::InProgress, eQuestState::Valid, eQuestState::Completed}) {
    for (const Ref<QuestData>& quest : _sub_quests) {
      const eQuestState state = quest->GetState();
      if (wanted == eQuestState::InProgress ? IsActive(state) : state == wanted) return quest;
    }
  }
  return nullptr;
}

// True for a group without quests, as RemoveQuest can leave behind. The stored state is compared,
// which is enough because Completed is never derived.
bool QuestGroupData::IsAllCompleted() const {
  return std::all_of(_sub_quests.begin(), _sub_quests.end(),
                     [](const Ref<QuestData>& q) { return q->_state == eQuestState::Completed; });
}

bool QuestGroupData::IsAllValid() const {
  return std::all_of(_sub_quests.begin(), _sub_quests.end(),
                     [](const Ref<QuestData>& q) { return q->_state == eQuestState::Valid; });
}

bool QuestGroupData::IsHideInList() const {
  // One hidden quest hides the whole group.
  return std::any_of(_sub_quests.begin(), _sub_quests.end(), [](const Ref<QuestData>& q) {
    Ref<QuestDataStatic> row = q->Row();
    return row && row->hide_in_list == 1;
  });
}

bool QuestGroupData::HasQuest(int32_t quest_id) const {
  return std::any_of(_sub_quests.begin(), _sub_quests.end(),
                     [quest_id](const Ref<QuestData>& q) { return q->_id == quest_id; });
}

}  // namespace brevink
