// The tour: a play-through read from a JSON file of steps, driven by simulated input as a new player
// would play, that prints a line for each milestone and fails on any logged error it did not provoke.
//
//   {"steps": [
//     {"milestone": "The title shows", "until": {"active": "UIRoot/TitleDlg"}, "within": 300},
//     {"frames": 10}, {"seconds": 1.5},
//     {"expect_error": "connection refused"},
//     {"play": "battle.json"}
//   ]}
//
// "play" plays the steps of another file beside this one in place. A path names a root object and then
// its descendants by name. Conditions: "active", "inactive", "exists", "gone", "text", "rose_by" (a
// label's number against the one that a "mark" step saw), "somewhere" (an active object of a name anywhere
// below a path). Actions: "tap" (a widget by path),
// "tap_world" ([x, y, z] as the world camera shows it), "key", "hold" ({"key": "W", "seconds": 1}),
// "type" and "mark"; with --screenshot, the client adds "screenshot" (a name: the frame is saved as
// <name>.png beside the --screenshot file).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

namespace brevink {

class Engine;

class Tour {
 public:
  using Condition = std::function<bool(Engine&, const boost::json::value& argument)>;
  using Action = std::function<void(Engine&, const boost::json::value& argument)>;

  Tour(Engine& engine, std::filesystem::path file);
  ~Tour();
  Tour(const Tour&) = delete;
  Tour& operator=(const Tour&) = delete;

  /// Plays every step; true when every milestone was reached without an unprovoked error.
  /// `frame_limit` bounds the whole tour.
  bool Play(std::optional<std::int64_t> frame_limit = std::nullopt);

  /// Runs after each frame; the tour fails when it answers false (the player closed the window).
  void SetAfterFrame(std::function<bool()> after_frame) { _after_frame = std::move(after_frame); }

  void AddCondition(std::string name, Condition condition);
  void AddAction(std::string name, Action action);

 private:
  void AddSceneConditions();
  void AddMarks();
  void AddPointerActions();
  void AddKeyActions();
  /// A tap at a screen point: the pointer moves there, presses, and lets go a frame later.
  void TapScreen(float x, float y);

  bool PlayFile(const std::filesystem::path& file);
  bool PlayStep(const boost::json::object& step);
  bool Wait(const boost::json::object& condition, std::int64_t within);
  bool Check(const boost::json::object& condition);
  void StepFrame();
  bool Failed() const { return !_failure.empty(); }

  Engine& _engine;
  std::filesystem::path _file;
  std::map<std::string, Condition, std::less<>> _conditions;
  std::map<std::string, Action, std::less<>> _actions;
  std::vector<std::string> _expected_errors;
  std::map<std::string, std::int64_t, std::less<>> _marks;
  std::function<bool()> _after_frame;
  std::string _failure;
  int _sink = 0;
  int _milestone = 0;
  std::int64_t _frames = 0;
  std::int64_t _frame_limit = 0;
};

/// A step's path argument; empty unless it is a text.
std::string TourPathArgument(const boost::json::value& value);

/// Where the tour of a content folder lives: "tour/tour.json" beside the content folder.
std::filesystem::path TourFileFor(const std::filesystem::path& content);

}  // namespace brevink
