// The timer of one state: ageing, triggering, charging and its end.
#include <algorithm>

#include "game/battle/battle_manager.hpp"
#include "game/battle/states/battle_state_control.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

namespace {
constexpr float kLowMpFraction = 0.2f;
constexpr float kFadeSeconds = 0.5f;
// Must stay longer than kFadeSeconds, or the widget would vanish before its closing tweens finish.
constexpr float kWidgetLifeSeconds = 0.6f;
constexpr float kEndScale = 1.3f;
constexpr float kEndRise = 10;

// Seconds between two triggers or charges. For MpRecover a positive override on the unit replaces
// the table's interval; it is read again on each call, so a changed override counts from the next
// refill of the timer.
float IntervalFor(const StateData& state, const UnitBattleControl* unit) {
  float interval = StateData::GetInterval(state._type);
  if (state._type == eStateType::MpRecover && unit && unit->State()._jiqi_interval_override > 0) {
    interval = unit->State()._jiqi_interval_override;
  }
  return interval;
}

int32_t MaxUseTimes(const Handle<UnitBattleControl>& unit, eStateType type) {
  return unit ? StateData::GetMaxUseTimes(*unit, type) : StateData::GetMaxUseTimes(type);
}
}  // namespace

// Binds the widget to its state and unit, then creates the icon and the 3D effect. It must run
// before the other methods, which read _state mostly without a null check.
void BattleStateControl::Setup(Handle<UnitBattleControl> unit, Ref<StateData> state,
                               Handle<Transform> effect_attach_point) {
  Object().SetName(EnumName(state->_type));
  _unit = std::move(unit);
  _state = std::move(state);
  // The first period may differ from the table's interval, so the fill is measured against the
  // state's own duration until PassTime refills the timer.
  if (_state->_duration > 0) _duration_orig = _state->_duration;
  _is_show_icon = StateData::IsShowIcon(_state->_type);
  if (_is_show_icon) {
    Ref<Texture> icon = StateData::GetIcon(_state->_type);
    if (!icon) LogWarning(Format("state icon texture is null. state: {0}", EnumName(_state->_type)));
    if (_icon) {
      _icon->Object().SetActive(true);
      _icon->SetPicture(icon);
    }
    if (_icon_bg) _icon_bg->SetPicture(icon);
    RefreshValue();
  } else {
    if (_icon) _icon->Object().SetActive(false);
    if (_value) _value->Object().SetActive(false);
  }
  // The effect is kept in the state as _relative_3d_effect, which is where DestroyState finds it
  // again.
  const std::string effect = StateData::GetEffect(_state->_type);
  if (!effect.empty() && effect_attach_point) {
    if (Handle<GameObject> prototype = GetEngine().Service<Resources>().LoadTemplate("StateEffects/" + effect)) {
      Handle<GameObject> created = GetEngine().Instantiate(*prototype, effect_attach_point.Get());
      _state->_relative_3d_effect = created;
      const Vector3 scale = created->Transform().LossyScale();
      // Cancels the scale inherited from the unit: with a template of scale 1 under a parent of
      // scale 2, the lossy scale is 2 and the local scale becomes 0.5. A zero axis would divide by
      // zero, so the scale is then left alone.
      if (scale.x != 0 && scale.y != 0 && scale.z != 0) {
        created->Transform().SetLocalScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
      }
    }
  }
}

void BattleStateControl::RefreshValue() {
  if (!_value || !_state) return;
  const int32_t m = MaxUseTimes(_unit, _state->_type);
  const int32_t uses = _state->_use_time;
  // A limited stack shows its count from 2 up, but a charging state shows it from 1, since there
  // even one stored use matters. With a maximum of 3 and one use, an ordinary state shows no
  // number and a charging one shows "1". Shields that fail this test show their remaining value.
  if (m > 1 &&
      ((uses > 1 && m < StateData::infinite_use_time) || (StateData::IsAutoCharge(_state->_type) && uses > 0))) {
    _value->SetText(std::to_string(uses));
  } else if (StateData::IsHuDunType(_state->_type)) {
    _value->SetText(std::to_string(_state->_value));
  } else {
    _value->SetText("");
  }
}

