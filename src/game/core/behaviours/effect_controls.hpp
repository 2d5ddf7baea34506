// Controls of an effect's parts: `DropControl` stops the particle systems below it, so that an
// effect ends softly while its live particles run out; `RemoveAllTween` ends every tween on its
// object and below at once.
#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class DropControl : public Component {
 public:
  /// Collects the particle systems of its descendants; one on its own object is left out.
  void SetupAllParticles();
  /// Stops the collected systems emitting.
  void Stop();

  static void Describe(Type<DropControl>& type);

  std::vector<Handle<ParticleSystem>> _particles;
};

class RemoveAllTween : public Component {
 public:
  void RemoveTween();

  static void Describe(Type<RemoveAllTween>& type);
};

}  // namespace brevink
