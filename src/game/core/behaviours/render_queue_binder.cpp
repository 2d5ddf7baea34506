/*
 * Gives an object's materials the render queue of the draw call that `bindTarget` belongs to, so
 * that an effect sorts with the widget. Start finds the renderer and prepares a trail material of
 * its own; OnWillRender then copies the queue each time, which picks up a changed draw call.
 */
#include "game/core/behaviours/render_queue_binder.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/draw_queue.hpp"

namespace brevink {

void RenderQueueBinder::Start() {
  _renderer = GetComponent<Renderer>();
  Handle<ParticleSystem> particles = GetComponent<ParticleSystem>();
  // Leaving early is the normal case for objects without trails: `_trail_material` stays empty and
  // only the main material is updated.
  if (!particles || !particles->TrailsEnabled()) return;
  Handle<ParticleSystemRenderer> particle_renderer = _renderer.As<ParticleSystemRenderer>();
  if (!particle_renderer || !particle_renderer->TrailMaterial()) return;
  // The trail material may be shared with other effects, which must keep their own queue.
  _trail_material = InstanceOf(*particle_renderer->TrailMaterial());
  particle_renderer->SetTrailMaterial(_trail_material);
}

void RenderQueueBinder::OnWillRender() {
  if (!bindTarget) return;
  const DrawCall* call = GetEngine().Service<DrawQueue>().CallOf(*bindTarget);
  // Without a draw call for the widget, the materials keep the queue they had.
  if (!call) return;
  if (_renderer) {
    if (Ref<Material> material = _renderer->GetMaterial()) material->SetRenderQueue(call->render_queue);
  }
  if (_trail_material) _trail_material->SetRenderQueue(call->render_queue);
}

void RenderQueueBinder::Describe(Type<RenderQueueBinder>& type) {
  type.Field("bindTarget", &RenderQueueBinder::bindTarget)
      .Field("_renderer", &RenderQueueBinder::_renderer)
      .Field("_trail_material", &RenderQueueBinder::_trail_material);
}
BREVINK_TYPE(RenderQueueBinder)

}  // namespace brevink
