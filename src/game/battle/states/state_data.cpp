/*
 * Answers questions about a state type, mostly by looking up its row in GlobalStateTable and
 * falling back to a fixed default when there is none. Whether a type is a buff, a special state or
 * a shield comes from its enum number instead, so the order and ranges of eStateType are part of
 * the rules here. The timer and the unit's state list call these functions to decide how a state
 * ages, merges and ends.
 */
#include "game/battle/states/state_data.hpp"

#include <algorithm>

#include "game/tables/units/battle_tables.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

namespace {
// The ranges overlap on purpose of the tests below: 199 is a debuff, 200 a buff, and 500 is both
// special and a buff.
constexpr int32_t kFirstBuff = 200;
constexpr int32_t kFirstSpecial = 500;

}  // namespace

static Ref<StateStatic> StateRow(eStateType type) { return GlobalStateTable::Instance().SeekData(type); }

std::string StateData::GetName(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  if (!row || row->name.empty()) return "";
  const char* colour = static_cast<int32_t>(type) >= kFirstBuff ? "[00ff00]" : "[ff0000]";
  return colour + row->name + "[ffffff]";
}

std::string StateData::GetDesc(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  return row ? row->desc : "";
}

std::string StateData::GetEffect(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  return row ? row->effect : "";
}

std::string StateData::GetHuDunEffect(eUnitWuXingType wx_type) {
  const int32_t wx = static_cast<int32_t>(wx_type);
  // Elements 1 to 5 select the shield type at that offset from HuDun; any other element gets the
  // plain shield. This relies on the elemental shields following HuDun in the same order as the
  // elements.
  const int32_t state =
      (wx >= 1 && wx <= 5) ? static_cast<int32_t>(eStateType::HuDun) + wx : static_cast<int32_t>(eStateType::HuDun);
  return GetEffect(static_cast<eStateType>(state));
}

Ref<Texture> StateData::GetIcon(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  if (!row) return nullptr;
  return Engine::Current().Service<Resources>().Load<Texture>("StateIcons/" + row->icon);
}

bool StateData::IsShowIcon(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  return row && row->is_show_icon;
}

bool StateData::IsAutoCharge(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  return row && row->is_auto_charge;
}

float StateData::GetInterval(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  // Without a row the interval is 0, which makes PassTime leave the state's timer alone.
  return row ? row->interval : 0.0f;
}

int32_t StateData::GetMaxUseTimes(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  return row ? row->max_use_times : 0;
}

int32_t StateData::GetDefaultUseTimes(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  // The default is 1 here, while the maximum without a row is 0.
  return row ? row->default_use_times : 1;
}

eStateDurationUpdateMode StateData::GetStateDurationUpdateMode(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  return row ? row->duration_update_mode : eStateDurationUpdateMode::Keep;
}

eStateValueUpdateMode StateData::GetStateValueUpdateMode(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  return row ? row->value_update_mode : eStateValueUpdateMode::Keep;
}

eStateUseTimeReduceMode StateData::GetStateUseTimeReduceMode(eStateType type) {
  Ref<StateStatic> row = StateRow(type);
  // One is the fallback, so a state without a row still uses itself up when triggered.
  return row ? row->use_time_reduce_mode : eStateUseTimeReduceMode::One;
}

// The table marks a type as unlimited by a maximum of 99999 or more; its count is then neither
// added to nor reduced.
bool StateData::IsInfiniteUseTime(eStateType type) { return GetMaxUseTimes(type) >= infinite_use_time; }

bool StateData::IsHuDunType(eStateType type) {
  const int32_t t = static_cast<int32_t>(type);
  return t >= static_cast<int32_t>(eStateType::HuDun) && t <= static_cast<int32_t>(eStateType::TuHuDun);
}

// The reverse of the mapping in GetHuDunEffect: HuDun gives HunYuan, and HuDun + 3 gives element
// 3. A type that is no shield is logged and treated as HunYuan.
eUnitWuXingType StateData::ConvertHuDunType(eStateType type) {
  if (type == eStateType::HuDun) return eUnitWuXingType::HunYuan;
  if (IsHuDunType(type)) {
    return static_cast<eUnitWuXingType>(static_cast<int32_t>(type) - static_cast<int32_t>(eStateType::HuDun));
  }
  LogError("unsupport eStateType: " + std::string(EnumName(type)));
  return eUnitWuXingType::HunYuan;
}

bool StateData::IsWuXingAttach(eStateType type) {
  return std::find(WuXingAttachTypes.begin(), WuXingAttachTypes.end(), type) != WuXingAttachTypes.end();
}

bool StateData::BuffOrDebuff(eStateType type) { return static_cast<int32_t>(type) >= kFirstBuff; }

bool StateData::IsSpecial() const { return static_cast<int32_t>(_type) >= kFirstSpecial; }

// False for the three damage states and HuiChun. HpRecover counts as a duration although it heals
// through the same call as HuiChun.
bool StateData::IsDuration() const {
  switch (_type) {
    case eStateType::RanShao:
    case eStateType::LiuXue:
    case eStateType::ZhongDu:
    case eStateType::HuiChun: return false;
    default: return true;
  }
}

}  // namespace brevink

#include "game/battle/unit/unit_battle_control.hpp"

namespace brevink {

// Only BuXiZhiYan can have its maximum raised or lowered per unit, and only by a positive
// override. A type without a row stays at 0 whatever the override says.
int32_t StateData::GetMaxUseTimes(const UnitBattleControl& unit, eStateType type) {
  if (!StateRow(type)) return 0;
  if (type == eStateType::BuXiZhiYan && unit.State()._buxi_zhiyan_max_use_times_override > 0) {
    return unit.State()._buxi_zhiyan_max_use_times_override;
  }
  return GetMaxUseTimes(type);
}

}  // namespace brevink
