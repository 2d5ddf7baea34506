/*
 * Turns the text cells of a quest row into lists and flags on first use, and answers questions
 * about quests by id. For each of three states, a row parses a track cell into a shared id list
 * and a story cell into items that hold that same list, so both getters of a state go through one
 * track cache. Whether a state tracks anything is read separately, as bits taken from the cells
 * without parsing them. When a load finishes, GlobalQuest collects the non-zero bits of the rows
 * into an index by quest id. Until that index is made, its queries fall back to the rows
 * themselves.
 */
#include "game/tables/quests/quest_table.hpp"

#include <algorithm>
#include <utility>

#include "game/core/localization_service.hpp"
#include "game/items/item_base.hpp"
#include "game/tables/award_cells.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<QuestDataStatic> = std::tuple(
    Column("id", &QuestDataStatic::id), Column("unit_id", &QuestDataStatic::unit_id),
    Column("name", &QuestDataStatic::name), Column("desc", &QuestDataStatic::desc),
    Column("desc_valid", &QuestDataStatic::desc_valid), Column("desc_complete", &QuestDataStatic::desc_complete),
    Column("complete_type", &QuestDataStatic::complete_type),
    Column("kill_enemy_type", &QuestDataStatic::kill_enemy_type),
    Column("talk_after_get", &QuestDataStatic::talk_after_get),
    Column("talk_after_full", &QuestDataStatic::talk_after_full),
    Column("talk_after_complete", &QuestDataStatic::talk_after_complete),
    Column("quest_type", &QuestDataStatic::quest_type), Column("is_main", &QuestDataStatic::is_main),
    Column("award", &QuestDataStatic::award), Column("valid_story", &QuestDataStatic::valid_story),
    Column("valid_track", &QuestDataStatic::valid_track),
    Column("inprogress_story", &QuestDataStatic::inprogress_story),
    Column("inprogress_track", &QuestDataStatic::inprogress_track),
    Column("full_progress_story", &QuestDataStatic::full_progress_story),
    Column("full_progress_track", &QuestDataStatic::full_progress_track),
    Column("hide_in_list", &QuestDataStatic::hide_in_list));

// The row parsers and script forms, the tables' storage and load steps of this file's tables,
// compiled here once; the header declares them extern.
template class TableParser<QuestDataStatic>;
template class GlobalTable<int32_t, QuestDataStatic, GlobalQuest>;
template Routine LoadTableStep<GlobalQuest>(std::string file);

void QuestDataStatic::Describe(Type<QuestDataStatic>& type) {
  type.Field("id", &QuestDataStatic::id)
      .Field("name", &QuestDataStatic::name)
      .Field("kill_enemy_type", &QuestDataStatic::kill_enemy_type)
      .Field("is_main", &QuestDataStatic::is_main)
      .Method("Award", &QuestDataStatic::Award)
      .Method("GetKillEnemyList", &QuestDataStatic::GetKillEnemyList);
}

namespace {

constexpr char kListSeparator = '|';
constexpr char kStoryAssetSeparator = ':';

/// What QuestDataStatic::TrackBits holds: whether it was read, and which states track any asset.
constexpr uint8_t kTrackBitsRead = 1;
constexpr uint8_t kValidTracks = 2;
constexpr uint8_t kInprogressTracks = 4;
constexpr uint8_t kFullProgressTracks = 8;
// Leaves the read mark out: the mask is 2 + 4 + 8 = 14, so a row that was read but tracks nothing
// (bits 1) masks to 0.
constexpr uint8_t kAnyTracks = kValidTracks | kInprogressTracks | kFullProgressTracks;

/// The bit of the states that have tracks; 0 for the others.
uint8_t TrackBitOf(eQuestState state) {
  switch (state) {
    case eQuestState::Valid: return kValidTracks;
    case eQuestState::InProgress: return kInprogressTracks;
    case eQuestState::ProgressFull: return kFullProgressTracks;
    default: return 0;
  }
}

/// Weights of the states that differ from their own number.
constexpr int32_t kValidShowOrder = 9;
constexpr int32_t kInProgressShowOrder = 8;
constexpr int32_t kProgressFullShowOrder = 10;
constexpr int32_t kCompletedShowOrder = 0;

}  // namespace

