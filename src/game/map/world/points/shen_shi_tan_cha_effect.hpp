// ShenShiTanChaEffect: the spirit-sense (shen shi) sweep, a sphere that grows around the hero; every plant
// it touches is collected at once and its id recorded, so that one request at the end claims them all.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class Collider;
class GameObject;
class SphereCollider;
class UnitModelControl;

class ShenShiTanChaEffect : public Component {
 public:
  static void Describe(Type<ShenShiTanChaEffect>& type);

  using OnComplete = Delegate<void(Handle<ShenShiTanChaEffect>)>;

  void Setup(float max_radius, Handle<UnitModelControl> caster);
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnUpdateRadius(float radius);
  void OnUpdateRadiusComplete();
  void RecordMapLingQi(int32_t id);
  const std::vector<int32_t>& GetMapLingQiIds() const { return _map_lingqi_ids; }

  Handle<GameObject> _visual_effect;
  Handle<SphereCollider> _detect_collider;
  float _expand_duration = 1;
  float _start_radius = 0.01f;
  float _max_radius = 10;
  std::vector<int32_t> _map_lingqi_ids;
  Handle<UnitModelControl> _caster;
  OnComplete _on_complete;
};

}  // namespace brevink
