/*
 * Keeps two tracked quest groups, one in the main slot and one in the side slot, and shows them in
 * the on-screen entries, the open dialogs and the map markers. The slots live in
 * _quest_group_tracking_list and their group ids are mirrored in the player prefs, so a change to
 * a slot is followed by a save. RefreshQuestShow redraws from the slots and ends in
 * RefreshMapQuestTrackShow, which compares the wanted targets with the widgets already on the map.
 * The story check for a map asset and the short quest entry with its click handling are here too.
 */
#include <algorithm>
#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/map_types.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_map_links.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr float kQuestEntryHeight = 100;
constexpr std::string_view kTrackingKey = "quest_group_tracking_id_";

// Guards the indexes that come from outside before they reach the two-slot list; the loops over 0
// and 1 do without it.
bool IsSlot(int32_t index) { return index == 0 || index == 1; }

// D is named by the caller and F deduced. The reference is held for the whole call, and a dialog
// without an instance is skipped.
template <class D, class F>
void TellDialog(F call) {
  if (Ref<D> dlg = D::Instance()) call(*dlg);
}

/// The InProgress groups that hold a quest got since the last request began.
std::vector<Ref<QuestGroupData>> NewlyGotGroups(const QuestDataManager& manager) {
  std::vector<Ref<QuestGroupData>> groups;
  for (const Ref<QuestGroupData>& group : manager.GetPlayerQuestGroups(eQuestState::InProgress, false)) {
    for (const auto& [id, unused] : manager._new_get_quests) {
      if (group->HasQuest(id)) {
        groups.push_back(group);
        // One newly got quest is enough; going on would add the group again for each further one.
        break;
      }
    }
  }
  return groups;
}

}  // namespace

// Packs an asset id and a tracking type into one key, so one asset can have a marker for each
// type. With an offset of 1000, say, asset 42 of type 1 becomes 1000 * 2 + 42 = 2042. The asset id
// must stay between 0 and the offset, or it would spill into the type part.
int64_t QuestDataManager::ToTrackId(int32_t map_asset_id, int32_t tracking_type) {
  // A type outside 0 to 2 is not packed: the key is the bare asset id.
  if (tracking_type < 0 || tracking_type > 2) return map_asset_id;
  return _track_id_offset * (tracking_type + 1) + map_asset_id;
}

// Reverses ToTrackId. With the same example offset of 1000, 2042 gives k = 2, hence type 1 and
// asset 2042 - 2000 = 42. A bare id below the offset gives k = 0, which reads as Quest_Main with
// the id unchanged.
void QuestDataManager::FromTrackId(int64_t track_id, int32_t& map_asset_id, int32_t& tracking_type) {
  const int64_t k = track_id / _track_id_offset;
  tracking_type =
      (k >= 1 && k <= 3) ? static_cast<int32_t>(k - 1) : static_cast<int32_t>(eTrackingObjectType::Quest_Main);
  map_asset_id = static_cast<int32_t>(track_id - k * _track_id_offset);
}

int32_t QuestDataManager::LoadTrackQuestGroupId(int32_t index) {
  // The default of 0 is also what is saved for an empty slot, so a slot never saved and one
  // emptied read the same.
  return MyPlayerPrefs::UserInstance().GetInt(std::string(kTrackingKey) + std::to_string(index), 0);
}

void QuestDataManager::SaveTrackQuestGroupId(int32_t index, int32_t group_id) {
  MyPlayerPrefs::UserInstance().SetInt(std::string(kTrackingKey) + std::to_string(index), group_id);
  MyPlayerPrefs::Save();
}

// The main slot accepts main groups only and the other slot only groups that are not main. The
// first fit wins, so the order of the list passed in sets the priority.
Ref<QuestGroupData> QuestDataManager::FindFirstTrackableGroup(int32_t tracking_index,
                                                              const std::vector<Ref<QuestGroupData>>& groups) {
  const bool want_main = tracking_index == QuestTrackingMainIndex;
  for (const Ref<QuestGroupData>& group : groups) {
    if (group->IsMain() == want_main) return group;
  }
  return nullptr;
}

