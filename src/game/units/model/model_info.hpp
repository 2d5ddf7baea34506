// ModelInfo: sits on every unit model template and names the model's attachment points and whether
// the model lacks a run animation.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Transform;

class ModelInfo : public Component {
 public:
  static void Describe(Type<ModelInfo>& type);

  Handle<Transform> _back_bone;
  Handle<Transform> _fire_point;
  Handle<Transform> _hit_point;
  Handle<Transform> _center_point;
  bool _run_play_idle = false;
};

}  // namespace brevink
