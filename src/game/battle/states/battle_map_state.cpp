/*
 * Gathers the timed states that act on a whole battle and runs the rows that show them. The
 * collectors append states to the list they are given, from map items, talismans and the enemy
 * group. Durations should be normalised before the rows are set up, because a row whose duration
 * is 0 is dropped at its first update. Each row shares its state object and counts it down, and
 * the sums walk those same rows, so the rows are the live states and not just a display.
 */
#include "game/battle/states/battle_map_state.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/fulu_property.hpp"
#include "game/progression/fulu_items.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(BattleMapStateDataSource)
BREVINK_TYPE(BattleMapStateControl)
BREVINK_TYPE(BattleMapStateManager)

void BattleMapStateDataSource::Describe(Type<BattleMapStateDataSource>& type) {
  type.Field("_type", &BattleMapStateDataSource::_type)
      .Field("_target", &BattleMapStateDataSource::_target)
      .Field("_level", &BattleMapStateDataSource::_level)
      .Field("_duration", &BattleMapStateDataSource::_duration);
}

void BattleMapStateData::Describe(Type<BattleMapStateData>& type) {
  type.Field("_type", &BattleMapStateData::_type)
      .Field("_level", &BattleMapStateData::_level)
      .Field("_value", &BattleMapStateData::_value)
      .Field("_duration", &BattleMapStateData::_duration)
      .Field("_target", &BattleMapStateData::_target);
}

void BattleMapStateControl::Describe(Type<BattleMapStateControl>& type) {
  type.Base<Component>()
      .Field("_name_lb", &BattleMapStateControl::_name_lb)
      .Field("_duration_lb", &BattleMapStateControl::_duration_lb)
      .Field("_icon", &BattleMapStateControl::_icon)
      .Field("_target_lb", &BattleMapStateControl::_target_lb)
      .Field("_highlight_tween", &BattleMapStateControl::_highlight_tween);
}

void BattleMapStateManager::Describe(Type<BattleMapStateManager>& type) {
  type.Base<Component>()
      .Field("_state_control_obj", &BattleMapStateManager::_state_control_obj)
      .Field("_states_p", &BattleMapStateManager::_states_p);
}

namespace {
constexpr float kRowSpacing = 100;
constexpr float kRowFadeSeconds = 0.3f;
constexpr float kRowDelayStep = 0.25f;
constexpr float kRepositionSeconds = 0.25f;
constexpr float kBlinkBelowSeconds = 3;
// The duration property is stored in hundredths of a second: 1500 means 15 s.
constexpr float kDurationUnitsPerSecond = 100;

Ref<BattleMapStateData> MakeState(eBattleMapStateType type, eBattleMapStateTarget target, int32_t level, float duration,
                                  int32_t value) {
  auto data = MakeRef<BattleMapStateData>();
  data->_type = type;
  data->_target = target;
  data->_level = level;
  data->_duration = duration;
  data->_value = value;
  return data;
}
}  // namespace

// A state aimed at one side answers true for that side only; a target that is none of the three
// tested here counts for nobody.
bool BattleMapStateData::CountsFor(bool is_player_side) const {
  if (_target == eBattleMapStateTarget::All) return true;
  return is_player_side ? _target == eBattleMapStateTarget::PlayerSideAll
                        : _target == eBattleMapStateTarget::EnemySideAll;
}

void BattleManager::CollectBattleMapState(BattleMapStateList& states,
                                          const std::vector<BattleMapStateDataSource>& sources) {
  for (const BattleMapStateDataSource& source : sources) {
    // State types and property types share their numbers, so the cast finds the row directly. The
    // two enums must stay in step, and the talisman path casts the other way.
    Ref<FuLuPropertyStatic> row =
        GlobalFuLuPropertyTable::Instance().SeekData(static_cast<eFuLuPropertyType>(source._type));
    if (!row) continue;
    // The value comes from the table by level, while the duration is taken from the source as it
    // stands, without the division that talismans need.
    states.push_back(
        MakeState(source._type, source._target, source._level, source._duration, row->GetValue(source._level)));
  }
}

void BattleManager::CollectBattleMapStateFromMap(BattleMapStateList& states) {
  Handle<FuLuManager> fulu = FindQuietly<FuLuManager>();
  if (!fulu) return;
  std::vector<BattleMapStateDataSource> sources;
  // The sources are copied out of the items first, so that map states go through the same lookup
  // as enemy ones. Items without data are skipped.
  for (const Handle<BattleMapStatePreviewItem>& item : fulu->_map_state_items) {
    if (item && item->GetData()) sources.push_back(*item->GetData());
  }
  CollectBattleMapState(states, sources);
}