void QuestDataManager::LoadTrackingQuestGroup() {
  // The groups in progress, then the valid ones, each in list order: one look at each group's state.
  std::vector<Ref<QuestGroupData>> trackable;
  std::vector<Ref<QuestGroupData>> valid;
  for (const Ref<QuestGroupData>& group : _quest_groups) {
    const eQuestState state = group->GroupState();
    if (state == eQuestState::InProgress) trackable.push_back(group);
    if (state == eQuestState::Valid) valid.push_back(group);
  }
  // Groups in progress go first so that a search from the front prefers them; a valid group is
  // reached only after all of them.
  trackable.insert(trackable.end(), valid.begin(), valid.end());
  for (int32_t index = 0; index < 2; ++index) {
    const int32_t saved = LoadTrackQuestGroupId(index);
    auto found = std::find_if(trackable.begin(), trackable.end(),
                              [saved](const Ref<QuestGroupData>& group) { return group->_id == saved; });
    // The saved choice is restored if its group is still in progress or valid. A group in another
    // state is not in the list and counts as not found.
    if (found != trackable.end()) {
      _quest_group_tracking_list[index] = *found;
    } else if (index == QuestTrackingMainIndex) {
      _quest_group_tracking_list[index] = FindFirstTrackableQuestGroup(index, trackable);
      SaveTrackQuestGroupId(index, _quest_group_tracking_list[index] ? _quest_group_tracking_list[index]->_id : 0);
    } else {
      // The side slot's group belongs to the list just replaced: empty the slot, keep the saved choice.
      _quest_group_tracking_list[index] = nullptr;
    }
  }
}

void QuestDataManager::OnActiveQuestDone() {
  std::vector<Ref<QuestGroupData>> got = NewlyGotGroups(*this);
  for (int32_t index = 0; index < 2; ++index) {
    // Only empty slots are filled, so a newly got quest never pushes out a group that is already
    // tracked.
    if (_quest_group_tracking_list[index]) continue;
    if (Ref<QuestGroupData> group = FindFirstTrackableGroup(index, got)) {
      _quest_group_tracking_list[index] = group;
      SaveTrackQuestGroupId(index, group->_id);
      RefreshQuestShow();
    }
  }
}

// Frees a slot whose group is finished, then tries to fill whatever slot is empty, including one
// that was empty before. It does not redraw, unlike OnActiveQuestDone.
void QuestDataManager::RefillTrackingAfterSubmit() {
  for (int32_t index = 0; index < 2; ++index) {
    // A reference, so that the assignments below write to the tracking list itself.
    Ref<QuestGroupData>& slot = _quest_group_tracking_list[index];
    bool changed = false;
    if (slot && slot->IsAllCompleted()) {
      slot = nullptr;
      changed = true;
    }
    if (!slot) {
      std::vector<Ref<QuestGroupData>> candidates = NewlyGotGroups(*this);
      // The wider list of all groups in progress is used only when no newly got group exists, so
      // fresh quests come first.
      if (candidates.empty()) candidates = GetPlayerQuestGroups(eQuestState::InProgress, false);
      if (Ref<QuestGroupData> group = FindFirstTrackableGroup(index, candidates)) {
        slot = group;
        changed = true;
      }
    }
    // Prefs are written only for a slot that changed; one left empty after its group finished is
    // saved as 0.
    if (changed) SaveTrackQuestGroupId(index, slot ? slot->_id : 0);
  }
}

// An index outside the two slots gives null instead of reading past the list.
Ref<QuestGroupData> QuestDataManager::GetTrackingQuestGroup(int32_t index) const {
  return IsSlot(index) ? _quest_group_tracking_list[index] : nullptr;
}

Ref<QuestGroupData> QuestDataManager::GetTrackingQuestGroup(bool is_main) const {
  return _quest_group_tracking_list[GetTrackingIndexByQuestIsMain(is_main)];
}

