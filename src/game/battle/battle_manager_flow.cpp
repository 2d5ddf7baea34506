// The battle's per-frame loop, its units' removal, the switch of the scene roots and the reset.
#include <algorithm>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/battle_scene_switch.hpp"
#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/map/global_map_control.hpp"
#include "game/startup/game_engine.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/grid.hpp"

namespace brevink {

using namespace battle_scene;

namespace battle_scene {

void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetDialogsActive(bool active) {
  Handle<GameEngine> engine = FindQuietly<GameEngine>();
  if (engine && engine->_dlgs_p) engine->_dlgs_p->Object().SetActive(active);
}

void ClearChildren(const Handle<Transform>& node) {
  if (node) Utils::ClearChildren(*node);
}

void SetMapCameraSize(float size) {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (map && map->_auto_cam_size) map->_auto_cam_size->SetTargetSize(size, kMaskSeconds);
}

}  // namespace battle_scene

namespace {

/// Whether `unit` is still in `list`. It is looked for first at `place`, where the pass expects it: in most
/// frames nobody has left or moved, and once a unit has left, the rest sit one place earlier. `place`
/// then moves past wherever it was found.
bool StillListed(const BattleManager::UnitList& list, const Handle<UnitBattleControl>& unit, std::size_t& place) {
  if (place < list.size() && list[place] == unit) {
    ++place;
    return true;
  }
  auto found = std::find(list.begin(), list.end(), unit);
  if (found == list.end()) return false;
  place = static_cast<std::size_t>(found - list.begin()) + 1;
  return true;
}

}  // namespace

void BattleManager::Start() { FixBattleSkillButtonHeight(); }

void BattleManager::Update() {
  if (_battle_state != eState::InBattleLoop) return;
  Handle<BattleProgressControl> progress = BattleProgressControl::Instance();
  if (!progress) return;
  const eBattleLoopResult result = progress->OnBattleLoopUpdate(GetEngine().Time().DeltaTime());
  if (result != eBattleLoopResult::Pending) LeaveBattle(result);
}

void BattleManager::LayOutSkillButtons() {
  // A grid on the buttons' parent puts them side by side in their order, the row centred on the bar;
  // it would otherwise lay out only once, before the buttons are there.
  if (!_action_btns_p) return;
  Handle<Grid> grid = _action_btns_p->Object().GetComponent<Grid>();
  if (!grid || grid->Arrangement() != eGridArrangement::Horizontal) return;
  grid->Reposition();
  std::size_t shown = 0;
  for (const Handle<BattleSkillButtonControl>& button : _skill_buttons)
    shown += button && button->Object().ActiveSelf();
  if (grid->MaxPerLine() > 0) shown = std::min(shown, static_cast<std::size_t>(grid->MaxPerLine()));
  Vector3 at = _action_btns_p->LocalPosition();
  at.x = -grid->CellWidth() * static_cast<float>(shown > 0 ? shown - 1 : 0) / 2;
  _action_btns_p->SetLocalPosition(at);
}

void BattleManager::SetBattleRootsActive(bool battle) {
  SetActive(_map_scene, !battle);
  SetActive(_map_ui, !battle);
  SetActive(_battle_scene, battle);
  SetActive(_battle_ui, battle);
}

void BattleManager::ClearUnitsAndButtons() {
  ClearChildren(_action_btns_p);
  _skill_buttons.clear();
  _cur_selected_button = nullptr;
  ClearChildren(_unit_p);
  ClearChildren(_dead_unit_p);
  ClearChildren(_unit_hud_p);
  _hero_list.clear();
  _hero_auras.clear();
}

void BattleManager::OnBattleUpdate(float delta_time) {
  if (Handle<BattleMapStateManager> map_states = BattleMapStateManager::CachedInstance()) {
    map_states->OnBattleUpdate(delta_time);
  }
  OnAuraUpdate(delta_time);
  // Walk copies: a target search may reorder a list during the pass, and that reorder lasts. A unit
  // that left the list during the pass is not updated.
  for (const UnitList* list : {&_hero_list, &_enemy_list}) {
    const UnitList snapshot = *list;
    std::size_t place = 0;
    for (const Handle<UnitBattleControl>& unit : snapshot) {
      if (unit && StillListed(*list, unit, place)) unit->BattleUpdate(delta_time);
    }
  }
  DrainDamageQueue();
}

void BattleManager::OnBattleLateUpdate() {
  RefreshUnitHudShow(_hero_list);
  RefreshUnitHudShow(_enemy_list);
  RefreshDpsShow();
}

void BattleManager::RefreshUnitHudShow(const UnitList& units) {
  // A copy, since a refresh runs unit code that may change the list.
  const UnitList snapshot = units;  // NOLINT(performance-unnecessary-copy-initialization)
  for (const Handle<UnitBattleControl>& unit : snapshot) {
    if (!unit || !unit->IsNeedRefreshHudShow()) continue;
    unit->ClearFlagNeedRefreshHudShow();
    unit->RefreshHudShow();
  }
}

void BattleManager::RefreshDpsShow() {
  _dps_refresh_cur_cd -= GetEngine().Time().UnscaledDeltaTime();
  if (_dps_refresh_cur_cd > 0) return;
  _dps_refresh_cur_cd = _dps_refresh_cd;
  Handle<BattleProgressControl> progress = BattleProgressControl::CachedInstance();
  const float elapsed = progress ? progress->GetElapsedSeconds() : 0;
  for (const Handle<BattleSkillButtonControl>& button : _skill_buttons) {
    if (button) button->RefreshDpsShow(elapsed);
  }
}

void BattleManager::RemoveUnit(Handle<UnitBattleControl> unit) {
  if (!unit) return;
  if (unit->IsPlayerSide()) {
    std::erase(_hero_list, unit);
    if (_cur_selected_button && unit->GetSkillButtonControl() == _cur_selected_button) {
      Handle<BattleSkillButtonControl> next;
      for (const Handle<BattleSkillButtonControl>& button : _skill_buttons) {
        if (button && !button->IsUnitDeadOrDestroy()) {
          next = button;
          break;
        }
      }
      OnBattleSkillButtonChoosedInternal(next);
    }
  } else {
    ++_enemy_death_count;
    std::erase(_enemy_list, unit);
  }
  RemoveAuraBySource(unit);
}

void BattleManager::StopUnits(const UnitList& units) {
  for (const Handle<UnitBattleControl>& unit : units) {
    if (unit && unit->GetBattleModel()) unit->GetBattleModel()->StopWalk();
  }
}

void BattleManager::OnResetModule() {
  if (_start_routine) StopRoutine(_start_routine);
  if (_leave_routine) StopRoutine(_leave_routine);
  _start_routine = {};
  _leave_routine = {};
  _battle_state = eState::OutOfBattle;
  if (Handle<BattleProgressControl> progress = BattleProgressControl::CachedInstance()) progress->Stop();
  StopUnits(_enemy_list);
  _enemy_list.clear();
  StopUnits(_hero_list);
  _hero_list.clear();
  _cur_selected_button = nullptr;
  _skill_buttons.clear();
  ClearChildren(_unit_p);
  ClearChildren(_dead_unit_p);
  _damage_infos.clear();
  _delay_spawn_enemy_list.clear();
  SetActive(_map_ui, true);
  SetActive(_map_scene, true);
  SetActive(_battle_scene, false);
  SetActive(_battle_ui, false);
  ApplySpeed(1);
  SetDialogsActive(true);
  if (Handle<ZhenxingControl> zhenxing = ZhenxingControl::CachedInstance()) zhenxing->SetInputEnabled(false);
  if (Handle<SoundManager> sound = SoundManager::CachedInstance()) sound->PlayBackGround("main");
  if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ExitBlackMask(0.25f);
  if (_battle_fixed_follow) _battle_fixed_follow->SetEnabled(false);
  _is_checkbox_initialized = false;
}

}  // namespace brevink
