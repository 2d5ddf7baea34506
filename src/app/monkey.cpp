/*
 * Plays the game at random from a seed and collects the faults it meets. Play repeats Act until
 * the simulated time is over or the after-frame callback returns false. Each Act may cut the
 * connection or reset, lists what can be tapped, checks for a stall and then tries one random
 * action. Actions queue input and advance the engine through StepFrame, and every timer reads the
 * engine's unscaled clock. Logged errors and stalls both end in Fault, which adds the latest noted
 * actions to its report.
 */
#include "app/monkey.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/pointer_handler.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
/// The actions before a fault that its report repeats.
constexpr std::size_t kRecentActions = 12;
/// Frames between a press and its release: a quick tap.
constexpr int kTapFrames = 1;

/// Whether `object` takes taps now: an enabled handler, and for a button one that is enabled itself.
bool TakesTaps(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (!component->Enabled() || !dynamic_cast<PointerHandler*>(component.get())) continue;
    const auto* button = dynamic_cast<const Button*>(component.get());
    // A disabled button does not end the search: another enabled handler on the same object still
    // makes it tappable.
    if (!button || button->IsEnabled()) return true;
  }
  return false;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (Handle<Transform> parent = object.Transform().Parent(); parent; parent = parent->Parent()) {
    path.insert(0, "/");
    path.insert(0, parent->Object().Name());
  }
  return path;
}

}  // namespace

Monkey::Monkey(Engine& engine, std::uint32_t seed, Hooks hooks)
    : _engine(engine), _random(seed), _hooks(std::move(hooks)) {
  _sink = _engine.Log().AddSink([this](const LogEntry& entry) {
    if (entry.level == eLogLevel::Error || entry.level == eLogLevel::Exception) Fault("error: " + entry.text);
  });
}

// The sink captures `this`, so it must not stay registered after this object is gone.
Monkey::~Monkey() { _engine.Log().RemoveSink(_sink); }

std::vector<std::pair<Handle<GameObject>, Vector2>> Monkey::Tappable(
    Engine& engine, const std::function<bool(const GameObject&)>& leave_alone) {
  std::vector<std::pair<Handle<GameObject>, Vector2>> found;
  auto camera = UICamera::Find(engine);
  if (!camera) return found;
  const float width = static_cast<float>(engine.App().ScreenWidth());
  const float height = static_cast<float>(engine.App().ScreenHeight());
  for (const Handle<Widget>& widget : engine.FindObjectsOfType<Widget>()) {
    if (!widget || !widget->Enabled() || !TakesTaps(widget->Object())) continue;
    const auto corners = widget->WorldCorners();
    // Corners 0 and 2 serve as opposite corners: (100, 40) and (300, 100) give the centre (200,
    // 70).
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // The negated form also rejects a NaN centre, for which every comparison is false.
    if (!(centre.x >= 0 && centre.x < width && centre.y >= 0 && centre.y < height)) continue;
    // Only what is at the front there: a mask or a dialog above swallows the tap.
    Handle<Widget> front = camera->WidgetAt(centre);
    // Objects are compared, not widgets, so a second widget of the same object in front does not
    // rule it out.
    if (!front || &front->Object() != &widget->Object()) continue;
    if (leave_alone && leave_alone(widget->Object())) continue;
    found.emplace_back(widget->Object().Self(), centre);
  }
  return found;
}

bool Monkey::Play(double seconds) {
  const double end = Now() + seconds;
  // The timers start afresh, so time that passed before this run counts neither as a stall nor as
  // offline.
  _last_input_possible = Now();
  _last_online = Now();
  // A draw of 0.5 gives a gap of about 0.69 times the mean; the 1e-6 floor in NextGap keeps the
  // logarithm finite and limits a gap to about 13.8 times the mean.
  _next_cut = Now() + NextGap(kMeanSecondsBetweenCuts);
  _next_reset = Now() + NextGap(kMeanSecondsBetweenResets);
  while (Now() < end && !_closed) Act();
  return _fault_count == 0 && !_closed;
}

double Monkey::Now() const { return _engine.Time().UnscaledTimeAsDouble(); }

/// Seconds to the next event of a steady random process with mean gap `mean`.
double Monkey::NextGap(double mean) { return -mean * std::log(std::max(1e-6, 1.0 - _random.Value())); }

void Monkey::Act() {
  // Cuts and resets come before the list is built, so the list describes the scene after them.
  Disturb();
  auto tappable = Tappable(_engine, _hooks.leave_alone);
  Watch(!tappable.empty());
  const float roll = _random.Value();
  // With nothing to tap, rolls below 0.55 fall through to the ground tap, whose share grows from
  // 15 to 70 percent.
  if (roll < 0.55f && !tappable.empty()) {
    TapWidget(tappable);
  } else if (roll < 0.70f) {
    TapGround();
  } else if (roll < 0.88f) {
    Walk();
  } else if (roll < 0.93f) {
    Attack();
  } else {
    // A pause, as a player reads the screen.
    for (int frame = _random.Range(5, 60); frame > 0 && !_closed; --frame) StepFrame();
  }
}

void Monkey::TapWidget(const std::vector<std::pair<Handle<GameObject>, Vector2>>& tappable) {
  const auto& [object, centre] =
      tappable[static_cast<std::size_t>(_random.Range(0, static_cast<int>(tappable.size())))];
  // Noted before any frame runs, so a fault raised by this tap lists it, and the path is read
  // while the object is still there.
  Note("tap " + PathOf(*object));
  if (std::find(_tapped.begin(), _tapped.end(), object) == _tapped.end()) {
    _tapped.push_back(object);
    ++_figures.widgets_seen;
  }
  ++_figures.taps;
  auto& input = _engine.Service<Input>();
  input.QueueMouseMove(centre);
  input.QueueMouseButton(kPrimaryButton, true);
  for (int frame = 0; frame < kTapFrames; ++frame) StepFrame();
  input.QueueMouseButton(kPrimaryButton, false);
  StepFrame();
}