// An id that matches no group leaves both the slot and the saved choice as they were, yet the
// display is still redrawn.
void QuestDataManager::SetTrackingQuestGroup(int32_t index, int32_t group_id) {
  if (IsSlot(index)) {
    for (const Ref<QuestGroupData>& group : _quest_groups) {
      if (group->_id != group_id) continue;
      _quest_group_tracking_list[index] = group;
      SaveTrackQuestGroupId(index, group_id);
    }
  }
  RefreshQuestShow();
}

void QuestDataManager::StopTrackingQuestGroup(int32_t index) {
  if (index == QuestTrackingMainIndex) {
    LogWarning("stop tracking main quest group is prohibited. main quest group is always tracked.");
    return;
  }
  if (!IsSlot(index)) return;
  _quest_group_tracking_list[index] = nullptr;
  // Saving 0 clears the old choice, so the next load does not bring the stopped group back.
  SaveTrackQuestGroupId(index, 0);
  RefreshQuestShow();
}

// Rebuilds the entries from nothing: the old children and the list of handles to them go together,
// then each slot that has something to show gets a new entry. The dialogs and map markers are
// refreshed even if no entry could be made.
void QuestDataManager::RefreshQuestShow() {
  if (_quest_show_p) Utils::ClearChildren(*_quest_show_p);
  _quest_show_list.clear();
  Handle<Utils> utils = Utils::Instance();
  for (const Ref<QuestGroupData>& group : _quest_group_tracking_list) {
    if (!group || !_quest_show_obj || !_quest_show_p || !utils) continue;
    Ref<QuestData> active = group->GetActiveSubQuest();
    Ref<QuestDataStatic> row = active ? active->Row() : nullptr;
    // A group with no active quest, a quest with no row and a Story quest all go without an entry.
    if (!row || row->quest_type == eQuestDetailType::Story) continue;
    Handle<GameObject> made = utils->QuickInstantiate(_quest_show_obj, _quest_show_p);
    Handle<QuestInfoShort> entry = made->GetComponent<QuestInfoShort>();
    if (!entry) continue;
    entry->Setup(group);
    // The number of entries made so far sets the row, so this must run before the push_back: the
    // first sits at 0, the second at -100. A skipped slot leaves no gap.
    made->Transform().SetLocalPosition({0, -kQuestEntryHeight * static_cast<float>(_quest_show_list.size()), 0});
    _quest_show_list.push_back(entry);
  }
  TellDialog<SingleQuestDlg>([](SingleQuestDlg& dlg) { dlg.RefreshTrackingState(); });
  TellDialog<QuestDlg>([](QuestDlg& dlg) { dlg.Refresh(); });
  TellDialog<BuGaoLanDlg>([](BuGaoLanDlg& dlg) { dlg.RefreshShow(); });
  RefreshMapQuestTrackShow();
}

// Updates one entry in place, without the rebuild in RefreshQuestShow. Entries are matched by
// group object, not by id, and a group that has no entry changes nothing.
void QuestDataManager::RefreshSingleQuestShow(const Ref<QuestData>& quest_data, const Ref<QuestGroupData>& group) {
  for (const Handle<QuestInfoShort>& entry : _quest_show_list) {
    if (entry && entry->_quest_group == group) {
      entry->Setup(quest_data, group);
      return;
    }
  }
}

void QuestDataManager::RefreshMapQuestDataShow(const Ref<QuestData>& quest_data, const Ref<QuestGroupData>& group) {
  // The unit state is refreshed only for a quest that belongs to the group; the map markers are
  // refreshed whatever the arguments are.
  if (group && quest_data && group->HasQuest(quest_data->_id)) RefreshQuestUnitState(quest_data->_id);
  RefreshMapQuestTrackShow();
}

void QuestDataManager::ShowOrHideQuestTrace(bool is_show) {
  if (!_quest_show_p) return;
  // The parent is switched, not the container itself, so whatever else sits under that parent
  // shows and hides with it.
  if (Handle<Transform> parent = _quest_show_p->Parent()) parent->Object().SetActive(is_show);
}

