// QuestDataManager: the single owner of the player's quests. It applies the server's quest actions,
// plays the stories that the quest table ties to getting, filling and completing a quest, counts the
// progress the client detects, sends the submit and activate requests, keeps the two tracking slots,
// the quest list panel, the quest badge and the map markers current, and runs the catch-up checks
// after login. Bodies by topic: _actions (server actions and requests), _queries, _tracking, _checks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/tables/quest_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class GameObject;
class ItemBase;
class Label;
class MapAssetDefine;
class QuestData;
class QuestGroupData;
class QuestStatefulStoryData;
class TextureWidget;
class Transform;

/// One entry of the quest list panel on the world map.
class QuestInfoShort : public Component {
 public:
  static void Describe(Type<QuestInfoShort>& type);

  /// Shows the group's active sub-quest; nothing when it has none.
  void Setup(Ref<QuestGroupData> quest_group);
  void Setup(Ref<QuestData> quest, Ref<QuestGroupData> group);
  void OnClicked();
  Ref<QuestData> GetQuest() const { return _quest; }
  Ref<QuestGroupData> GetQuestGroup() const { return _quest_group; }

  Ref<QuestData> _quest;
  Ref<QuestGroupData> _quest_group;
  Handle<Label> _lb_type;
  Handle<Label> _lb_title;
  Handle<Label> _lb_progress;
  Handle<TextureWidget> _progress_fill;
};

class QuestDataManager : public Singleton<QuestDataManager> {
 public:
  using OnQuestRequestOver = Delegate<void(int32_t)>;
  using OnQuestItemList = Delegate<void(std::vector<Ref<ItemBase>>)>;
  using OnStoryOver = Delegate<void()>;

  static void Describe(Type<QuestDataManager>& type);

  // Server actions 401, 402 and 403.
  void LoadAllQuest(const std::string& quest_str_total);
  void UpdateQuest(std::string quest_str_total);
  void RemoveQuest(std::string quest_str_total);
  /// One server entry as a record; null when it does not parse.
  static Ref<QuestData> LoadQuestFromStr(std::string_view quest_str);
  /// Whether a kill cell ("101|102") names the enemy, compared as text.
  static bool IsEnemyIdInQuest(std::string_view quest_enemy_str, int32_t enemy_id);

  // Progress reported by other parts.
  void CheckEnemyKill(int32_t enemy_group_id);
  void CheckLingQuanUnlock(int32_t lingquan_id);
  void CheckSubmitItemQuest();

  // Requests.
  void SubmitQuest(Ref<QuestData> quest_data, bool only_report_or_finish, OnQuestItemList on_get_item_list,
                   OnQuestRequestOver on_submit_quest_over, bool direct_finish);
  void SubmitQuest(int32_t quest_id, OnQuestItemList on_get_item_list);
  void ActiveQuest(int32_t quest_id, OnStoryOver on_active_quest_over);

  // Queries.
  Ref<QuestData> FindQuestData(int32_t q_id) const;
  bool TryFindQuestData(int32_t q_id, Ref<QuestGroupData>& group_data, Ref<QuestData>& quest_data) const;
  eQuestState GetQuestState(int32_t q_id) const;
  std::vector<Ref<QuestGroupData>> GetPlayerQuestGroups(eQuestState quest_state, bool exclude_hide_in_list) const;
  std::vector<Ref<QuestGroupData>> GetPlayerQuestGroupsBySubQuestIds(const std::vector<int32_t>& sub_quest_ids,
                                                                     eQuestState quest_state) const;
  std::vector<Ref<QuestData>> GetKillBossQuestData(int32_t uni_id) const;
  std::vector<Ref<QuestData>> GetQuestDataBySourceUnit(int32_t uni_id) const;
  std::vector<eQuestState> GetQuestStatefulStateDataByMapAsset(int32_t map_asset_id) const;
  std::vector<Ref<QuestStatefulStoryData>> GetQuestStatefulStoryDataByMapAsset(int32_t map_asset_id) const;
  Ref<QuestGroupData> FindQuestGroup(int32_t group_id) const;
  const std::vector<Ref<QuestGroupData>>& QuestGroups() const { return _quest_groups; }

