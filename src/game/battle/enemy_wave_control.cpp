/*
 * Runs a list of waves one after another against a countdown. InitWaves stores the list and spawns
 * wave 0 at once; OnUpdate then lowers the time and spawns the next wave when it drops below zero,
 * until the last is out. The spawning itself is left to BattleManager.
 */
#include "game/battle/enemy_wave_control.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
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

BREVINK_TYPE(EnemyWaveControl)

void EnemyWaveControl::Describe(Type<EnemyWaveControl>& type) {
  type.Base<Component>()
      .Field("_cur_wave_index", &EnemyWaveControl::_cur_wave_index)
      .Field("_cur_countdown_int", &EnemyWaveControl::_cur_countdown_int)
      .Field("_cur_countdown", &EnemyWaveControl::_cur_countdown);
}

void EnemyWaveControl::InitWaves(std::vector<Ref<EnemyWaveDefine>> waves, bool /*flag*/) {
  _waves = std::move(waves);
  SpawnEnemyWave(0);
}

void EnemyWaveControl::InitWaves(const EnemyGroupDefine& enemy_group, bool flag) {
  // Takes only the group's loose waves; its segments are not looked at.
  InitWaves(enemy_group._enemy_waves, flag);
}

bool EnemyWaveControl::SpawnEnemyWave(int32_t wave_index) {
  // Stored before the range check, so an index past the end still makes CheckEnd true and stops
  // the countdown.
  _cur_wave_index = wave_index;
  if (wave_index < 0 || wave_index >= static_cast<int32_t>(_waves.size())) return false;
  const Ref<EnemyWaveDefine>& wave = _waves[static_cast<size_t>(wave_index)];
  _cur_countdown = wave ? wave->_countdown : 0;
  RefreshCountdownInt();
  Handle<BattleManager> manager = BattleManager::Instance();
  return manager && manager->SpawnEnemyWave(wave);
}

void EnemyWaveControl::OnUpdate(float delta_time) {
  if (_waves.empty() || CheckEnd()) return;
  _cur_countdown -= delta_time;
  // The overshoot is not carried over: at 0.1 left and a step of 0.3, the next wave still starts
  // with its full time.
  if (_cur_countdown < 0) SpawnEnemyWave(_cur_wave_index + 1);
  RefreshCountdownInt();
}

// Rounds up for display, so 2.3 shows as 3, and never goes below 0.
void EnemyWaveControl::RefreshCountdownInt() { _cur_countdown_int = std::max(0, CeilToInt(_cur_countdown)); }

}  // namespace brevink
