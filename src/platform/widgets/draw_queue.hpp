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

  /// The render queue of the first call; later calls count up from it.
  static constexpr int kStartingRenderQueue = 3000;

 private:
  Engine& _engine;
  int _phase = 0;
  std::vector<DrawCall> _calls;
};

}  // namespace brevink
