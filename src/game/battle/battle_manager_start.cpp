// The start of a battle: the checks, the battle map states, the black mask, the battle map and the heroes
// with their skill buttons and the input they take over.
#include <algorithm>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/battle_scene_switch.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/hotfix_singleton.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/server/app_data.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/joystick_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

using namespace battle_scene;

namespace {

/// The world map's camera closes in to this share of its size while the battle starts.
constexpr float kBattleZoom = 0.8f;

}  // namespace

// Only OutOfBattle lets a start through, and the state leaves it at once, so a second start during
// the fade is refused too. The three starts below call this before storing anything, so a refused
// call cannot overwrite the running battle's callback and retreat flag.
bool BattleManager::StartBattlePreCheck() {
  if (_battle_state != eState::OutOfBattle) {
    LogError("duplicated start battle. skipped.");
    return false;
  }
  _battle_state = eState::PrepareOrCleanUp;
  return true;
}

// The state and the member are reset before the callback runs, so the callback can itself start
// another battle: that start passes the pre-check, and the callback it stores is not wiped here
// afterwards.
void BattleManager::FailStart(const std::string& reason) {
  LogError(reason);
  _battle_state = eState::OutOfBattle;
  NotifyBattleOver callback = std::move(_notify_battle_over);
  _notify_battle_over = {};
  if (callback) callback(false);
}

void BattleManager::StartNormalBattle(Handle<MapAssetDefine> enemy, NotifyBattleOver battle_over, bool allow_retreat) {
  if (!StartBattlePreCheck()) return;
  _battle_type = eBattleType::Normal;
  _notify_battle_over = std::move(battle_over);
  _allow_retreat = allow_retreat;
  StartBattle(enemy.As<EnemyGroupDefine>());
}

// The id is an index into _preset_enemys->_list: with 5 entries 0 to 4 are in range, while -1, 5
// and an empty entry fail. Callback and retreat flag are stored before that check because
// FailStart reports through the stored callback.
void BattleManager::StartPresetBattle(int32_t preset_enemy_id, NotifyBattleOver battle_over, bool allow_retreat) {
  if (!StartBattlePreCheck()) return;
  _battle_type = eBattleType::Preset;
  _notify_battle_over = std::move(battle_over);
  _allow_retreat = allow_retreat;
  if (!_preset_enemys || preset_enemy_id < 0 || preset_enemy_id >= static_cast<int32_t>(_preset_enemys->_list.size()) ||
      !_preset_enemys->_list[static_cast<size_t>(preset_enemy_id)]) {
    FailStart("no preset enemy group for id: " + std::to_string(preset_enemy_id));
    return;
  }
  Handle<EnemyGroupDefine> group = _preset_enemys->_list[static_cast<size_t>(preset_enemy_id)];
  group->Setup();
  StartBattle(group);
}

// The battle type has to be in place before StartBattle, because BattleProgressControl::Init later
// reads it to add extra time. An empty asset skips only the level; StartBattle then deals with the
// missing group.
void BattleManager::StartSuoYaoTaBattle(Handle<MapAssetDefine> asset, int32_t enemy_lv, NotifyBattleOver battle_over,
                                        bool allow_retreat) {
  if (!StartBattlePreCheck()) return;
  _battle_type = eBattleType::SuoYaoTa;
  _notify_battle_over = std::move(battle_over);
  _allow_retreat = allow_retreat;
  Handle<EnemyGroupDefine> enemy = asset.As<EnemyGroupDefine>();
  if (enemy) enemy->SetLevel(enemy_lv);
  StartBattle(enemy);
}

