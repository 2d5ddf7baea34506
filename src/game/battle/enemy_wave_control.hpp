// EnemyWaveControl: the waves of the running segment; counts down each wave's time and calls the next.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class EnemyGroupDefine;
class EnemyWaveDefine;

class EnemyWaveControl : public Singleton<EnemyWaveControl> {
 public:
  static void Describe(Type<EnemyWaveControl>& type);

  void InitWaves(std::vector<Ref<EnemyWaveDefine>> waves, bool flag);
  void InitWaves(const EnemyGroupDefine& enemy_group, bool flag);
  bool SpawnEnemyWave(int32_t wave_index);
  bool SpawnNextEnemyWave() { return SpawnEnemyWave(_cur_wave_index + 1); }
  /// The last wave has been spawned.
  bool CheckEnd() const { return _cur_wave_index >= static_cast<int32_t>(_waves.size()) - 1; }
  void OnUpdate(float delta_time);
  bool IsBossAppear(int32_t /*wave_index*/) const { return false; }
  void RefreshWaveCount(int32_t /*wave_index*/) {}

  std::vector<Ref<EnemyWaveDefine>> _waves;
  int32_t _cur_wave_index = 0;
  int32_t _cur_countdown_int = 0;
  float _cur_countdown = 0;

 private:
  void RefreshCountdownInt();
};

}  // namespace brevink
