#include "game/battle/battle_progress_control.hpp"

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

}  // namespace brevink
