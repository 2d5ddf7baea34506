// RenderQueueBinder: draws a 3-D effect inside the interface, exactly at the depth of one widget, by
// giving the effect's materials the render queue of the widget's draw call before each frame is drawn.
#pragma once

#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

class RenderQueueBinder : public Component {
 public:
  /// Finds its renderer, and gives particle trails a material of their own to reorder.
  void Start() override;
  void OnWillRender() override;

  static void Describe(Type<RenderQueueBinder>& type);

  /// The widget whose place among the interface's draw calls the effect takes.
  Handle<Widget> bindTarget;
  Handle<Renderer> _renderer;
  Ref<Material> _trail_material;
};

}  // namespace brevink
