// BattleStateControl: one state in a unit's list, at once its HUD icon and its timer.
// BattleStateEffectControl: the visual effect of a state, which may linger to let its particles fade.
#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/states/state_data.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Label;
class ParticleSystem;
class TextureWidget;
class Transform;
class UnitBattleControl;

class BattleStateControl : public Component {
 public:
  static void Describe(Type<BattleStateControl>& type);

  void Setup(Handle<UnitBattleControl> unit, Ref<StateData> state, Handle<Transform> effect_attach_point);
  const Ref<StateData>& GetState() const { return _state; }
  void RefreshValue();
  /// Ages the state; true when it ended.
  bool PassTime(float delta_time, const Handle<UnitBattleControl>& unit);
  /// Applies the state's effect now; true when it ended.
  bool TriggerState(const Handle<UnitBattleControl>& unit);
  /// Takes one use time; true when that ends the state (after `delay`).
  bool ReduceUseTime(float delay);
  void DestroyState();
  bool IsDestroyed() const { return _destroyed; }

  Ref<StateData> _state;
  bool _is_show_icon = false;
  Handle<TextureWidget> _icon;  // a radial fill showing the timer
  Handle<TextureWidget> _icon_bg;
  Handle<Label> _value;
  float _duration_orig = 0;
  Handle<UnitBattleControl> _unit;
  bool _destroyed = false;

 private:
  void AutoChargeState(const Handle<UnitBattleControl>& unit);
  void OnChargeState(const Handle<UnitBattleControl>& unit);
  void ApplyTriggerEffect(const Handle<UnitBattleControl>& unit);
};

class BattleStateEffectControl : public Component {
 public:
  static void Describe(Type<BattleStateEffectControl>& type);

  void DestroyEffect();
  void DoDestroyGameObject();
  void DoStopParticleSystems();

  float _destroy_delay = 0;
  std::vector<Handle<ParticleSystem>> _ps;
};

}  // namespace brevink
