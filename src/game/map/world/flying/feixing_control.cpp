/*
 * Keeps the party's flight state and energy and shows the energy on a bar above the leader.
 * SetMainPlayer stores the party, builds the bar and then runs ResetState, which works out the
 * speed bonus and capacity and refills the energy; equipment and PanYunLv changes go through the
 * same reset. Joystick pushes and far taps both end in TryEnterHigh, the one place here that sets
 * the High state. Update then drains or refills the energy each frame and drops to LowLimit at
 * zero. Energy changes reach the bar through RefreshUi, which passes the control to
 * FeiXingEnergyShow::Refresh.
 */
#include "game/map/world/flying/feixing_control.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/core/singleton.hpp"
#include "game/items/faqi.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/talisman_types.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

void FeiXingEnergyShowColor::Describe(Type<FeiXingEnergyShowColor>& type) {
  type.Field("_lower_bound", &FeiXingEnergyShowColor::_lower_bound).Field("_color", &FeiXingEnergyShowColor::_color);
}

// _cur_energy and _state are not registered, since ResetState sets them. It also overwrites the
// registered _max_energy.
void FeiXingControl::Describe(Type<FeiXingControl>& type) {
  type.Base<Component>()
      .Field("_max_energy", &FeiXingControl::_max_energy)
      .Field("_energy_cost", &FeiXingControl::_energy_cost)
      .Field("_enter_high_cost", &FeiXingControl::_enter_high_cost)
      .Field("_enter_high_distance", &FeiXingControl::_enter_high_distance)
      .Field("_normal_color", &FeiXingControl::_normal_color)
      .Field("_warning_color", &FeiXingControl::_warning_color)
      .Field("_low_color", &FeiXingControl::_low_color)
      .Field("_follow_target_p", &FeiXingControl::_follow_target_p)
      .Field("_feixing_ui_obj", &FeiXingControl::_feixing_ui_obj)
      .Method("RefreshByPanYunLv", &FeiXingControl::RefreshByPanYunLv)
      .Method("GetCurrentSpeedScale", &FeiXingControl::GetCurrentSpeedScale)
      .Method("RequestStop", &FeiXingControl::RequestStop)
      .Method("ShowOrHide", &FeiXingControl::ShowOrHide)
      .Method("RefreshUi", &FeiXingControl::RefreshUi);
}

int32_t FeiXingControl::PanYunLvValue() {
  Handle<ShenBaoManager> treasures = FindQuietly<ShenBaoManager>();
  return treasures ? treasures->GetShenBaoValue(static_cast<int32_t>(eShenBaoType::PanYunLv)) : 0;
}

int32_t FeiXingControl::TalismanMapSpeed() {
  Handle<FuLuManager> talismans = FindQuietly<FuLuManager>();
  return talismans ? talismans->_final_values._add_map_speed : 0;
}

bool FeiXingControl::IsClickMapInput() {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  return ui && ui->GetCurrentMoveInputType() == eMoveInputType::ClickMap;
}

// An empty result means there is no active marker to measure to, which callers must keep apart
// from a distance of 0.
std::optional<float> FeiXingControl::TapMarkerDistance() {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  if (!ui || !ui->IsMoveSignActive()) return std::nullopt;
  return ui->GetDistanceBetweenMoveSignAndPlayer();
}

// The bar must exist before ResetState, whose closing RefreshUi paints the new bar with the full
// energy.
void FeiXingControl::SetMainPlayer(std::vector<Handle<UnitModelControl>> players,
                                   std::vector<Handle<UnitControl>> units) {
  _players = std::move(players);
  _player_units = std::move(units);
  SetupUi();
  ResetState(_player_units);
}

// Destroys the old bar first, so a change of party never leaves two. Without a leader or a bar
// prefab the handle stays empty, and flight works on with no display.
void FeiXingControl::SetupUi() {
  if (_energy_show) Destroy(_energy_show->Object());
  _energy_show = {};
  if (_players.empty() || !_players.front() || !_feixing_ui_obj) return;
  Handle<GameObject> bar = GetEngine().Instantiate(*_feixing_ui_obj, _follow_target_p ? &*_follow_target_p : nullptr);
  _energy_show = bar->GetComponent<FeiXingEnergyShow>();
  if (!_energy_show) return;
  _energy_show->Setup(_players.front());
  if (_force_invisible) _energy_show->SetForceInvisible(true);
}

