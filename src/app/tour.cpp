#include "app/tour.hpp"

#include <cstdio>
#include <limits>

#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/object_path.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr std::int64_t kDefaultWithin = 600;
constexpr std::int64_t kDefaultFrameLimit = 100000;

std::string PathArgument(const boost::json::value& value) {
  return value.is_string() ? std::string(value.get_string()) : std::string();
}

/// The first whole number in the text of the label at `path`.
std::optional<std::int64_t> LabelNumber(Engine& engine, std::string_view path) {
  GameObject* found = FindByPath(engine, path);
  auto label = found ? found->GetComponent<Label>() : Handle<Label>();
  if (!label) return std::nullopt;
  const std::string& text = label->Text();
  const auto digit = text.find_first_of("0123456789");
  if (digit == std::string::npos) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t at = digit; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return std::nullopt;
    value = value * 10 + (text[at] - '0');
  }
  return value;
}

bool ShowsText(const Transform& node, std::string_view text) {
  if (auto label = node.Object().GetComponent<Label>(); label && label->Text().find(text) != std::string::npos) {
    return true;
  }
  for (const Transform* child : node.Children()) {
    if (!child->Object().Destroyed() && ShowsText(*child, text)) return true;
  }
  return false;
}

/// Whether an active object below `node` has the name and, unless `text` is empty, shows the text.
bool AnyActiveDescendant(const Transform& node, std::string_view name, std::string_view text) {
  for (const Transform* child : node.Children()) {
    const GameObject& object = child->Object();
    if (object.Destroyed() || !object.ActiveInHierarchy()) continue;
    if (object.Name() == name && (text.empty() || ShowsText(*child, text))) return true;
    if (AnyActiveDescendant(*child, name, text)) return true;
  }
  return false;
}

}  // namespace

std::filesystem::path TourFileFor(const std::filesystem::path& content) {
  return content.lexically_normal().parent_path() / "tour" / "tour.json";
}