// With '|' as separator, "12:intro|outro|a:b:c" gives two items: story "intro" on asset 12 and
// story "outro" on asset 0. The third piece has three parts, so ParseItem returns null and it is
// skipped. The items share the caller's track list instead of copying it.
std::vector<Ref<QuestStatefulStoryData>> QuestStatefulStoryData::ParseItems(std::string_view s,
                                                                            const Ref<std::vector<int32_t>>& tracks,
                                                                            eQuestState state, char separator) {
  std::vector<Ref<QuestStatefulStoryData>> items;
  if (s.empty()) return items;
  for (const std::string& piece : Split(s, separator)) {
    Ref<QuestStatefulStoryData> item = ParseItem(piece);
    if (!item) continue;
    item->_tracks = tracks;
    item->_state = state;
    items.push_back(std::move(item));
  }
  return items;
}

Ref<QuestStatefulStoryData> QuestStatefulStoryData::ParseItem(std::string_view s) {
  if (s.empty()) return {};
  std::vector<std::string> parts = Split(s, kStoryAssetSeparator);
  auto item = MakeRef<QuestStatefulStoryData>();
  if (parts.size() == 2) {
    // The result is not checked: a piece whose asset part is no number still becomes an item with
    // its story id.
    TryParseInt32(parts[0], item->_map_asset_id);
    item->_story_id = parts[1];
  } else if (parts.size() == 1) {
    item->_story_id = parts[0];
  } else {
    return {};
  }
  return item;
}

bool QuestStatefulStoryData::IsTrackContainsCurrentMapAssetId() const {
  // An item fresh from ParseItem has no track list yet and gives false here; ParseItems is what
  // ties it to one.
  return _tracks && std::find(_tracks->begin(), _tracks->end(), _map_asset_id) != _tracks->end();
}

const std::vector<Ref<ItemBase>>& QuestDataStatic::Award() {
  return CachedAwards(award, _award_cache, _is_award_cached);
}

// A null cache means the cell was not read yet. An empty cell still leaves a non-null empty list,
// so the parse runs once per cell and callers may dereference the result. They all get the same
// list, so a change made through one reference shows in the others and in the story items.
QuestTrackArray QuestDataStatic::Track(QuestTrackArray& cache, const std::string& cell) {
  if (!cache) cache = MakeRef<std::vector<int32_t>>(ParseIntList(cell, kListSeparator));
  return cache;
}

QuestStoryArray QuestDataStatic::Story(QuestStoryArray& cache, const std::string& cell, QuestTrackArray& track_cache,
                                       const std::string& track_cell, eQuestState state) {
  if (!cache) {
    // Going through Track fills the track cache if needed, so the items point to the array the
    // track getter returns, whichever getter is called first. The two caches, the two cells and
    // the state passed in must therefore belong together.
    QuestTrackArray tracks = Track(track_cache, track_cell);
    cache = MakeRef<std::vector<Ref<QuestStatefulStoryData>>>(
        QuestStatefulStoryData::ParseItems(cell, tracks, state, kListSeparator));
  }
  return cache;
}

QuestTrackArray QuestDataStatic::ValidTrack() { return Track(_valid_track_cache, valid_track); }
QuestTrackArray QuestDataStatic::InprogressTrack() { return Track(_inprogress_track_cache, inprogress_track); }
QuestTrackArray QuestDataStatic::FullProgressTrack() { return Track(_full_progress_track_cache, full_progress_track); }

