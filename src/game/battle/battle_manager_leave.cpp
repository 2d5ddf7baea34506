// The leave of a battle: the black mask, the rewards of a win, the way back to the map and the input
// given back.
#include <climits>

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/battle_scene_switch.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/hotfix_singleton.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/server/app_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/joystick_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

using namespace battle_scene;

namespace {

/// Back to the size of the village whose overlay shows, else to the map's own size.
void RestoreMapCameraSize() {
  Handle<VillageUIManager> villages = FindQuietly<VillageUIManager>();
  // A manager can be present with no village chosen, so the village itself is tested too; the
  // map's own size is then used.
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
      // The difficulty is read from the tower dialog, so without an instance nothing plays. With
      // quest 41 not full, quest 1007 full and the tower at difficulty 4, the bound of 5 is missed
      // and this return ends the search, so quest 2023 is not looked at.
      if (!tower || tower->GetCurrentDifficulty() < entry.min_difficulty) return;
      tower->CloseDlg();
    }
    if (Handle<StoryManager> stories = StoryManager::Instance()) stories->Play(entry.story, nullptr);
    return;
  }
}

constexpr float kReplyPollSeconds = 0.1f;
// The achievements that keep the best damage per second and the best single hit.
constexpr int32_t kBestAverageDamageAchievement = 1005;
constexpr int32_t kBestDirectDamageAchievement = 1006;
// A win over a group of this level or more asks, now and then, for a review.
constexpr int32_t kReviewMinGroupLevel = 15;
constexpr int32_t kReviewChance = 3000;

void CheckEnemyKill(int32_t id) {
  if (Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>()) quests->CheckEnemyKill(id);
}

/// Waits, testing every tenth of a second, until `arrived` is set by the request's reply.
Routine WaitForReply(std::shared_ptr<bool> arrived) {
  while (!*arrived) co_await Seconds(kReplyPollSeconds);
}

/// The dungeon-level chest of a won dungeon battle: claimed when the player has the stamina, else the
/// harvest dialog explains why not.
Routine ClaimDungeonChest(Handle<FuBenDefine> dungeon, Ref<FuBenDataStatic> level) {
  const int32_t chest_id = level->chest_id;
  // Stamina equal to the cost is enough: a cost of 10 is met by 10, while 9 leads to the tip and
  // the dialog, with no request sent and no wait.
  if (battle_links::Stamina() >= level->cost) {
    // The flag is shared between this routine and the reply, so a reply that comes after the
    // routine was stopped by a reset still writes to live memory.
    auto arrived = std::make_shared<bool>(false);
    CloudSave::Instance().GetMapAsset(chest_id, OnActionOver::Keyed([arrived](int32_t) { *arrived = true; }));
    co_await WaitForReply(arrived);
  } else {
    if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ShowTip(LocalizationService::Get("tip_not_enough_tili"));
    if (Ref<FuBenShouHuoDlg> dialog = FuBenShouHuoDlg::Instance()) dialog->ShowUp(dungeon, level);
  }
  // Runs on both paths, so the quest check does not depend on the chest having been claimed.
  CheckEnemyKill(chest_id);
}

/// The kill report of any other won normal battle; the group (or the roaming enemy that carries it) is
/// shown beaten at once, unless its state is the server's to record.
Routine ReportKill(Handle<EnemyGroupDefine> group) {
  // Copied before the wait, so that the quest check after the reply does not have to read the
  // group again.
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
  // The request is already sent and the map state already changed here; only the quest check is
  // held back until the reply.
  co_await WaitForReply(arrived);
  CheckEnemyKill(group_id);
}

}  // namespace

// Ends the loop and starts the way back. The state changes first: from then on Update does no more
// loop steps and OnClickRetreat ignores clicks, so a battle is not left twice through the loop.
// The routine's handle is kept for OnResetModule, which can stop a leave halfway.
void BattleManager::LeaveBattle(eBattleLoopResult battle_result) {
  _battle_state = eState::PrepareOrCleanUp;
  if (Handle<BattleProgressControl> progress = BattleProgressControl::CachedInstance()) progress->Stop();
  _leave_routine = StartRoutine(LeaveBattleAsyc(battle_result));
  const bool endless = _cur_enemy_group && _cur_enemy_group->_loop_segment_endless;
  // An endless group is played until its time runs out, so its timeout counts for the damage
  // records as a win does. Any other loss submits nothing.
  if (battle_result == eBattleLoopResult::Win || (battle_result == eBattleLoopResult::LoseByTimeout && endless)) {
    SubmitBestDamageAchievements();
  }
}

