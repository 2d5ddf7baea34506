/*
 * Runs a battle's course: its time limit, its segments of enemy waves with their rewards, and the
 * verdict on its end. Init resets the clock and starts one routine that plays the segments in
 * order, waves first and then a boss, a chest or nothing. Beside it, OnBattleLoopUpdate counts the
 * clock down, updates the units and returns the result. The two meet in the pause flag, which the
 * reward steps set and the clock obeys, and in BattleManager's enemy list and death count. Each
 * run carries its own cancellation token, so a new Init or Stop ends the earlier run.
 */
#include "game/battle/battle_progress_control.hpp"
#include "game/map/world/places/chest_define.hpp"

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/enemy_wave_control.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/test_bed.hpp"
#include "game/hotfix/hotfix_singleton.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/ui/dialogs/map.hpp"
#include "platform/base/format.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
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

BREVINK_TYPE(BattleProgressControl)

void BattleProgressControl::Describe(Type<BattleProgressControl>& type) {
  type.Base<Component>()
      .Field("_default_battle_timeout_seconds", &BattleProgressControl::_default_battle_timeout_seconds)
      .Field("_battle_timeout_lb", &BattleProgressControl::_battle_timeout_lb)
      .Field("_cur_battle_timeout_time_int", &BattleProgressControl::_cur_battle_timeout_time_int)
      .Field("_cur_battle_timeout_time", &BattleProgressControl::_cur_battle_timeout_time)
      .Field("_battle_timeout_seconds", &BattleProgressControl::_battle_timeout_seconds)
      .Field("_timeout_warning_panel", &BattleProgressControl::_timeout_warning_panel)
      .Field("_timeout_warning_seconds", &BattleProgressControl::_timeout_warning_seconds)
      .Field("_timeout_warning_lb", &BattleProgressControl::_timeout_warning_lb)
      .Field("_endless_mode_sign", &BattleProgressControl::_endless_mode_sign)
      .Field("_loop_segment", &BattleProgressControl::_loop_segment)
      .Field("_cur_segment_index", &BattleProgressControl::_cur_segment_index)
      .Field("_total_segment_count", &BattleProgressControl::_total_segment_count)
      .Field("_is_pause_battle_timeout", &BattleProgressControl::_is_pause_battle_timeout)
      .Field("_progress_bar", &BattleProgressControl::_progress_bar)
      .Field("_progress_part", &BattleProgressControl::_progress_part)
      .Field("_left_enemy_count", &BattleProgressControl::_left_enemy_count)
      .Field("_progress_total_enemy_count", &BattleProgressControl::_progress_total_enemy_count)
      .Field("_progress_killed_enemy_count", &BattleProgressControl::_progress_killed_enemy_count);
}

namespace {
constexpr float kChestWaitSeconds = 3;
constexpr float kChestOpenSeconds = 0.5f;
constexpr float kBossRewardSeconds = 3;

// A missing token counts as cancelled. Routines keep their own reference, so an old run still sees
// its own token after Init has put a new one in the member.
bool Cancelled(const BattleProgressControl::Cancellation& c) { return !c || c->IsCancellationRequested(); }

/// The reward chest, under the battle's unit parent; none without a chest template.
Handle<GameObject> SpawnChestOnBattleMap() {
  Handle<BattleManager> manager = BattleManager::Instance();
  if (!manager || !manager->_chest_reward_obj) return {};
  return Engine::Current().Instantiate(*manager->_chest_reward_obj,
                                       manager->_unit_p ? manager->_unit_p.Get() : nullptr);
}

int32_t TowerDifficulty() {
  return HotFixSingleton<SuoYaoTaDlg>::HasInstance() ? SuoYaoTaDlg::Instance()->GetCurrentDifficulty() : 0;
}
}  // namespace

void BattleProgressControl::Start() { _nested_coroutine.Setup(Handle<Component>(this)); }

