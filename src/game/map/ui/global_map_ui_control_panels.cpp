// The map's screen furniture: panel slides, the HUD layer, the main-screen buttons, the account,
// calendar and reputation widgets, the spirit-sense reveal and the chest rewards.
#include <algorithm>
#include <functional>
#include <map>

#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/points/shen_shi_tan_cha_effect.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/ui/dialogs/account.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/dialogs/quest.hpp"
#include "game/ui/dialogs/shop.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// An offset added to the saved local y, not a position: a top panel resting at y 100 is hidden at
// y 1000.
constexpr float kTopHiddenOffset = 900;
// The sign is opposite to the top offset, so the two bars move apart when hidden. Buttons resting
// at y 60 go to y -880.
constexpr float kBottomHiddenOffset = -940;
// An absolute local x, unlike the two offsets above. The map-states panel is shown at x 0 whatever
// x it had before.
constexpr float kMapStatesHiddenX = 1000;
// Calendar lengths are in elapsed seconds. UpdateCalendar relies on a year being exactly 12 months
// (7200 / 600), so these two values must change together.
constexpr int64_t kSecondsPerMonth = 600;
constexpr int64_t kSecondsPerYear = 7200;
constexpr int32_t kYunHaiZhouShengWangId = 1;
constexpr int32_t kYiZhuLouShopId = 2016;
constexpr int32_t kTianShuAreaId = 1;
constexpr float kShenShiRadius = 20;

/// Slides one local coordinate of `target`; at once for a duration of 0 or less.
void Slide(GameObject& target, eTweenAxis axis, float value, float duration, bool showing) {
  Tweens& tweens = target.GetEngine().Service<Tweens>();
  if (duration <= 0) {
    Vector3 position = target.Transform().LocalPosition();
    // The enum value is used as the index into the vector, so the enumerators must keep the order
    // of its components. The other two coordinates are written back as read.
    position[static_cast<int>(axis)] = value;
    target.Transform().SetLocalPosition(position);
    return;
  }
  // The end value is absolute, so asking twice for the same state ends in the same place.
  tweens.MoveLocalAxis(target, axis, value, TweenOptions::Over(duration, showing ? eEase::InSine : eEase::OutSine));
}

// Serves dialogs whose ShowUp takes no argument; a dialog without an instance is skipped silently.
// Dialogs that need an id are opened by hand in the button table.
template <class D>
void ShowDialog() {
  if (Ref<D> dialog = D::Instance()) dialog->ShowUp();
}

}  // namespace

// ---- panels ----

void GlobalMapUIControl::SaveOriginalTopY() {
  // The saved flag stays false while there is no panel, so the next ShowOrHideTop tries again.
  if (!_top_ui) return;
  // Must be read while the panel is at rest. Read after a hide, y 100 would be saved as 1000 and
  // the next hide would aim for 1900.
  _original_top_ui_y = _top_ui->Transform().LocalPosition().y;
  _have_save_top_ui_y = true;
}

// Same contract as SaveOriginalTopY: it runs before the first slide, and the flag is set only once
// a real position was read.
void GlobalMapUIControl::SaveOriginalBottomY() {
  if (!_bottom_buttons) return;
  _original_bottom_buttons_y = _bottom_buttons->Transform().LocalPosition().y;
  _have_save_bottom_buttons_y = true;
}

// The first call with a panel present fixes the rest position that later slides are measured from.
void GlobalMapUIControl::ShowOrHideTop(bool show_or_hide, float duration) {
  if (!_have_save_top_ui_y) SaveOriginalTopY();
  // Recorded before the panel check, so the flag holds the last request even when nothing can
  // move.
  _is_top_ui_show_or_hide = show_or_hide;
  if (!_top_ui) return;
  // Measured from the saved y rather than the current one, so a call made halfway through a slide
  // doesn't shift the end point.
  Slide(*_top_ui, eTweenAxis::Y, _original_top_ui_y + (show_or_hide ? 0 : kTopHiddenOffset), duration, show_or_hide);
}

void GlobalMapUIControl::ShowOrHideBottomButtons(bool visible, float duration) {
  if (!_have_save_bottom_buttons_y) SaveOriginalBottomY();
  _is_bottom_buttons_show_or_hide = visible;
  if (!_bottom_buttons) return;
  Slide(*_bottom_buttons, eTweenAxis::Y, _original_bottom_buttons_y + (visible ? 0 : kBottomHiddenOffset), duration,
        visible);
}