// Units outside the current party are ignored. For a member, the whole party is recalculated,
// because speed and capacity are means over all units; this also ends the flight and refills the
// energy.
void FeiXingControl::RefreshByUnitEquip(const Handle<UnitControl>& unit) {
  if (_players.empty() || _player_units.empty()) return;
  if (std::find(_player_units.begin(), _player_units.end(), unit) == _player_units.end()) return;
  ResetState(_player_units);
}

void FeiXingControl::RefreshByPanYunLv() {
  if (_players.empty() || _player_units.empty()) return;
  ResetState(_player_units);
}

// An empty list is logged and leaves the previous state and energy as they were. The capacity is
// floored at 0, so negative bonuses cannot produce a negative maximum.
void FeiXingControl::ResetState(const std::vector<Handle<UnitControl>>& units) {
  if (units.empty()) {
    LogError("unit count is 0");
    return;
  }
  _state = eFeiXingState::Low;
  _add_speed_from_unit_state = CalculateAddSpeed(units);
  _max_energy = static_cast<float>(std::max(CalculateMaxEnergy(units), 0));
  _cur_energy = _max_energy;
  _energy_recover = kEnergyRecover;
  RefreshUi();
}

// The 64-bit sum keeps large bonuses from overflowing. A null unit arrives here as 0 and still
// counts in the divisor: 300, 0 and 0 give 100.
int32_t FeiXingControl::MeanAddSpeed(const std::vector<int32_t>& add_speeds) {
  if (add_speeds.empty()) return 0;
  int64_t sum = 0;
  for (int32_t speed : add_speeds) sum += speed;
  return static_cast<int32_t>(sum / static_cast<int64_t>(add_speeds.size()));
}

// unit_count is the whole party, not the number of tools: two tools of 100 and 50 in a party of
// four give 150 / 4 = 37.5, cut to 37.
int32_t FeiXingControl::MeanToolEnergy(const std::vector<int32_t>& tool_energies, int32_t unit_count) {
  if (unit_count <= 0) return 0;
  int64_t sum = 0;
  for (int32_t energy : tool_energies) sum += energy;
  return static_cast<int32_t>(std::trunc(static_cast<double>(sum) / unit_count));
}

int32_t FeiXingControl::CalculateAddSpeed(const std::vector<Handle<UnitControl>>& units) {
  std::vector<int32_t> speeds;
  speeds.reserve(units.size());
  for (const Handle<UnitControl>& unit : units) speeds.push_back(unit ? unit->_state->_add_feixing_speed : 0);
  return MeanAddSpeed(speeds);
}

int32_t FeiXingControl::CalculateMaxEnergy(const std::vector<Handle<UnitControl>>& units) {
  std::vector<int32_t> energies;
  for (const Handle<UnitControl>& unit : units) {
    if (unit && unit->_equip_fx()) energies.push_back(unit->_state->_add_feixing_energy);
  }
  // Added after the mean, so the treasure counts in full whatever the party size.
  const int32_t treasure = PanYunLvValue();
  LogInfo("energy_from_panyunlv: " + std::to_string(treasure));
  return MeanToolEnergy(energies, static_cast<int32_t>(units.size())) + treasure;
}

// Bonuses are in ten-thousandths: 2000 from units and 500 from talismans give 12500 / 10000 =
// 1.25, or 2.125 in the High state.
float FeiXingControl::SpeedScale(int32_t add_speed, int32_t talisman_speed, eFeiXingState state) {
  const int64_t sum = static_cast<int64_t>(add_speed) + talisman_speed + 10000;
  if (sum <= 0) return 0;
  const float scale = static_cast<float>(sum) / 10000.0f;
  return state == eFeiXingState::High ? scale * kHighSpeedScale : scale;
}

// The unit bonus is the one cached by ResetState, while the talisman bonus is looked up on each
// call and so needs no reset.
float FeiXingControl::GetCurrentSpeedScale() const {
  return SpeedScale(_add_speed_from_unit_state, TalismanMapSpeed(), _state);
}

// LowLimit does not bar a new flight by itself; the energy must first climb back to the normal
// band. A call while already High is refused, so holding the joystick does not pay the entry cost
// again.
bool FeiXingControl::TryEnterHigh() {
  if (_cur_energy < _normal_color._lower_bound) return false;
  if (_state != eFeiXingState::Low && _state != eFeiXingState::LowLimit) return false;
  _state = eFeiXingState::High;
  _cur_energy -= _enter_high_cost;
  RefreshUi();
  LogInfo("feixing control: on enter high state.");
  return true;
}

void FeiXingControl::RequestStateByJoystick(float speed_scale) {
  if (speed_scale >= 1) TryEnterHigh();
}

