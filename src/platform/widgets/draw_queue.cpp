/*
 * Rebuild runs in the Render phase and remakes the call list from nothing. It takes the active
 * panels from a cached scene search, sorts copies of their handles by depth, then walks each
 * panel's widgets, refreshing geometry and merging neighbours into calls. The cache is checked
 * against the stored parent paths before it is used again, and PanelsChanged forces a new search.
 */
#include "platform/widgets/draw_queue.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

DrawQueue::DrawQueue(Engine& engine) : _engine(engine) {
  _phase = engine.OnPhase(ePhase::Render, [this] { Rebuild(); });
}

// The phase callback captures this, so it must be removed before the queue goes away.
DrawQueue::~DrawQueue() { _engine.RemovePhase(_phase); }

void DrawQueue::Rebuild() {
  _calls.clear();
  std::vector<Handle<Panel>> panels;
  // The handles are copied out so that sorting by depth leaves _panels in scene order for the next
  // frame.
  for (const PlacedPanel& placed : PanelsInSceneOrder()) panels.push_back(placed.panel);
  std::sort(panels.begin(), panels.end(),
            [](const Handle<Panel>& a, const Handle<Panel>& b) { return a->Depth() < b->Depth(); });
  for (const Handle<Panel>& panel : panels) {
    for (const Handle<Widget>& widget : panel->Widgets()) {
      widget->TakeRemovedFromPanel();
      if (!widget->IsActiveAndEnabled() || !panel->IsVisible(*widget)) continue;
      widget->UpdateGeometry();
      if (widget->Geometry().vertices.empty()) continue;
      // Only the last call is compared, since joining an earlier one would change the drawing
      // order. Textures A, B, A therefore make three calls, with queues 3000, 3001 and 3002.
      // Widgets without vertices were skipped above and do not break a run.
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

const std::vector<DrawQueue::PlacedPanel>& DrawQueue::PanelsInSceneOrder() {
  if (PanelsInPlace()) return _panels;
  _panels.clear();
  for (Handle<Panel>& panel : _engine.FindObjectsOfType<Panel>()) {
    if (!panel->IsActiveAndEnabled()) continue;
    PlacedPanel placed{std::move(panel), {}};
    for (Transform* node = &placed.panel->GetTransform(); node != nullptr; node = node->Parent().Get()) {
      Transform* parent = node->Parent().Get();
      // A root has no parent to be indexed under, so it stores 0, and PanelsInPlace does not
      // compare that index.
      placed.path.push_back({Handle<Transform>(node), Handle<Transform>(parent), parent ? node->SiblingIndex() : 0});
    }
    _panels.push_back(std::move(placed));
  }
  _panels_changed = false;
  return _panels;
}

bool DrawQueue::PanelsInPlace() const {
  if (_panels_changed) return false;
  for (const PlacedPanel& placed : _panels) {
    if (!placed.panel || !placed.panel->IsActiveAndEnabled()) return false;
    for (const Link& link : placed.path) {
      if (!link.node) return false;
      Transform* parent = link.node->Parent().Get();
      if (parent != link.parent.Get()) return false;
      if (parent == nullptr) continue;
      const std::vector<Transform*>& siblings = parent->Children();
      // The size test comes first because the parent may have lost children since the search,
      // which would put the stored index out of range.
      if (link.index >= static_cast<int>(siblings.size()) || siblings[link.index] != link.node.Get()) return false;
    }
  }
  return true;
}

}  // namespace brevink

namespace brevink {

// The pointer refers into _calls, so it holds only until the next Rebuild clears the list.
const DrawCall* DrawQueue::CallOf(const Widget& widget) const {
  for (const DrawCall& call : _calls) {
    for (const Handle<Widget>& drawn : call.widgets) {
      if (drawn.Get() == &widget) return &call;
    }
  }
  return nullptr;
}

}  // namespace brevink
