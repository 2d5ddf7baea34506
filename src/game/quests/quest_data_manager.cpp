/*
 * Applies the server's quest texts to the held quests, plays the stories tied to the changes, and
 * sends progress and submit requests. On loads and updates each comma-separated entry becomes a
 * record that is merged into the held quest or placed in its group; item counts and map markers
 * follow, and the list and badge are redrawn once per batch. A request first clears
 * _removed_quests, the updates and removals that come before its reply fill it, and
 * OnSubmitQuestOver works through it. _quest_groups and _group_index hold the same groups and must
 * change together.
 */
#include "game/quests/quest_data_manager.hpp"

#include "game/items/item_base.hpp"
#include "game/quests/quest_data.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/quests/player_links.hpp"
#include "game/quests/quest_map_links.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/red_point.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr std::string_view kQuestBadge = "quest";

bool IsActive(eQuestState state) { return state == eQuestState::InProgress || state == eQuestState::ProgressFull; }

int32_t IntOr0(std::string_view text) {
  int32_t value = 0;
  TryParseInt32(text, value);
  return value;
}

void ShowTipText(std::string text) {
  if (Handle<Utils> utils = Utils::Instance()) utils->ShowTip(std::move(text));
}

template <class D, class F>
void TellDialog(F call) {
  if (Ref<D> dlg = D::Instance()) call(*dlg);
}

}  // namespace

// An entry has four fields joined by '_': id, type, state and data. For a Normal quest with id 7,
// state 1 and data 2^5 the record is InProgress at 2 of 5. A wrong field count or an id that is
// not positive gives null.
Ref<QuestData> QuestDataManager::LoadQuestFromStr(std::string_view quest_str) {
  if (quest_str.empty()) return nullptr;
  std::array<std::string_view, 4> fields;
  if (SplitView(quest_str, '_').Into(fields) != fields.size()) return nullptr;
  auto quest = MakeRef<QuestData>();
  quest->_id = IntOr0(fields[0]);
  if (quest->_id <= 0) return nullptr;
  quest->_type = static_cast<eQuestType>(IntOr0(fields[1]));
  quest->LoadState(IntOr0(fields[2]));
  const std::string_view data = fields[3];
  if (quest->_type == eQuestType::Normal) {
    std::array<std::string_view, 2> progress;
    if (SplitView(data, '^').Into(progress) == progress.size()) {
      quest->_cur_progress = IntOr0(progress[0]);
      quest->_total_progress = IntOr0(progress[1]);
    }
  } else if (quest->_type == eQuestType::SubmitItem) {
    Ref<DataParse> parser = DataParse::Instance();
    int32_t total = 0;
    for (const std::string& text : Split(data, '|')) {
      Ref<ItemBase> item = parser && !text.empty() ? parser->ItemBase_Load(text) : nullptr;
      if (!item) continue;
      quest->_submit_items.push_back(item);
      quest->_submit_items_progress.push_back(0);
      total += item->_count;
    }
    // The total is the sum over the items, so 3 of one and 5 of another make 8. The parser does
    // not look into the bag; callers run CheckSubmitItem for the count.
    quest->_total_progress = total;
    quest->_cur_progress = 0;
  }
  return quest;
}

bool QuestDataManager::IsEnemyIdInQuest(std::string_view quest_enemy_str, int32_t enemy_id) {
  const std::string wanted = std::to_string(enemy_id);
  for (std::string_view item : SplitView(quest_enemy_str, '|')) {
    // Whole pieces are compared, so enemy 10 is not found in "101|102".
    if (!item.empty() && item == wanted) return true;
  }
  return false;
}

Ref<QuestGroupData> QuestDataManager::AddQuest(const Ref<QuestData>& quest) {
  // Read from the table's index of quests, not from the group's row.
  const GlobalQuestGroupTable::Belonging& belonging = GlobalQuestGroupTable::Instance().FindBelonging(quest->_id);
  Ref<QuestGroupData> group = FindQuestGroup(belonging.group_id);
  if (!group) {
    group = CreateNewQuestGroup(belonging.group_id);
    group->_sub_quests.reserve(belonging.group_size);  // room for the whole group at once
  }
  quest->_sorting_order = belonging.position;
  group->_sub_quests.push_back(quest);
  SortSubQuestsInGroup(*group);
  return group;
}

