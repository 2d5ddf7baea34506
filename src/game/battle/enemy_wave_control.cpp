#include "game/battle/enemy_wave_control.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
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

}  // namespace brevink
