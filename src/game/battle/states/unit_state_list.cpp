// The unit's list of battle states, kept by its HUD: adding and merging, ageing, triggering, queries,
// removal and the icon layout.
#include <algorithm>

#include "game/battle/battle_links.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/battle_state_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/global_things.hpp"
#include "game/core/utils.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {
constexpr float kIconSpacing = 60;
constexpr int32_t kIconsPerRow = 3;
constexpr float kBossDebuffAgeing = 2;

/// The burst of an element mark that went past its maximum.
struct MarkBurst {
  eStateType mark;
  eStateType state;  // None: lose a tenth of current health instead
  float duration;
};
// What each element mark turns into when it overflows. The durations are passed on with the new
// state; AttachJin adds no state and costs health instead.
constexpr MarkBurst kMarkBursts[] = {
    {eStateType::AttachJin, eStateType::None, 0},   {eStateType::AttachMu, eStateType::BingLeng, 4},
    {eStateType::AttachShui, eStateType::JinZu, 2}, {eStateType::AttachHuo, eStateType::ZhuoShang, 4},
    {eStateType::AttachTu, eStateType::YunXuan, 1},
};
constexpr float kAttachJinHpLoss = 0.1f;
}  // namespace

// Merges the new state into a live entry of the same type, or creates a widget for it. Returns
// true only when a new entry was made, so false means merged, not failed.
bool UnitHudInfoControl::AddState(Handle<UnitBattleControl> unit, Ref<StateData> state,
                                  Handle<Transform> effect_attach_point) {
  // Merging adds uses without a cap: 2 more on a mark at 2 of 3 gives 4. CorrectStateUseTime later
  // cuts this back and sets off the mark's burst, so capping here would lose the burst.
  SetFlagNeedCorrectStateUseTime();
  bool merged = false;
  for (const Handle<BattleStateControl>& entry : _state_list) {
    // A destroyed entry can still be in the list while it fades, and merging into it would lose
    // the new state.
    if (!entry || entry->IsDestroyed() || entry->GetState()->_type != state->_type) continue;
    StateData& cur = *entry->GetState();
    // An unlimited count stays at its fixed value, which also keeps it from growing with every
    // merge.
    if (!StateData::IsInfiniteUseTime(cur._type)) cur._use_time += state->_use_time;
    switch (StateData::GetStateValueUpdateMode(cur._type)) {
      // For values, "longer" and "shorter" simply mean larger and smaller.
      case eStateValueUpdateMode::OverrideIfLonger: cur._value = std::max(cur._value, state->_value); break;
      case eStateValueUpdateMode::OverrideIfShorter: cur._value = std::min(cur._value, state->_value); break;
      case eStateValueUpdateMode::Add: cur._value += state->_value; break;
      case eStateValueUpdateMode::Keep: break;
    }
    switch (StateData::GetStateDurationUpdateMode(cur._type)) {
      case eStateDurationUpdateMode::OverrideIfLonger: cur._duration = std::max(cur._duration, state->_duration); break;
      case eStateDurationUpdateMode::OverrideIfShorter:
        cur._duration = std::min(cur._duration, state->_duration);
        break;
      case eStateDurationUpdateMode::Keep: break;
    }
    entry->RefreshValue();
    merged = true;
  }
  if (merged) return false;

  Handle<GlobalThings> things = battle_links::Things();
  Handle<GameObject> widget_template = things ? things->_battle_state_obj : Handle<GameObject>();
  Handle<GameObject> created;
  if (widget_template) {
    created = GetEngine().Instantiate(*widget_template, _state_p ? _state_p.Get() : &GetTransform());
  } else {
    // Without a template a bare object carries the control. It has no icon or label, which the
    // control's methods check for, so the state still works unseen.
    created = GetEngine().CreateObject("state");
    created->Transform().SetParent(_state_p ? _state_p.Get() : &GetTransform(), false);
  }
  Handle<BattleStateControl> control = created->GetComponent<BattleStateControl>();
  if (!control) control = created->AddComponent<BattleStateControl>();
  // A new entry is capped at once: 5 uses with a maximum of 3 become 3, so a first application
  // can't burst a mark. This writes to the caller's own state object, and the unit must not be
  // null.
  state->_use_time = StateData::IsInfiniteUseTime(state->_type)
                         ? StateData::infinite_use_time
                         : std::min(StateData::GetMaxUseTimes(*unit, state->_type), state->_use_time);
  control->Setup(unit, state, effect_attach_point);
  _state_list.push_back(control);
  RefreshStatePosition(0);
  return true;
}

