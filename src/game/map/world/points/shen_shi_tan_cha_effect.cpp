/*
 * Grows a trigger sphere by tween and lets the map assets it enters react to it. Setup has to run
 * before Start, because Start reads _max_radius when it builds the tween. Each tween step resizes
 * the collider and the visual together, and each contact passes this effect to the asset, so ids
 * can come back through RecordMapLingQi. When the tween completes, the object is destroyed and
 * _on_complete is given the effect, whose id list it can read.
 */
#include "game/map/world/points/shen_shi_tan_cha_effect.hpp"

#include <algorithm>

#include "game/map/assets/map_asset_define.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

void ShenShiTanChaEffect::Describe(Type<ShenShiTanChaEffect>& type) {
  type.Base<Component>()
      .Field("_visual_effect", &ShenShiTanChaEffect::_visual_effect)
      .Field("_detect_collider", &ShenShiTanChaEffect::_detect_collider)
      .Field("_expand_duration", &ShenShiTanChaEffect::_expand_duration)
      .Field("_start_radius", &ShenShiTanChaEffect::_start_radius)
      .Field("_max_radius", &ShenShiTanChaEffect::_max_radius)
      .Method("OnUpdateRadius", &ShenShiTanChaEffect::OnUpdateRadius)
      .Method("OnUpdateRadiusComplete", &ShenShiTanChaEffect::OnUpdateRadiusComplete);
}

void ShenShiTanChaEffect::Setup(float max_radius, Handle<UnitModelControl> caster) {
  _max_radius = max_radius;
  _caster = std::move(caster);
}

void ShenShiTanChaEffect::Start() {
  // Sizes both parts before the tween's first step, so the authored sizes do not show or collide
  // meanwhile.
  OnUpdateRadius(_start_radius);
  TweenOptions options;
  options.duration = _expand_duration;
  options.ease = eEase::InSine;
  // The callbacks hold a handle and test it, so a call that comes after this component is gone
  // does nothing.
  Handle<ShenShiTanChaEffect> self(this);
  options.on_complete = [self] {
    if (self) self->OnUpdateRadiusComplete();
  };
  GetEngine().Service<Tweens>().Value(
      Object(), _start_radius, _max_radius,
      [self](float radius) {
        if (self) self->OnUpdateRadius(radius);
      },
      options);
}

void ShenShiTanChaEffect::OnUpdateRadius(float radius) {
  if (_detect_collider) _detect_collider->SetRadius(radius);
  // Scale spans the diameter: radius 10 gives scale 20, which matches the collider for a model one
  // unit across.
  if (_visual_effect) _visual_effect->Transform().SetLocalScale(Vector3(2 * radius));
}

void ShenShiTanChaEffect::OnTriggerEnter(Collider& other) {
  if (Handle<MapAssetDefine> asset = MapAssetDefine::FindInParents(other.GetTransform())) {
    asset->OnShenShiMeetMapPoint(Handle<ShenShiTanChaEffect>(this));
  }
}

void ShenShiTanChaEffect::OnUpdateRadiusComplete() {
  LogInfo("shen shi tan chan complete.");
  Destroy(Object());
  if (_on_complete) _on_complete(Handle<ShenShiTanChaEffect>(this));
}

void ShenShiTanChaEffect::RecordMapLingQi(int32_t id) {
  // Keeps ids distinct in order of first contact: 7, 9, 7 leaves 7, 9.
  if (std::find(_map_lingqi_ids.begin(), _map_lingqi_ids.end(), id) == _map_lingqi_ids.end()) {
    _map_lingqi_ids.push_back(id);
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::ShenShiTanChaEffect)