  // Stories, markers and the badge.
  void ShowStory(const std::string& talk, OnStoryOver on_story_over);
  bool ShowStory(const Ref<QuestStatefulStoryData>& qd, const Handle<MapAssetDefine>& map_asset,
                 OnStoryOver on_story_over);
  void ShowTalkIfChangeToProgressFull(eQuestState old_state, const Ref<QuestData>& quest_data);
  void CheckAutoSubmitQuest(const Ref<QuestData>& quest_data);
  void CheckAutoSubmitQuest();
  void RefreshQuestUnitState(int32_t quest_id);
  void RefreshRedPoint();
  void OnSubmitQuestOver(int32_t error_code);
  void BeginUpdateQuest();
  void ClearAllQuest();
  void OnResetModule();

  // Tracking slots, the list panel and the tracking widgets.
  static int32_t GetTrackingIndexByQuestIsMain(bool is_main) { return is_main ? 0 : 1; }
  Ref<QuestGroupData> GetTrackingQuestGroup(int32_t index) const;
  Ref<QuestGroupData> GetTrackingQuestGroup(bool is_main) const;
  void SetTrackingQuestGroup(int32_t index, int32_t group_id);
  void StopTrackingQuestGroup(int32_t index);
  void RefreshQuestShow();
  void RefreshSingleQuestShow(const Ref<QuestData>& quest_data, const Ref<QuestGroupData>& group);
  void RefreshMapQuestDataShow(const Ref<QuestData>& quest_data, const Ref<QuestGroupData>& group);
  void RefreshMapQuestTrackShow();
  void ShowOrHideQuestTrace(bool is_show);
  bool CheckQuestStory(int32_t map_asset_id, Handle<MapAssetDefine> map_asset, OnStoryOver on_story_over);
  void CheckQuestsOnAssetInitDone();

  // Track ids: the kind's number times the offset, plus the object id.
  static int64_t ToTrackId(int32_t map_asset_id, int32_t tracking_type);
  /// The object id and the kind (an eTrackingObjectType number) of a track id.
  static void FromTrackId(int64_t track_id, int32_t& map_asset_id, int32_t& tracking_type);
  static int32_t CalculateQuestStoryTriggerOrder(const QuestStatefulStoryData& item);

  Handle<Transform> _quest_show_p;
  Handle<GameObject> _quest_show_obj;
  std::vector<Ref<QuestGroupData>> _quest_groups;
  std::vector<Handle<QuestInfoShort>> _quest_show_list;
  Ref<QuestGroupData> _quest_group_tracking_list[2];
  static constexpr int32_t QuestTrackingMainIndex = 0;
  static constexpr int32_t QuestTrackingSubIndex = 1;
  OrderedMap<int32_t, bool> _new_get_quests;  // a set kept in insertion order
  OrderedMap<int32_t, bool> _removed_quests;
  RoutineHandle _check_quests_on_init_coroutine;
  std::map<int64_t, Handle<GameObject>> _tracking_widgets;
  std::map<int64_t, Handle<GameObject>> _tracking_widgets_minimap;
  OrderedMap<int64_t, Handle<GameObject>> _tracking_targets;
  static constexpr int64_t _track_id_offset = 10'000'000'000;

 private:
  /// The groups by id, beside the ordered list, so that placing a quest does not search the list.
  std::unordered_map<int32_t, Ref<QuestGroupData>> _group_index;

  Ref<QuestGroupData> AddQuest(const Ref<QuestData>& quest);
  Ref<QuestGroupData> CreateNewQuestGroup(int32_t group_id);
  static void SortSubQuestsInGroup(QuestGroupData& group);
  void AfterQuestsChanged();

  void LoadTrackingQuestGroup();
  void OnActiveQuestDone();
  void RefillTrackingAfterSubmit();
  static int32_t LoadTrackQuestGroupId(int32_t index);
  static void SaveTrackQuestGroupId(int32_t index, int32_t group_id);
  static Ref<QuestGroupData> FindFirstTrackableGroup(int32_t tracking_index,
                                                     const std::vector<Ref<QuestGroupData>>& groups);
  /// The same choice, as the full load names it.
  static Ref<QuestGroupData> FindFirstTrackableQuestGroup(int32_t tracking_index,
                                                          const std::vector<Ref<QuestGroupData>>& groups) {
    return FindFirstTrackableGroup(tracking_index, groups);
  }
  void GetTrackingTargets();

  void CheckKillBossQuests();
  void CheckUnlockLingQuanQuest();
  void CheckKillEnemyQuest();
  void CheckStoryQuest();
  Routine CheckQuestsOnAssetInitDoneAsync();
};

}  // namespace brevink
