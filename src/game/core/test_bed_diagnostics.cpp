/*
 * Engine hooks drive three independent components: one turns the unscaled frame time into label
 * text, one samples the clock in its fixed, frame and late hooks, and one logs its own hooks. The
 * recorder also changes global state: its factory saves the engine's time scale and sets another,
 * and its late hook puts the saved one back once enough samples are in.
 */
#include "game/core/test_bed_diagnostics.hpp"

#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

void ShowFps::Describe(Type<ShowFps>& type) {
  type.Base<Component>()
      .Field("_fps_lb", &ShowFps::_fps_lb)
      .Field("_refresh_interval", &ShowFps::_refresh_interval)
      .Field("_time", &ShowFps::_time);
}

void ShowFps::Update() {
  // Unscaled time keeps both the refresh period and the shown rate independent of the time scale.
  const float frame = GetEngine().Time().UnscaledDeltaTime();
  _time -= frame;
  if (_time > 0) return;
  _fps_lb->SetText(ToText(1.0f / frame, "F1"));
  // Adding the interval, not assigning it, carries the overshoot over: with an interval of 1 and
  // _time at -0.02, the next refresh is due in 0.98 seconds.
  _time += _refresh_interval;
}

void TimeScaleTester::Describe(Type<TimeScaleTester>& type) {
  type.Base<Component>()
      .Field("_time_scale", &TimeScaleTester::_time_scale)
      .Field("_max_late_update_count", &TimeScaleTester::_max_late_update_count)
      .Field("_original_time_scale", &TimeScaleTester::_original_time_scale);
}

Handle<TimeScaleTester> TimeScaleTester::CreateTester(int32_t max_late_update_count, float time_scale) {
  Engine& engine = Engine::Current();
  Handle<TimeScaleTester> tester = engine.CreateObject("TimeScaleTester")->AddComponent<TimeScaleTester>();
  tester->_max_late_update_count = max_late_update_count;
  tester->_time_scale = time_scale;
  // Must be read before the next line replaces the global scale, or the restore would bring back
  // the test scale.
  tester->_original_time_scale = engine.Time().TimeScale();
  engine.Time().SetTimeScale(time_scale);
  return tester;
}

void TimeScaleTester::SetTimeScale(float time_scale) {
  _original_time_scale = GetEngine().Time().TimeScale();
  GetEngine().Time().SetTimeScale(time_scale);
}

void TimeScaleTester::RestoreTimeScale() { GetEngine().Time().SetTimeScale(_original_time_scale); }

TimeScaleTester::CallbackRecord TimeScaleTester::Record() const {
  const Time& time = GetEngine().Time();
  return {static_cast<int32_t>(time.FrameCount()), time.GameTime(), time.DeltaTime()};
}

void TimeScaleTester::FixedUpdate() { _fixed_updates.push_back(Record()); }

void TimeScaleTester::Update() { _updates.push_back(Record()); }

void TimeScaleTester::LateUpdate() {
  _late_updates.push_back(Record());
  // The late frame just recorded counts, so a limit of 3 ends on the third.
  if (static_cast<int32_t>(_late_updates.size()) < _max_late_update_count) return;
  Object().SetActive(false);
  GetEngine().Time().SetTimeScale(_original_time_scale);
}

void BehaviourLifeCycleDetector::Start() { LogInfo("Start"); }
void BehaviourLifeCycleDetector::Update() { LogInfo("Update"); }
void BehaviourLifeCycleDetector::OnEnable() { LogInfo("OnEnable"); }
void BehaviourLifeCycleDetector::OnDestroy() { LogInfo("OnDestroy"); }

}  // namespace brevink

BREVINK_TYPE(brevink::ShowFps)
BREVINK_TYPE(brevink::TimeScaleTester)
BREVINK_TYPE(brevink::BehaviourLifeCycleDetector)
