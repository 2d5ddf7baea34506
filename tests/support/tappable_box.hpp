// A plain widget that takes pointer events, for tests of what a tap reaches.
#pragma once

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

/// A square widget of `size` virtual pixels at `at` under `parent` (its panel, or below it), drawn at
/// `depth`, whose whole area takes pointer events.
inline Handle<GameObject> TappableBox(Engine& engine, const char* name, Transform& parent, Vector2 at, int depth,
                                      int size = 100) {
  auto object = engine.CreateObject(name, &parent);
  object->Transform().SetLocalPosition({at.x, at.y, 0});
  auto widget = object->AddComponent<Widget>();
  widget->SetDimensions(size, size);
  widget->SetDepth(depth);
  widget->SetHitArea(true);
  return object;
}

}  // namespace brevink