// Sends the two damage records, each only if it beats the progress known here. With a progress of
// 500, a best of 500 is skipped and 501 is sent. When the manager or the entry is not found there
// is nothing to compare with, and the value is sent. Bests are 64-bit and are clamped on
// submission to fit an int.
void BattleManager::SubmitBestDamageAchievements() {
  Handle<AchievementManager> achievements = FindQuietly<AchievementManager>();
  const std::pair<int32_t, int64_t> bests[] = {{kBestAverageDamageAchievement, _max_avg_damage},
                                               {kBestDirectDamageAchievement, _max_direct_damage}};
  for (const auto& [id, best] : bests) {
    Ref<AchievementData> achievement = achievements ? achievements->GetAchievementById(id) : nullptr;
    if (achievement && achievement->_cur_progress >= best) continue;
    CloudSave::Instance().SubmitAchievement(id, ClampDamageValueToIntMax(best), OnActionOver());
  }
}

// The steps of the leave, in order: darken, switch the interface, claim rewards, show the map,
// give the input back, remove the units, then report the result. The state stays PrepareOrCleanUp
// until all but the report is done.
Routine BattleManager::LeaveBattleAsyc(eBattleLoopResult battle_result) {
  const bool win = battle_result == eBattleLoopResult::Win;
  if (!win) StopUnits(_enemy_list);
  StopUnits(_hero_list);
  // Set before the first wait, so that the battle's chosen speed does not carry over into the
  // leave and the map.
  ApplySpeed(1);
  if (_battle_fixed_follow) _battle_fixed_follow->SetEnabled(false);
  if (Handle<Utils> utils = FindQuietly<Utils>()) utils->EnterBlackMask(kMaskSeconds, "", kMaskAlpha);
  // Waits as long as the mask takes to close, so that the change of interface below happens behind
  // it.
  co_await Seconds(kMaskSeconds);

  if (Handle<SoundManager> sound = SoundManager::CachedInstance()) sound->PlayBackGround("main");
  SetActive(_map_ui, true);
  SetActive(_battle_ui, false);
  SetDialogsActive(true);
  const bool endless = _cur_enemy_group && _cur_enemy_group->_loop_segment_endless;
  // In an endless battle the timeout is the normal end, so the tip is left out, though `win` is
  // still false for the rewards and the callback.
  if (battle_result == eBattleLoopResult::LoseByTimeout && !endless) {
    if (Handle<Utils> utils = FindQuietly<Utils>())
      utils->ShowTip(LocalizationService::Get("battle_tip_lose_reason_timeout"));
  }
  // Awaited before ReturnToMap, which lifts the mask: the map appears only once the reward
  // requests have been answered, with the beaten group already changed.
  if (win) co_await ClaimWinRewards();
  ReturnToMap(win);
  // Emptied before the unit objects under `_unit_p` are cleared, so the list does not keep handles
  // to removed heroes.
  _hero_list.clear();
  RestoreInput();
  ClearChildren(_unit_p);
  ClearChildren(_dead_unit_p);
  if (_battle_type == eBattleType::SuoYaoTa) {
    LogInfo(Format("begin UnloadUnusedAssets after SuoYaoTa battle at {0}", GetEngine().Time().RealtimeSinceStartup()));
    co_await GetEngine().Service<Resources>().UnloadUnusedAsync();
    LogInfo(Format("end UnloadUnusedAssets at {0}", GetEngine().Time().RealtimeSinceStartup()));
  }
  // The battle counts as over before the callback runs, so the callback already sees OutOfBattle
  // and an empty `_leave_routine`.
  _battle_state = eState::OutOfBattle;
  _leave_routine = {};
  // Moved to a local and the member emptied before the call: it runs once per battle, and a
  // callback set from inside it is not wiped afterwards.
  NotifyBattleOver callback = std::move(_notify_battle_over);
  _notify_battle_over = {};
  if (callback) callback(win);
  if (!win) {
    if (Handle<GlobalMapControl> map = GlobalMapControl::CachedInstance()) map->MapHeroHitBack();
  }
  LogInfo("leave battle async complete.");
}

