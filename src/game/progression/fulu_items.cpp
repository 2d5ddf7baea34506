/*
 * Fills the talisman bar's cells from their state records and opens the matching dialog on a
 * click. Setup binds a record to a FuLuItem, and RefreshShow reads that same record again,
 * choosing by its runtime type what the small label shows. Timed talismans go on to
 * RefreshShowByTime, which FuLuManager also calls on its periodic check. A
 * BattleMapStatePreviewItem has no refresh of its own and hands its clicks to the manager.
 */
#include "game/progression/fulu_items.hpp"

#include "game/progression/fulu_manager.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "game/battle/states/battle_map_state.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/quests/player_links.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

void FuLuItem::Describe(Type<FuLuItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &FuLuItem::_name_lb)
      .Field("_icon", &FuLuItem::_icon)
      .Field("_remain_time_lb", &FuLuItem::_remain_time_lb)
      .Field("_tween_alpha", &FuLuItem::_tween_alpha)
      .Field("_grayable_parts", &FuLuItem::_grayable_parts)
      .Method("OnClicked", &FuLuItem::OnClicked)
      .Method("GetMapStateId", &FuLuItem::GetMapStateId);
}
BREVINK_TYPE(FuLuItem)

void BattleMapStatePreviewItem::Describe(Type<BattleMapStatePreviewItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &BattleMapStatePreviewItem::_name_lb)
      .Field("_icon", &BattleMapStatePreviewItem::_icon)
      .Field("_target_lb", &BattleMapStatePreviewItem::_target_lb)
      .Method("OnClicked", &BattleMapStatePreviewItem::OnClicked);
}
BREVINK_TYPE(BattleMapStatePreviewItem)

}  // namespace brevink

