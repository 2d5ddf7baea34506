// The draw-call queue: before each frame is drawn, the widgets of every active panel are filled and
// grouped into draw calls, panel by panel in panel depth order and, within a panel, in widget depth
// order; neighbours that share a material, picture and shader share a call. The window draws them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/handle.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

class Engine;

struct DrawCall {
  Handle<Panel> panel;
  Ref<Material> material;
  Ref<Texture> texture;
  Ref<Shader> shader;
  std::vector<Handle<Widget>> widgets;
  int vertex_count = 0;
  /// The order among everything drawn; a 3-D effect takes it to draw at the widget's place.
  int render_queue = 0;
};

class DrawQueue {
 public:
  explicit DrawQueue(Engine& engine);
  ~DrawQueue();
  DrawQueue(const DrawQueue&) = delete;
  DrawQueue& operator=(const DrawQueue&) = delete;

  /// Fills what changed and groups the calls again; runs by itself at the render point of each frame.
  void Rebuild();
  const std::vector<DrawCall>& Calls() const { return _calls; }
  /// The call that drew `widget` in the last rebuild, or null.
  const DrawCall* CallOf(const Widget& widget) const;
  /// Panels call it as they are enabled and disabled: the next rebuild searches the scene for them.
  void PanelsChanged() { _panels_changed = true; }

  /// The render queue of the first call; later calls count up from it.
  static constexpr int kStartingRenderQueue = 3000;

 private:
  // A panel's place in the scene: each transform from the panel's own up to its root, with its parent
  // and its index among that parent's children, as they stood when the scene was last searched.
  struct Link {
    Handle<Transform> node;
    Handle<Transform> parent;  // empty for the root
    int index = 0;
  };
  struct PlacedPanel {
    Handle<Panel> panel;
    std::vector<Link> path;
  };

  /// The active panels in scene order (roots in order of making, then depth first in child order).
  /// Searching the whole scene every frame costs more than the drawing in a crowded scene, so the
  /// order found is kept while no panel is enabled or disabled and no transform on a panel's path
  /// has moved to another parent or another place among its siblings.
  const std::vector<PlacedPanel>& PanelsInSceneOrder();
  bool PanelsInPlace() const;

  Engine& _engine;
  int _phase = 0;
  std::vector<DrawCall> _calls;
  std::vector<PlacedPanel> _panels;
  bool _panels_changed = true;
};

}  // namespace brevink
