// Which widgets a pointer touches. A widget is hit where its object has an enabled box collider and
// the point lies inside the box's face and inside the clip region of every clipping panel above it; its alpha does not
// matter, so a full-screen mask at alpha 1/255 still swallows the pointer. The front one is the deepest widget of the
// front-most panel.
#pragma once

#include <vector>

#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Engine;
class Widget;

/// The hit widgets at `world_point`, front first.
std::vector<Handle<Widget>> WidgetsAt(Engine& engine, const Vector3& world_point);
/// The front hit widget at `world_point`, or none.
Handle<Widget> FrontWidgetAt(Engine& engine, const Vector3& world_point);

}  // namespace brevink
