// StateData: one battle state on a unit (a buff, debuff, mark or special effect) and the rules per type
// that the state table gives. `_duration` is the time to the next trigger, not the whole lifetime.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/battle/damage_types.hpp"
#include "game/tables/state_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class GameObject;
class Texture;
class UnitBattleControl;
struct SkillData;

class StateData {
 public:
  static constexpr int32_t infinite_use_time = 99999;
  static constexpr std::array<eStateType, 5> WuXingAttachTypes{
      eStateType::AttachJin, eStateType::AttachMu, eStateType::AttachShui, eStateType::AttachHuo, eStateType::AttachTu};

  /// Coloured name: green for buffs, red below; empty without a row or a name.
  static std::string GetName(eStateType type);
  static std::string GetDesc(eStateType type);
  static std::string GetEffect(eStateType type);
  static std::string GetHuDunEffect(eUnitWuXingType wx_type);
  static Ref<Texture> GetIcon(eStateType type);
  static bool IsShowIcon(eStateType type);
  static bool IsAutoCharge(eStateType type);
  static float GetInterval(eStateType type);
  static int32_t GetMaxUseTimes(eStateType type);
  static int32_t GetMaxUseTimes(const UnitBattleControl& unit, eStateType type);
  static int32_t GetDefaultUseTimes(eStateType type);
  static eStateDurationUpdateMode GetStateDurationUpdateMode(eStateType type);
  static eStateValueUpdateMode GetStateValueUpdateMode(eStateType type);
  static eStateUseTimeReduceMode GetStateUseTimeReduceMode(eStateType type);
  static bool IsInfiniteUseTime(eStateType type);
  static bool IsHuDunType(eStateType type);
  static eUnitWuXingType ConvertHuDunType(eStateType type);
  static bool IsWuXingAttach(eStateType type);
  static bool BuffOrDebuff(eStateType type);
  static bool IsUseTime(eStateType /*type*/) { return false; }

  bool IsBuff() const { return BuffOrDebuff(_type); }
  bool IsSpecial() const;
  bool IsDuration() const;

  eStateType _type = eStateType::None;
  float _duration = 0;
  int32_t _use_time = 0;
  int64_t _value = 0;
  Handle<GameObject> _relative_3d_effect;
  Handle<GameObject> _aoe_prefab;  // a template: the area that LingYan fires
  Ref<SkillData> _skill;
};

}  // namespace brevink