void BattleManager::StartBattle(Handle<EnemyGroupDefine> enemy) {
  InitializeCheckBoxOnce();
  LogInfo("start battle.");
  Handle<TestBed> bench = TestBed::Instance();
  if (bench && bench->_is_test_enemy && _testenemys) {
    _testenemys->Setup();
    _cur_enemy_group = _testenemys;
  } else {
    _cur_enemy_group = std::move(enemy);
  }
  // Checked before anything changes, so that bad input never leaves a battle half started.
  if (!_cur_enemy_group) {
    FailStart("start battle without an enemy group.");
    return;
  }
  // Probes the path that SetupBattleMap loads after the fade, for example "BattleMap/3" for index
  // 3, while no scene has been switched yet.
  if (!GetEngine().Service<Resources>().LoadTemplate("BattleMap/" +
                                                     std::to_string(_cur_enemy_group->_battle_ground_index))) {
    FailStart("can not find battle map for id: " + std::to_string(_cur_enemy_group->_battle_ground_index));
    return;
  }

  BattleMapStateList states;
  CollectBattleMapStateFromMap(states);
  CollectBattleMapStateFromFuLu(states);
  CollectBattleMapStateFromEnemy(_cur_enemy_group, states);
  FixBattleMapStateDuration(states);
  if (Handle<BattleMapStateManager> map_states = BattleMapStateManager::Instance()) map_states->Setup(states);

  _battle_state = eState::PrepareOrCleanUp;
  // CheckBattleEnd tests the retreat request before anything else, so one left from the previous
  // battle would end a new battle that allows retreat on its first check.
  _is_retreat_requested = false;
  if (Handle<SoundManager> sound = SoundManager::CachedInstance()) {
    sound->PlayBackGround("battle");
    sound->PlaySound("EnterBattle");
    sound->StopMainTheme();
  }
  _max_avg_damage = _max_direct_damage = 0;
  _start_routine = StartRoutine(StartBattleAsyc());
}

// The scenes are switched under the mask, and the state stays PrepareOrCleanUp until the second
// fade is over. The heroes must follow the map, since the formation sign, and with it their
// positions, comes from the map's spawn point.
Routine BattleManager::StartBattleAsyc() {
  if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ShowBlackMask(kMaskSeconds, kMaskAlpha);
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) {
    SetMapCameraSize(kBattleZoom * ui->_map_cam_size);
  }
  co_await Seconds(kMaskSeconds);

  SetBattleRootsActive(true);
  SetDialogsActive(false);
  SetActive(_retreat_btn, _allow_retreat);
  _dps_refresh_cur_cd = 0;
  CorrectSpeedUp();
  ApplySpeedUp();
  SetupBattleMap(_cur_enemy_group->_battle_ground_index, _cur_enemy_group->_battle_ground);
  ClearUnitsAndButtons();
  co_await EndOfFrame();

  SetupHeroes();
  // Emptied before Init, which starts the wave routine: clearing later could remove entries added
  // since then, and SpawnEnemyAsync drops an enemy whose pending entry is gone.
  _enemy_list.clear();
  _enemy_auras.clear();
  _delay_spawn_enemy_list.clear();
  if (Handle<BattleProgressControl> progress = BattleProgressControl::Instance()) progress->Init(_cur_enemy_group);
  _casting_anger_skill_unit_count = 0;
  if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ExitBlackMask(kMaskSeconds);
  co_await Seconds(kMaskSeconds);

  _battle_state = eState::InBattleLoop;
  _start_routine = {};
}

// The formation is fetched first because TakeOverInput and AddHero both read _cur_zhenfa. Input
// comes before the heroes because it places the formation sign, which FindZhenXingPosition adds to
// the slot position. Highlights, button order and cooldowns wait until the last hero has joined.
void BattleManager::SetupHeroes() {
  std::vector<Handle<UnitControl>> heroes;
  if (Handle<GlobalMapControl> map = GlobalMapControl::CachedInstance()) heroes = map->GetActiveZhenXingHeros();
  if (HotFixSingleton<ZhenXingDlg>::HasInstance()) _cur_zhenfa = ZhenXingDlg::Instance()->GetActivatedZhenXing();
  TakeOverInput();
  for (const Handle<UnitControl>& hero : heroes) {
    if (hero) AddHero(hero);
  }
  for (const Handle<BattleSkillButtonControl>& button : _skill_buttons) {
    if (button) button->SetSelected(button == _cur_selected_button);
  }
  SortSkillButtonsByPosition();
  LayOutSkillButtons();
  for (const Handle<UnitBattleControl>& unit : _hero_list) {
    if (unit) unit->BattleBeginSetCd();
  }
}