// A distance equal to _enter_high_distance is enough: with 10, a tap at 10 starts flight and one
// at 9.9 does not.
bool FeiXingControl::RequestStateByClickMap() {
  if (_players.empty() || !_players.front()) return false;
  std::optional<float> distance = TapMarkerDistance();
  if (!distance || *distance < _enter_high_distance) return false;
  return TryEnterHigh();
}

// The choice is remembered so that SetupUi can apply it to a bar built later.
void FeiXingControl::ShowOrHide(bool show) {
  _force_invisible = !show;
  if (_energy_show) _energy_show->SetForceInvisible(!show);
}

void FeiXingControl::RefreshUi() {
  if (_energy_show) _energy_show->Refresh(*this);
}

// Energy drains only while the leader moves in the High state; otherwise it recovers. At a cost of
// 20, a frame of 0.05 seconds takes 1 energy.
void FeiXingControl::Update() {
  if (_players.empty() || !_players.front()) return;
  UnitModelControl& leader = *_players.front();
  const float dt = GetEngine().Time().DeltaTime();
  const float before = _cur_energy;
  if (leader._is_busy_moving && _state == eFeiXingState::High) {
    _cur_energy -= dt * _energy_cost;
    if (_cur_energy < 0) _cur_energy = 0;
    _cur_energy = std::min(_cur_energy, _max_energy);
    if (_cur_energy <= 0) {
      _state = eFeiXingState::LowLimit;
      LogInfo("feixing control: on enter low limit state.");
    }
    // Also set on the frame that runs out of energy; the next Update finds LowLimit and clears it.
    leader._gen_map_dash = true;
  } else {
    const bool started = IsClickMapInput() && RequestStateByClickMap();
    // Skipped on the frame a tap starts flight, so the entry cost is not partly refunded. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
    if (!started) _cur_energy = std::clamp(_cur_energy + dt * _energy_recover, 0.0f, std::max(_max_energy, 0.0f));
    leader._gen_map_dash = false;
  }
  if (_cur_energy != before) RefreshUi();
}

void FeiXingEnergyShow::Describe(Type<FeiXingEnergyShow>& type) {
  type.Base<Component>()
      .Field("_follow_target", &FeiXingEnergyShow::_follow_target)
      .Field("_fill_bar", &FeiXingEnergyShow::_fill_bar)
      .Field("_invisible", &FeiXingEnergyShow::_invisible);
}

// Follows the model's centre point when it has one, else the model's own transform.
void FeiXingEnergyShow::Setup(const Handle<UnitModelControl>& player) {
  if (!_follow_target || !player) return;
  _follow_target->target = player->_center_point ? player->_center_point : Handle<Transform>(&player->GetTransform());
}

void FeiXingEnergyShow::SetForceInvisible(bool force_invisible) {
  if (_follow_target) _follow_target->SetForceInvisible(force_invisible);
}

// The fade starts only when the visibility flips, so frequent refreshes do not restart the tween.
// It acts on the parent object and is separate from the forced hiding on the follow target.
void FeiXingEnergyShow::Refresh(const FeiXingControl& data) {
  const bool invisible = data._max_energy <= 0 || data._cur_energy >= data._max_energy;
  if (invisible != _invisible) {
    _invisible = invisible;
    if (Handle<Transform> parent = GetTransform().Parent()) {
      TweenAlpha::Begin<TweenAlpha>(parent->Object(), kFadeSeconds, invisible ? 0.0f : 1.0f);
    }
  }
  if (!_fill_bar) return;
  _fill_bar->SetFillAmount(data._max_energy <= 0 ? 0.0f : data._cur_energy / data._max_energy);
  // Bands are tested from the top: with bounds of 50 and 20, an energy of 35 takes the warning
  // colour. The low band's own bound is not read.
  const FeiXingEnergyShowColor& band = data._cur_energy >= data._normal_color._lower_bound    ? data._normal_color
                                       : data._cur_energy >= data._warning_color._lower_bound ? data._warning_color
                                                                                              : data._low_color;
  _fill_bar->SetColor(band._color);
}

void FeiXingAttr::Describe(Type<FeiXingAttr>& type) {
  type.Base<Component>().Field("_shadow_size", &FeiXingAttr::_shadow_size);
}

}  // namespace brevink

BREVINK_TYPE(brevink::FeiXingEnergyShowColor)
BREVINK_TYPE(brevink::FeiXingControl)
BREVINK_TYPE(brevink::FeiXingEnergyShow)
BREVINK_TYPE(brevink::FeiXingAttr)
