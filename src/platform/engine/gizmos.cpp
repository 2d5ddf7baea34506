/*
 * Empties both shape lists at FrameStart; the destructor removes that callback because it captures
 * `this`.
 */
#include "platform/engine/gizmos.hpp"

#include "platform/engine/engine.hpp"

namespace brevink {

Gizmos::Gizmos(Engine& engine) : _engine(engine) {
  _phase = engine.OnPhase(ePhase::FrameStart, [this] {
    _lines.clear();
    _spheres.clear();
  });
}

Gizmos::~Gizmos() { _engine.RemovePhase(_phase); }

}  // namespace brevink
