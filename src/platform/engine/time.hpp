// The engine's clock: scaled and unscaled frame time, the fixed step, time since start, the frame
// count and the frame-rate settings. Inside a fixed step, the frame times read as that step.
#pragma once

#include <cstdint>

namespace brevink {

class Time {
 public:
  /// Scaled seconds of this frame; the fixed step inside a fixed hook.
  float DeltaTime() const { return _in_fixed_step ? _fixed_delta_time : _delta_time; }
  /// Real seconds of this frame; inside a fixed hook, that step's real duration.
  float UnscaledDeltaTime() const;
  float FixedDeltaTime() const { return _fixed_delta_time; }
  void SetFixedDeltaTime(float seconds);
  /// Longest stretch of scaled time that one frame's fixed steps catch up.
  float MaximumDeltaTime() const { return _maximum_delta_time; }
  void SetMaximumDeltaTime(float seconds) { _maximum_delta_time = seconds; }

  /// Scaled seconds since start, at the start of this frame (of this step inside a fixed hook).
  float GameTime() const { return static_cast<float>(GameTimeAsDouble()); }
  double GameTimeAsDouble() const { return _in_fixed_step ? _fixed_time : _game_time; }
  float UnscaledTime() const { return static_cast<float>(_unscaled_time); }
  double UnscaledTimeAsDouble() const { return _unscaled_time; }
  /// Real seconds since start, including this frame's work so far.
  float RealtimeSinceStartup() const { return static_cast<float>(_unscaled_time); }
  float FixedTime() const { return static_cast<float>(_fixed_time); }
  std::int64_t FrameCount() const { return _frame_count; }
  bool InFixedStep() const { return _in_fixed_step; }

  float TimeScale() const { return _time_scale; }
  /// A negative scale is refused with a logged error; the scale stays as it was.
  void SetTimeScale(float scale);

  /// The frame rate the game asks for; -1 means the platform's default.
  int TargetFrameRate() const { return _target_frame_rate; }
  void SetTargetFrameRate(int rate) { _target_frame_rate = rate; }
  int VSyncCount() const { return _vsync_count; }
  void SetVSyncCount(int count) { _vsync_count = count; }
  /// The display's refresh rate as a ratio; settable, since there may be no display.
  std::uint32_t RefreshNumerator() const { return _refresh_numerator; }
  std::uint32_t RefreshDenominator() const { return _refresh_denominator; }
  void SetRefreshRate(std::uint32_t numerator, std::uint32_t denominator);

 private:
  friend class Engine;

  float _delta_time = 0;
  float _unscaled_delta_time = 0;
  float _fixed_delta_time = 0.02f;
  float _maximum_delta_time = 1.0f / 3.0f;
  double _game_time = 0;
  double _unscaled_time = 0;
  double _fixed_time = 0;
  double _fixed_accumulator = 0;
  std::int64_t _frame_count = 0;
  bool _in_fixed_step = false;
  float _time_scale = 1;
  int _target_frame_rate = -1;
  int _vsync_count = 0;
  std::uint32_t _refresh_numerator = 60;
  std::uint32_t _refresh_denominator = 1;
};

}  // namespace brevink