void BattleManager::TakeOverInput() {
  Handle<ZhenxingControl> zhenxing = FindQuietly<ZhenxingControl>();
  if (zhenxing) {
    zhenxing->Setup(_cur_zhenfa);
    if (_cur_map && _cur_map->_player_gen_p) zhenxing->SetSignPosition(_cur_map->_player_gen_p->Position());
  }
  Handle<JoyStickControl> joystick = JoyStickControl::CachedInstance();
  // Read before either branch calls StopControl, which changes the flag being saved.
  if (joystick) _prev_joystick_stop = joystick->IsStopControl();
  if (AppData::Instance()._battle_move_input_type == eMoveInputType::ClickMap) {
    if (zhenxing) zhenxing->SetInputEnabled(true);
    if (joystick) {
      joystick->SetVisible(false);
      joystick->StopControl(true);
    }
  } else if (joystick) {
    // Each Replace call puts an empty listener in and hands back the old one, which is kept in a
    // _prev_ member. The click-map branch leaves the listeners alone and only stops and hides the
    // joystick.
    _prev_on_move = joystick->ReplaceMoveNotify(nullptr);
    _prev_on_stop_move = joystick->ReplaceStopMoveNotify(nullptr);
    _prev_on_attack = joystick->ReplaceAttackNotify(nullptr);
    joystick->StopControl(false);
    joystick->SetVisible(true);
  }
}

// The button is built first because AddToBattle takes its HUD. Without a button template the hero
// still joins, with an empty HUD handle, but cannot become the selection.
void BattleManager::AddHero(const Handle<UnitControl>& hero) {
  Handle<BattleSkillButtonControl> button;
  if (_action_btn_obj) {
    Handle<GameObject> created =
        GetEngine().Instantiate(*_action_btn_obj, _action_btns_p ? _action_btns_p.Get() : &GetTransform());
    button = created->GetComponent<BattleSkillButtonControl>();
  }
  Handle<UnitHudInfoControl> hud;
  if (button) {
    button->Setup(hero);
    button->_on_choosed = BattleSkillButtonControl::OnChooseBattleSkillButton::Bind(
        Handle<BattleManager>(this), &BattleManager::OnBattleSkillButtonChoosed);
    _skill_buttons.push_back(button);
    hud = button->_hud_control;
  }
  Handle<UnitBattleControl> unit = hero->AddToBattle(true, true, hud);
  if (!unit) return;
  if (button) {
    // Linked in both directions: the camera finds the selected hero through the unit's button, and
    // the sort finds the hero's position through the button's unit.
    unit->SetSkillButtonControl(button);
    button->SetUnitBattleControl(unit);
  }
  _hero_list.push_back(unit);
  _unit_joined_since_walk = true;
  if (!_cur_selected_button) _cur_selected_button = button;
  // The slot index must be set before the position is looked up by it; -1 means no slot and leads
  // to the world origin.
  unit->SetZhenXingSlotIndex(_cur_zhenfa ? _cur_zhenfa->GetSlotIndex(hero->GetUnitId()) : -1);
  unit->GetTransform().SetPosition(FindZhenXingPosition(*unit));
  SetupUnitOnBattleBegin(unit);
}

void BattleManager::SortSkillButtonsByPosition() {
  // By the heroes' x, then z; an insertion sort keeps equal ones in formation order.
  auto key = [](const Handle<BattleSkillButtonControl>& b) {
    return b && b->GetUnitBattleControl() ? b->GetUnitBattleControl()->Position() : Vector3{};
  };
  // Heroes at (x, z) = (3, 0), (1, 5), (1, 2) end as (1, 2), (1, 5), (3, 0): the second moves past
  // the first, then the third moves past both. A button without a unit sorts as if it stood at the
  // origin.
  for (size_t i = 1; i < _skill_buttons.size(); ++i) {
    for (size_t j = i; j > 0; --j) {
      const Vector3 a = key(_skill_buttons[j - 1]);
      const Vector3 b = key(_skill_buttons[j]);
      if (!(b.x < a.x || (b.x == a.x && b.z < a.z))) break;
      std::swap(_skill_buttons[j - 1], _skill_buttons[j]);
    }
  }
  for (size_t i = 0; i < _skill_buttons.size(); ++i) {
    if (_skill_buttons[i]) _skill_buttons[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
  }
}

}  // namespace brevink