// The caller must have found no group with this id: emplace would keep the old index entry while
// the list gained a second group.
Ref<QuestGroupData> QuestDataManager::CreateNewQuestGroup(int32_t group_id) {
  auto group = MakeRef<QuestGroupData>();
  group->_id = group_id;
  _quest_groups.push_back(group);
  _group_index.emplace(group_id, group);
  return group;
}

// Insertion sort. AddQuest sorts after each append, so only the last quest can be out of place:
// positions 0, 2, 1 become 0, 1, 2 with one swap. Equal positions keep their order of arrival.
void QuestDataManager::SortSubQuestsInGroup(QuestGroupData& group) {
  auto& quests = group._sub_quests;
  for (std::size_t i = 1; i < quests.size(); ++i) {
    for (std::size_t j = i; j > 0 && quests[j]->_sorting_order < quests[j - 1]->_sorting_order; --j) {
      std::swap(quests[j], quests[j - 1]);
    }
  }
}

void QuestDataManager::AfterQuestsChanged() {
  RefreshQuestShow();
  RefreshRedPoint();
  TellDialog<YunHaiTuDlg>([](YunHaiTuDlg& dlg) { dlg.RefreshByQuest(); });
}

void QuestDataManager::LoadAllQuest(const std::string& quest_str_total) {
  // Needed first, because AddQuest does not look for a quest that is already held and would add it
  // twice.
  ClearAllQuest();
  // The server's text names thousands of quests: it is not copied, and its pieces are read in place.
  for (std::string_view entry : SplitView(quest_str_total, ',')) {
    Ref<QuestData> quest = LoadQuestFromStr(entry);
    if (!quest) continue;
    Ref<QuestGroupData> group = AddQuest(quest);
    // The parser left the count at 0, so the bag is counted now. Unlike UpdateQuest, this loop
    // starts no talk and no tip itself.
    if (quest->_type == eQuestType::SubmitItem) quest->CheckSubmitItem(group);
    RefreshQuestUnitState(quest->_id);
  }
  LoadTrackingQuestGroup();
  AfterQuestsChanged();
}

void QuestDataManager::UpdateQuest(std::string quest_str_total) {
  // The pieces are views into the by-value parameter, which keeps the text alive while stories and
  // tips run.
  for (std::string_view entry : SplitView(quest_str_total, ',')) {
    Ref<QuestData> parsed = LoadQuestFromStr(entry);
    if (!parsed) continue;
    Ref<QuestGroupData> group;
    Ref<QuestData> quest;
    eQuestState old_state = eQuestState::None;
    bool newly_got = false;
    if (TryFindQuestData(parsed->_id, group, quest)) {
      // Read before ReloadState overwrites it; the talk check below needs the state from before
      // the update.
      old_state = quest->GetState();
      const eQuestState new_state = parsed->GetState();
      if (old_state != eQuestState::Completed && new_state == eQuestState::Completed) {
        // Completion is noted here like a removal, so that OnSubmitQuestOver can play the
        // completion story.
        _removed_quests.Set(parsed->_id, true);
      }
      quest->ReloadState(*parsed);
      // Only the step from Valid to active counts as got; further progress on an active quest does
      // not.
      newly_got = old_state == eQuestState::Valid && IsActive(new_state);
    } else {
      quest = parsed;
      group = AddQuest(quest);
      newly_got = IsActive(quest->_state);
    }
    // For a known quest ReloadState has just set the count to the parser's 0, so the bag is
    // counted before the full-progress checks below.
    if (quest->_type == eQuestType::SubmitItem) quest->CheckSubmitItem(group);
    RefreshQuestUnitState(quest->_id);
    // A quest the tables do not know is kept and counts as got, without story or tip.
    Ref<QuestDataStatic> row = quest->Row();
    if (!row) LogError("quest without a table row: " + std::to_string(quest->_id));
    if (newly_got && row) {
      const std::string tip = Format(LocalizationService::Get("tip_new_quest"), row->name);
      if (!row->talk_after_get.empty()) {
        // For Story and StoryPreget quests the talk plays without a tip; for others the tip waits
        // until the talk is over.
        const bool tip_after =
            row->quest_type != eQuestDetailType::Story && row->quest_type != eQuestDetailType::StoryPreget;
        ShowStory(row->talk_after_get, tip_after ? Delegate<void()>::Keyed([tip] { ShowTipText(tip); }) : nullptr);
      } else if (row->quest_type != eQuestDetailType::Story) {
        ShowTipText(tip);
      }
    }
    if (newly_got) _new_get_quests.Set(quest->_id, true);
    // A new quest has None as its old state, so one that arrives full plays its talk too.
    ShowTalkIfChangeToProgressFull(old_state, quest);
    CheckAutoSubmitQuest(quest);
  }
  AfterQuestsChanged();
}

