/*
 * Plays a JSON list of steps against the engine, one fixed frame at a time, and prints how it
 * went. A step can let time pass, announce an error, run actions and wait for conditions, in that
 * order. Conditions and actions are looked up by name in two tables filled at construction and
 * open to additions. Log errors, the frame limit and a closed window all end the tour through the
 * shared failure text, which the loops test between frames.
 */
#include "app/tour.hpp"

#include <cstdio>

#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
// Counted in frames, not seconds: 600 frames at 30 a second give a condition 20 simulated seconds.
constexpr std::int64_t kDefaultWithin = 600;
constexpr std::int64_t kDefaultFrameLimit = 100000;

}  // namespace

std::filesystem::path TourFileFor(const std::filesystem::path& content) {
  return content.lexically_normal().parent_path() / "tour" / "tour.json";
}

Tour::Tour(Engine& engine, std::filesystem::path file) : _engine(engine), _file(std::move(file)) {
  // An expected text matches anywhere in the entry and is used up by one error. After one
  // "connection refused" is announced, a second such error fails the tour.
  _sink = _engine.Log().AddSink([this](const LogEntry& entry) {
    if (entry.level != eLogLevel::Error && entry.level != eLogLevel::Exception) return;
    for (auto expected = _expected_errors.begin(); expected != _expected_errors.end(); ++expected) {
      if (entry.text.find(*expected) != std::string::npos) {
        _expected_errors.erase(expected);
        return;
      }
    }
    if (_failure.empty()) _failure = "unexpected error: " + entry.text;
  });
  AddSceneConditions();
  AddMarks();
  AddPointerActions();
  AddKeyActions();
}

// The sink holds a pointer to this tour, so it must be gone from the log before the tour is.
Tour::~Tour() { _engine.Log().RemoveSink(_sink); }

void Tour::AddCondition(std::string name, Condition condition) { _conditions[std::move(name)] = std::move(condition); }
void Tour::AddAction(std::string name, Action action) { _actions[std::move(name)] = std::move(action); }

// Every frame of the tour passes through here, so the count runs across steps and files: with a
// limit of 2, the third frame fails. An error logged during the step has already set the failure
// and stays the reported cause.
void Tour::StepFrame() {
  _engine.Step(kFrameSeconds);
  if (_after_frame && !_after_frame() && _failure.empty()) _failure = "the window was closed";
  if (++_frames > _frame_limit && _failure.empty()) _failure = "the tour ran out of frames";
}

// All entries must hold at once, and an empty object holds. An unknown name is a failure rather
// than a plain false, which ends the wait at once.
bool Tour::Check(const boost::json::object& condition) {
  for (const auto& [name, argument] : condition) {
    auto found = _conditions.find(std::string_view(name));
    if (found == _conditions.end()) {
      _failure = "unknown condition \"" + std::string(name) + "\"";
      return false;
    }
    if (!found->second(_engine, argument)) return false;
  }
  return true;
}

// The condition is tested before the first frame, so one that already holds costs no time. A limit
// of 2 allows two frames and three tests.
bool Tour::Wait(const boost::json::object& condition, std::int64_t within) {
  for (std::int64_t frame = 0; !Failed(); ++frame) {
    if (Check(condition)) return true;
    if (frame >= within) return false;
    StepFrame();
  }
  return false;
}

bool Tour::PlayStep(const boost::json::object& step) {
  if (const auto* frames = step.if_contains("frames"); frames && frames->is_number()) {
    for (std::int64_t index = 0, count = frames->to_number<std::int64_t>(); index < count && !Failed(); ++index) {
      StepFrame();
    }
  }
  if (const auto* seconds = step.if_contains("seconds"); seconds && seconds->is_number()) {
    // The small tolerance keeps a clock that lands a rounding error short of the end from costing
    // one more frame.
    const double end = _engine.Time().UnscaledTimeAsDouble() + seconds->to_number<double>();
    while (_engine.Time().UnscaledTimeAsDouble() < end - 1e-6 && !Failed()) StepFrame();
  }
  // Registered before the actions run, so that an error they provoke at once is already expected.
  if (const auto* expected = step.if_contains("expect_error"); expected && expected->is_string()) {
    _expected_errors.emplace_back(expected->get_string());
  }
  // Keys such as "until" share this object with the actions, so a name without an action is passed
  // over.
  for (const auto& [name, argument] : step) {
    auto action = _actions.find(std::string_view(name));
    if (action != _actions.end()) action->second(_engine, argument);
  }
  bool reached = true;
  if (const auto* until = step.if_contains("until"); until && until->is_object()) {
    const auto* within = step.if_contains("within");
    reached =
        Wait(until->get_object(), within && within->is_number() ? within->to_number<std::int64_t>() : kDefaultWithin);
  }
  // A missed milestone leaves the failure text empty, and the caller then reports the milestone
  // instead.
  if (const auto* milestone = step.if_contains("milestone"); milestone && milestone->is_string()) {
    ++_milestone;
    const bool ok = reached && !Failed();
    std::printf("milestone %d: %s ... %s\n", _milestone, std::string(milestone->get_string()).c_str(),
                ok ? "reached" : "NOT reached");
    return ok;
  }
  if (!reached) _failure = "a condition was not met in time";
  return reached && !Failed();
}

bool Tour::PlayFile(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) {
    std::printf("tour failed: %s: cannot be read\n", file.string().c_str());
    return false;
  }
  auto parsed = ParseJson(ToText(*bytes));
  // This points into the parsed value, which must stay alive until the last step has played.
  const auto* steps =
      parsed.value && parsed.value->is_object() ? parsed.value->get_object().if_contains("steps") : nullptr;
  if (!steps || !steps->is_array()) {
    std::printf("tour failed: %s: expected {\"steps\": [...]}\n", file.string().c_str());
    return false;
  }
  for (const auto& step : steps->get_array()) {
    if (!step.is_object()) {
      std::printf("tour failed: %s: a step must be an object\n", file.string().c_str());
      return false;
    }
    if (const auto* part = step.get_object().if_contains("play")) {
      // Another file of steps beside this one, played in place; only a plain file name is taken.
      const std::filesystem::path name = TourPathArgument(*part);
      if (!IsPlainFileName(name.string())) {
        std::printf("tour failed: %s: \"play\" takes a file name beside the tour\n", file.string().c_str());
        return false;
      }
      if (!PlayFile(file.parent_path() / name)) return false;
      continue;
    }
    if (!PlayStep(step.get_object())) {
      std::printf("tour failed: %s\n", Failed() ? _failure.c_str() : "a milestone was not reached");
      return false;
    }
  }
  return true;
}

bool Tour::Play(std::optional<std::int64_t> frame_limit) {
  _frame_limit = frame_limit.value_or(kDefaultFrameLimit);
  if (!PlayFile(_file)) return false;
  // An announced error that never came also fails the tour, even when every step passed.
  if (!_expected_errors.empty()) {
    std::printf("tour failed: the error \"%s\" was expected but never logged\n", _expected_errors.front().c_str());
    return false;
  }
  std::printf("tour complete: %d milestones reached\n", _milestone);
  return true;
}

}  // namespace brevink