void BattleManager::CollectBattleMapStateFromFuLu(BattleMapStateList& states) {
  Handle<FuLuManager> fulu = FindQuietly<FuLuManager>();
  if (!fulu) return;
  const GlobalFuLuPropertyTable& properties = GlobalFuLuPropertyTable::Instance();
  for (const Ref<FuLuData>& talisman : fulu->_fulus) {
    if (!talisman) continue;
    Ref<FuLuDataStatic> row = GlobalFuLuTable::Instance().SeekData(talisman->_id);
    if (!row) continue;
    // The duration may stand anywhere among the attributes, so the states are only gathered in
    // this pass and built after it, when the duration is known.
    Ref<FuLuProperty> duration_property;
    std::vector<Ref<FuLuProperty>> collected;
    for (const Ref<FuLuProperty>& property : row->Attr()) {
      Ref<FuLuPropertyStatic> property_row = properties.SeekData(property->_type);
      if (!property_row) continue;
      if (property->_type == eFuLuPropertyType::Duration) {
        duration_property = property;
      } else if (property_row->is_battle_map_state) {
        collected.push_back(property);
      }
    }
    // A talisman without a duration property gives states that last the whole battle.
    float duration = BattleMapStateData::InfiniteDuration;
    if (duration_property) {
      // The row needs no null check here: duration_property is set only after the same lookup has
      // succeeded.
      duration =
          static_cast<float>(properties.SeekData(eFuLuPropertyType::Duration)->GetValue(duration_property->_level)) /
          kDurationUnitsPerSecond;
    }
    // All states of one talisman get the same duration, but each has its own value and level.
    for (const Ref<FuLuProperty>& property : collected) {
      const int32_t value = properties.SeekData(property->_type)->GetValue(property->_level);
      states.push_back(MakeState(static_cast<eBattleMapStateType>(property->_type), property->_target, property->_level,
                                 duration, value));
    }
  }
}

void BattleManager::CollectBattleMapStateFromEnemy(Handle<EnemyGroupDefine> enemy, BattleMapStateList& states) {
  if (!enemy) return;
  // The two lists add up: a state present in both becomes two states, and SumPropertyValue counts
  // both values.
  CollectBattleMapState(states, enemy->_battle_map_states);
  CollectBattleMapState(states, enemy->_extra_battle_map_states);
}

void BattleManager::FixBattleMapStateDuration(BattleMapStateList& states) {
  for (const Ref<BattleMapStateData>& state : states) {
    // Durations of 0 or below mean no limit, and larger ones are cut to the marker value, so that
    // every endless state passes the test in IsInfiniteDuration.
    if (state->_duration <= 0 || state->_duration > BattleMapStateData::InfiniteDuration) {
      state->_duration = BattleMapStateData::InfiniteDuration;
    }
  }
}

void BattleMapStateManager::Setup(const BattleMapStateList& initial_states) {
  if (_states_p) Utils::ClearChildren(*_states_p);
  _states.clear();
  for (size_t i = 0; i < initial_states.size(); ++i) {
    Handle<GameObject> row;
    // Without a container the rows hang under this object. Without a template a bare row is made,
    // and its state still counts, because the row checks each label before using it.
    Transform* parent = _states_p ? _states_p.Get() : &GetTransform();
    if (_state_control_obj) {
      row = GetEngine().Instantiate(*_state_control_obj, parent);
    } else {
      row = GetEngine().CreateObject("map_state", parent);
    }
    Handle<BattleMapStateControl> control = row->GetComponent<BattleMapStateControl>();
    if (!control) control = row->AddComponent<BattleMapStateControl>();
    control->Setup(initial_states[i]);
    // Hidden before the staggered fade-in, or later rows would be visible while they wait. The
    // third row starts at 0.5 s and is fully shown at 0.8 s.
    control->Hide(0);
    row->Transform().SetLocalPosition(GetPositionByIndex(static_cast<int32_t>(i)));
    control->Show(kRowFadeSeconds, kRowDelayStep * static_cast<float>(i));
    _states.push_back(control);
  }
}