void BattleProgressControl::Init(Handle<EnemyGroupDefine> enemy_group) {
  Handle<BattleManager> manager = BattleManager::CachedInstance();
  float extra = 0;
  if (manager && manager->GetBattleType() == eBattleType::SuoYaoTa) {
    const int32_t value = battle_links::ShenBaoValue(eShenBaoType::YinYaoXiangLu);
    // For example, value 5 at difficulty 4 adds 20 seconds to the limit; without the dialog the
    // difficulty is 0 and nothing is added.
    if (value > 0) extra = static_cast<float>(value * TowerDifficulty());
  }
  const float base = enemy_group && enemy_group->_battle_timeout_seconds > 0 ? enemy_group->_battle_timeout_seconds
                                                                             : _default_battle_timeout_seconds;
  _battle_timeout_seconds = _cur_battle_timeout_time = base + extra;
  // The value -1 differs from the first whole second, so the call below writes the label although
  // no time passes.
  _cur_battle_timeout_time_int = -1;
  OnUpdateBattleTimeout(0);
  _cur_enemy_group = enemy_group;
  _loop_segment = enemy_group && enemy_group->_loop_segment_endless;
  if (_endless_mode_sign) _endless_mode_sign->SetActive(_loop_segment);
  _segments = enemy_group ? enemy_group->_enemy_segments : std::vector<Ref<EnemySegmentDefine>>{};
  // ExecuteSegmentAsync dereferences its segment unchecked and the progress text shows the list's
  // size, so null entries go first; _states is then sized from the shortened list.
  std::erase(_segments, nullptr);
  _cur_segment_index = 0;
  _total_segment_count = 0;
  _states.assign(_segments.size(), eProgressState::Initial);
  _is_pause_battle_timeout = false;
  // The old run is cancelled before the new one starts; two live runs would both advance the
  // segment counters.
  if (_coroutine_cancellation) _coroutine_cancellation->Cancel();
  _coroutine_cancellation = MakeRef<RoutineCancellation>();
  if (!Started()) _nested_coroutine.Setup(Handle<Component>(this));
  _nested_coroutine.Start(MainAsync(_coroutine_cancellation));
}

// Clock and counters keep their last values, so GetElapsedSeconds still answers after a stop.
void BattleProgressControl::Stop() {
  _nested_coroutine.StopAll();
  if (_coroutine_cancellation) {
    _coroutine_cancellation->Cancel();
    _coroutine_cancellation = nullptr;
  }
}

// The end is checked last, so it sees the deaths and the time of this very update. The test bed's
// pause holds back only the wave control's update while an anger skill is being cast; the clock
// and the units go on.
eBattleLoopResult BattleProgressControl::OnBattleLoopUpdate(float delta_time) {
  Handle<BattleManager> manager = BattleManager::Instance();
  if (!manager) return eBattleLoopResult::Pending;
  Handle<TestBed> bench = TestBed::Instance();
  const bool jueji_pause = bench && bench->_enable_jueji_pause && manager->CastingAngerSkillUnitCount() >= 1;
  if (!jueji_pause) {
    if (Handle<EnemyWaveControl> waves = EnemyWaveControl::Instance()) waves->OnUpdate(delta_time);
  }
  OnUpdateBattleTimeout(delta_time);
  manager->OnBattleUpdate(delta_time);
  manager->OnBattleLateUpdate();
  return CheckBattleEnd();
}

void BattleProgressControl::OnUpdateBattleTimeout(float delta_time) {
  Handle<TestBed> bench = TestBed::Instance();
  if (!(bench && bench->_pause_battle_timeout) && !_is_pause_battle_timeout) _cur_battle_timeout_time -= delta_time;
  // Rounded up, so 9.2 seconds show as 10 and 0 appears only when the time is gone. The labels are
  // rewritten only when the whole second changes. With a whole-number warning such as 10, panel
  // and warning text both begin at 10.0 seconds left.
  const int32_t whole = CeilToInt(_cur_battle_timeout_time);
  if (whole != _cur_battle_timeout_time_int) {
    _cur_battle_timeout_time_int = whole;
    if (_battle_timeout_lb) {
      _battle_timeout_lb->SetText(Format(LocalizationService::Get("ui_battle_timeout_seconds"), whole));
    }
    if (_timeout_warning_seconds >= static_cast<float>(whole) && _timeout_warning_lb) {
      _timeout_warning_lb->SetText(Format(LocalizationService::Get("ui_battle_timeout_warning_seconds"), whole));
    }
  }
  if (_timeout_warning_panel) _timeout_warning_panel->SetActive(_timeout_warning_seconds >= _cur_battle_timeout_time);
}

