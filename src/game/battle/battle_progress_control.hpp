// BattleProgressControl: drives a battle from its first wave to its last reward. It walks the enemy
// group's segments, runs each segment's waves until every enemy is gone, plays the segment's reward,
// counts the battle time down and answers the loop's end check. Its routines share one cancellation,
// so that leaving the battle stops all of them at once.
#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/battle_types.hpp"
#include "game/core/nested_routine.hpp"
#include "game/core/routine_cancellation.hpp"
#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class EnemyGroupDefine;
class EnemySegmentDefine;
class EnemySegmentRewardDefine;
class EnemyWaveDefine;
class GameObject;
class Label;
class Sprite;

class BattleProgressControl : public Singleton<BattleProgressControl> {
 public:
  using Cancellation = Ref<RoutineCancellation>;

  static void Describe(Type<BattleProgressControl>& type);

  void Start() override;

  void Init(Handle<EnemyGroupDefine> enemy_group);
  void Stop();
  eBattleLoopResult OnBattleLoopUpdate(float delta_time);
  void OnUpdateBattleTimeout(float delta_time);
  eBattleLoopResult CheckBattleEnd() const;
  bool IsBattleTimeout() const { return _cur_battle_timeout_time <= 0; }
  bool IsProgressFull() const { return _cur_segment_index >= static_cast<int32_t>(_segments.size()); }
  void ClearBattleTimeout() { _cur_battle_timeout_time = 0; }
  float GetElapsedSeconds() const;
  void RefreshProgressShow();

  float _default_battle_timeout_seconds = 180;
  Handle<Label> _battle_timeout_lb;
  int32_t _cur_battle_timeout_time_int = -1;
  float _cur_battle_timeout_time = 0;
  float _battle_timeout_seconds = 0;
  Handle<GameObject> _timeout_warning_panel;
  float _timeout_warning_seconds = 5;
  Handle<Label> _timeout_warning_lb;
  Handle<EnemyGroupDefine> _cur_enemy_group;
  std::vector<Ref<EnemySegmentDefine>> _segments;
  Handle<GameObject> _endless_mode_sign;
  bool _loop_segment = false;
  std::vector<eProgressState> _states;
  int32_t _cur_segment_index = 0;
  int32_t _total_segment_count = 0;
  bool _is_pause_battle_timeout = false;
  Handle<Sprite> _progress_bar;
  Handle<GameObject> _progress_part;
  Handle<Label> _left_enemy_count;
  int32_t _progress_total_enemy_count = 0;
  int32_t _progress_killed_enemy_count = 0;
  NestedRoutine _nested_coroutine;
  Cancellation _coroutine_cancellation;

 private:
  Routine MainAsync(Cancellation cancellation);
  Routine ExecuteSegmentAsync(Cancellation cancellation, Ref<EnemySegmentDefine> segment);
  Routine ExecuteEnemyWaves(Cancellation cancellation, std::vector<Ref<EnemyWaveDefine>> waves, bool disable_progress);
  Routine ExecuteRewardChestAsync(Cancellation cancellation, Ref<EnemySegmentRewardDefine> reward);
  Routine ExecuteRewardBossAsync(Cancellation cancellation, Ref<EnemySegmentRewardDefine> reward);
  Routine GetMapAssetAsync(Cancellation cancellation, int32_t reward_id);
};

}  // namespace brevink
