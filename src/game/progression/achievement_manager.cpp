/*
 * Turns the server's achievement texts into records, works out each record's open stage from its
 * table row, and plays the pop-ups. LoadAchievements rebuilds the whole list and
 * UpdateAchievements merges into it; both pass parsed records through Checked first, so code that
 * walks the list may use a record's row and thresholds without testing them. The stage fields are
 * derived, so RefreshSegment has to run after progress changes. Tips take a separate path: they
 * wait in a queue, FixedUpdate releases one per interval, and the spawned AchieveAppear animates
 * and destroys itself.
 */
#include "game/progression/achievement_manager.hpp"

#include "game/items/item_base.hpp"

#include <algorithm>
#include <string>

#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"

namespace brevink {

void AchievementData::Describe(Type<AchievementData>& type) {
  using A = AchievementData;
  type.Field("_id", &A::_id)
      .Field("_cur_progress", &A::_cur_progress)
      .Field("_reward_progress", &A::_reward_progress)
      .Field("_timestamp", &A::_timestamp)
      .Field("_cur_segment", &A::_cur_segment)
      .Field("_cur_segment_total", &A::_cur_segment_total)
      .Field("_cur_segment_state", &A::_cur_segment_state)
      .Method("IsUnlocked", &A::IsUnlocked)
      .Method("CurState", &A::CurState)
      .Method("SortOrder", &A::SortOrder)
      .Method("RefreshSegment", &A::RefreshSegment);
}

void AchievementAppearData::Describe(Type<AchievementAppearData>& type) {
  type.Field("_title", &AchievementAppearData::_title).Field("_desc", &AchievementAppearData::_desc);
}

void AchieveAppear::Describe(Type<AchieveAppear>& type) {
  type.Base<Component>()
      .Field("_panel", &AchieveAppear::_panel)
      .Field("_title_lb", &AchieveAppear::_title_lb)
      .Field("_description_lb", &AchieveAppear::_description_lb)
      .Method("OnClicked", &AchieveAppear::OnClicked);
}
BREVINK_TYPE(AchieveAppear)

void AchievementManager::Describe(Type<AchievementManager>& type) {
  using M = AchievementManager;
  type.Base<Component>()
      .Field("_achieve_appear_p", &M::_achieve_appear_p)
      .Field("_achieve_appear_obj", &M::_achieve_appear_obj)
      .Field("_achievements", &M::_achievements)
      .Method("LoadAchievements", &M::LoadAchievements)
      .Method("UpdateAchievements", &M::UpdateAchievements)
      .Method("GetAchievementById", &M::GetAchievementById)
      .Method("GetAchievementProgressById", &M::GetAchievementProgressById)
      .Method("AddAchieveTip", &M::AddAchieveTip)
      .Method("ShowAchieveCompleteTip", &M::ShowAchieveCompleteTip);
}
BREVINK_TYPE(AchievementManager)

}  // namespace brevink

namespace brevink {

namespace {

// Counted from the start of PlayAnim, the fade-out begins at 0.2 + 3 = 3.2 s and ends at 3.95 s,
// and the object goes at 4.2 s. At normal game speed the pop-up is therefore already transparent
// when the manager's 4 s interval lets the next one in; a longer hold or fade would make them
// overlap.
constexpr float kAppearStartDelay = 0.2f;
constexpr float kAppearFadeInSeconds = 0.5f;
constexpr float kAppearMoveSeconds = 0.35f;
constexpr float kAppearY = -50;
constexpr float kAppearHoldSeconds = 3;
constexpr float kAppearFadeOutSeconds = 0.75f;
constexpr float kAppearGoneSeconds = 1;

// Fades from the panel's present alpha, so the fade starts without a jump. The callback tests the
// handle again because the panel can be destroyed while the tween runs.
void FadePanel(const Handle<Panel>& panel, float to, float seconds) {
  if (!panel) return;
  Engine::Current().Service<Tweens>().Value(
      panel->Object(), panel->Alpha(), to,
      [panel](float alpha) {
        if (panel) panel->SetAlpha(alpha);
      },
      TweenOptions::Over(seconds, eEase::Linear));
}

}  // namespace

AchievementData::AchievementData(int32_t id, int32_t cur_progress, int32_t reward_progress, int64_t timestamp)
    : _id(id), _cur_progress(cur_progress), _reward_progress(reward_progress), _timestamp(timestamp) {}

// The row is looked up once and kept; a failed lookup is not remembered, so the next call tries
// again.
Ref<AchievementDataStatic> AchievementData::AchieveStatic() {
  if (!_ach_static) _ach_static = GlobalAchievementTable::Instance().SeekData(_id);
  return _ach_static;
}

// Parts after the fourth are ignored. The stage is computed here, before Checked sees the record,
// so RefreshSegment must cope with a missing row and with a negative reward progress.
Ref<AchievementData> AchievementData::Load(std::string_view s) {
  if (s.empty()) return nullptr;
  std::vector<std::string> parts = Split(s, '^');
  if (parts.size() < 4) return nullptr;
  int64_t timestamp = 0;
  TryParseInt64(parts[3], timestamp);
  auto record =
      MakeRef<AchievementData>(TolerantInt(parts[0]), TolerantInt(parts[1]), TolerantInt(parts[2]), timestamp);
  record->RefreshSegment();
  return record;
}

// The id and the cached row stay, so new_data must describe the same achievement; the stage fields
// are recomputed rather than copied.
void AchievementData::Update(const AchievementData& new_data) {
  _cur_progress = new_data._cur_progress;
  _reward_progress = new_data._reward_progress;
  _timestamp = new_data._timestamp;
  RefreshSegment();
}

// The whole list is scanned without an early exit, so the last threshold reached decides: with
// {10, 50, 100}, a progress of 60 gives 2.
int32_t AchievementData::GetSegmentByProgress(int32_t progress, const std::vector<int32_t>& data) {
  int32_t reached = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (progress >= data[i]) reached = static_cast<int32_t>(i) + 1;
  }
  return reached;
}