// The order decides ties: retreat, timeout, loss of all heroes, then victory. If the last hero
// falls in the same update that completes the progress, the battle is lost. A retreat request
// counts only where retreat is allowed.
eBattleLoopResult BattleProgressControl::CheckBattleEnd() const {
  Handle<BattleManager> manager = BattleManager::CachedInstance();
  if (manager && manager->IsRetreatRequested() && manager->IsAllowRetreat()) return eBattleLoopResult::LoseByRetreat;
  if (_cur_battle_timeout_time <= 0) return eBattleLoopResult::LoseByTimeout;
  if (manager && manager->IsHeroListEmpty()) return eBattleLoopResult::LoseByAllDead;
  if (IsProgressFull()) return eBattleLoopResult::Win;
  return eBattleLoopResult::Pending;
}

// A limit of 80 with 65.5 left gives 14.5; time spent with the clock paused is not included.
float BattleProgressControl::GetElapsedSeconds() const {
  return std::max(0.0f, _battle_timeout_seconds - _cur_battle_timeout_time);
}

void BattleProgressControl::RefreshProgressShow() {
  const int32_t left = _progress_total_enemy_count - _progress_killed_enemy_count;
  if (_progress_bar) {
    // The bar shows what is left: 10 enemies with 3 killed give 0.7. A total of 0 gives an empty
    // bar instead of a division by zero.
    _progress_bar->SetFillAmount(_progress_total_enemy_count > 0
                                     ? static_cast<float>(left) / static_cast<float>(_progress_total_enemy_count)
                                     : 0.0f);
  }
  if (!_left_enemy_count) return;
  std::string prefix;
  if (_loop_segment) {
    // The endless text uses the running total because _cur_segment_index wraps: with 3 segments
    // the second lap begins at 4, not at 1.
    prefix = Format(LocalizationService::Get("ui_battle_segment_state_endless"), _total_segment_count + 1);
  } else if (_segments.size() > 1) {
    prefix = Format(LocalizationService::Get("ui_battle_segment_state"), _cur_segment_index + 1,
                    static_cast<int32_t>(_segments.size()));
  }
  _left_enemy_count->SetText(prefix + Format(LocalizationService::Get("ui_battle_left_enemy"), left));
}

// The token is tested again after the wait because the counters may by then belong to a new run.
// Two endless segments go through index 0, 1, 0, 1 while the total runs 0, 1, 2, 3; without
// looping, the index ends equal to the segment count.
Routine BattleProgressControl::MainAsync(Cancellation cancellation) {
  _cur_segment_index = 0;
  while (_cur_segment_index < static_cast<int32_t>(_segments.size()) && !Cancelled(cancellation)) {
    co_await ExecuteSegmentAsync(cancellation, _segments[static_cast<size_t>(_cur_segment_index)]);
    if (Cancelled(cancellation)) break;
    ++_cur_segment_index;
    ++_total_segment_count;
    if (_cur_segment_index >= static_cast<int32_t>(_segments.size()) && _loop_segment) _cur_segment_index = 0;
  }
}

Routine BattleProgressControl::ExecuteSegmentAsync(Cancellation cancellation, Ref<EnemySegmentDefine> segment) {
  if (Cancelled(cancellation)) co_return;
  co_await ExecuteEnemyWaves(cancellation, segment->_waves, false);
  if (Cancelled(cancellation)) co_return;
  switch (segment->_reward_type) {
    case eEnemySegmentRewardType::Boss: co_await ExecuteRewardBossAsync(cancellation, segment->_reward); break;
    case eEnemySegmentRewardType::Chest:
      _is_pause_battle_timeout = true;
      co_await ExecuteRewardChestAsync(cancellation, segment->_reward);
      // A cancelled run must not lift the pause, since the flag may already belong to the run that
      // replaced it.
      if (!Cancelled(cancellation)) _is_pause_battle_timeout = false;
      break;
    // Waiting a frame here keeps endless segments without waves or rewards from looping within a
    // single frame.
    case eEnemySegmentRewardType::None: co_await NextFrame(); break;
  }
}

