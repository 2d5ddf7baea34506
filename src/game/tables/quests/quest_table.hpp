// The quest table ("Quest.csv"): one row per quest with its texts, how it is finished, its target,
// the stories played when it is got, turns full or is completed, and for three of its states the
// stories bound to map assets and the map assets tracked on the map.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/quest_types.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;
template <class T>
class Type;

/// One story hook of one quest state: touching the map asset plays the story.
class QuestStatefulStoryData {
 public:
  /// The items of a story cell, each tied to the state's tracked assets and to the state; pieces that
  /// give nothing are left out.
  static std::vector<Ref<QuestStatefulStoryData>> ParseItems(std::string_view s,
                                                             const Ref<std::vector<int32_t>>& tracks, eQuestState state,
                                                             char separator);
  /// "asset:story" or "story"; null for an empty text or more than two parts.
  static Ref<QuestStatefulStoryData> ParseItem(std::string_view s);

  /// The story's asset is one of the tracked assets of its state.
  bool IsTrackContainsCurrentMapAssetId() const;

  int32_t _map_asset_id = 0;  // 0 when the item names no asset
  std::string _story_id;
  Ref<std::vector<int32_t>> _tracks;  // the same array as the state's track getter gives
  eQuestState _state = eQuestState::None;
};

using QuestStoryArray = Ref<std::vector<Ref<QuestStatefulStoryData>>>;
using QuestTrackArray = Ref<std::vector<int32_t>>;

class QuestDataStatic {
 public:
  /// The cells and operations that scripts read.
  static void Describe(Type<QuestDataStatic>& type);

  int32_t id = 0;
  int32_t unit_id = 0;  // unique id of the quest's map unit
  std::string name;
  std::string desc;
  std::string desc_valid;
  std::string desc_complete;
  eQuestCompleteType complete_type{};
  std::string kill_enemy_type;  // enemy ids separated by '|', or a spring id
  std::string talk_after_get;
  std::string talk_after_full;
  std::string talk_after_complete;
  eQuestDetailType quest_type{};
  bool is_main = false;
  std::string award;
  std::string valid_story;
  std::string valid_track;
  std::string inprogress_story;
  std::string inprogress_track;
  std::string full_progress_story;
  std::string full_progress_track;
  int32_t hide_in_list = 0;  // 1 hides the quest's group from the quest list

  static constexpr auto kKey = TableKey(&QuestDataStatic::id);

  /// The reward items, read by the hot-update reward parser on first use.
  const std::vector<Ref<ItemBase>>& Award();
  QuestTrackArray ValidTrack();
  QuestTrackArray InprogressTrack();
  QuestTrackArray FullProgressTrack();
  QuestStoryArray ValidStory();
  QuestStoryArray InprogressStory();
  QuestStoryArray FullProgressStory();
  /// The stories or tracks of Valid, InProgress or ProgressFull; empty for any other state.
  QuestStoryArray GetStatefulStory(eQuestState state);
  QuestTrackArray GetStatefulTrack(eQuestState state);
  const std::string& GetStatefulDescription(eQuestState state) const;
  /// Whether GetStatefulTrack(state) is not empty, read without making or sharing the list.
  bool HasStatefulTrack(eQuestState state);
  /// The distinct assets of the three track cells, in order of first appearance.
  const QuestTrackArray& StateAffectedMapAssetIds();
  /// Whether StateAffectedMapAssetIds() is not empty, read without making or sharing the list.
  bool AffectsMapAssets();
  /// The enemy ids of a kill quest; a piece that is no number is logged and left out.
  std::vector<int32_t> GetKillEnemyList() const;
  std::string GetDetailTypeName() const;

  /// One integer per piece, 0 for a bad or empty piece; an empty text gives an empty list.
  static std::vector<int32_t> ParseIntList(std::string_view s, char separator);

 private:
  QuestTrackArray Track(QuestTrackArray& cache, const std::string& cell);
  QuestStoryArray Story(QuestStoryArray& cache, const std::string& cell, QuestTrackArray& track_cache,
                        const std::string& track_cell, eQuestState state);
  friend class GlobalQuest;
  /// Which states track any asset, read from the track cells on first use.
  uint8_t TrackBits();

  uint8_t _track_bits = 0;
  std::vector<Ref<ItemBase>> _award_cache;
  bool _is_award_cached = false;
  QuestStoryArray _valid_story_cache;
  QuestStoryArray _inprogress_story_cache;
  QuestStoryArray _full_progress_story_cache;
  QuestTrackArray _valid_track_cache;
  QuestTrackArray _inprogress_track_cache;
  QuestTrackArray _full_progress_track_cache;
  QuestTrackArray _state_affected_map_asset_ids;
};

using QuestDataStaticParser = TableParser<QuestDataStatic>;
extern template class TableParser<QuestDataStatic>;

class GlobalQuest : public GlobalTable<int32_t, QuestDataStatic, GlobalQuest> {
 public:
  static constexpr std::string_view _table_file_name = "Quest.csv";

  /// Fills the table as every table does; the index of the quests that track anything is dropped at
  /// once and made again when the rows are in.
  Routine Load(std::string table_file_name, Parser parser);

  /// Every quest, in file order.
  std::vector<Ref<QuestDataStatic>> GetAllQuests() const;
  /// Weight of a state when choosing which quest marker shows first; higher shows first.
  static int32_t QuestStateShowOrder(eQuestState state);
  static bool IsKillEnemyType(eQuestDetailType type);

  /// The row's HasStatefulTrack and AffectsMapAssets by quest id; false for a quest the table lacks.
  /// A quest load asks them of every quest, and most quests track nothing: those are answered from a
  /// small index, without reaching into the table or the rows.
  bool HasStatefulTrack(int32_t quest_id, eQuestState state) const;
  bool AffectsMapAssets(int32_t quest_id) const;

 protected:
  void OnLoaded() override;

 private:
  /// The track bits of the rows, read without the index.
  uint8_t TrackBitsOf(int32_t quest_id) const;

  /// The track bits of every quest that tracks anything; made when the rows are in, and dropped when a
  /// load begins, so that it never answers for rows that are gone.
  std::unordered_map<int32_t, uint8_t> _tracking_quests;
  bool _is_tracking_index_made = false;
};
extern template class GlobalTable<int32_t, QuestDataStatic, GlobalQuest>;

// The load steps of this file's tables, compiled once in its source file.
extern template Routine LoadTableStep<GlobalQuest>(std::string file);

}  // namespace brevink