// The open stage is the smaller of stages reached and stages rewarded, so an unclaimed award holds
// the record back. With thresholds {10, 50, 100}, progress 60 and one award taken, stage 1 is
// open, its target is 50 and the state is ProgressFull; after the second award, stage 2 with
// target 100 is InProgress.
void AchievementData::RefreshSegment() {
  Ref<AchievementDataStatic> row = AchieveStatic();
  if (!row || row->Data().empty()) return;  // refused by the manager before it is kept
  const std::vector<int32_t>& data = row->Data();
  const int32_t stages = static_cast<int32_t>(data.size());
  // A negative value would become a negative index below, and Load runs this before Checked can
  // refuse such a record.
  const int32_t rewarded = std::max(_reward_progress, 0);
  // Once every award is taken the stage is past the last one; only an open stage indexes the lists.
  _cur_segment = std::min(GetSegmentByProgress(_cur_progress, data), rewarded);
  if (rewarded < stages) {
    _cur_segment_total = data[static_cast<std::size_t>(_cur_segment)];
    // The award list may be shorter than the threshold list; a stage beyond its end has no award.
    const std::vector<Ref<ItemBase>>& awards = row->Award();
    _cur_segment_award = static_cast<std::size_t>(_cur_segment) < awards.size()
                             ? awards[static_cast<std::size_t>(_cur_segment)]
                             : nullptr;
    _cur_segment_state =
        _cur_progress >= _cur_segment_total ? eAchievementState::ProgressFull : eAchievementState::InProgress;
  } else {
    // No stage is open any more, so the last threshold stays as the target.
    _cur_segment_total = data.back();
    _cur_segment_award = nullptr;
    _cur_segment_state = eAchievementState::GetReward;
  }
}

// Compares progress with the last threshold and ignores awards taken; an achievement without a row
// or thresholds counts as unlocked.
bool AchievementData::IsUnlocked() {
  Ref<AchievementDataStatic> row = AchieveStatic();
  if (!row || row->Data().empty()) return true;
  return _cur_progress >= row->Data().back();
}

// An ascending sort on this value puts claimable awards first, stages in progress next and fully
// rewarded achievements last.
int32_t AchievementData::SortOrder() const {
  switch (_cur_segment_state) {
    case eAchievementState::ProgressFull: return 0;
    case eAchievementState::InProgress: return 1;
    case eAchievementState::GetReward: return 2;
  }
  return 1;
}

Ref<AchievementData> AchievementManager::Checked(Ref<AchievementData> record) {
  if (!record) return nullptr;
  Ref<AchievementDataStatic> row = record->AchieveStatic();
  if (!row || row->Data().empty()) {
    LogError("achievement without a table row or stage targets is skipped: " + std::to_string(record->_id));
    return nullptr;
  }
  if (record->_reward_progress < 0) {
    LogError("achievement with a negative reward progress is skipped: " + std::to_string(record->_id));
    return nullptr;
  }
  return record;
}

void AchievementManager::LoadAchievements(std::string s) {
  _achievements.clear();
  if (!s.empty()) {
    for (const std::string& item : Split(s, ',')) {
      if (Ref<AchievementData> record = Checked(AchievementData::Load(item))) _achievements.push_back(record);
    }
  }
  // Visible rows that the server sent nothing for get a zero record, so the dialog can list
  // achievements not yet begun. The server's records must already be in the list, or the id test
  // would miss them and add duplicates.
  for (const Ref<AchievementDataStatic>& row : GlobalAchievementTable::Instance().GetAll(eAchieveShowType::Visible)) {
    if (GetAchievementById(row->id)) continue;
    auto record = MakeRef<AchievementData>(row->id, 0, 0, 0);
    if (Checked(record)) {
      // The constructor leaves the stage fields at their defaults, so the stage is computed here.
      record->RefreshSegment();
      _achievements.push_back(record);
    }
  }
  AchievementList visible;
  for (const Ref<AchievementData>& record : _achievements) {
    // The row needs no test because Checked let the record in. Records of other show types stay in
    // _achievements, where progress queries still find them.
    if (record->AchieveStatic()->show_type == eAchieveShowType::Visible) visible.push_back(record);
  }
  if (Ref<AchieveDlg> dlg = AchieveDlg::Instance()) dlg->Load(visible);
}