void QuestDataManager::RemoveQuest(std::string quest_str_total) {
  // Read once before the loop, so later entries are still compared with this boss after an earlier
  // one has left the village; 0 means no boss.
  const int32_t boss_id = quest_map_links::CurrentVillageBossId();
  for (std::string_view entry : SplitView(quest_str_total, ',')) {
    Ref<QuestData> parsed = LoadQuestFromStr(entry);
    if (!parsed) continue;
    Ref<QuestGroupData> group;
    Ref<QuestData> quest;
    if (TryFindQuestData(parsed->_id, group, quest)) {
      // The group stays in the list even when this was its last quest.
      std::erase(group->_sub_quests, quest);
      _removed_quests.Set(parsed->_id, true);
    }
    // Runs even when the client did not hold the quest, so the story and the exit from the village
    // do not depend on the local list.
    if (Ref<QuestDataStatic> row = GlobalQuest::Instance().SeekData(parsed->_id)) {
      if (!row->talk_after_complete.empty()) ShowStory(row->talk_after_complete, nullptr);
      if (boss_id != 0 && GlobalQuest::IsKillEnemyType(row->quest_type) &&
          IsEnemyIdInQuest(row->kill_enemy_type, boss_id)) {
        quest_map_links::ExitVillage();
      }
    }
    RefreshQuestUnitState(parsed->_id);
  }
  AfterQuestsChanged();
}

void QuestDataManager::ShowStory(const std::string& talk, OnStoryOver on_story_over) {
  if (talk.empty()) {
    // An empty talk counts as over at once, so a caller can chain its next step either way.
    if (on_story_over) on_story_over();
    return;
  }
  if (Handle<StoryManager> stories = StoryManager::Instance()) stories->Play(talk, std::move(on_story_over));
}

bool QuestDataManager::ShowStory(const Ref<QuestStatefulStoryData>& qd, const Handle<MapAssetDefine>& map_asset,
                                 OnStoryOver on_story_over) {
  Handle<StoryManager> stories = StoryManager::Instance();
  // On false the callback has not been run, so the caller has to carry on by itself.
  if (!stories || !qd || !stories->CheckStoryExist(qd->_story_id)) return false;
  auto context = MakeRef<StoryContext>(qd->_story_id, std::move(on_story_over), map_asset,
                                       quest_map_links::StoryAssetOf(map_asset));
  stories->Play(context);
  return true;
}

void QuestDataManager::ShowTalkIfChangeToProgressFull(eQuestState old_state, const Ref<QuestData>& quest_data) {
  // Plays only on the step into full: going from 4 to 5 of 5 plays the talk, a later update at 5
  // of 5 does not.
  if (quest_data->GetState() != eQuestState::ProgressFull || old_state == eQuestState::ProgressFull) return;
  Ref<QuestDataStatic> row = quest_data->Row();
  if (row && !row->talk_after_full.empty()) ShowStory(row->talk_after_full, nullptr);
}