// Ages the live states from newest to oldest and collects those that ended. They are taken off the
// list after the walk, in one go with a single new layout.
void UnitHudInfoControl::BattleUpdate(float delta_time, const Handle<UnitBattleControl>& unit) {
  // A trigger may change the list (LingYan casts, which removes other states), so walk a copy.
  const std::vector<Handle<BattleStateControl>> snapshot = _state_list;
  std::vector<Handle<BattleStateControl>> ended;
  const bool boss = unit && unit->IsBoss();
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const Handle<BattleStateControl>& entry = *it;
    // An earlier trigger in this same walk may have destroyed this entry.
    if (!entry || entry->IsDestroyed()) continue;
    // Debuffs on a boss run at double speed: a frame of 0.02 seconds takes 0.04 off the timer. As
    // the timer counts to the next trigger, periodic debuffs also trigger twice as often.
    const float r = (boss && !entry->GetState()->IsBuff()) ? kBossDebuffAgeing : 1.0f;
    if (entry->PassTime(r * delta_time, unit)) ended.push_back(entry);
  }
  if (!ended.empty()) RemoveStates(ended);
  // Also drops entries destroyed during the walk without being reported as ended.
  std::erase_if(_state_list, [](const Handle<BattleStateControl>& e) { return !e || e->IsDestroyed(); });
}

void UnitHudInfoControl::TriggerState(const Handle<UnitBattleControl>& unit, eStateType state_type) {
  // As in BattleUpdate, a copy is walked because a trigger may change the list.
  const std::vector<Handle<BattleStateControl>> snapshot = _state_list;
  std::vector<Handle<BattleStateControl>> ended;
  for (const Handle<BattleStateControl>& entry : snapshot) {
    if (!entry || entry->IsDestroyed() || entry->GetState()->_type != state_type) continue;
    if (entry->TriggerState(unit)) ended.push_back(entry);
  }
  if (!ended.empty()) RemoveStates(ended);
}

// Takes a use from the first live entry of the type only.
void UnitHudInfoControl::ReduceStateUseTime(eStateType type, float delay) {
  for (auto it = _state_list.begin(); it != _state_list.end(); ++it) {
    if (!*it || (*it)->IsDestroyed() || (*it)->GetState()->_type != type) continue;
    if ((*it)->ReduceUseTime(delay)) {
      // The entry leaves the list at once, so queries no longer find it, though its icon stays for
      // the delay. The other icons close the gap after the same delay. Erasing invalidates the
      // iterator, so the loop must return next.
      _state_list.erase(it);
      RefreshStatePosition(delay);
    }
    return;
  }
}

// Cuts counts that merging pushed past the maximum. Unlimited states are skipped, and a count
// equal to the maximum is allowed, so a mark with a maximum of 3 bursts at 4, not at 3.
void UnitHudInfoControl::CorrectStateUseTime(const Handle<UnitBattleControl>& unit) {
  if (!unit) return;
  const std::vector<Handle<BattleStateControl>> snapshot = _state_list;
  for (const Handle<BattleStateControl>& entry : snapshot) {
    if (!entry || entry->IsDestroyed()) continue;
    StateData& state = *entry->GetState();
    if (StateData::IsInfiniteUseTime(state._type)) continue;
    const int32_t max = StateData::GetMaxUseTimes(*unit, state._type);
    if (state._use_time <= max) continue;
    TriggerOverMaxUseTimes(unit, state, max);
    entry->RefreshValue();
  }
}

void UnitHudInfoControl::TriggerOverMaxUseTimes(const Handle<UnitBattleControl>& unit, StateData& state,
                                                int32_t max_use_times) {
  // The count is capped first for any type; only the element marks in the table go on to burst.
  state._use_time = max_use_times;
  for (const MarkBurst& burst : kMarkBursts) {
    if (burst.mark != state._type) continue;
    // The mark is removed along with its burst, so building it up starts over.
    unit->AddDamageAction_RemoveState(burst.mark);
    if (burst.state == eStateType::None) {
      unit->AddDamageAction_ReduceHpPercent(kAttachJinHpLoss);
    } else {
      unit->AddDamageAction_AddState(10000, burst.state, 1, burst.duration, 0, std::nullopt, std::nullopt);
    }
  }
}

bool UnitHudInfoControl::HaveState(eStateType type) const {
  return std::any_of(_state_list.begin(), _state_list.end(), [type](const Handle<BattleStateControl>& e) {
    return e && !e->IsDestroyed() && e->GetState()->_type == type;
  });
}

