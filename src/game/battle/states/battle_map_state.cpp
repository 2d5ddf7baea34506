#include "game/battle/states/battle_map_state.hpp"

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

BREVINK_TYPE(BattleMapStateDataSource)
BREVINK_TYPE(BattleMapStateControl)
BREVINK_TYPE(BattleMapStateManager)

void BattleMapStateDataSource::Describe(Type<BattleMapStateDataSource>& type) {
  type.Field("_type", &BattleMapStateDataSource::_type)
      .Field("_target", &BattleMapStateDataSource::_target)
      .Field("_level", &BattleMapStateDataSource::_level)
      .Field("_duration", &BattleMapStateDataSource::_duration);
}

void BattleMapStateControl::Describe(Type<BattleMapStateControl>& type) {
  type.Base<Component>()
      .Field("_name_lb", &BattleMapStateControl::_name_lb)
      .Field("_duration_lb", &BattleMapStateControl::_duration_lb)
      .Field("_icon", &BattleMapStateControl::_icon)
      .Field("_target_lb", &BattleMapStateControl::_target_lb)
      .Field("_highlight_tween", &BattleMapStateControl::_highlight_tween);
}

void BattleMapStateManager::Describe(Type<BattleMapStateManager>& type) {
  type.Base<Component>()
      .Field("_state_control_obj", &BattleMapStateManager::_state_control_obj)
      .Field("_states_p", &BattleMapStateManager::_states_p);
}

}  // namespace brevink