QuestStoryArray QuestDataStatic::ValidStory() {
  return Story(_valid_story_cache, valid_story, _valid_track_cache, valid_track, eQuestState::Valid);
}
QuestStoryArray QuestDataStatic::InprogressStory() {
  return Story(_inprogress_story_cache, inprogress_story, _inprogress_track_cache, inprogress_track,
               eQuestState::InProgress);
}
QuestStoryArray QuestDataStatic::FullProgressStory() {
  return Story(_full_progress_story_cache, full_progress_story, _full_progress_track_cache, full_progress_track,
               eQuestState::ProgressFull);
}

QuestStoryArray QuestDataStatic::GetStatefulStory(eQuestState state) {
  switch (state) {
    case eQuestState::Valid: return ValidStory();
    case eQuestState::InProgress: return InprogressStory();
    case eQuestState::ProgressFull: return FullProgressStory();
    // Other states get a new empty list rather than null, so callers can loop over the result
    // without a check.
    default: return MakeRef<std::vector<Ref<QuestStatefulStoryData>>>();
  }
}

QuestTrackArray QuestDataStatic::GetStatefulTrack(eQuestState state) {
  switch (state) {
    case eQuestState::Valid: return ValidTrack();
    case eQuestState::InProgress: return InprogressTrack();
    case eQuestState::ProgressFull: return FullProgressTrack();
    default: return MakeRef<std::vector<int32_t>>();
  }
}

uint8_t QuestDataStatic::TrackBits() {
  // The read mark tells a row without tracks (1) from one not read yet (0). If only the
  // in-progress cell has text, the result is 1 | 4 = 5.
  if (!(_track_bits & kTrackBitsRead)) {
    // A track list is empty exactly when its cell is: every piece of a text counts, a bad one as 0.
    _track_bits = kTrackBitsRead | (valid_track.empty() ? 0 : kValidTracks) |
                  (inprogress_track.empty() ? 0 : kInprogressTracks) |
                  (full_progress_track.empty() ? 0 : kFullProgressTracks);
  }
  return _track_bits;
}

// For None, InValid and Completed TrackBitOf gives 0, so the answer is false whatever the row
// tracks.
bool QuestDataStatic::HasStatefulTrack(eQuestState state) { return (TrackBits() & TrackBitOf(state)) != 0; }

bool QuestDataStatic::AffectsMapAssets() { return (TrackBits() & kAnyTracks) != 0; }

// Only Valid falls back to desc when its own text is empty; Completed returns desc_complete even
// if that is empty. The reference points into the row and is good only while the row lives.
const std::string& QuestDataStatic::GetStatefulDescription(eQuestState state) const {
  if (state == eQuestState::Completed) return desc_complete;
  if (state == eQuestState::Valid && !desc_valid.empty()) return desc_valid;
  return desc;
}

const QuestTrackArray& QuestDataStatic::StateAffectedMapAssetIds() {
  // Kept once made, empty or not: the cells never change, and most quests affect no asset, so an empty
  // list made again on every call would cost each quest a list per quest load.
  if (!_state_affected_map_asset_ids) {
    auto ids = MakeRef<std::vector<int32_t>>();
    // The lists are merged in this order and repeats dropped: cells "3|5", "5|7" and "" give 3, 5,
    // 7.
    for (const QuestTrackArray& track : {ValidTrack(), InprogressTrack(), FullProgressTrack()}) {
      for (int32_t id : *track) {
        if (std::find(ids->begin(), ids->end(), id) == ids->end()) ids->push_back(id);
      }
    }
    _state_affected_map_asset_ids = ids;
  }
  return _state_affected_map_asset_ids;
}