// Reads the oldest live entry of the type. Zero can mean a state whose value is 0 as well as no
// state; HaveState tells them apart.
float UnitHudInfoControl::GetStateValue(eStateType type) const {
  for (const Handle<BattleStateControl>& e : _state_list) {
    if (e && !e->IsDestroyed() && e->GetState()->_type == type) return static_cast<float>(e->GetState()->_value);
  }
  return 0;
}

int32_t UnitHudInfoControl::GetStateUseTime(eStateType type) const {
  for (const Handle<BattleStateControl>& e : _state_list) {
    if (e && !e->IsDestroyed() && e->GetState()->_type == type) return e->GetState()->_use_time;
  }
  return 0;
}

// Returns the normal buffs or debuffs, newest first, leaving out special ones. The result is a
// separate list, so a caller may remove states while walking it.
std::vector<Ref<StateData>> UnitHudInfoControl::GetTypeState(bool buff_or_debuff) const {
  std::vector<Ref<StateData>> found;
  for (auto it = _state_list.rbegin(); it != _state_list.rend(); ++it) {
    if (!*it || (*it)->IsDestroyed()) continue;
    const Ref<StateData>& state = (*it)->GetState();
    if (state->IsBuff() == buff_or_debuff && !state->IsSpecial()) found.push_back(state);
  }
  return found;
}

int32_t UnitHudInfoControl::GetShowStateIconCount() const {
  return static_cast<int32_t>(std::count_if(_state_list.begin(), _state_list.end(),
                                            [](const auto& e) { return e && !e->IsDestroyed() && e->_is_show_icon; }));
}

// Removes the one entry that holds this state object. It returns right after erasing, since the
// iterator is no longer valid.
void UnitHudInfoControl::RemoveState(const Ref<StateData>& state) {
  for (auto it = _state_list.begin(); it != _state_list.end(); ++it) {
    if (*it && (*it)->GetState() == state) {
      (*it)->DestroyState();
      _state_list.erase(it);
      RefreshStatePosition(0);
      return;
    }
  }
}

// Removes the newest live entry of the type, by walking from the back.
void UnitHudInfoControl::RemoveStateByType(eStateType type) {
  for (auto it = _state_list.rbegin(); it != _state_list.rend(); ++it) {
    if (*it && !(*it)->IsDestroyed() && (*it)->GetState()->_type == type) {
      (*it)->DestroyState();
      // A reverse iterator's base() points one past its element, so the iterator is moved on one
      // step first. For the last of three entries this gives index 2 and not the end.
      _state_list.erase(std::next(it).base());
      RefreshStatePosition(0);
      return;
    }
  }
}

void UnitHudInfoControl::RemoveAllState() {
  // The list is emptied before anything is destroyed, so code run by DestroyState can't meet a
  // half-cleared list. The clear() is needed because a moved-from vector has no guaranteed
  // content.
  const std::vector<Handle<BattleStateControl>> snapshot = std::move(_state_list);
  _state_list.clear();
  for (const Handle<BattleStateControl>& entry : snapshot) {
    if (entry) entry->DestroyState();
  }
  RefreshStatePosition(0);
}

// Only takes entries off the list and closes the gaps; it doesn't call DestroyState, so pass
// entries that have already ended.
void UnitHudInfoControl::RemoveStates(const std::vector<Handle<BattleStateControl>>& states) {
  std::erase_if(_state_list, [&states](const Handle<BattleStateControl>& e) {
    return std::find(states.begin(), states.end(), e) != states.end();
  });
  RefreshStatePosition(0);
}

void UnitHudInfoControl::RefreshStatePosition(float delay) {
  if (delay > 0) {
    StartRoutine(RefreshStatePositionAsync(delay));
    return;
  }
  int32_t n = 0;
  for (const Handle<BattleStateControl>& e : _state_list) {
    // States without an icon take no slot, so they leave no holes in the grid.
    if (!e || e->IsDestroyed() || !e->_is_show_icon) continue;
    // Rows of three from the origin: the fifth icon has n = 4, giving row 1 and column 1, so it
    // sits at (60, 60).
    const int32_t row = n / kIconsPerRow;
    const int32_t column = n % kIconsPerRow;
    e->GetTransform().SetLocalPosition(
        {static_cast<float>(column) * kIconSpacing, static_cast<float>(row) * kIconSpacing, 0});
    ++n;
  }
}

Routine UnitHudInfoControl::RefreshStatePositionAsync(float delay) {
  co_await Seconds(delay);
  // The layout uses the list as it is after the wait, including changes made meanwhile.
  RefreshStatePosition(0);
}

}  // namespace brevink
