// The day clock of DynamicObjectManager: stepping, pausing, the slider, saving and the grading it drives.
#include <cmath>

#include "game/battle/battle_manager.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/singleton.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/world/clock/color_correction_curves_by_time.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/server/app_data.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

const std::array<std::string_view, 12> DynamicObjectManager::_shichen_names = {
    "子时", "丑时", "寅时", "卯时", "辰时", "巳时", "午时", "未时", "申时", "酉时", "戌时", "亥时"};

namespace {

constexpr double kDay = DynamicObjectManager::_seconds_in_one_day;

double WrapInto(double x, double span) {
  const double wrapped = x - std::floor(x / span) * span;
  return wrapped < 0 ? 0 : (wrapped > span ? span : wrapped);
}

}  // namespace

float WrapIntoOneDay(double seconds) { return static_cast<float>(WrapInto(seconds, kDay)); }

float DoubleHoursOf(float clock_in_seconds) {
  return static_cast<float>(WrapInto((clock_in_seconds / 3600.0 + 1.0) / 2.0, 12.0));
}

void DynamicObjectManager::Describe(Type<DynamicObjectManager>& type) {
  type.Base<Component>()
      .Field("_time_lb", &DynamicObjectManager::_time_lb)
      .Field("_time_slider_p", &DynamicObjectManager::_time_slider_p)
      .Field("_time_slider_x_start", &DynamicObjectManager::_time_slider_x_start)
      .Field("_time_slider_x_step", &DynamicObjectManager::_time_slider_x_step)
      .Field("_time_scale", &DynamicObjectManager::_time_scale)
      .Field("_color_corrections", &DynamicObjectManager::_color_corrections)
      .Field("_color_correction_cd", &DynamicObjectManager::_color_correction_cd)
      .Field("_auto_save_clock_cd", &DynamicObjectManager::_auto_save_clock_cd)
      .Method("SetupClock", &DynamicObjectManager::SetupClock)
      .Method("SetClock", &DynamicObjectManager::SetClock)
      .Method("PauseClock", &DynamicObjectManager::PauseClock)
      .Method("ResumeClock", &DynamicObjectManager::ResumeClock)
      .Method("GetClockInSeconds", &DynamicObjectManager::GetClockInSeconds);
}

void DynamicObjectManager::Update() {
  if (IsPaused()) return;
  const float dt = GetEngine().Time().DeltaTime();
  _clock_in_seconds += dt * _time_scale;
  if (_clock_in_seconds > kDay) _clock_in_seconds -= static_cast<float>(kDay);
  const float t = GetClockInSeconds();
  RefreshTimeShow(t);
  UpdateDynamicObjects(t);
  if (IsColorCorrectionByTimeEnabled()) UpdateColorCorrection(t);
  UpdateAutoSaveClock(t);
}

bool DynamicObjectManager::IsPaused() const {
  if (_is_clock_paused) return true;
  if (IsStoryPlaying() || IsBattleRunning()) return true;
  if (Handle<UIManager> ui = FindQuietly<UIManager>(); ui && ui->GetActiveWindowCount() > 0) return true;
  Handle<VillageUIManager> village_ui = FindQuietly<VillageUIManager>();
  return village_ui && village_ui->GetCurrentVillage();
}

bool DynamicObjectManager::IsStoryPlaying() const {
  Handle<StoryManager> stories = FindQuietly<StoryManager>();
  return stories && stories->IsPlaying();
}

bool DynamicObjectManager::IsBattleRunning() const {
  Handle<BattleManager> battle = FindQuietly<BattleManager>();
  return battle && battle->GetBattleState() != BattleManager::eState::OutOfBattle;
}

bool DynamicObjectManager::IsColorCorrectionByTimeEnabled() const {
  if (!AppData::Instance()._color_correction_by_time) return false;
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map && map->_grid_map_manager && map->_grid_map_manager->GetCurrentMapId() == 0;
}

float DynamicObjectManager::GetClockInSeconds() const {
  Handle<TestBed> bench = TestBed::Instance();
  if (bench && bench->_enable_add_dynamic_object_clock_hours) {
    return WrapIntoOneDay(static_cast<double>(_clock_in_seconds) + bench->_add_dynamic_object_clock_hours * 3600.0);
  }
  return _clock_in_seconds;
}

void DynamicObjectManager::RefreshTimeShow(float t) {
  if (!_time_slider_p) return;
  _time_slider_p->Transform().SetLocalPosition({_time_slider_x_start - DoubleHoursOf(t) * _time_slider_x_step, 0, 0});
}

void DynamicObjectManager::UpdateColorCorrection(float t) {
  _color_correction_cur_cd -= GetEngine().Time().DeltaTime();
  if (_color_correction_cur_cd > 0) return;
  _color_correction_cur_cd = _color_correction_cd;
  for (const Handle<ColorCorrectionCurvesByTime>& grading : _color_corrections) {
    if (grading) grading->SetTargetCurveByTime(t / static_cast<float>(kDay));
  }
}

void DynamicObjectManager::ResetColorCorrectionToOriginal() {
  for (const Handle<ColorCorrectionCurvesByTime>& grading : _color_corrections) {
    if (grading) grading->ResetToOriginal();
  }
}

void DynamicObjectManager::UpdateAutoSaveClock(float t) {
  _auto_save_clock_cur_cd -= GetEngine().Time().DeltaTime();
  if (_auto_save_clock_cur_cd > 0) return;
  _auto_save_clock_cur_cd = _auto_save_clock_cd;
  SaveClock(t);
}

void DynamicObjectManager::SaveClock(float t) {
  MyPlayerPrefs::UserInstance().SetFloat(ClockInSecondsKey, t);
  MyPlayerPrefs::Save();
}

float DynamicObjectManager::LoadClock() const {
  const float saved = MyPlayerPrefs::UserInstance().GetFloat(ClockInSecondsKey, kDefaultClock);
  // A damaged setting must not carry NaN into every range test of the clock.
  return std::isfinite(saved) ? saved : kDefaultClock;
}

void DynamicObjectManager::SetupClock() {
  _clock_in_seconds = WrapIntoOneDay(LoadClock());
  const float t = GetClockInSeconds();
  RefreshTimeShow(t);
  _color_correction_cur_cd = 0;
  _auto_save_clock_cur_cd = _auto_save_clock_cd;
  if (IsColorCorrectionByTimeEnabled()) {
    UpdateColorCorrection(t);
  } else {
    ResetColorCorrectionToOriginal();
  }
}

void DynamicObjectManager::SetClock(int32_t hour, int32_t minute, int32_t second,
                                    bool update_color_correction_immediate) {
  _clock_in_seconds = WrapIntoOneDay(static_cast<double>(hour) * 3600.0 + minute * 60.0 + second);
  if (!update_color_correction_immediate) return;
  _color_correction_cur_cd = 0;
  UpdateColorCorrection(GetClockInSeconds());
}

}  // namespace brevink

BREVINK_TYPE(brevink::DynamicObjectManager)
