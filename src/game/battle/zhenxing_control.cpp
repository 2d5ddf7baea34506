/*
 * Moves the formation sign from two sources, pointer input in LateUpdate and the timed routine
 * behind ShowSignForSeconds. LateUpdate returns early while the routine runs, so a drag does not
 * compete with it. Units read the outcome through FindTargetPositionOffset, which first asks
 * IsControlling and then answers with the manager's formation offset or with the way to the sign.
 * Setup lays out the slot markers that the whole-formation style shows.
 */
#include "game/battle/zhenxing_control.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/player/zhenfa_slot.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(ZhenxingControl)

void ZhenxingControl::Describe(Type<ZhenxingControl>& type) {
  type.Base<Component>()
      .Field("_sign", &ZhenxingControl::_sign)
      .Field("_slots", &ZhenxingControl::_slots)
      .Field("_slots_p", &ZhenxingControl::_slots_p)
      .Field("_center_marker", &ZhenxingControl::_center_marker)
      .Field("_is_pressed", &ZhenxingControl::_is_pressed)
      .Field("_enable_input", &ZhenxingControl::_enable_input)
      .Field("_config_enable_battle_control", &ZhenxingControl::_config_enable_battle_control);
}

namespace {
void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

// A marker is shown only if the static row has an entry at the same index: with five markers and
// three entries, markers 3 and 4 are switched off. Without data or without a row, every marker
// that is set gets hidden.
void ZhenxingControl::Setup(Ref<ZhenFaData> zhenfa_data) {
  HideSign();
  _zhenfa_data = std::move(zhenfa_data);
  // Reads the member, because the parameter has just been moved from.
  Ref<ZhenFaDataStatic> row = _zhenfa_data ? GlobalZhenFa::Instance().SeekData(_zhenfa_data->_id) : nullptr;
  for (size_t j = 0; j < _slots.size(); ++j) {
    if (!_slots[j]) continue;
    const bool shown = row && j < row->Slots().size() && row->Slots()[j];
    _slots[j]->Object().SetActive(shown);
    if (shown) _slots[j]->SetLocalPosition(row->Slots()[j]->GetPosition3D());
  }
}

void ZhenxingControl::SetSignPosition(Vector3 pos) {
  if (_sign) _sign->Transform().SetPosition(pos);
}

Vector3 ZhenxingControl::GetSignPosition() const { return _sign ? _sign->Transform().Position() : Vector3{0, 0, 0}; }

void ZhenxingControl::HideSign() { SetActive(_sign, false); }

bool ZhenxingControl::IsSignAnimating() const { return _sign_animation.Running(); }

void ZhenxingControl::RefreshShowSignStyle() {
  Handle<BattleManager> manager = BattleManager::CachedInstance();
  // A running timed show counts as the whole formation, whatever is selected in the manager.
  const bool whole = (manager && manager->IsWholeZhenXingSelected()) || IsSignAnimating();
  RefreshShowSignStyle(whole);
}

void ZhenxingControl::RefreshShowSignStyle(bool is_whole_or_single) {
  SetActive(_slots_p, is_whole_or_single);
  SetActive(_center_marker, !is_whole_or_single);
}

// During a timed show the answer is true for any button, even an empty one. Otherwise
// `_enable_input` is tested next to `_is_pressed`, because LateUpdate no longer updates the press
// once input is off.
bool ZhenxingControl::IsControlling(const Handle<BattleSkillButtonControl>& unit_button) const {
  if (IsSignAnimating()) return true;
  Handle<BattleManager> manager = BattleManager::CachedInstance();
  return manager && unit_button && manager->GetCurrentSelectButton() == unit_button && _is_pressed && _enable_input;
}

// Zero means that the unit is not being led. For a single unit the result is the way to the sign:
// from (2, 0, 1) to a sign at (5, 0, 3) it is (3, 0, 2).
Vector3 ZhenxingControl::FindTargetPositionOffset(const UnitBattleControl& unit) const {
  if (!IsControlling(unit.GetSkillButtonControl())) return {0, 0, 0};
  Handle<BattleManager> manager = BattleManager::CachedInstance();
  if (IsSignAnimating() || (manager && manager->IsWholeZhenXingSelected())) {
    return manager ? manager->FindZhenXingPositionOffset(unit) : Vector3{0, 0, 0};
  }
  return GetSignPosition() - unit.Position();
}

void ZhenxingControl::LateUpdate() {
  if (!_config_enable_battle_control || !_enable_input || IsSignAnimating()) return;
  const Input& input = GetEngine().Service<Input>();
  const bool held = input.GetMouseButton(0) || input.TouchCount() > 0;
  // While the pointer is held over a widget neither branch runs, so a drag that crosses one keeps
  // its press and the sign stays where it was.
  if (held && !input.IsPointerOverWidget()) {
    _is_pressed = true;
    ShowSign(input.PointerPosition());
  } else if (!held && _is_pressed) {
    _is_pressed = false;
    HideSign();
  }
}

void ZhenxingControl::ShowSign(Vector2 screen_point) {
  Handle<Camera> camera = Camera::Main(GetEngine());
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay({screen_point.x, screen_point.y, 0});
  if (ray.direction.y == 0) return;
  // Solves origin.y + t * direction.y = 0 for the ground plane y = 0: from height 10 with
  // direction.y -0.5, t is 20. A level ray has no such t, and a negative one lies behind the ray's
  // origin; both leave the sign untouched.
  const float t = -ray.origin.y / ray.direction.y;
  if (t < 0) return;
  SetActive(_sign, true);
  RefreshShowSignStyle();
  SetSignPosition(ray.origin + t * ray.direction);
}

void ZhenxingControl::ShowSignForSeconds(float seconds, Vector3 target_pos) {
  // The earlier routine has to stop first, or its closing HideSign would cut the new show short.
  if (_sign_animation.Running()) StopRoutine(_sign_animation);
  _sign_animation = StartRoutine(ShowSignForSecondsAsync(seconds, target_pos));
}

// Passes the style outright, because IsSignAnimating can still be true in the last step and the
// overload without an argument would then choose the whole formation.
Routine ZhenxingControl::ShowSignForSecondsAsync(float seconds, Vector3 target_pos) {
  SetActive(_sign, true);
  RefreshShowSignStyle(true);
  Handle<TweenPosition> move;
  if (_sign) move = Tweener::Begin<TweenPosition>(*_sign, seconds, target_pos);
  co_await Seconds(seconds);
  if (move) move->SetEnabled(false);
  HideSign();
  // Not cleared through the handle: this routine is the one it names.
  RefreshShowSignStyle(false);
}

}  // namespace brevink