// Needs no saved position, because both end points are fixed x values.
void GlobalMapUIControl::ShowOrHideMapStates(bool show_or_hide, float duration) {
  _is_map_states_ui_show_or_hide = show_or_hide;
  if (!_map_states_ui) return;
  Slide(_map_states_ui->Object(), eTweenAxis::X, show_or_hide ? 0 : kMapStatesHiddenX, duration, show_or_hide);
}

// What hiding the top button row should look like is open; the row stays where it is.
void GlobalMapUIControl::ShowOrHideTopButtons(bool /*show_or_hide*/, float /*duration*/) {}

// Switches the common parent object at once, without a slide, and keeps no flag of the last
// request.
void GlobalMapUIControl::ShowOrHideAllHuds(bool visible) {
  if (_map_hud_p) _map_hud_p->Object().SetActive(visible);
}

// ---- main-screen buttons ----

void GlobalMapUIControl::OnUIButtonMessage(std::string function_name) {
  // Built once, on the first click, and shared by later calls. The entries capture nothing and get
  // the control as an argument, so the table never holds on to a particular instance.
  static const std::map<std::string, std::function<void(GlobalMapUIControl&)>, std::less<>> kButtons = {
      {"OnClickMailBtn", [](GlobalMapUIControl&) { ShowDialog<MailDlg>(); }},
      {"OnClickShengWangBtn", [](GlobalMapUIControl&) { ShowDialog<ShengWangDlg>(); }},
      {"OnClickYiZhuLouBtn",
       [](GlobalMapUIControl&) {
         if (Ref<ShopDlg> dialog = ShopDlg::Instance()) dialog->ShowShop({kYiZhuLouShopId});
       }},
      {"OnClickHeroBtn", [](GlobalMapUIControl&) { ShowDialog<HeroInfoDlg>(); }},
      {"OnClickBagBtn", [](GlobalMapUIControl&) { ShowDialog<EquipBag>(); }},
      {"OnClickShenShiBtn", [](GlobalMapUIControl& self) { self.OnClickShenShiBtn(); }},
      {"OnClickTianShuBtn",
       [](GlobalMapUIControl&) {
         if (Ref<TianShuDlg> dialog = TianShuDlg::Instance()) dialog->ShowUp(kTianShuAreaId);
       }},
      {"OnClickQuestBtn", [](GlobalMapUIControl&) { ShowDialog<QuestDlg>(); }},
      {"OnClickGuideBtn", [](GlobalMapUIControl&) { ShowDialog<GuideDlg>(); }},
      {"OnClickTiLiBtn", [](GlobalMapUIControl&) { ShowDialog<TiLiDlg>(); }},
      {"OnClickAccountBtn", [](GlobalMapUIControl&) { ShowDialog<AccountDlg>(); }},
      {"OnClickShenBaoBtn", [](GlobalMapUIControl&) { ShowDialog<ShenBaoDlg>(); }},
      {"OnClickFaBaoBtn", [](GlobalMapUIControl&) { ShowDialog<FaBaoBag>(); }},
  };
  auto found = kButtons.find(function_name);
  // Names must match a key exactly, including case. A new button needs an entry here, otherwise
  // its click only leaves a warning in the log.
  if (found == kButtons.end()) {
    LogWarning(Format("Unhandled button click event. name: {0}", function_name));
    return;
  }
  found->second(*this);
}

// ---- spirit-sense reveal ----

void GlobalMapUIControl::OnClickShenShiBtn() {
  LogInfo("on click shenshi btn");
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  // A missing map gives an empty leader, so the single check below covers both cases and map can
  // be used freely after it.
  Handle<UnitModelControl> leader = map ? map->GetMainHero() : Handle<UnitModelControl>();
  if (!leader) {
    LogInfo("player is null.");
    return;
  }
  if (!map->_shenshi_tancha_obj) return;
  // The copy becomes a sibling of the leader, not a child, and is then moved to the leader's world
  // position. It starts where the hero stands but isn't carried along by the hero's transform.
  Handle<GameObject> copy = GetEngine().Instantiate(*map->_shenshi_tancha_obj, leader->GetTransform().Parent().Get());
  copy->Transform().SetPosition(leader->GetTransform().Position());
  Handle<ShenShiTanChaEffect> effect = copy->GetComponent<ShenShiTanChaEffect>();
  if (!effect) return;
  effect->Setup(kShenShiRadius, leader);
  // When the reveal completes, OnShenShiTanChaOver gets the effect itself and reads the gathered
  // ids from it.
  effect->_on_complete =
      ShenShiTanChaEffect::OnComplete::Bind(HandleTo(this), &GlobalMapUIControl::OnShenShiTanChaOver);
}

