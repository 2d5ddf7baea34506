// The achievement row of the achievement dialog: the stage and progress of one achievement, its reward, the
// date it was completed, and a tip for each stage passed since the row last showed it.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/localization_service.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "game/core/utils.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/progression/activity_widgets.hpp"
#include "game/ui/progression/quest_widgets.hpp"
#include "game/ui/progression/view_text.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// An empty handle is skipped, so a part left unassigned does not stop the rest of the row from
// being drawn.
void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void AchieveItem::Describe(Type<AchieveItem>& type) {
  type.Base<Component>()
      .Field("_title_lb", &AchieveItem::_title_lb)
      .Field("_description_lb", &AchieveItem::_description_lb)
      .Field("_state_buttons", &AchieveItem::_state_buttons)
      .Field("_rewards_slots", &AchieveItem::_rewards_slots)
      .Field("_get_reward_part", &AchieveItem::_get_reward_part)
      .Field("_completed_part", &AchieveItem::_completed_part)
      .Field("_complete_date_lb", &AchieveItem::_complete_date_lb)
      .Field("_group_progress_lb", &AchieveItem::_group_progress_lb)
      .Field("_cur_progress", &AchieveItem::_cur_progress)
      .Field("_cur_progress_lb", &AchieveItem::_cur_progress_lb)
      .Field("_cur_progress_part", &AchieveItem::_cur_progress_part)
      .Field("_bg", &AchieveItem::_bg)
      .Field("_bg_texes", &AchieveItem::_bg_texes)
      .Field("_pre_progress", &AchieveItem::_pre_progress)
      .Method("Setup", &AchieveItem::Setup)
      .Method("RefreshShow", &AchieveItem::RefreshShow)
      .Method("GetData", &AchieveItem::GetData)
      .Method("OnClickGetReward", &AchieveItem::OnClickGetReward);
}
BREVINK_TYPE(AchieveItem)

void AchieveItem::Setup(Ref<AchievementData> data) {
  // The record is stored before the check, so after a null one RefreshShow and OnClickGetReward
  // return at once.
  _data = std::move(data);
  if (!_data) {
    LogError("AchieveItem: no achievement to show");
    return;
  }
  Ref<AchievementDataStatic> row = _data->AchieveStatic();
  _title_lb->SetText(row ? row->name : std::string());
  // Taking the current progress as the starting mark, before the refresh, gives the tip loop an
  // empty range: a row that has just been set up announces nothing. Without it a reused row would
  // compare against the previous achievement's progress.
  _pre_progress = _data->_cur_progress;
  RefreshShow();
}

// Reads everything again from _data, so it can be called whenever the record has changed.
void AchieveItem::RefreshShow() {
  if (!_data) return;
  Ref<AchievementDataStatic> row = _data->AchieveStatic();
  const eAchievementState state = _data->CurState();
  const int32_t total = _data->_cur_segment_total;

  std::string group_progress;
  // _cur_segment counts from 0 and is capped. With 3 stages, segment 0 shows "1/3", and both 2 and
  // 3 show "3/3". A single stage shows no counter.
  if (row && row->Data().size() > 1) {
    const int32_t stages = static_cast<int32_t>(row->Data().size());
    group_progress = Format("{0}/{1}", std::min(_data->_cur_segment + 1, stages), stages);
  }
  _group_progress_lb->SetText(group_progress);

  // GetReward is handled as the finished state: the bar is hidden here and the completion date
  // appears below. Claiming happens in ProgressFull.
  if (state == eAchievementState::GetReward) {
    SetActive(_cur_progress_part, false);
  } else {
    SetActive(_cur_progress_part, true);
    // Progress beyond the target is cut to it, so 120 of 100 reads as 100 of 100.
    const int32_t shown = std::min(_data->_cur_progress, total);
    _cur_progress->SetFillAmount(Share(shown, total));
    _cur_progress_lb->SetText(Utils::GetNumberStr(shown, 2) + "/" + Utils::GetNumberStr(total, 2));
  }

  _description_lb->SetText(row ? FormatText(row->detail, Utils::GetNumberStr(total, 2)) : std::string());
  if (_data->_cur_segment_award && !_rewards_slots.empty() && _rewards_slots[0]) {
    _rewards_slots[0]->Setup(_data->_cur_segment_award);
  }
  // Buttons are matched by position: element i belongs to the state whose numeric value is i, so
  // the list must follow the order of the enum. A state past the end of the list leaves every
  // button hidden.
  for (std::size_t i = 0; i < _state_buttons.size(); ++i) {
    SetActive(_state_buttons[i], static_cast<int32_t>(i) == static_cast<int32_t>(state));
  }

  // Picture 1 is for the finished state and picture 0 for the others, so _bg_texes needs two
  // entries.
  const std::size_t bg_index = state == eAchievementState::GetReward ? 1 : 0;
  if (bg_index < _bg_texes.size()) {
    _bg->SetPicture(_bg_texes[bg_index]);
  } else {
    LogError(Format("AchieveItem: no background {0} of {1}", bg_index, _bg_texes.size()));
  }
  if (state == eAchievementState::GetReward) {
    SetActive(_get_reward_part, false);
    SetActive(_completed_part, true);
    const DateTime at = UnixTimeStamp(_data->_timestamp).ToLocalDateTime(CloudSave::Instance().ServerOffsetHours());
    _complete_date_lb->SetText(FormatText(LocalizationService::Get("ui_achieve_complete_date"), at.Year(), at.Month(),
                                          at.Day(), TwoDigits(at.Hour()), TwoDigits(at.Minute()),
                                          TwoDigits(at.Second())));
  } else {
    SetActive(_get_reward_part, true);
    SetActive(_completed_part, false);
  }

  if (row) {
    const std::vector<int32_t>& targets = row->Data();
    // Each stage between the old and new progress gets its own tip. If the old progress falls in
    // segment 1 and the new one in 3, the loop runs for 1 and 2 and names targets[1] and
    // targets[2].
    const int32_t from = AchievementData::GetSegmentByProgress(_pre_progress, targets);
    const int32_t to = AchievementData::GetSegmentByProgress(_data->_cur_progress, targets);
    // The manager is fetched only when a stage was passed; an empty handle ends the loop before
    // its first turn.
    Handle<AchievementManager> manager = from < to ? AchievementManager::Instance() : Handle<AchievementManager>();
    for (int32_t i = from; i < to && manager; ++i) {
      if (i < 0 || static_cast<std::size_t>(i) >= targets.size()) continue;
      auto tip = MakeRef<AchievementAppearData>();
      tip->_title = row->name;
      tip->_desc = FormatText(row->detail, Utils::GetNumberStr(targets[static_cast<std::size_t>(i)], 2));
      manager->AddAchieveTip(tip);
    }
  }
  // Moved only after the loop has used the old mark, so the next refresh does not repeat these
  // tips.
  _pre_progress = _data->_cur_progress;
}

void AchieveItem::OnClickGetReward() {
  if (!_data) return;
  // Every state but ProgressFull gets the tip. No callback is passed with the claim, so the row
  // changes only at a later RefreshShow.
  if (_data->CurState() == eAchievementState::ProgressFull) {
    CloudSave::Instance().GetAchievementAward(_data->_id, nullptr);
  } else {
    Utils::Instance()->ShowTip(LocalizationService::Get("tip_achieve_not_full"));
  }
}

}  // namespace brevink