// Runs the timer down by one frame. At zero a charging state gains a use, while any other state
// triggers and may end; true tells the caller to drop it from the list.
bool BattleStateControl::PassTime(float delta_time, const Handle<UnitBattleControl>& unit) {
  const float interval = IntervalFor(*_state, unit.Get());
  // A state with no interval never ages or triggers here; it ends only by being removed, used up
  // or triggered from elsewhere.
  if (interval <= 0) return false;
  const bool auto_charge = StateData::IsAutoCharge(_state->_type);
  _state->_duration -= delta_time;
  if (_state->_duration <= 0) {
    if (auto_charge) {
      AutoChargeState(unit);
    } else if (TriggerState(unit)) {
      return true;
    }
    _duration_orig = interval;
    // Adding the interval instead of assigning it carries the overshoot over: with an interval of
    // 2, a timer at -0.2 restarts at 1.8, so the rhythm doesn't drift with the frame rate.
    _state->_duration += interval;
  }
  if (_icon && _duration_orig > 0) {
    if (auto_charge) {
      if (_state->_use_time < MaxUseTimes(unit, _state->_type)) {
        // The fill grows towards the next charge: with 4 of 10 seconds left it is 0.6. Other
        // states drain instead and would show 0.4.
        _icon->SetFillAmount(1 - _state->_duration / _duration_orig);
      } else {
        _icon->SetFillAmount(1);
        // While full, the timer is held at a whole interval, so the next charge starts from the
        // beginning once a use is spent.
        _state->_duration = interval;
      }
    } else {
      _icon->SetFillAmount(_state->_duration / _duration_orig);
    }
  }
  return false;
}

// Passes the effect to the battle manager or the unit by type. Types not listed do nothing here,
// but TriggerState still takes their use time.
void BattleStateControl::ApplyTriggerEffect(const Handle<UnitBattleControl>& unit) {
  if (!unit) return;
  Handle<BattleManager> manager = BattleManager::Instance();
  switch (_state->_type) {
    case eStateType::RanShao:
    case eStateType::LiuXue:
    case eStateType::ZhongDu:
      if (manager) manager->AddStateDamageInfo(*this, unit);
      break;
    case eStateType::HuiChun:
    case eStateType::HpRecover:
      if (manager) manager->AddStateHealInfo(*this, unit);
      break;
    case eStateType::MpRecover:
      // At least 1, so a zero or negative value still restores something.
      unit->AddDamageAction_RecoverMp(std::max<int64_t>(_state->_value, 1), 10000, "eStateType.MpRecover");
      break;
    case eStateType::PeriodicTuHuDun: unit->AddDamageAction_AddHuDun(_state->_value, eUnitWuXingType::Tu, 10000); break;
    case eStateType::PeriodicTuHuDunFromCurHp:
      unit->AddDamageAction_ConvertHpToHuDun(eUnitWuXingType::Tu, static_cast<int32_t>(_state->_value));
      break;
    case eStateType::RecoverMpOnMpLow:
      unit->AddDamageAction_RecoverMp(unit->State()._mp_max, static_cast<int32_t>(_state->_value),
                                      "eStateType.RecoverMpOnMpLow");
      break;
    case eStateType::LingYan: unit->FireAoeOnTriggerState(_state); break;
    default: break;
  }
}

