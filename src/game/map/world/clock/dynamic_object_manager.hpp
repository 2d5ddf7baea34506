// DynamicObjectManager: the world map's day clock and the schedules of its dynamic objects. The clock is
// a time of day in seconds that runs 144 times faster than game time, stops whenever the map is not what
// the player looks at, moves the marker of a twelve-double-hour slider, drives the colour grading by time
// of day and is saved per user. Each dynamic object walks by the first rule of its schedule that matches
// the clock whenever it is idle: to a map point, or into a village (where it fades out).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class ColorCorrectionCurvesByTime;
class DynamicObjectActionRule;
class DynamicObjectDefine;
class GameObject;
class Label;
class UnitModelControl;
class VillageDefine;

/// x wrapped into one day by floor, then clamped to 0..86400: 25:00 gives 01:00, -01:00 gives 23:00.
float WrapIntoOneDay(double seconds);
/// The double hour (0..12) shown for a time of day; double hour 0 runs from 23:00 to 01:00.
float DoubleHoursOf(float clock_in_seconds);

class DynamicObjectManager : public Singleton<DynamicObjectManager> {
 public:
  static void Describe(Type<DynamicObjectManager>& type);

  static constexpr const char* ClockInSecondsKey = "clock_in_seconds";
  static constexpr float kDefaultClock = 43200;  // noon
  static const std::array<std::string_view, 12> _shichen_names;
  static constexpr int32_t _seconds_in_one_day = 86400;

  void Update() override;

  // Clock.
  void SetupClock();
  void SetClock(int32_t hour, int32_t minute, int32_t second, bool update_color_correction_immediate);
  void PauseClock() { _is_clock_paused = true; }
  void ResumeClock() { _is_clock_paused = false; }
  bool IsPaused() const;
  float GetClockInSeconds() const;
  void RefreshTimeShow(float t);
  bool IsColorCorrectionByTimeEnabled() const;
  void UpdateColorCorrection(float t);
  void ResetColorCorrectionToOriginal();
  void UpdateAutoSaveClock(float t);
  void SaveClock(float t);
  float LoadClock() const;

  // Schedules.
  void AddDynamicObject(Handle<DynamicObjectDefine> obj);
  void RemoveDynamicObject(Handle<DynamicObjectDefine> obj);
  std::vector<Handle<DynamicObjectDefine>> GetDynamicObjectInVillage(int32_t village_id) const;
  bool IsBusyDoingAction(const DynamicObjectDefine& obj) const;
  static void MarkActionCompleted(DynamicObjectDefine& obj);
  void UpdateDynamicObjects(float t);
  const DynamicObjectActionRule* FindMatchAction(const DynamicObjectDefine& obj, float t) const;
  void DoAction(Handle<DynamicObjectDefine> obj, const DynamicObjectActionRule& rule);

  int32_t GetActionParameterInt(const DynamicObjectDefine& obj, const DynamicObjectActionRule& rule,
                                std::string_view name) const;
  float GetActionParameterFloat(const DynamicObjectDefine& obj, const DynamicObjectActionRule& rule,
                                std::string_view name) const;
  Vector3 GetActionParameterVector3(const DynamicObjectDefine& obj, const DynamicObjectActionRule& rule,
                                    std::string_view name) const;

  void OnResetModule();

  Handle<Label> _time_lb;
  Handle<GameObject> _time_slider_p;
  float _time_slider_x_start = 0;
  float _time_slider_x_step = 0;
  float _time_scale = 144;
  bool _is_clock_paused = true;
  float _clock_in_seconds = 0;
  std::vector<Handle<DynamicObjectDefine>> _objs;
  std::vector<Handle<ColorCorrectionCurvesByTime>> _color_corrections;
  float _color_correction_cur_cd = 0;
  float _color_correction_cd = 1;
  float _auto_save_clock_cd = 5;
  float _auto_save_clock_cur_cd = 5;

 private:
  bool IsStoryPlaying() const;
  bool IsBattleRunning() const;
  Routine DoActionMoveToMapAsync(Handle<DynamicObjectDefine> obj, Vector3 pos, float speed);
  Routine DoActionMoveToVillageAsync(Handle<DynamicObjectDefine> obj, Handle<VillageDefine> village, float speed);
  Routine EnterVillageAsync(Handle<DynamicObjectDefine> obj, Handle<UnitModelControl> model,
                            Handle<VillageDefine> village);
  Routine ExitVillageAsync(Handle<DynamicObjectDefine> obj, Handle<UnitModelControl> model);
  void RefreshQuestMarkers(DynamicObjectDefine& obj, int32_t village_id);
};

}  // namespace brevink