void AchievementManager::UpdateAchievements(std::string s) {
  if (s.empty()) return;
  for (const std::string& item : Split(s, ',')) {
    Ref<AchievementData> record = Checked(AchievementData::Load(item));
    if (!record) continue;
    // A held record is changed in place, so its position in the list stays and whoever shares it
    // sees the new values.
    if (Ref<AchievementData> held = GetAchievementById(record->_id)) {
      held->Update(*record);
    } else {
      _achievements.push_back(record);
    }
  }
  if (Ref<AchieveDlg> dlg = AchieveDlg::Instance()) dlg->Update(_achievements);
}

Ref<AchievementData> AchievementManager::GetAchievementById(int32_t id) const {
  for (const Ref<AchievementData>& record : _achievements) {
    if (record->_id == id) return record;
  }
  return nullptr;
}

// An unknown id gives 0, the same answer as an achievement with no progress.
int32_t AchievementManager::GetAchievementProgressById(int32_t id) const {
  Ref<AchievementData> record = GetAchievementById(id);
  return record ? record->_cur_progress : 0;
}

void AchievementManager::AddAchieveTip(Ref<AchievementAppearData> data) {
  _achieve_appear_list.push_back(std::move(data));
}

// Queues the first three held records whatever their progress; with fewer than three, nothing is
// queued.
void AchievementManager::ShowAchieveCompleteTip() {
  constexpr std::size_t kPreviewCount = 3;
  if (_achievements.size() < kPreviewCount) return;
  for (std::size_t i = 0; i < kPreviewCount; ++i) {
    Ref<AchievementDataStatic> row = _achievements[i]->AchieveStatic();
    auto data = MakeRef<AchievementAppearData>();
    data->_title = row->name;
    data->_desc = row->detail;
    AddAchieveTip(data);
  }
}

void AchievementManager::FixedUpdate() {
  if (_show_achieve_appear_cd > 0) {
    _show_achieve_appear_cd -= GetEngine().Time().UnscaledDeltaTime();
    return;
  }
  if (_achieve_appear_list.empty()) return;
  _show_achieve_appear_cd = kAppearInterval;
  Ref<AchievementAppearData> data = _achieve_appear_list.front();
  // The tip leaves the queue before the prefab is tested, so without one it is dropped instead of
  // blocking the tips behind it.
  _achieve_appear_list.pop_front();
  Handle<Utils> utils = Utils::Instance();
  if (!utils || !_achieve_appear_obj) return;
  Handle<GameObject> made = utils->QuickInstantiate(_achieve_appear_obj, _achieve_appear_p);
  if (Handle<AchieveAppear> appear = made->GetComponent<AchieveAppear>()) appear->ShowUp(data);
}

void AchieveAppear::ShowUp(Ref<AchievementAppearData> data) {
  if (_title_lb) _title_lb->SetText(data->_title);
  if (_description_lb) _description_lb->SetText(data->_desc);
  // The routine runs on Utils, not on this component, so it can outlive the pop-up; PlayAnim
  // therefore takes a handle and tests it after each wait.
  if (Handle<Utils> utils = Utils::Instance()) utils->StartRoutine(PlayAnim(Handle<AchieveAppear>(this)));
}

Routine AchieveAppear::PlayAnim(Handle<AchieveAppear> self) {
  // Transparent from the start, so the panel does not show during the start delay.
  if (self->_panel) self->_panel->SetAlpha(0);
  co_await Seconds(kAppearStartDelay);
  if (!self) co_return;
  if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySound("SkillLvUp");
  FadePanel(self->_panel, 1, kAppearFadeInSeconds);
  Engine::Current().Service<Tweens>().MoveLocalAxis(self->Object(), eTweenAxis::Y, kAppearY,
                                                    TweenOptions::Over(kAppearMoveSeconds, DefaultEase));
  co_await Seconds(kAppearHoldSeconds);
  if (!self) co_return;
  FadePanel(self->_panel, 0, kAppearFadeOutSeconds);
  // Waits longer than the 0.75 s fade, so the object is not destroyed while it is still visible.
  co_await Seconds(kAppearGoneSeconds);
  if (self) Destroy(self->Object());
}

void AchieveAppear::OnClicked() {
  if (Ref<AchieveDlg> dlg = AchieveDlg::Instance()) dlg->ShowUp();
}

}  // namespace brevink
