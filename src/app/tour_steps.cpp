// The tour's vocabulary: the conditions that a step waits for and the actions that it plays, as a player
// would: taps on widgets and on the world, keys, held keys, typed text, and marks of shown numbers.
#include <limits>

#include "app/tour.hpp"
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

using Argument = boost::json::value;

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

bool IsActive(Engine& engine, const Argument& argument) {
  GameObject* object = FindByPath(engine, TourPathArgument(argument));
  return object && object->ActiveInHierarchy();
}

bool IsInactive(Engine& engine, const Argument& argument) {
  GameObject* object = FindByPath(engine, TourPathArgument(argument));
  return object && !object->ActiveInHierarchy();
}

bool Exists(Engine& engine, const Argument& argument) {
  return FindByPath(engine, TourPathArgument(argument)) != nullptr;
}

bool IsGone(Engine& engine, const Argument& argument) {
  return FindByPath(engine, TourPathArgument(argument)) == nullptr;
}

bool ShowsLabelText(Engine& engine, const Argument& argument) {
  const auto* object = argument.is_object() ? &argument.get_object() : nullptr;
  const auto* path = object ? object->if_contains("path") : nullptr;
  const auto* contains = object ? object->if_contains("contains") : nullptr;
  if (!path || !contains || !contains->is_string()) return false;
  GameObject* found = FindByPath(engine, TourPathArgument(*path));
  auto label = found ? found->GetComponent<Label>() : Handle<Label>();
  return label && label->Text().find(std::string_view(contains->get_string())) != std::string::npos;
}

// Something among many of one name, such as one state icon over any unit or one kind of floating number:
// {"somewhere": {"under": "UIRoot/BattleHud/UnitHuds", "name": "YunXuan"}}, with "contains" also asking
// that its label (or a label below it) show a text.
bool IsSomewhere(Engine& engine, const Argument& argument) {
  const auto* object = argument.is_object() ? &argument.get_object() : nullptr;
  const auto* under = object ? object->if_contains("under") : nullptr;
  const auto* name = object ? object->if_contains("name") : nullptr;
  const auto* contains = object ? object->if_contains("contains") : nullptr;
  if (!under || !name || !name->is_string() || (contains && !contains->is_string())) return false;
  GameObject* root = FindByPath(engine, TourPathArgument(*under));
  return root && AnyActiveDescendant(root->Transform(), name->get_string(),
                                     contains ? std::string_view(contains->get_string()) : std::string_view());
}

}  // namespace

std::string TourPathArgument(const boost::json::value& value) {
  return value.is_string() ? std::string(value.get_string()) : std::string();
}

void Tour::AddSceneConditions() {
  AddCondition("active", IsActive);
  AddCondition("inactive", IsInactive);
  AddCondition("exists", Exists);
  AddCondition("gone", IsGone);
  AddCondition("text", ShowsLabelText);
  AddCondition("somewhere", IsSomewhere);
}

// A number shown now, so that a later step can ask how much it rose: {"mark": "UIRoot/Hud/LingShi"}, then
// {"until": {"rose_by": {"path": "UIRoot/Hud/LingShi", "by": 20}}}.
void Tour::AddMarks() {
  AddAction("mark", [this](Engine& engine, const Argument& argument) {
    const std::string path = TourPathArgument(argument);
    const auto shown = LabelNumber(engine, path);
    if (!shown) {
      _failure = "no number to mark at \"" + path + "\"";
      return;
    }
    _marks[path] = *shown;
  });
  AddCondition("rose_by", [this](Engine& engine, const Argument& argument) {
    const auto* object = argument.is_object() ? &argument.get_object() : nullptr;
    const auto* path = object ? object->if_contains("path") : nullptr;
    const auto* by = object ? object->if_contains("by") : nullptr;
    if (!path || !by || !by->is_number()) return false;
    const auto mark = _marks.find(TourPathArgument(*path));
    const auto shown = LabelNumber(engine, TourPathArgument(*path));
    return mark != _marks.end() && shown && *shown == mark->second + by->to_number<std::int64_t>();
  });
}

void Tour::AddPointerActions() {
  // A tap as a player makes it: the pointer moves over the widget's centre, presses, and lets go a frame later.
  AddAction("tap", [this](Engine& engine, const Argument& argument) {
    GameObject* found = FindByPath(engine, TourPathArgument(argument));
    auto widget = found ? found->GetComponent<Widget>() : Handle<Widget>();
    if (!widget) {
      _failure = "nothing to tap at \"" + TourPathArgument(argument) + "\"";
      return;
    }
    const auto corners = widget->WorldCorners();
    TapScreen((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
  });
  // A tap on the world where a point [x, y, z] shows through the first camera that draws the world.
  AddAction("tap_world", [this](Engine& engine, const Argument& argument) {
    Handle<Camera> camera = Camera::ForLayer(engine, 0);
    const auto* point = argument.is_array() ? &argument.get_array() : nullptr;
    if (!camera || !point || point->size() != 3 || !(*point)[0].is_number() || !(*point)[1].is_number() ||
        !(*point)[2].is_number()) {
      _failure = "nothing to tap on the world at " + boost::json::serialize(argument);
      return;
    }
    const Vector3 world((*point)[0].to_number<float>(), (*point)[1].to_number<float>(), (*point)[2].to_number<float>());
    const Vector3 screen = camera->WorldToScreenPoint(world);
    TapScreen(screen.x, screen.y);
  });
}

void Tour::AddKeyActions() {
  // A key held down for some seconds: {"key": "W", "seconds": 1.5}.
  AddAction("hold", [this](Engine& engine, const Argument& argument) {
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
  AddAction("type", [this](Engine& engine, const Argument& argument) {
    auto camera = UICamera::Find(engine);
    if (!camera || !argument.is_string()) {
      _failure = "nowhere to type";
      return;
    }
    camera->TypeText(std::string(argument.get_string()));
    StepFrame();
  });
  AddAction("key", [this](Engine& engine, const Argument& argument) {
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

void Tour::TapScreen(float x, float y) {
  auto& input = _engine.Service<Input>();
  input.QueueMouseMove({x, y});
  input.QueueMouseButton(kPrimaryButton, true);
  StepFrame();
  input.QueueMouseButton(kPrimaryButton, false);
  StepFrame();
}

}  // namespace brevink