// Sends no request itself: it starts the quest's first full-progress story that is not bound to a
// map asset. Stories with an asset id are passed over.
void QuestDataManager::CheckAutoSubmitQuest(const Ref<QuestData>& quest_data) {
  if (quest_data->GetState() != eQuestState::ProgressFull) return;
  Ref<QuestDataStatic> row = quest_data->Row();
  if (!row) return;
  const auto held_list = row->FullProgressStory();  // held: the getter may make a new list
  for (const Ref<QuestStatefulStoryData>& item : *held_list) {
    if (item->_map_asset_id != 0) continue;
    Handle<StoryManager> stories = StoryManager::Instance();
    // The check is repeated after many changes, so a story that is playing or waiting is not
    // queued twice.
    if (stories && !stories->IsStoryPlayingOrInQueue(item->_story_id)) ShowStory(item, nullptr, nullptr);
    return;
  }
}

void QuestDataManager::CheckAutoSubmitQuest() {
  // Both lists are copied, as a story may run code that changes them during the loop; the copied
  // Refs also keep the quests alive.
  for (const Ref<QuestGroupData>& group : std::vector(_quest_groups)) {
    for (const Ref<QuestData>& quest : std::vector(group->_sub_quests)) CheckAutoSubmitQuest(quest);
  }
}

void QuestDataManager::CheckEnemyKill(int32_t enemy_group_id) {
  for (const Ref<QuestGroupData>& group : std::vector(_quest_groups)) {
    for (const Ref<QuestData>& quest : std::vector(group->_sub_quests)) {
      // Full quests are left out, so the count does not pass the total and no further reports are
      // sent.
      if (quest->_state != eQuestState::InProgress || quest->_cur_progress >= quest->_total_progress) continue;
      quest->CheckEnemyKill(enemy_group_id, group);
      ShowTalkIfChangeToProgressFull(eQuestState::InProgress, quest);
      CheckAutoSubmitQuest(quest);
    }
  }
}

void QuestDataManager::CheckLingQuanUnlock(int32_t lingquan_id) {
  for (const Ref<QuestGroupData>& group : std::vector(_quest_groups)) {
    for (const Ref<QuestData>& quest : std::vector(group->_sub_quests)) {
      if (quest->_state != eQuestState::InProgress || quest->_cur_progress >= quest->_total_progress) continue;
      quest->CheckLingQuanUnlock(lingquan_id, group);
      ShowTalkIfChangeToProgressFull(eQuestState::InProgress, quest);
      CheckAutoSubmitQuest(quest);
    }
  }
}

void QuestDataManager::CheckSubmitItemQuest() {
  for (const Ref<QuestGroupData>& group : std::vector(_quest_groups)) {
    for (const Ref<QuestData>& quest : std::vector(group->_sub_quests)) {
      // Full quests take part here, since losing items can lower the count; the old state
      // therefore has to be read each time.
      const eQuestState before = quest->GetState();
      quest->CheckSubmitItem(group);
      ShowTalkIfChangeToProgressFull(before, quest);
      CheckAutoSubmitQuest(quest);
    }
  }
  RefreshRedPoint();
}

void QuestDataManager::BeginUpdateQuest() {
  _new_get_quests.Clear();
  _removed_quests.Clear();
}

void QuestDataManager::SubmitQuest(Ref<QuestData> quest_data, bool only_report_or_finish,
                                   OnQuestItemList on_get_item_list, OnQuestRequestOver on_submit_quest_over,
                                   bool direct_finish) {
  BeginUpdateQuest();
  Handle<QuestDataManager> self(this);
  const bool with_progress = quest_data->_type != eQuestType::SubmitItem;
  // direct_finish sends the total as progress, 5 for a quest at 2 of 5, and leaves the record as
  // it is.
  const int32_t progress = direct_finish ? quest_data->_total_progress : quest_data->_cur_progress;
  player_links::SubmitQuest(quest_data->_id, only_report_or_finish, with_progress, progress,
                            quest_data->_total_progress, std::move(on_get_item_list),
                            Delegate<void(int32_t)>::Keyed([self, on_submit_quest_over](int32_t error_code) {
                              // The manager handles the reply before the caller does. Its handle
                              // is tested because it may be gone by then; the caller receives
                              // errors as well.
                              if (self) self->OnSubmitQuestOver(error_code);
                              if (on_submit_quest_over) on_submit_quest_over(error_code);
                            }));
}