void Monkey::TapGround() {
  const Vector2 point{_random.Range(0.0f, static_cast<float>(_engine.App().ScreenWidth() - 1)),
                      _random.Range(0.0f, static_cast<float>(_engine.App().ScreenHeight() - 1))};
  // No frame is stepped on this return, so simulated time stands still and Play goes straight on
  // to another turn.
  if (auto camera = UICamera::Find(_engine); camera && camera->WidgetAt(point)) return;  // not the ground
  Note(Format("ground {0:F0},{1:F0}", point.x, point.y));
  ++_figures.ground_taps;
  auto& input = _engine.Service<Input>();
  input.QueueMouseMove(point);
  input.QueueMouseButton(kPrimaryButton, true);
  StepFrame();
  input.QueueMouseButton(kPrimaryButton, false);
  StepFrame();
}

void Monkey::Walk() {
  static constexpr eKeyCode kKeys[] = {eKeyCode::W, eKeyCode::A, eKeyCode::S, eKeyCode::D};
  const eKeyCode key = kKeys[_random.Range(0, 4)];
  const int frames = _random.Range(5, 60);
  Note(Format("walk {0} for {1} frames", EnumName(key), frames));
  ++_figures.walks;
  auto& input = _engine.Service<Input>();
  input.QueueKey(key, true);
  for (int frame = 0; frame < frames && !_closed; ++frame) StepFrame();
  // The release is queued even when the display closed during the walk, so the key is not left
  // held down.
  input.QueueKey(key, false);
  StepFrame();
}

void Monkey::Attack() {
  Note("attack");
  ++_figures.attacks;
  auto& input = _engine.Service<Input>();
  input.QueueKey(eKeyCode::J, true);
  StepFrame();
  input.QueueKey(eKeyCode::J, false);
  StepFrame();
}

void Monkey::Disturb() {
  if (Now() >= _next_cut) {
    // The next time is drawn before the hook is asked, so a missing hook or a refusal waits for a
    // new gap instead of being retried every turn.
    _next_cut = Now() + NextGap(kMeanSecondsBetweenCuts);
    if (_hooks.cut_connection && _hooks.cut_connection()) {
      Note("cut the connection");
      ++_figures.cuts;
    }
  }
  if (Now() >= _next_reset) {
    _next_reset = Now() + NextGap(kMeanSecondsBetweenResets);
    if (_hooks.reset && _hooks.reset()) {
      Note("reset");
      ++_figures.resets;
    }
  }
}

void Monkey::Watch(bool can_tap) {
  // Without an `online` hook the game counts as online. Each stall check restarts its timer after
  // a fault, so a lasting stall is reported once per period, not every turn.
  if (!_hooks.online || _hooks.online()) {
    _last_online = Now();
  } else if (Now() - _last_online > kLongestOffline) {
    Fault(Format("stuck: offline for {0:F0} seconds", Now() - _last_online));
    _last_online = Now();
  }
  if (can_tap) {
    _last_input_possible = Now();
    _wait.clear();
    return;
  }
  const std::string wait = _hooks.explained_wait ? _hooks.explained_wait() : std::string();
  if (wait.empty()) {
    _wait.clear();
    if (Now() - _last_input_possible > kStuckSeconds) {
      Fault(Format("stuck: nothing to tap for {0:F0} seconds, and nothing to wait for", Now() - _last_input_possible));
      _last_input_possible = Now();
    }
    return;
  }
  // An explained wait holds the stuck timer back; it is limited by its own timer, which restarts
  // whenever the explanation changes.
  _last_input_possible = Now();
  if (wait != _wait) {
    _wait = wait;
    _wait_since = Now();
  } else if (Now() - _wait_since > kLongestWait) {
    Fault(Format("stuck: {0} has kept every tap away for {1:F0} seconds", wait, Now() - _wait_since));
    _wait_since = Now();
  }
}

void Monkey::StepFrame() {
  _engine.Step(kFrameSeconds);
  ++_figures.frames;
  // `_closed` is only set here; the loops test it to stop early, while short taps still finish
  // their press and release.
  if (_after_frame && !_after_frame()) _closed = true;
}

void Monkey::Note(std::string action) {
  _recent.push_back(Format("{0:F1}s {1}", Now(), action));
  if (_recent.size() > kRecentActions) _recent.pop_front();
}

void Monkey::Fault(std::string what) {
  // Counted before the returns below, so the total in Summary includes repeats and faults beyond
  // kMaxFaults, and can exceed the number of stored reports.
  ++_fault_count;
  if (_faults.size() >= kMaxFaults) return;
  // The same text again (an error repeated every frame) is one fault.
  for (const std::string& known : _faults) {
    // This searches the whole stored report, so a text that is part of an earlier one is also
    // taken as known: "error: load" adds nothing after "error: load failed".
    if (known.find(what) != std::string::npos) return;
  }
  std::string report = Format("at {0:F1}s: {1}\n    after:", Now(), what);
  for (const std::string& action : _recent) report += "\n      " + action;
  _faults.push_back(std::move(report));
}

std::string Monkey::Summary() const {
  return Format(
      "random player: {0} frames, {1} taps on {2} widgets, {3} ground taps, {4} walks, {5} attacks, "
      "{6} cuts, {7} resets, {8} faults",
      _figures.frames, _figures.taps, _figures.widgets_seen, _figures.ground_taps, _figures.walks, _figures.attacks,
      _figures.cuts, _figures.resets, _fault_count);
}

}  // namespace brevink