// Applies the effect first and counts the use afterwards, so the effect still sees the count from
// before this trigger.
bool BattleStateControl::TriggerState(const Handle<UnitBattleControl>& unit) {
  ApplyTriggerEffect(unit);
  switch (StateData::GetStateUseTimeReduceMode(_state->_type)) {
    case eStateUseTimeReduceMode::All: _state->_use_time = 0; break;
    case eStateUseTimeReduceMode::One:
      // Never below none: a charging state triggered from outside with no use left would otherwise
      // owe its next charge.
      if (!StateData::IsInfiniteUseTime(_state->_type)) _state->_use_time = std::max(_state->_use_time - 1, 0);
      break;
    case eStateUseTimeReduceMode::Zero: break;
  }
  // A charging state survives with no uses left because it can refill; the others end at zero. A
  // dead or null unit ends either kind.
  if (unit && !unit->IsDead() && (_state->_use_time > 0 || StateData::IsAutoCharge(_state->_type))) {
    RefreshValue();
    return false;
  }
  DestroyState();
  return true;
}

// The use is added before OnChargeState runs, so a fresh charge can be spent at once.
void BattleStateControl::AutoChargeState(const Handle<UnitBattleControl>& unit) {
  if (_state->_use_time < MaxUseTimes(unit, _state->_type)) _state->_use_time += 1;
  OnChargeState(unit);
  RefreshValue();
}

void BattleStateControl::OnChargeState(const Handle<UnitBattleControl>& unit) {
  // Spends the charge as soon as it arrives if mana is already below the limit.
  if (_state->_type == eStateType::RecoverMpOnMpLow && _state->_use_time > 0 && unit &&
      unit->GetMpPercent() < kLowMpFraction) {
    TriggerState(unit);
  }
}

bool BattleStateControl::ReduceUseTime(float delay) {
  // Never below none, as with a trigger: a charging state would otherwise owe its next charge.
  if (!StateData::IsInfiniteUseTime(_state->_type)) _state->_use_time = std::max(_state->_use_time - 1, 0);
  if (_state->_use_time > 0 || StateData::IsAutoCharge(_state->_type)) {
    // The callback runs later, when the widget may be gone, so it holds a handle and tests it.
    Handle<BattleStateControl> self(this);
    Invoke(
        [self] {
          if (self) self->RefreshValue();
        },
        delay);
    return false;
  }
  // True is returned at once even when the end is delayed. The caller takes the entry off its list
  // straight away, while the widget and effect stay until the delay has passed.
  Handle<BattleStateControl> self(this);
  if (delay > 0) {
    Invoke(
        [self] {
          if (self) self->DestroyState();
        },
        delay);
  } else {
    DestroyState();
  }
  return true;
}

void BattleStateControl::DestroyState() {
  // Several paths can end the same state, so the flag makes later calls harmless. It is set at
  // once because the object itself lives on through the fade, and list code tests IsDestroyed to
  // skip it meanwhile.
  if (_destroyed) return;
  _destroyed = true;
  if (Handle<GameObject> effect = _state ? _state->_relative_3d_effect : Handle<GameObject>()) {
    // An effect with its own control may linger for its delay; one without it is destroyed
    // directly.
    if (Handle<BattleStateEffectControl> control = effect->GetComponent<BattleStateEffectControl>()) {
      control->DestroyEffect();
    } else {
      Destroy(*effect);
    }
  }
  if (_is_show_icon && _icon && Object().ActiveSelf()) {
    Tweener::Begin<TweenScale>(Object(), kFadeSeconds, Vector3{kEndScale, kEndScale, 1});
    Vector3 up = GetTransform().LocalPosition();
    up.y = kEndRise;
    Tweener::Begin<TweenPosition>(Object(), kFadeSeconds, up);
    Tweener::Begin<TweenAlpha>(Object(), kFadeSeconds, 0.0f);
  }
  Destroy(Object(), kWidgetLifeSeconds);
}

void BattleStateEffectControl::DestroyEffect() {
  DoStopParticleSystems();
  DoDestroyGameObject();
}

void BattleStateEffectControl::DoDestroyGameObject() { Destroy(Object(), _destroy_delay > 0 ? _destroy_delay : 0); }

void BattleStateEffectControl::DoStopParticleSystems() {
  for (const Handle<ParticleSystem>& ps : _ps) {
    if (ps) ps->Stop(true);
  }
}

}  // namespace brevink