void QuestDataManager::SubmitQuest(int32_t quest_id, OnQuestItemList on_get_item_list) {
  Ref<QuestData> quest = FindQuestData(quest_id);
  if (!quest) {
    LogError("Quest Id Invalid: " + std::to_string(quest_id));
    return;
  }
  SubmitQuest(quest, false, std::move(on_get_item_list), nullptr, false);
}

void QuestDataManager::ActiveQuest(int32_t quest_id, OnStoryOver on_active_quest_over) {
  BeginUpdateQuest();
  Handle<QuestDataManager> self(this);
  player_links::ActiveQuest(quest_id, Delegate<void(int32_t)>::Keyed([self, on_active_quest_over](int32_t error_code) {
                              if (error_code != 0) return;
                              if (on_active_quest_over) on_active_quest_over();
                              // The caller runs first here, the reverse of SubmitQuest, so the
                              // handle is tested after its code has run.
                              if (self) self->OnActiveQuestDone();
                            }));
}

void QuestDataManager::OnSubmitQuestOver(int32_t error_code) {
  if (error_code != 0) return;
  // Handled ids are dropped, so that a second submission's end does not play their stories again.
  std::vector<int32_t> removed;
  for (const auto& [id, unused] : _removed_quests) removed.push_back(id);
  _removed_quests.Clear();
  for (int32_t id : removed) {
    Ref<QuestDataStatic> row = GlobalQuest::Instance().SeekData(id);
    if (!row) continue;
    Handle<StoryManager> stories = StoryManager::Instance();
    // A removal in the same reply already queued the story: it plays once.
    if (!row->talk_after_complete.empty() && !(stories && stories->IsStoryPlayingOrInQueue(row->talk_after_complete))) {
      ShowStory(row->talk_after_complete, nullptr);
    }
    RefreshQuestUnitState(id);
  }
  RefillTrackingAfterSubmit();
  RefreshQuestShow();
}

void QuestDataManager::RefreshQuestUnitState(int32_t quest_id) {
  // A full load asks this of every quest, and most affect no asset: those are answered by the table's
  // index, without reaching their rows.
  const GlobalQuest& table = GlobalQuest::Instance();
  if (!table.AffectsMapAssets(quest_id)) return;
  const Ref<QuestDataStatic>* found = table.Rows().Find(quest_id);
  if (!found || !*found) return;
  const Ref<QuestDataStatic> row = *found;  // held: refreshing a marker may run any code
  const QuestTrackArray held_list = row->StateAffectedMapAssetIds();
  for (int32_t id : *held_list) {
    for (const Handle<MapAssetDefine>& object : quest_map_links::QuestMarkerObjects(id)) {
      if (object) object->RefreshQuestState();
    }
  }
}

void QuestDataManager::RefreshRedPoint() {
  const bool any = std::any_of(_quest_groups.begin(), _quest_groups.end(), [](const Ref<QuestGroupData>& group) {
    return std::any_of(group->_sub_quests.begin(), group->_sub_quests.end(), [](const Ref<QuestData>& quest) {
      return quest->GetState() == eQuestState::ProgressFull && quest->IsManualSubmit();
    });
  });
  if (Handle<RedPointManager> badges = Engine::Current().FindObjectOfType<RedPointManager>()) {
    badges->SetVisible(kQuestBadge, any);
  }
}

// The tracking slots are not touched and still hold their groups; OnResetModule empties them
// itself.
void QuestDataManager::ClearAllQuest() {
  _quest_groups.clear();
  _group_index.clear();
}

void QuestDataManager::OnResetModule() {
  ClearAllQuest();
  _quest_group_tracking_list[0] = nullptr;
  _quest_group_tracking_list[1] = nullptr;
  if (_quest_show_p) Utils::ClearChildren(*_quest_show_p);
  _quest_show_list.clear();
  BeginUpdateQuest();
  // Stopped before its handle is dropped, so that the checks do not go on over the emptied state.
  _check_quests_on_init_coroutine.Stop();
  _check_quests_on_init_coroutine = {};
  _tracking_widgets.clear();
  _tracking_widgets_minimap.clear();
  quest_map_links::ClearMinimapWidgets();
}

}  // namespace brevink
