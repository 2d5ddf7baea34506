#include "platform/widgets/draw_queue.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace brevink {

DrawQueue::DrawQueue(Engine& engine) : _engine(engine) {
  _phase = engine.OnPhase(ePhase::Render, [this] { Rebuild(); });
}

DrawQueue::~DrawQueue() { _engine.RemovePhase(_phase); }

void DrawQueue::Rebuild() {
  _calls.clear();
  std::vector<Handle<Panel>> panels = _engine.FindObjectsOfType<Panel>();
  std::erase_if(panels, [](const Handle<Panel>& panel) { return !panel->IsActiveAndEnabled(); });
  std::sort(panels.begin(), panels.end(),
            [](const Handle<Panel>& a, const Handle<Panel>& b) { return a->Depth() < b->Depth(); });
  for (const Handle<Panel>& panel : panels) {
    for (const Handle<Widget>& widget : panel->Widgets()) {
      widget->TakeRemovedFromPanel();
      if (!widget->IsActiveAndEnabled() || !panel->IsVisible(*widget)) continue;
      widget->UpdateGeometry();
      if (widget->Geometry().vertices.empty()) continue;
      bool joins = !_calls.empty() && _calls.back().panel == panel && _calls.back().material == widget->GetMaterial() &&
                   _calls.back().texture == widget->MainTexture() && _calls.back().shader == widget->GetShader();
      if (!joins) {
        int queue = kStartingRenderQueue + static_cast<int>(_calls.size());
        _calls.push_back({panel, widget->GetMaterial(), widget->MainTexture(), widget->GetShader(), {}, 0, queue});
      }
      _calls.back().widgets.push_back(widget);
      _calls.back().vertex_count += static_cast<int>(widget->Geometry().vertices.size());
    }
  }
}

}  // namespace brevink

namespace brevink {

const DrawCall* DrawQueue::CallOf(const Widget& widget) const {
  for (const DrawCall& call : _calls) {
    for (const Handle<Widget>& drawn : call.widgets) {
      if (drawn.Get() == &widget) return &call;
    }
  }
  return nullptr;
}

}  // namespace brevink