// The result is not cached, so each call parses the cell again and logs its bad pieces again.
std::vector<int32_t> QuestDataStatic::GetKillEnemyList() const {
  std::vector<int32_t> enemies;
  for (const std::string& piece : Split(kill_enemy_type, kListSeparator)) {
    // Empty pieces are passed over silently, while other text that is no number is logged:
    // "4||x|9" gives 4 and 9 and one log entry.
    if (piece.empty()) continue;
    int32_t enemy = 0;
    if (TryParseInt32(piece, enemy)) {
      enemies.push_back(enemy);
    } else {
      LogError(
          Format("quest {0}: kill_enemy_type \"{1}\" holds \"{2}\", which is no enemy id", id, kill_enemy_type, piece));
    }
  }
  return enemies;
}

std::string QuestDataStatic::GetDetailTypeName() const {
  // The key ends in the number of the kind, not its name: XuanShang looks up "ui_questtype2".
  return LocalizationService::Get(Format("ui_questtype{0}", static_cast<int32_t>(quest_type)));
}

// TrackBits counts on a non-empty text giving a non-empty list. If bad pieces were dropped here, a
// track cell "x" would set its bit while its list stayed empty.
std::vector<int32_t> QuestDataStatic::ParseIntList(std::string_view s, char separator) {
  return TableParserUtils::ParseIntList(s, separator);
}

Routine GlobalQuest::Load(std::string table_file_name, Parser parser) {
  // The index goes before the wait, because queries may arrive while the load is suspended; with
  // the flag false, TrackBitsOf asks the rows in the table instead of the old index.
  _tracking_quests.clear();
  _is_tracking_index_made = false;
  co_await GlobalTable::Load(std::move(table_file_name), std::move(parser));
}

void GlobalQuest::OnLoaded() {
  _tracking_quests.clear();
  for (auto [id, row] : _table) {
    // The read mark is masked off before the test; otherwise each row would count as tracking and
    // enter the index. A null row counts as 0.
    const uint8_t bits = row ? row->TrackBits() & kAnyTracks : 0;
    if (bits != 0) _tracking_quests[id] = bits;
  }
  // Set last, so that queries turn to the index only once it is complete.
  _is_tracking_index_made = true;
}

uint8_t GlobalQuest::TrackBitsOf(int32_t quest_id) const {
  if (_is_tracking_index_made) {
    auto found = _tracking_quests.find(quest_id);
    // Absence from the index covers both a quest that tracks nothing and an id the table lacks;
    // both give 0.
    return found == _tracking_quests.end() ? 0 : found->second;
  }
  const Ref<QuestDataStatic>* row = _table.Find(quest_id);
  // Either the entry or the row it holds may be null. TrackBits stores its result in the row even
  // though this method is const.
  return row && *row ? (*row)->TrackBits() & kAnyTracks : 0;
}

bool GlobalQuest::HasStatefulTrack(int32_t quest_id, eQuestState state) const {
  return (TrackBitsOf(quest_id) & TrackBitOf(state)) != 0;
}

bool GlobalQuest::AffectsMapAssets(int32_t quest_id) const { return TrackBitsOf(quest_id) != 0; }

std::vector<Ref<QuestDataStatic>> GlobalQuest::GetAllQuests() const {
  std::vector<Ref<QuestDataStatic>> quests;
  quests.reserve(_table.Size());
  for (auto [key, quest] : _table) quests.push_back(quest);
  return quests;
}

// Gives ProgressFull 10, Valid 9, InProgress 8, InValid 1, and None and Completed 0. States
// outside the switch keep their enum number, so a new state with a number above 10 would outrank
// them all unless it gets a case here.
int32_t GlobalQuest::QuestStateShowOrder(eQuestState state) {
  switch (state) {
    case eQuestState::Valid: return kValidShowOrder;
    case eQuestState::InProgress: return kInProgressShowOrder;
    case eQuestState::ProgressFull: return kProgressFullShowOrder;
    case eQuestState::Completed: return kCompletedShowOrder;
    default: return static_cast<int32_t>(state);
  }
}

bool GlobalQuest::IsKillEnemyType(eQuestDetailType type) {
  return type == eQuestDetailType::XiaoMie || type == eQuestDetailType::XuanShang;
}

}  // namespace brevink