// Chooses the reward by battle type. A normal battle in a dungeon claims the level's chest; a
// normal battle outside one, or in a dungeon of type SuoYaoTa, reports the kill. A battle of type
// SuoYaoTa only plays its story, and a normal battle without a group does nothing.
Routine BattleManager::ClaimWinRewards() {
  if (_battle_type == eBattleType::Normal && _cur_enemy_group) {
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
  } else if (_battle_type == eBattleType::SuoYaoTa) {
    PlayTowerWinStory();
  }
}

void BattleManager::ReturnToMap(bool win) {
  SetActive(_map_scene, true);
  SetActive(_battle_scene, false);
  if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ExitBlackMask(kMaskSeconds);
  // The camera change is given the same time as the mask's exit, so both run together.
  RestoreMapCameraSize();
  if (_cur_enemy_group) {
    const Handle<FuBenDefine> dungeon = _cur_enemy_group->_belong_fuben;
    // Runs after wins and losses alike: the player is put at the dungeon's exit point. Groups
    // flagged `_is_from_yunhaitu_fuben` leave the position as it is.
    if (dungeon && !_cur_enemy_group->_is_from_yunhaitu_fuben) {
      if (Handle<GlobalMapControl> map = GlobalMapControl::CachedInstance()) {
        map->ExitMapPoint(dungeon->_exit_point, dungeon->GetTransform().Position());
      }
    }
    // The random draw comes after the win and level tests, so it is made only for battles that
    // qualify; a group of level 14 never gets that far.
    if (win && _cur_enemy_group->_lv >= kReviewMinGroupLevel && Utils::GetRandomizeResult(kReviewChance) &&
        HotFixSingleton<TipReviewDlg>::HasInstance()) {
      TipReviewDlg::Instance()->ShowUp();
    }
  }
}

// Undoes the input set-up of the battle. With ClickMap the formation input is switched off and the
// joystick's callbacks are left alone; otherwise the callbacks saved in the `_prev_` fields go
// back to the joystick.
void BattleManager::RestoreInput() {
  Handle<ZhenxingControl> zhenxing = ZhenxingControl::CachedInstance();
  Handle<JoyStickControl> joystick = JoyStickControl::CachedInstance();
  if (AppData::Instance()._battle_move_input_type == eMoveInputType::ClickMap) {
    if (zhenxing) zhenxing->SetInputEnabled(false);
  } else if (joystick) {
    joystick->ReplaceMoveNotify(std::move(_prev_on_move));
    joystick->ReplaceStopMoveNotify(std::move(_prev_on_stop_move));
    joystick->ReplaceAttackNotify(std::move(_prev_on_attack));
    // The saved callbacks were moved from, so they are emptied explicitly rather than left in an
    // unspecified state.
    _prev_on_move = nullptr;
    _prev_on_stop_move = nullptr;
    _prev_on_attack = nullptr;
  }
  // Done for both input types: the joystick gets back its earlier stopped state, and it is visible
  // exactly when it was not stopped.
  if (joystick) {
    joystick->StopControl(_prev_joystick_stop);
    joystick->SetVisible(!_prev_joystick_stop);
  }
}

void BattleManager::OnClickRetreat() {
  // Only raises a flag; the leave itself does not start here. Clicks during the set-up or the
  // leave are dropped, so they cannot carry over as a request.
  if (_battle_state == eState::InBattleLoop) _is_retreat_requested = true;
}

void BattleManager::OnClickCloseWinDlg() { StartRoutine(LeaveBattleUI()); }

// Switches the roots once the mask's time has passed. Unlike LeaveBattleAsyc it claims nothing,
// calls no callback and leaves `_battle_state` untouched.
Routine BattleManager::LeaveBattleUI() {
  constexpr float kCloseSeconds = 0.5f;
  if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ShowBlackMask(kCloseSeconds, 1);
  co_await Seconds(kCloseSeconds);
  SetActive(_map_ui, true);
  SetActive(_battle_scene, false);
  SetActive(_battle_ui, false);
}

}  // namespace brevink