// The list is taken by value: erasing nulls must not touch the segment's definition, and the copy
// lasts across the waits.
Routine BattleProgressControl::ExecuteEnemyWaves(Cancellation cancellation, std::vector<Ref<EnemyWaveDefine>> waves,
                                                 bool disable_progress) {
  if (Cancelled(cancellation)) co_return;
  std::erase(waves, nullptr);
  Handle<BattleManager> manager = BattleManager::Instance();
  Handle<EnemyWaveControl> wave_control = EnemyWaveControl::Instance();
  if (!manager || !wave_control) co_return;
  if (_progress_part) _progress_part->SetActive(!disable_progress);
  _progress_total_enemy_count = 0;
  for (const Ref<EnemyWaveDefine>& wave : waves)
    _progress_total_enemy_count += static_cast<int32_t>(wave->_enemys.size());
  _progress_killed_enemy_count = 0;
  RefreshProgressShow();
  // Deaths from the previous segment must be gone before the loop reads the count, or they would
  // be taken off this segment's total.
  manager->ClearEnemyDeathCount();
  wave_control->InitWaves(waves, false);
  while (true) {
    if (!manager || !wave_control) co_return;
    if (manager->GetEnemyDeathCount() != _progress_killed_enemy_count) {
      _progress_killed_enemy_count = manager->GetEnemyDeathCount();
      RefreshProgressShow();
    }
    const bool last = wave_control->CheckEnd();
    const bool empty = manager->IsEnemyListEmpty();
    // Both are needed: no wave left and no enemy in the field. An empty field with waves remaining
    // calls the next one at once instead of waiting for the wave control.
    if (last && empty) {
      if (_progress_part) _progress_part->SetActive(false);
      co_return;
    }
    if (empty) wave_control->SpawnNextEnemyWave();
    co_await NextFrame();
    if (Cancelled(cancellation)) co_return;
  }
}

// The reward is fetched before the chest opens, and the caller holds the clock throughout. The
// steps take 3 + 0.5 + 3 seconds plus the fetch. Without a chest template the waits and the fetch
// still happen.
Routine BattleProgressControl::ExecuteRewardChestAsync(Cancellation cancellation,
                                                       Ref<EnemySegmentRewardDefine> reward) {
  co_await Seconds(kChestWaitSeconds);
  if (Cancelled(cancellation)) co_return;
  Handle<GameObject> chest = SpawnChestOnBattleMap();
  co_await Seconds(kChestOpenSeconds);
  if (Cancelled(cancellation)) co_return;
  co_await GetMapAssetAsync(cancellation, reward ? reward->_reward_id : 0);
  if (Cancelled(cancellation)) co_return;
  if (chest) {
    if (Handle<ChestObj> model = chest->GetComponent<ChestObj>()) model->Open(false);
  }
  co_await Seconds(kChestWaitSeconds);
  if (chest) Destroy(*chest);
}

Routine BattleProgressControl::ExecuteRewardBossAsync(Cancellation cancellation, Ref<EnemySegmentRewardDefine> reward) {
  if (Cancelled(cancellation)) co_return;
  std::vector<Ref<EnemyWaveDefine>> boss;
  if (reward && reward->_boss) boss.push_back(reward->_boss);
  co_await ExecuteEnemyWaves(cancellation, boss, true);
  if (Cancelled(cancellation)) co_return;
  // The boss fight itself runs against the clock; only the reward step after it is paused.
  _is_pause_battle_timeout = true;
  const int32_t reward_id =
      HotFixSingleton<SuoYaoTaDlg>::HasInstance() ? SuoYaoTaDlg::Instance()->GetCurrentRewardId() : 0;
  co_await GetMapAssetAsync(cancellation, reward_id);
  if (Cancelled(cancellation)) co_return;
  co_await Seconds(kBossRewardSeconds);
  if (!Cancelled(cancellation)) _is_pause_battle_timeout = false;
}

Routine BattleProgressControl::GetMapAssetAsync(Cancellation cancellation, int32_t reward_id) {
  if (Cancelled(cancellation)) co_return;
  // Shared with the callback, which can outlive this routine when the run is cancelled first; a
  // plain local captured by reference would be gone by then. The wait ends with the answer or with
  // cancellation, and the number passed to the callback is ignored.
  auto complete = std::make_shared<bool>(false);
  CloudSave::Instance().GetMapAsset(reward_id, OnActionOver::Keyed([complete](int32_t) { *complete = true; }));
  while (!*complete && !Cancelled(cancellation)) co_await NextFrame();
}

}  // namespace brevink