Tour::Tour(Engine& engine, std::filesystem::path file) : _engine(engine), _file(std::move(file)) {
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
  AddCondition("active", [](Engine& engine, const boost::json::value& argument) {
    GameObject* object = FindByPath(engine, PathArgument(argument));
    return object && object->ActiveInHierarchy();
  });
  AddCondition("inactive", [](Engine& engine, const boost::json::value& argument) {
    GameObject* object = FindByPath(engine, PathArgument(argument));
    return object && !object->ActiveInHierarchy();
  });
  AddCondition("exists", [](Engine& engine, const boost::json::value& argument) {
    return FindByPath(engine, PathArgument(argument)) != nullptr;
  });
  AddCondition("gone", [](Engine& engine, const boost::json::value& argument) {
    return FindByPath(engine, PathArgument(argument)) == nullptr;
  });
  AddCondition("text", [](Engine& engine, const boost::json::value& argument) {
    const auto* object = argument.is_object() ? &argument.get_object() : nullptr;
    const auto* path = object ? object->if_contains("path") : nullptr;
    const auto* contains = object ? object->if_contains("contains") : nullptr;
    if (!path || !contains || !contains->is_string()) return false;
    GameObject* found = FindByPath(engine, PathArgument(*path));
    auto label = found ? found->GetComponent<Label>() : Handle<Label>();
    return label && label->Text().find(std::string_view(contains->get_string())) != std::string::npos;
  });
  // Something among many of one name, such as one state icon over any unit or one kind of floating number:
  // {"somewhere": {"under": "UIRoot/BattleHud/UnitHuds", "name": "YunXuan"}}, with "contains" also asking
  // that its label (or a label below it) show a text.
  AddCondition("somewhere", [](Engine& engine, const boost::json::value& argument) {
    const auto* object = argument.is_object() ? &argument.get_object() : nullptr;
    const auto* under = object ? object->if_contains("under") : nullptr;
    const auto* name = object ? object->if_contains("name") : nullptr;
    const auto* contains = object ? object->if_contains("contains") : nullptr;
    if (!under || !name || !name->is_string() || (contains && !contains->is_string())) return false;
    GameObject* root = FindByPath(engine, PathArgument(*under));
    return root && AnyActiveDescendant(root->Transform(), name->get_string(),
                                       contains ? std::string_view(contains->get_string()) : std::string_view());
  });
  // A number shown now, so that a later step can ask how much it rose: {"mark": "UIRoot/Hud/LingShi"}, then
  // {"until": {"rose_by": {"path": "UIRoot/Hud/LingShi", "by": 20}}}.
  AddAction("mark", [this](Engine& engine, const boost::json::value& argument) {
    const std::string path = PathArgument(argument);
    const auto shown = LabelNumber(engine, path);
    if (!shown) {
      _failure = "no number to mark at \"" + path + "\"";
      return;
    }
    _marks[path] = *shown;
  });
  AddCondition("rose_by", [this](Engine& engine, const boost::json::value& argument) {
    const auto* object = argument.is_object() ? &argument.get_object() : nullptr;
    const auto* path = object ? object->if_contains("path") : nullptr;
    const auto* by = object ? object->if_contains("by") : nullptr;
    if (!path || !by || !by->is_number()) return false;
    const auto mark = _marks.find(PathArgument(*path));
    const auto shown = LabelNumber(engine, PathArgument(*path));
    return mark != _marks.end() && shown && *shown == mark->second + by->to_number<std::int64_t>();
  });
  // A tap as a player makes it: the pointer moves over the widget's centre, presses, and lets go a frame later.
  AddAction("tap", [this](Engine& engine, const boost::json::value& argument) {
    GameObject* found = FindByPath(engine, PathArgument(argument));
    auto widget = found ? found->GetComponent<Widget>() : Handle<Widget>();
    if (!widget) {
      _failure = "nothing to tap at \"" + PathArgument(argument) + "\"";
      return;
    }
    const auto corners = widget->WorldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    auto& input = engine.Service<Input>();
    input.QueueMouseMove(centre);
    input.QueueMouseButton(kPrimaryButton, true);
    StepFrame();
    input.QueueMouseButton(kPrimaryButton, false);
    StepFrame();
  });
  // A tap on the world where a point [x, y, z] shows through the first camera that draws the world.
  AddAction("tap_world", [this](Engine& engine, const boost::json::value& argument) {
    Handle<Camera> camera = Camera::ForLayer(engine, 0);
    const auto* point = argument.is_array() ? &argument.get_array() : nullptr;
    if (!camera || !point || point->size() != 3 || !(*point)[0].is_number() || !(*point)[1].is_number() ||
        !(*point)[2].is_number()) {
      _failure = "nothing to tap on the world at " + boost::json::serialize(argument);
      return;
    }
    const Vector3 world((*point)[0].to_number<float>(), (*point)[1].to_number<float>(), (*point)[2].to_number<float>());
    const Vector3 screen = camera->WorldToScreenPoint(world);
    auto& input = engine.Service<Input>();
    input.QueueMouseMove({screen.x, screen.y});
    input.QueueMouseButton(kPrimaryButton, true);
    StepFrame();
    input.QueueMouseButton(kPrimaryButton, false);
    StepFrame();
  });
  // A key held down for some seconds: {"key": "W", "seconds": 1.5}.
  AddAction("hold", [this](Engine& engine, const boost::json::value& argument) {
    const auto* object = argument.is_object() ? &argument.get_object() : nullptr;
    const auto* name = object ? object->if_contains("key") : nullptr;
    const auto* seconds = object ? object->if_contains("seconds") : nullptr;
    auto key = name && name->is_string() ? ParseEnum<eKeyCode>(name->get_string()) : std::nullopt;
    if (!key || !seconds || !seconds->is_number()) {
      _failure = "a hold needs a known key and its seconds";
      return;
    }
    auto& input = engine.Service<Input>();
    input.QueueKey(*key, true);
    const double end = _engine.Time().UnscaledTimeAsDouble() + seconds->to_number<double>();
    do {
      StepFrame();
    } while (_engine.Time().UnscaledTimeAsDouble() < end - 1e-6 && !Failed());
    input.QueueKey(*key, false);
    StepFrame();
  });
  AddAction("type", [this](Engine& engine, const boost::json::value& argument) {
    auto camera = UICamera::Find(engine);
    if (!camera || !argument.is_string()) {
      _failure = "nowhere to type";
      return;
    }
    camera->TypeText(std::string(argument.get_string()));
    StepFrame();
  });
  AddAction("key", [this](Engine& engine, const boost::json::value& argument) {
    auto key = argument.is_string() ? ParseEnum<eKeyCode>(argument.get_string()) : std::nullopt;
    if (!key) {
      _failure = "unknown key";
      return;
    }
    auto& input = engine.Service<Input>();
    input.QueueKey(*key, true);
    StepFrame();
    input.QueueKey(*key, false);
    StepFrame();
  });
}

Tour::~Tour() { _engine.Log().RemoveSink(_sink); }

void Tour::AddCondition(std::string name, Condition condition) { _conditions[std::move(name)] = std::move(condition); }
void Tour::AddAction(std::string name, Action action) { _actions[std::move(name)] = std::move(action); }

void Tour::StepFrame() {
  _engine.Step(kFrameSeconds);
  if (_after_frame && !_after_frame() && _failure.empty()) _failure = "the window was closed";
  if (++_frames > _frame_limit && _failure.empty()) _failure = "the tour ran out of frames";
}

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
    const double end = _engine.Time().UnscaledTimeAsDouble() + seconds->to_number<double>();
    while (_engine.Time().UnscaledTimeAsDouble() < end - 1e-6 && !Failed()) StepFrame();
  }
  if (const auto* expected = step.if_contains("expect_error"); expected && expected->is_string()) {
    _expected_errors.emplace_back(expected->get_string());
  }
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
      const std::filesystem::path name = PathArgument(*part);
      if (name.empty() || name != name.filename() || name == "." || name == "..") {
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
  if (!_expected_errors.empty()) {
    std::printf("tour failed: the error \"%s\" was expected but never logged\n", _expected_errors.front().c_str());
    return false;
  }
  std::printf("tour complete: %d milestones reached\n", _milestone);
  return true;
}

}  // namespace brevink