// Adds to _tracking_targets without clearing it, so the caller must empty it first, as
// RefreshMapQuestTrackShow does.
void QuestDataManager::GetTrackingTargets() {
  const Ref<QuestGroupData>& main = _quest_group_tracking_list[QuestTrackingMainIndex];
  const Ref<QuestGroupData>& side = _quest_group_tracking_list[QuestTrackingSubIndex];
  const GlobalQuest& table = GlobalQuest::Instance();
  // The tracked groups first, main before side, then the others in list order; walked in place rather
  // than through a reordered copy of the list, which a full load would pay for every group.
  auto add_targets = [&](const Ref<QuestGroupData>& group) {
    const bool tracked = group == main || group == side;
    for (const Ref<QuestData>& quest : group->_sub_quests) {
      // A full load walks every quest here, long after it read their rows: a quest that can have no
      // target (completed, or valid in an untracked group) is passed over without its row.
      const eQuestState state = quest->GetState();
      const bool can_track = state == eQuestState::InProgress || state == eQuestState::ProgressFull ||
                             (state == eQuestState::Valid && tracked);
      // Most quests track nothing: the table's index says so without their rows.
      if (!can_track || !table.HasStatefulTrack(quest->_id, state)) continue;
      const Ref<QuestDataStatic>* found = table.Rows().Find(quest->_id);
      if (!found || !*found) continue;
      // Read in place: nothing runs between here and the last use of the row but the row's own getter.
      const Ref<QuestDataStatic>& row = *found;
      // The row's main flag is tested before the slot, so a main quest is Quest_Main even in an
      // untracked group. Other quests are Quest_Sub in the side slot's group and Quest_Sub_Other
      // elsewhere.
      const eTrackingObjectType kind = row->is_main    ? eTrackingObjectType::Quest_Main
                                       : group == side ? eTrackingObjectType::Quest_Sub
                                                       : eTrackingObjectType::Quest_Sub_Other;
      const auto held_list = row->GetStatefulTrack(state);  // held: the getter may make a new list
      for (int32_t id : *held_list) {
        Handle<MapAssetDefine> object = quest_map_links::TrackableAsset(id);
        if (!object) continue;
        // The kind is part of the key: two quests of one kind that point at the same asset share a
        // key, while quests of different kinds get one each.
        _tracking_targets.Set(ToTrackId(object->_uni_id, static_cast<int32_t>(kind)),
                              Handle<GameObject>(&object->Object()));
      }
    }
  };
  if (main) add_targets(main);
  // The second test keeps a group that sits in both slots from being walked twice.
  if (side && side != main) add_targets(side);
  for (const Ref<QuestGroupData>& group : _quest_groups) {
    if (group != main && group != side) add_targets(group);
  }
}

// Works out the wanted targets, adds widgets for keys that have none, then removes widgets whose
// key is no longer wanted. Widgets wanted before and after are left alone rather than made again.
// A target whose kind changes gets a new key, so its old widget goes and a new one is made.
void QuestDataManager::RefreshMapQuestTrackShow() {
  _tracking_targets.Clear();
  GetTrackingTargets();
  for (const auto& [track_id, target] : _tracking_targets) {
    if (_tracking_widgets.contains(track_id) || !target) continue;
    int32_t object_id = 0;
    int32_t kind = 0;
    FromTrackId(track_id, object_id, kind);
    Handle<MapAssetDefine> asset = target->GetComponent<MapAssetDefine>();
    // A target without a MapAssetDefine is followed by its own transform.
    Handle<Transform> follow = asset ? quest_map_links::FollowPointOf(asset) : Handle<Transform>(&target->Transform());
    _tracking_widgets[track_id] = quest_map_links::AddScreenEdgeWidget(object_id, follow, kind);
    _tracking_widgets_minimap[track_id] = quest_map_links::AddMinimapWidget(follow, kind);
  }
  for (auto it = _tracking_widgets.begin(); it != _tracking_widgets.end();) {
    if (_tracking_targets.Contains(it->first)) {
      ++it;
      continue;
    }
    // Both widgets must be removed before the entries are erased, since the maps hold the handles.
    // The minimap entry goes first because its key is read through the iterator, which the erase
    // below invalidates.
    quest_map_links::RemoveScreenEdgeWidget(it->second);
    quest_map_links::RemoveMinimapWidget(_tracking_widgets_minimap[it->first]);
    _tracking_widgets_minimap.erase(it->first);
    it = _tracking_widgets.erase(it);
  }
  // The targets are needed only during this call; the widget maps are what carries over to the
  // next one.
  _tracking_targets.Clear();
}

