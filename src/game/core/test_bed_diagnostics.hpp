// Small diagnostic components of the test bench: a frame-rate label, a recorder of the frame hooks
// under a chosen time scale, and a component that logs its own life cycle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class Label;

/// Shows the rate of one frame, refreshed every `_refresh_interval` real seconds.
class ShowFps : public Component {
 public:
  static void Describe(Type<ShowFps>& type);
  void Update() override;

  Handle<Label> _fps_lb;
  float _refresh_interval = 1;
  float _time = 0;
};

/// Records every fixed step, frame and late frame under a time scale, then restores the old scale.
class TimeScaleTester : public Component {
 public:
  struct CallbackRecord {
    int32_t _frame_count = 0;
    /// Scaled seconds since start.
    float _time = 0;
    /// Scaled frame time.
    float _delta_time = 0;
  };

  static void Describe(Type<TimeScaleTester>& type);

  /// A new object "TimeScaleTester" that records until `max_late_update_count` late frames, with the
  /// global time scale set to `time_scale` meanwhile.
  static Handle<TimeScaleTester> CreateTester(int32_t max_late_update_count, float time_scale);
  void SetTimeScale(float time_scale);
  void RestoreTimeScale();

  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  float _time_scale = 0;
  int32_t _max_late_update_count = 0;
  std::vector<CallbackRecord> _fixed_updates;
  std::vector<CallbackRecord> _updates;
  std::vector<CallbackRecord> _late_updates;
  float _original_time_scale = 0;

 private:
  CallbackRecord Record() const;
};

/// Logs "Start", "Update", "OnEnable" and "OnDestroy" as they happen.
class BehaviourLifeCycleDetector : public Component {
 public:
  static void Describe(Type<BehaviourLifeCycleDetector>& type) { type.Base<Component>(); }
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace brevink
