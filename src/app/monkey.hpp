// The random player: for a span of simulated time it plays as a careless player would, by the same
// input a person gives (taps on whatever can be tapped on screen, taps on the ground, the walking keys
// and the attack key), while the connection drops and the game is reset at random moments. Every choice
// comes from one seeded source, so a seed replays the same run. It reports a fault for a crash the
// engine caught, an error it did not provoke, and a stuck screen: nothing to tap for too long while no
// wait panel, loading screen, story or battle explains it, such an explanation that never ends, or a
// game that stays offline.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/random.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Engine;
class GameObject;

class Monkey {
 public:
  /// Disturbances and their effect on the game, behind one seam so that a test can stand in for them.
  struct Hooks {
    /// Cuts the game channel as a network fault would; false when there was nothing to cut.
    std::function<bool()> cut_connection;
    /// Sends the game back to its title, as after an error the channel cannot recover from.
    std::function<bool()> reset;
    /// What keeps the player from giving input now and is fine to wait for ("the wait panel"); empty
    /// when nothing does.
    std::function<std::string()> explained_wait;
    /// Whether the game is connected to its server; a game that stays offline is stuck however many
    /// buttons it still shows.
    std::function<bool()> online;
    /// Objects that a player never taps (the developer's test bench); none when empty.
    std::function<bool(const GameObject&)> leave_alone;
  };

  struct Figures {
    std::int64_t frames = 0;
    std::int64_t taps = 0;
    std::int64_t ground_taps = 0;
    std::int64_t walks = 0;
    std::int64_t attacks = 0;
    std::int64_t cuts = 0;
    std::int64_t resets = 0;
    /// Distinct objects tapped at least once.
    std::int64_t widgets_seen = 0;
  };

  /// Seconds without anything to tap, and no explanation, that count as stuck.
  static constexpr double kStuckSeconds = 30;
  /// Seconds that one explanation may last before it counts as stuck itself.
  static constexpr double kLongestWait = 600;
  /// Seconds that the game may stay offline, the first connection included.
  static constexpr double kLongestOffline = 120;
  /// Mean seconds between cuts of the connection and between resets.
  static constexpr double kMeanSecondsBetweenCuts = 150;
  static constexpr double kMeanSecondsBetweenResets = 600;
  /// Distinct faults kept; later ones are only counted.
  static constexpr std::size_t kMaxFaults = 20;

  Monkey(Engine& engine, std::uint32_t seed, Hooks hooks);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  /// Plays for `seconds` of simulated time; true when no fault was found.
  bool Play(double seconds);

  /// Runs after each frame; the run ends when it answers false (the player closed the window).
  void SetAfterFrame(std::function<bool()> after_frame) { _after_frame = std::move(after_frame); }

  const Figures& Results() const { return _figures; }
  /// Each distinct fault, with the simulated second and the last actions before it.
  const std::vector<std::string>& Faults() const { return _faults; }
  /// One line of figures for the report.
  std::string Summary() const;

  /// The objects a tap can reach now: active, enabled handlers of pointer input at the front of the
  /// screen where their widget's centre is. The screen points are the centres.
  static std::vector<std::pair<Handle<GameObject>, Vector2>> Tappable(
      Engine& engine, const std::function<bool(const GameObject&)>& leave_alone = {});

 private:
  void Act();
  void TapWidget(const std::vector<std::pair<Handle<GameObject>, Vector2>>& tappable);
  void TapGround();
  void Walk();
  void Attack();
  void Disturb();
  void Watch(bool can_tap);
  void StepFrame();
  void Fault(std::string what);
  void Note(std::string action);
  double Now() const;
  double NextGap(double mean);

  Engine& _engine;
  Random _random;
  Hooks _hooks;
  Figures _figures;
  std::vector<std::string> _faults;
  std::int64_t _fault_count = 0;
  std::deque<std::string> _recent;
  std::vector<Handle<GameObject>> _tapped;
  std::function<bool()> _after_frame;
  bool _closed = false;
  int _sink = 0;
  double _next_cut = 0;
  double _next_reset = 0;
  double _last_input_possible = 0;
  std::string _wait;
  double _wait_since = 0;
  double _last_online = 0;
};

}  // namespace brevink