// Gives the sort key for CheckQuestStory, higher first. The bonus of 10 is larger than the top
// state weight of 3, so tracking outranks state: a tracked story in progress scores 1 + 10 = 11
// and beats an untracked one at ProgressFull with 3.
int32_t QuestDataManager::CalculateQuestStoryTriggerOrder(const QuestStatefulStoryData& item) {
  int32_t weight = 0;
  switch (item._state) {
    case eQuestState::ProgressFull: weight = 3; break;
    case eQuestState::Valid: weight = 2; break;
    case eQuestState::InProgress: weight = 1; break;
    default: break;
  }
  constexpr int32_t kTrackedBonus = 10;
  return weight + (item.IsTrackContainsCurrentMapAssetId() ? kTrackedBonus : 0);
}

bool QuestDataManager::CheckQuestStory(int32_t map_asset_id, Handle<MapAssetDefine> map_asset,
                                       OnStoryOver on_story_over) {
  std::vector<Ref<QuestStatefulStoryData>> items = GetQuestStatefulStoryDataByMapAsset(map_asset_id);
  // The sort is not stable, so stories with equal weight come in no guaranteed order.
  std::sort(items.begin(), items.end(), [](const Ref<QuestStatefulStoryData>& a, const Ref<QuestStatefulStoryData>& b) {
    return CalculateQuestStoryTriggerOrder(*a) > CalculateQuestStoryTriggerOrder(*b);
  });
  for (const Ref<QuestStatefulStoryData>& item : items) {
    // The first story that ShowStory accepts ends the search, so one call leads to at most one
    // accepted story; false means that none was.
    if (ShowStory(item, map_asset, on_story_over)) return true;
  }
  return false;
}

// Shows the group's active quest. Without a group or an active quest the entry keeps what it had.
void QuestInfoShort::Setup(Ref<QuestGroupData> quest_group) {
  if (!quest_group) return;
  if (Ref<QuestData> active = quest_group->GetActiveSubQuest()) Setup(active, quest_group);
}

void QuestInfoShort::Setup(Ref<QuestData> quest, Ref<QuestGroupData> group) {
  // Both fields are set before the null test, so a null quest replaces the stored one while the
  // labels keep their old text.
  _quest = std::move(quest);
  _quest_group = std::move(group);
  if (!_quest) return;
  if (_lb_type) {
    _lb_type->SetText(_quest->IsMain() ? "[FFCF00]" + LocalizationService::Get("ui_main_short")
                                       : "[BCE4CA]" + LocalizationService::Get("ui_sub_short"));
  }
  if (_lb_title) _lb_title->SetText(QuestData::GetQuestTitle(_quest->_id));
  if (_lb_progress) {
    // A count is shown only for quests with more than one step: 2 of 5 is written with a slash
    // between the numbers, and a total of 1 clears the label.
    _lb_progress->SetText(_quest->_total_progress > 1 ? Utils::GetNumberStr(_quest->_cur_progress, 0) + "/" +
                                                            Utils::GetNumberStr(_quest->_total_progress, 0)
                                                      : std::string());
  }
}

void QuestInfoShort::OnClicked() {
  if (!_quest_group) return;
  // A group that is still Valid only brings up a tip; in any other state the click opens the quest
  // dialog, provided it has an instance.
  if (_quest_group->GroupState() == eQuestState::Valid) {
    if (Handle<Utils> utils = Utils::Instance())
      utils->ShowTip(LocalizationService::Get("tip_valid_quest_unknown_short"));
    return;
  }
  if (Ref<SingleQuestDlg> dlg = SingleQuestDlg::Instance()) dlg->ShowUp(_quest_group, nullptr);
}

}  // namespace brevink