namespace brevink {

namespace {

constexpr float kGrayedAlpha = 0.5f;

std::string TimeText(int32_t value, std::string_view unit_key) {
  return std::to_string(value) + LocalizationService::Get(unit_key);
}

}  // namespace

// A stopped tween leaves the alpha wherever it was, so the value is put back to 1.
void FuLuItem::SetBlink(bool blink) {
  if (!_tween_alpha) return;
  _tween_alpha->SetEnabled(blink);
  if (!blink) _tween_alpha->SetValue(1);
}

void FuLuItem::Setup(Ref<MapStateData> data) {
  _data = std::move(data);
  if (!_data) {
    Object().SetActive(false);
    return;
  }
  Object().SetActive(true);
  if (_icon) _icon->SetPicture(_data->GetIcon());
  if (_name_lb) _name_lb->SetText(_data->GetName());
  // RefreshShow sets the blinking for daily and timed states but not for these two kinds, so a
  // blink left on would otherwise stay.
  if (dynamic_cast<MatCountFuLuData*>(_data.Get()) || dynamic_cast<MultiLingQiFuLuData*>(_data.Get())) SetBlink(false);
  RefreshShow();
}

void FuLuItem::RefreshShow() {
  if (!_data) return;
  if (auto* count = dynamic_cast<MatCountFuLuData*>(_data.Get())) {
    if (_remain_time_lb) _remain_time_lb->SetText(std::to_string(count->_count));
    for (const Handle<Widget>& part : _grayable_parts) {
      if (part) part->SetAlpha(count->_auto_use ? 1 : kGrayedAlpha);
    }
  } else if (auto* daily = dynamic_cast<DailyLimitFuLuData*>(_data.Get())) {
    // Name and icon are read again on each refresh of a daily limit, while the other kinds keep
    // what Setup showed.
    if (_name_lb) _name_lb->SetText(daily->GetName());
    if (_icon) _icon->SetPicture(daily->GetIcon());
    if (_remain_time_lb) _remain_time_lb->SetText(std::to_string(daily->GetAvailableCount()));
    Ref<DailyLimitRewardScaleDataStatic> step = daily->GetRewardScale();
    // Blinks on the last reward step; having no step stops the blinking.
    SetBlink(step && step->_is_last);
  } else if (auto* multi = dynamic_cast<MultiLingQiFuLuData*>(_data.Get())) {
    std::string names;
    for (eUnitWuXingType element : multi->_lingqi_types) {
      names += LocalizationService::Get("ui_wuxing" + std::to_string(static_cast<int32_t>(element)));
    }
    if (_remain_time_lb) _remain_time_lb->SetText(names);
  } else if (dynamic_cast<FuLuData*>(_data.Get())) {
    RefreshShowByTime(player_links::CurrentTime());
  }
}

// Does nothing for records that are not timed, so the manager can call it on all the cells of the
// bar.
void FuLuItem::RefreshShowByTime(int64_t now_timestamp) {
  auto* timed = dynamic_cast<FuLuData*>(_data.Get());
  if (!timed) return;
  const int64_t remain = timed->GetRemainSeconds(now_timestamp);
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  // The remaining time is 64-bit; clamping before the cast keeps a huge value from wrapping round.
  Utils::ConvertTotalSecondsToHMS(static_cast<int32_t>(std::clamp<int64_t>(remain, INT32_MIN, INT32_MAX)), hours,
                                  minutes, seconds);
  if (_remain_time_lb) {
    // Shows just the largest unit above zero: 3725 s (1 h 2 min 5 s) shows 1 hour, 125 s shows 2
    // minutes and 45 s shows 45 seconds.
    _remain_time_lb->SetText(hours > 0     ? TimeText(hours, "ui_hour")
                             : minutes > 0 ? TimeText(minutes, "ui_minute")
                                           : TimeText(seconds, "ui_second"));
  }
  // Blinks once less than a minute is left.
  if (_tween_alpha) SetBlink(hours <= 0 && minutes <= 0);
}

void FuLuItem::OnClicked() {
  if (!_data) return;
  // The dialog takes a Ref, so this cast goes through the shared pointer and shares ownership with
  // the cell; the count branch needs a plain pointer for the call only.
  if (auto timed = std::dynamic_pointer_cast<FuLuData>(_data.Shared())) {
    if (Ref<SingleFuLuDlg> dlg = SingleFuLuDlg::Instance()) dlg->ShowUp(Ref<FuLuData>(timed));
  } else if (auto* count = dynamic_cast<MatCountFuLuData*>(_data.Get())) {
    Ref<EquipBag> bag = EquipBag::Instance();
    Ref<SingleAutoUseFuLuDlg> dlg = SingleAutoUseFuLuDlg::Instance();
    // The bag item is looked up at click time, from the position that the record reports then.
    if (bag && dlg) dlg->ShowUp(bag->GetMatItemAt(count->GetBagPos()));
  } else {
    // States that are neither timed nor counted end up here, such as daily limits and
    // multi-element talismans.
    if (Ref<MapShengWangDlg> dlg = MapShengWangDlg::Instance()) dlg->ShowUp();
  }
}

// An empty cell answers 0; FuLuManager finds cells by this id.
int32_t FuLuItem::GetMapStateId() const { return _data ? _data->_id : 0; }

void BattleMapStatePreviewItem::Setup(Ref<BattleMapStateDataSource> data) {
  _data = std::move(data);
  // Null data or a missing table row leaves the former texts in place.
  if (!_data) return;
  const auto row = GlobalBattleMapStateTable::Instance().SeekData(static_cast<int32_t>(_data->_type));
  if (!row) return;
  if (_name_lb) _name_lb->SetText(row->name + std::to_string(_data->_level));
  if (_target_lb) {
    _target_lb->SetText(
        LocalizationService::Get("ui_battle_map_state_target_" + std::to_string(static_cast<int32_t>(_data->_target))));
  }
}

void BattleMapStatePreviewItem::OnClicked() {
  if (Handle<FuLuManager> manager = FuLuManager::Instance()) {
    manager->OnClickMapStateItem(Handle<BattleMapStatePreviewItem>(this));
  }
}

}  // namespace brevink
