// The battle's start, its per-frame loop and its leave.
#include <algorithm>
#include <climits>

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/enemy_wave_control.hpp"
#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_time_scale.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/hotfix_singleton.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/quiet_instance.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/server/app_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/game_engine.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/joystick_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/grid.hpp"

namespace brevink {

namespace {
constexpr float kMaskSeconds = 0.3f;
constexpr float kMaskAlpha = 0.8f;
/// The world map's camera closes in to this share of its size while the battle starts.
constexpr float kBattleZoom = 0.8f;

/// Animates the world map's camera size over the black mask's time.
void SetMapCameraSize(float size) {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (map && map->_auto_cam_size) map->_auto_cam_size->SetTargetSize(size, kMaskSeconds);
}

/// Back to the size of the village whose overlay shows, else to the map's own size.
void RestoreMapCameraSize() {
  Handle<VillageUIManager> villages = FindQuietly<VillageUIManager>();
  if (Handle<VillageDefine> village = villages ? villages->GetCurrentVillage() : Handle<VillageDefine>()) {
    SetMapCameraSize(village->_camera_size);
  } else if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) {
    SetMapCameraSize(ui->_map_cam_size);
  }
}

struct TowerWinStory {
  int32_t quest_id;
  int32_t min_difficulty;  ///< 0: no difficulty needed, and the tower dialog stays open
  const char* story;
};

/// The first quest that is full decides; a difficulty below its bound plays nothing.
constexpr TowerWinStory kTowerWinStories[] = {
    {41, 0, "q41_complete"},
    {1007, 5, "q1007_complete"},
    {2023, 10, "q2023_complete"},
};

void PlayTowerWinStory() {
  Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>();
  if (!quests) return;
  for (const TowerWinStory& entry : kTowerWinStories) {
    if (quests->GetQuestState(entry.quest_id) != eQuestState::ProgressFull) continue;
    if (entry.min_difficulty > 0) {
      Ref<SuoYaoTaDlg> tower = HotFixSingleton<SuoYaoTaDlg>::HasInstance() ? SuoYaoTaDlg::Instance() : nullptr;
      if (!tower || tower->GetCurrentDifficulty() < entry.min_difficulty) return;
      tower->CloseDlg();
    }
    if (Handle<StoryManager> stories = StoryManager::Instance()) stories->Play(entry.story, nullptr);
    return;
  }
}

void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

/// The node of every dialog: off while a battle runs, so that no dialog shows over it.
void SetDialogsActive(bool active) {
  Handle<GameEngine> engine = FindQuietly<GameEngine>();
  if (engine && engine->_dlgs_p) engine->_dlgs_p->Object().SetActive(active);
}

void ClearChildren(const Handle<Transform>& node) {
  if (node) Utils::ClearChildren(*node);
}

Handle<Utils> QuietUtils() {
  Handle<Utils> utils = Utils::CachedInstance();
  if (!utils) utils = Engine::Current().FindObjectOfType<Utils>();
  return utils;
}

/// A manager that a test bench may leave out: looked up without an error.
template <class T>
Handle<T> Quiet() {
  Handle<T> found = T::CachedInstance();
  if (!found) found = Engine::Current().FindObjectOfType<T>();
  return found;
}

constexpr float kReplyPollSeconds = 0.1f;
// The achievements that keep the best damage per second and the best single hit.
constexpr int32_t kBestAverageDamageAchievement = 1005;
constexpr int32_t kBestDirectDamageAchievement = 1006;
// A win over a group of this level or more asks, now and then, for a review.
constexpr int32_t kReviewMinGroupLevel = 15;
constexpr int32_t kReviewChance = 3000;

void CheckEnemyKill(int32_t id) {
  if (Handle<QuestDataManager> quests = Quiet<QuestDataManager>()) quests->CheckEnemyKill(id);
}

/// Waits, testing every tenth of a second, until `arrived` is set by the request's reply.
Routine WaitForReply(std::shared_ptr<bool> arrived) {
  while (!*arrived) co_await Seconds(kReplyPollSeconds);
}

/// The dungeon-level chest of a won dungeon battle: claimed when the player has the stamina, else the
/// harvest dialog explains why not.
Routine ClaimDungeonChest(Handle<FuBenDefine> dungeon, Ref<FuBenDataStatic> level) {
  const int32_t chest_id = level->chest_id;
  if (battle_links::Stamina() >= level->cost) {
    auto arrived = std::make_shared<bool>(false);
    CloudSave::Instance().GetMapAsset(chest_id, OnActionOver::Keyed([arrived](int32_t) { *arrived = true; }));
    co_await WaitForReply(arrived);
  } else {
    if (Handle<Utils> utils = QuietUtils()) utils->ShowTip(LocalizationService::Get("tip_not_enough_tili"));
    if (Ref<FuBenShouHuoDlg> dialog = FuBenShouHuoDlg::Instance()) dialog->ShowUp(dungeon, level);
  }
  CheckEnemyKill(chest_id);
}

/// The kill report of any other won normal battle; the group (or the roaming enemy that carries it) is
/// shown beaten at once, unless its state is the server's to record.
Routine ReportKill(Handle<EnemyGroupDefine> group) {
  const int32_t group_id = group->_uni_id;
  auto arrived = std::make_shared<bool>(false);
  CloudSave::Instance().KillEnemy(group->GetRewardID(), group->_lv, {},
                                  OnActionOver::Keyed([arrived](int32_t) { *arrived = true; }));
  if (group->_spawn_type != eEnemySpawnType::RecordState) {
    if (Handle<MapEnemyDefine> island = group->GetBelongIsland()) {
      island->SetState(eMapAssetState::Disable, false);
    } else {
      group->SetState(eMapAssetState::Disable, false);
    }
  }
  co_await WaitForReply(arrived);
  CheckEnemyKill(group_id);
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

bool BattleManager::StartBattlePreCheck() {
  if (_battle_state != eState::OutOfBattle) {
    LogError("duplicated start battle. skipped.");
    return false;
  }
  _battle_state = eState::PrepareOrCleanUp;
  return true;
}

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
  _is_retreat_requested = false;
  if (Handle<SoundManager> sound = SoundManager::CachedInstance()) {
    sound->PlayBackGround("battle");
    sound->PlaySound("EnterBattle");
    sound->StopMainTheme();
  }
  _max_avg_damage = _max_direct_damage = 0;
  _start_routine = StartRoutine(StartBattleAsyc());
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

Routine BattleManager::StartBattleAsyc() {
  if (Handle<Utils> utils = QuietUtils()) utils->ShowBlackMask(kMaskSeconds, kMaskAlpha);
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
  _enemy_list.clear();
  _enemy_auras.clear();
  _delay_spawn_enemy_list.clear();
  if (Handle<BattleProgressControl> progress = BattleProgressControl::Instance()) progress->Init(_cur_enemy_group);
  _casting_anger_skill_unit_count = 0;
  if (Handle<Utils> utils = QuietUtils()) utils->ExitBlackMask(kMaskSeconds);
  co_await Seconds(kMaskSeconds);

  _battle_state = eState::InBattleLoop;
  _start_routine = {};
}

void BattleManager::SetupHeroes() {
  std::vector<Handle<UnitControl>> heroes;
  if (Handle<GlobalMapControl> map = GlobalMapControl::CachedInstance()) heroes = map->GetActiveZhenXingHeros();
  if (HotFixSingleton<ZhenXingDlg>::HasInstance()) _cur_zhenfa = ZhenXingDlg::Instance()->GetActivatedZhenXing();
  Handle<ZhenxingControl> zhenxing = ZhenxingControl::CachedInstance();
  if (!zhenxing) zhenxing = GetEngine().FindObjectOfType<ZhenxingControl>();
  if (zhenxing) {
    zhenxing->Setup(_cur_zhenfa);
    if (_cur_map && _cur_map->_player_gen_p) zhenxing->SetSignPosition(_cur_map->_player_gen_p->Position());
  }
  Handle<JoyStickControl> joystick = JoyStickControl::CachedInstance();
  if (joystick) _prev_joystick_stop = joystick->IsStopControl();
  if (AppData::Instance()._battle_move_input_type == eMoveInputType::ClickMap) {
    if (zhenxing) zhenxing->SetInputEnabled(true);
    if (joystick) {
      joystick->SetVisible(false);
      joystick->StopControl(true);
    }
  } else if (joystick) {
    _prev_on_move = joystick->ReplaceMoveNotify(nullptr);
    _prev_on_stop_move = joystick->ReplaceStopMoveNotify(nullptr);
    _prev_on_attack = joystick->ReplaceAttackNotify(nullptr);
    joystick->StopControl(false);
    joystick->SetVisible(true);
  }

  for (const Handle<UnitControl>& hero : heroes) {
    if (!hero) continue;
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
    if (!unit) continue;
    if (button) {
      unit->SetSkillButtonControl(button);
      button->SetUnitBattleControl(unit);
    }
    _hero_list.push_back(unit);
    if (!_cur_selected_button) _cur_selected_button = button;
    unit->SetZhenXingSlotIndex(_cur_zhenfa ? _cur_zhenfa->GetSlotIndex(hero->GetUnitId()) : -1);
    unit->GetTransform().SetPosition(FindZhenXingPosition(*unit));
    SetupUnitOnBattleBegin(unit);
  }
  for (const Handle<BattleSkillButtonControl>& button : _skill_buttons) {
    if (button) button->SetSelected(button == _cur_selected_button);
  }
  // By the heroes' x, then z; an insertion sort keeps equal ones in formation order.
  auto key = [](const Handle<BattleSkillButtonControl>& b) {
    return b && b->GetUnitBattleControl() ? b->GetUnitBattleControl()->Position() : Vector3{};
  };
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
  LayOutSkillButtons();
  for (const Handle<UnitBattleControl>& unit : _hero_list) {
    if (unit) unit->BattleBeginSetCd();
  }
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
    for (const Handle<UnitBattleControl>& unit : snapshot) {
      if (unit && std::find(list->begin(), list->end(), unit) != list->end()) unit->BattleUpdate(delta_time);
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

void BattleManager::LeaveBattle(eBattleLoopResult battle_result) {
  _battle_state = eState::PrepareOrCleanUp;
  if (Handle<BattleProgressControl> progress = BattleProgressControl::CachedInstance()) progress->Stop();
  _leave_routine = StartRoutine(LeaveBattleAsyc(battle_result));
  const bool endless = _cur_enemy_group && _cur_enemy_group->_loop_segment_endless;
  if (battle_result == eBattleLoopResult::Win || (battle_result == eBattleLoopResult::LoseByTimeout && endless)) {
    SubmitBestDamageAchievements();
  }
}

void BattleManager::SubmitBestDamageAchievements() {
  Handle<AchievementManager> achievements = Quiet<AchievementManager>();
  const std::pair<int32_t, int64_t> bests[] = {{kBestAverageDamageAchievement, _max_avg_damage},
                                               {kBestDirectDamageAchievement, _max_direct_damage}};
  for (const auto& [id, best] : bests) {
    Ref<AchievementData> achievement = achievements ? achievements->GetAchievementById(id) : nullptr;
    if (achievement && achievement->_cur_progress >= best) continue;
    CloudSave::Instance().SubmitAchievement(id, ClampDamageValueToIntMax(best), OnActionOver());
  }
}

Routine BattleManager::LeaveBattleAsyc(eBattleLoopResult battle_result) {
  const bool win = battle_result == eBattleLoopResult::Win;
  if (!win) StopUnits(_enemy_list);
  StopUnits(_hero_list);
  ApplySpeed(1);
  if (_battle_fixed_follow) _battle_fixed_follow->SetEnabled(false);
  if (Handle<Utils> utils = QuietUtils()) utils->EnterBlackMask(kMaskSeconds, "", kMaskAlpha);
  co_await Seconds(kMaskSeconds);

  if (Handle<SoundManager> sound = SoundManager::CachedInstance()) sound->PlayBackGround("main");
  SetActive(_map_ui, true);
  SetActive(_battle_ui, false);
  SetDialogsActive(true);
  const bool endless = _cur_enemy_group && _cur_enemy_group->_loop_segment_endless;
  if (battle_result == eBattleLoopResult::LoseByTimeout && !endless) {
    if (Handle<Utils> utils = QuietUtils()) utils->ShowTip(LocalizationService::Get("battle_tip_lose_reason_timeout"));
  }
  if (win && _battle_type == eBattleType::Normal && _cur_enemy_group) {
    const Handle<FuBenDefine> dungeon = _cur_enemy_group->_belong_fuben;
    if (dungeon && dungeon->_fb_type != eFuBenType::SuoYaoTa) {
      if (Ref<FuBenDataStatic> level = _cur_enemy_group->GetFuBenLevel()) {
        co_await ClaimDungeonChest(dungeon, level);
      } else {
        // A dungeon group won without a chosen level: nothing to claim, but the map must come back.
        LogError("dungeon battle won without a selected dungeon level; no reward is claimed.");
      }
    } else {
      co_await ReportKill(_cur_enemy_group);
    }
  } else if (win && _battle_type == eBattleType::SuoYaoTa) {
    PlayTowerWinStory();
  }

  SetActive(_map_scene, true);
  SetActive(_battle_scene, false);
  if (Handle<Utils> utils = QuietUtils()) utils->ExitBlackMask(kMaskSeconds);
  RestoreMapCameraSize();
  if (_cur_enemy_group) {
    const Handle<FuBenDefine> dungeon = _cur_enemy_group->_belong_fuben;
    if (dungeon && !_cur_enemy_group->_is_from_yunhaitu_fuben) {
      if (Handle<GlobalMapControl> map = GlobalMapControl::CachedInstance()) {
        map->ExitMapPoint(dungeon->_exit_point, dungeon->GetTransform().Position());
      }
    }
    if (win && _cur_enemy_group->_lv >= kReviewMinGroupLevel && Utils::GetRandomizeResult(kReviewChance) &&
        HotFixSingleton<TipReviewDlg>::HasInstance()) {
      TipReviewDlg::Instance()->ShowUp();
    }
  }
  _hero_list.clear();
  RestoreInput();
  ClearChildren(_unit_p);
  ClearChildren(_dead_unit_p);
  if (_battle_type == eBattleType::SuoYaoTa) {
    LogInfo(Format("begin UnloadUnusedAssets after SuoYaoTa battle at {0}", GetEngine().Time().RealtimeSinceStartup()));
    co_await GetEngine().Service<Resources>().UnloadUnusedAsync();
    LogInfo(Format("end UnloadUnusedAssets at {0}", GetEngine().Time().RealtimeSinceStartup()));
  }
  _battle_state = eState::OutOfBattle;
  _leave_routine = {};
  NotifyBattleOver callback = std::move(_notify_battle_over);
  _notify_battle_over = {};
  if (callback) callback(win);
  if (!win) {
    if (Handle<GlobalMapControl> map = GlobalMapControl::CachedInstance()) map->MapHeroHitBack();
  }
  LogInfo("leave battle async complete.");
}

void BattleManager::RestoreInput() {
  Handle<ZhenxingControl> zhenxing = ZhenxingControl::CachedInstance();
  Handle<JoyStickControl> joystick = JoyStickControl::CachedInstance();
  if (AppData::Instance()._battle_move_input_type == eMoveInputType::ClickMap) {
    if (zhenxing) zhenxing->SetInputEnabled(false);
  } else if (joystick) {
    joystick->ReplaceMoveNotify(std::move(_prev_on_move));
    joystick->ReplaceStopMoveNotify(std::move(_prev_on_stop_move));
    joystick->ReplaceAttackNotify(std::move(_prev_on_attack));
    _prev_on_move = nullptr;
    _prev_on_stop_move = nullptr;
    _prev_on_attack = nullptr;
  }
  if (joystick) {
    joystick->StopControl(_prev_joystick_stop);
    joystick->SetVisible(!_prev_joystick_stop);
  }
}

void BattleManager::OnClickRetreat() {
  if (_battle_state == eState::InBattleLoop) _is_retreat_requested = true;
}

void BattleManager::OnClickCloseWinDlg() { StartRoutine(LeaveBattleUI()); }

Routine BattleManager::LeaveBattleUI() {
  constexpr float kCloseSeconds = 0.5f;
  if (Handle<Utils> utils = QuietUtils()) utils->ShowBlackMask(kCloseSeconds, 1);
  co_await Seconds(kCloseSeconds);
  SetActive(_map_ui, true);
  SetActive(_battle_scene, false);
  SetActive(_battle_ui, false);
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
  if (Handle<Utils> utils = QuietUtils()) utils->ExitBlackMask(0.25f);
  if (_battle_fixed_follow) _battle_fixed_follow->SetEnabled(false);
  _is_checkbox_initialized = false;
}

}  // namespace brevink