void BattleMapStateManager::OnBattleUpdate(float delta_time) {
  bool removed = false;
  // Goes from the last row to the first, so that erasing one does not shift the rows still to be
  // visited.
  for (size_t i = _states.size(); i-- > 0;) {
    Handle<BattleMapStateControl> row = _states[i];
    if (row && row->OnBattleUpdate(delta_time)) continue;
    // The row leaves the list at once, while its object lives on for the fade. A fading row
    // therefore no longer counts in the sums and holds no slot.
    _states.erase(_states.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
    if (row) {
      row->Hide(kRowFadeSeconds);
      Destroy(row->Object(), kRowFadeSeconds);
    }
  }
  if (removed) Reposition();
}

int32_t BattleMapStateManager::SumPropertyValue(eBattleMapStateType type, bool is_player_side) const {
  int32_t sum = 0;
  for (const Handle<BattleMapStateControl>& row : _states) {
    if (!row || !row->GetData()) continue;
    const BattleMapStateData& data = *row->GetData();
    // Matching states stack by addition: two rows of 500 and 300 for the same type and side give
    // 800. No match gives 0.
    if (data._type == type && data._duration > 0 && data.CountsFor(is_player_side)) sum += data._value;
  }
  return sum;
}

Vector3 BattleMapStateManager::GetPositionByIndex(int32_t index) {
  // Rows run downwards from the container's origin, so index 2 lies at y = -200.
  return {0, -kRowSpacing * static_cast<float>(index), 0};
}

void BattleMapStateManager::Reposition() {
  for (size_t i = 0; i < _states.size(); ++i) {
    if (_states[i]) {
      // The index in the list decides the slot, so the rows below a removed one slide up to close
      // the gap.
      Tweener::Begin<TweenPosition>(_states[i]->Object(), kRepositionSeconds,
                                    GetPositionByIndex(static_cast<int32_t>(i)));
    }
  }
}

void BattleMapStateControl::Setup(Ref<BattleMapStateData> data) {
  // The state is shared and not copied, so the countdown also changes the object held in the list
  // passed to the manager.
  _data = std::move(data);
  if (Ref<BattleMapStateDataStatic> row =
          GlobalBattleMapStateTable::Instance().SeekData(static_cast<int32_t>(_data->_type))) {
    if (_name_lb) _name_lb->SetText(row->name + std::to_string(_data->_level));
    if (_target_lb) {
      // The text key ends in the target's number, so a new target value needs a text of its own.
      _target_lb->SetText(LocalizationService::Get("ui_battle_map_state_target_" +
                                                   std::to_string(static_cast<int32_t>(_data->_target))));
    }
  }
  // Done once here, because RefreshShow returns early for endless states and would leave the label
  // and the highlight untouched.
  if (IsInfiniteDuration()) {
    if (_highlight_tween) _highlight_tween->SetEnabled(false);
    if (_duration_lb) _duration_lb->SetText("");
  }
  RefreshShow();
}

bool BattleMapStateControl::IsInfiniteDuration() const {
  return _data && _data->_duration >= BattleMapStateData::InfiniteDuration;
}

void BattleMapStateControl::RefreshShow() {
  if (!_data || IsInfiniteDuration()) return;
  // Rounded up, so 2.1 s left shows as 3 and the label reaches 0 only when the state ends.
  if (_duration_lb)
    _duration_lb->SetText(std::to_string(CeilToInt(_data->_duration)) + LocalizationService::Get("ui_second"));
  if (_highlight_tween) _highlight_tween->SetEnabled(_data->_duration < kBlinkBelowSeconds);
}

void BattleMapStateControl::Show(float duration, float delay) {
  // The fade may start after a delay, when the row could already be destroyed, so the callback
  // keeps a handle and tests it before use.
  Handle<BattleMapStateControl> self(this);
  auto fade_in = [self, duration] {
    if (self) Tweener::Begin<TweenAlpha>(self->Object(), duration, 1.0f);
  };
  if (delay > 0) {
    Invoke(fade_in, delay);
  } else {
    fade_in();
  }
}

void BattleMapStateControl::Hide(float duration) { Tweener::Begin<TweenAlpha>(Object(), duration, 0.0f); }

// Returns false when the row is finished, which tells the manager to take it out of its list.
bool BattleMapStateControl::OnBattleUpdate(float delta_time) {
  if (!_data) return false;
  // Endless states are not counted down; subtracting even one step would bring the duration below
  // the marker and turn it into a finite one.
  if (IsInfiniteDuration()) {
    RefreshShow();
    return true;
  }
  _data->_duration -= delta_time;
  if (_data->_duration <= 0) {
    // Clamped so that the label ends on 0 and not on a negative number.
    _data->_duration = 0;
    RefreshShow();
    return false;
  }
  RefreshShow();
  return true;
}

}  // namespace brevink