void GlobalMapUIControl::OnShenShiTanChaOver(Handle<ShenShiTanChaEffect> effect) {
  // A reveal that found nothing ends here, so no request with an empty id list is sent.
  if (!effect || effect->GetMapLingQiIds().empty()) return;
  CloudSave::Instance().GetMapAsset(effect->GetMapLingQiIds(), OnActionOver());
}

// ---- account, calendar and reputation ----

void GlobalMapUIControl::AccountInfo() {
  Handle<DataControl> data = FindQuietly<DataControl>();
  if (!data) return;
  // Each label is optional on its own; a missing name label doesn't stop the id from being shown.
  if (_account_name) _account_name->SetText(data->GetMainPlayerName());
  if (_account_id) _account_id->SetText(std::to_string(data->_account._player_id));
}

// Turns elapsed seconds into a game year and month. With 8000 seconds the month bar stands at 200
// / 600, year is 1 and month is 13 - 12 = 1, so the text gets year 2, month 2.
void GlobalMapUIControl::UpdateCalendar() {
  int64_t elapsed = 0;
  Handle<TestBed> bench = TestBed::Instance();
  // The test bench replaces the account clock only while its flag is set; otherwise the real data
  // is used. With neither source, elapsed stays 0 and the calendar shows its first month.
  if (bench && bench->_test_calendar) {
    elapsed = bench->_calendar_total_seconds;
  } else if (Handle<DataControl> data = FindQuietly<DataControl>()) {
    // Clamped because a current time before the registration time would give a negative bar and
    // negative dates.
    elapsed = std::max<int64_t>(data->GetCurrentTime() - data->_account._register_timestamp.Value, 0);
  }
  // Written on each call, ahead of the early return below, because the bar moves within a month
  // while the text doesn't.
  if (_date_fill_month) {
    _date_fill_month->SetFillAmount(static_cast<float>(elapsed % kSecondsPerMonth) /
                                    static_cast<float>(kSecondsPerMonth));
  }
  const int64_t year = elapsed / kSecondsPerYear;
  // Whole months since the start, less those of the full years, which leaves 0 to 11.
  const int64_t month = elapsed / kSecondsPerMonth - year * 12;
  // The first call always writes: a new account's first month equals the starting values.
  if (_calendar_shown && year == _last_year && month == _last_month) return;
  if (_date_value) _date_value->SetText(Format(LocalizationService::Get("ui_calendar"), year + 1, month + 1));
  _last_year = year;
  _last_month = month;
  _calendar_shown = true;
}

void GlobalMapUIControl::SetYunHaiZhouShengWang(int32_t value) {
  const GlobalShengWangTable& table = GlobalShengWangTable::Instance();
  if (_shengwang_lv) _shengwang_lv->SetText(std::to_string(table.GetlvByValue(kYunHaiZhouShengWangId, value)));
  if (!_shengwang_progress) return;
  // Both bounds start at 0, so if the table leaves them untouched they are equal and the bar is
  // drawn full.
  int32_t lower = 0;
  int32_t upper = 0;
  table.GetBelongInterval(kYunHaiZhouShengWangId, value, lower, upper);
  // Equal bounds would divide by zero, so they count as a full bar. Otherwise 150 between 100 and
  // 300 gives 50 / 200 = 0.25; the casts keep this from being an integer division.
  const float fill = lower == upper ? 1.0f : static_cast<float>(value - lower) / static_cast<float>(upper - lower);
  _shengwang_progress->SetFillAmount(fill);
}

// ---- chest rewards ----

void GlobalMapUIControl::OnChestOpened(std::vector<Ref<ItemBase>> items) {
  // The list is moved on to the dialog; without a dialog instance it is dropped and nothing is
  // shown.
  if (Ref<GetRewardDlg> dialog = GetRewardDlg::Instance()) dialog->ShowUp(std::move(items));
}

void GlobalMapUIControl::OnGetMapAssetOver(std::vector<Ref<ItemBase>> /*items*/) {}

}  // namespace brevink
